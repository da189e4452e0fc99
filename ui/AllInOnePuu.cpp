#include "ui/AllInOnePuu.h"

#include "data/KaikkiData.h"
#include "platform/ModalRun.h"
#include "ui/TIvSyotto2.h"
#include "ui/TNoHeatForm.h"
#include "ui/TRakosaForm.h"
#include "ui/TSlaiteDLG.h"
#include "ui/TreeNodeItem.h"
#include "ui/TreeNodes.h"
#include "ui/UiText.h"

#include <QTreeWidget>

#include <span>
#include <vector>

namespace {

// Node kinds; the ventilation kinds are their record type + 3.
constexpr int heatedKind = 1;
constexpr int unheatedKind = 2;
constexpr int componentKind = 3;
constexpr int firstVentilationKind = 4;
constexpr int lastVentilationKind = 6;
constexpr int deviceKind = 7;
constexpr int noSpaceKind = -1;

constexpr int sectionIcon = 12;
constexpr int spaceIcon = 6;
constexpr int ventilationIcon = 7;
constexpr int deviceIcon = 10;
constexpr int hotWaterIcon = 13;
constexpr int noSpaceIcon = 14;
constexpr int iconFiles[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14};

// The header texts (371,n) follow one another from these rows on: components, the three kinds of
// ventilation, devices.
constexpr int spaceHeaderTexts = 3;
constexpr int noSpaceHeaderTexts = 9;
constexpr int longestNodeText = 79;
constexpr int lastPasteNumber = 99;

constexpr int spaceGroup = 101;
constexpr int componentGroup = 401;
constexpr int ventilationGroup = 501;
constexpr int deviceGroup = 601;
constexpr int hotWaterType = 3;
constexpr int componentGroups = 5;

QTreeWidgetItem* Selected(const QTreeWidget* tree) {
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

int Role(const QTreeWidget* tree, int role) {
    const QTreeWidgetItem* node = Selected(tree);
    return node ? node->data(0, role).toInt() : -1;
}

QString Name(const QEXvektori& table, int row) {
    std::string name;
    table.HaeKentta(row, 0, &name, nullptr, nullptr);
    return QString::fromStdString(name);
}

QString CountText(const KieliSanasto& texts, int row, std::size_t count) {
    return UiText(texts, 371, row) + " (" + QString::number(count) + ")";
}

// The rows of a table by the space they belong to, in table order: entry s + 1 holds space s, the
// first entry the rows without a space. Rows of other spaces and, when type >= 0, of other types
// are left out.
std::vector<std::vector<int>> RowsBySpace(const QEXvektori& table, int spaceField, int spaces,
                                          int type = -1) {
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(spaces) + 1);
    for (int row = 0; row < table.lukumaara(); ++row) {
        const int space = table.HaeKokonais(row, spaceField);
        if (space >= -1 && space < spaces && (type < 0 || table.HaeKokonais(row, 0) == type))
            rows[static_cast<std::size_t>(space + 1)].push_back(row);
    }
    return rows;
}

// The first "name (word n)" that no space carries yet; the name itself when all are taken.
std::string PasteName(const TilaVektori& spaces, const std::string& name, const QString& word) {
    for (int n = 1; n <= lastPasteNumber; ++n) {
        const std::string candidate =
            (QString::fromStdString(name) + " (" + word + " " + QString::number(n) + ")").toStdString();
        if (spaces.HaeNimella(candidate) == -1)
            return candidate;
    }
    return name;
}

// The editors, each given the row to change or the negative code of a new record and answering
// with the code of the change: a space or a device 102, a component or ventilation 101; 0 when the
// user did not confirm. The component editor tells nothing, so it always counts as a change.
int EditSpace(QWidget* owner, KaikkiData* data, int value) {
    TNoHeatForm editor(owner, data, data->spaces.get(), &value, data->currency);
    RunModal(editor);
    return value > 0 ? 102 : 0;
}

int EditComponent(QWidget* owner, KaikkiData* data, int mode, int group, int row, int presetSpace) {
    TRakosaForm editor(owner, data, mode, group, row, presetSpace);
    RunModal(editor);
    return 101;
}

int EditVentilation(QWidget* owner, KaikkiData* data, int value, int presetSpace) {
    TIvSyotto2 editor(owner, data, data->ventilation.get(), &value, data->periods.get(), data->spaces.get(),
                      presetSpace);
    RunModal(editor);
    return value == 1 ? 101 : 0;
}

int EditDevice(QWidget* owner, KaikkiData* data, int value, int presetSpace) {
    TSlaiteDLG editor(owner, data, &value, presetSpace);
    RunModal(editor);
    return value > 0 ? 102 : 0;
}

// Builds the nodes of one fill, detached from the tree until they are complete.
class Filler {
public:
    Filler(std::span<const QIcon> icons, const KaikkiData& data)
        : icons(icons), data(data), texts(*data.texts), spaces(data.spaces->lukumaara()),
          components(RowsBySpace(*data.components, 1, spaces)),
          devices(RowsBySpace(*data.devices, 0, spaces)) {
        for (int type = 1; type <= hotWaterType; ++type)
            ventilation.push_back(RowsBySpace(*data.ventilation, 1, spaces, type));
    }

    QTreeWidgetItem* Section(int kind) {
        const TilaVektori& table = *data.spaces;
        const int count = table.TyypinMaara(kind);
        const int first = table.HaeEnsimmainen(kind);
        QTreeWidgetItem* section =
            Node(nullptr, CountText(texts, kind, std::size_t(count)), sectionIcon, kind, kind, -1);
        for (int row = first; row >= 0 && row < first + count; ++row) {
            QTreeWidgetItem* space = Node(section, Name(table, row), spaceIcon, kind, kind, row);
            Headers(space, row, spaceHeaderTexts, true);
        }
        return section;
    }

    // The section of items without a space, or null when there are none.
    QTreeWidgetItem* NoSpaceSection() {
        if (components[0].empty() && devices[0].empty() && data.ventilation->TilanMaara(-1, -1) == 0)
            return nullptr;
        QTreeWidgetItem* section = Node(nullptr, UiText(texts, 371, 8), noSpaceIcon, noSpaceKind, -1, -1);
        Headers(section, -1, noSpaceHeaderTexts, false);
        return section;
    }

private:
    QTreeWidgetItem* Node(QTreeWidgetItem* parent, const QString& text, int icon, int kind, int group,
                          int row) {
        const bool known = icon >= 0 && std::size_t(icon) < icons.size();
        auto* node = new TreeNodeItem(text.left(longestNodeText), known ? icons[std::size_t(icon)] : QIcon(),
                                      kind, group, row);
        if (parent)
            parent->addChild(node);
        return node;
    }

    // The name of a record; a run of records with one name shares one text.
    const QString& RecordName(const QEXvektori& table, int row) {
        name.clear();
        table.HaeKentta(row, 0, &name, nullptr, nullptr);
        if (name != lastName || lastText.isNull()) {
            lastName = name;
            lastText = QString::fromStdString(name);
        }
        return lastText;
    }

    // The five headers of a space, or those of the section without a space that have items; the
    // texts follow one another from firstText on.
    void Headers(QTreeWidgetItem* parent, int space, int firstText, bool always) {
        const std::size_t slot = static_cast<std::size_t>(space + 1);
        const std::vector<int>& spaceComponents = components[slot];
        if (always || !spaceComponents.empty()) {
            QTreeWidgetItem* header = Node(parent, CountText(texts, firstText, spaceComponents.size()),
                                           sectionIcon, componentKind, -1, -1);
            for (const int row : spaceComponents) {
                const int group = data.components->HaeKokonais(row, 0);
                const int icon = group >= 1 && group <= componentGroups ? group - 1 : -1;
                Node(header, RecordName(*data.components, row), icon, componentKind, group, row);
            }
        }
        for (int type = 1; type <= hotWaterType; ++type) {
            const std::vector<int>& records = ventilation[std::size_t(type - 1)][slot];
            if (!always && records.empty())
                continue;
            const int kind = type + 3;
            QTreeWidgetItem* header =
                Node(parent, CountText(texts, firstText + type, records.size()), sectionIcon, kind, type, -1);
            for (const int row : records)
                Node(header, Name(*data.ventilation, row),
                     type == hotWaterType ? hotWaterIcon : ventilationIcon, kind, type, row);
        }
        const std::vector<int>& spaceDevices = devices[slot];
        if (always || !spaceDevices.empty()) {
            QTreeWidgetItem* header = Node(parent, CountText(texts, firstText + 4, spaceDevices.size()),
                                           sectionIcon, deviceKind, -1, -1);
            for (const int row : spaceDevices)
                Node(header, Name(*data.devices, row), deviceIcon, deviceKind,
                     data.devices->HaeKokonais(row, 1), row);
        }
    }

    std::span<const QIcon> icons;
    const KaikkiData& data;
    const KieliSanasto& texts;
    int spaces;
    std::vector<std::vector<int>> components;
    std::vector<std::vector<int>> devices;
    std::vector<std::vector<std::vector<int>>> ventilation;
    std::string name;
    std::string lastName;
    QString lastText;
};

// The tree while the caller asks what becomes of a deleted space's items and renumbers the
// references: a fill now would show the items under the spaces their old rows name. The space's node
// goes with its items, and the later spaces' nodes take the rows they now have.
void TakeOutSpace(QTreeWidget* tree, const KaikkiData& data, int deleted) {
    for (const int kind : {heatedKind, unheatedKind}) {
        QTreeWidgetItem* section = tree->topLevelItem(kind - 1);
        if (section == nullptr)
            continue;
        for (int i = section->childCount() - 1; i >= 0; --i) {
            QTreeWidgetItem* space = section->child(i);
            const int row = space->data(0, NodeRowRole).toInt();
            if (row == deleted)
                delete section->takeChild(i);
            else if (row > deleted)
                space->setData(0, NodeRowRole, row - 1);
        }
        section->setText(0, CountText(*data.texts, kind, std::size_t(data.spaces->TyypinMaara(kind))));
    }
}

} // namespace

AllInOnePuu::AllInOnePuu() {
    for (const int icon : iconFiles)
        icons[std::size_t(icon)] = QIcon(NodeIconFile(icon));
}

void AllInOnePuu::Tayta(QWidget*, QTreeWidget* tree, KaikkiData* data) {
    // The old nodes go first, so that a large project's tree is never held twice.
    tree->clear();
    Filler filler(icons, *data);
    QList<QTreeWidgetItem*> sections = {filler.Section(heatedKind), filler.Section(unheatedKind)};
    QTreeWidgetItem* noSpace = filler.NoSpaceSection();
    if (noSpace)
        sections << noSpace;
    tree->addTopLevelItems(sections);
    tree->expandAll();
    // The headers of the items without a space stay closed.
    for (int i = 0; noSpace && i < noSpace->childCount(); ++i)
        noSpace->child(i)->setExpanded(false);
    tree->setCurrentItem(sections.front());
}

int AllInOnePuu::SolmunLaji(const QTreeWidget* tree) const {
    return Role(tree, NodeKindRole);
}

int AllInOnePuu::SolmunRyhma(const QTreeWidget* tree) const {
    return Role(tree, NodeGroupRole);
}

int AllInOnePuu::SolmunRivi(const QTreeWidget* tree) const {
    return Role(tree, NodeRowRole);
}

int AllInOnePuu::ValittuTila(const QTreeWidget* tree) const {
    QTreeWidgetItem* node = Selected(tree);
    if (node == nullptr)
        return -1;
    QTreeWidgetItem* space = nullptr;
    QTreeWidgetItem* section = node;
    while (section->parent() != nullptr) {
        space = section;
        section = section->parent();
    }
    const int sectionIndex = tree->indexOfTopLevelItem(section);
    if (sectionIndex >= 2)
        return -1;
    // Space nodes stand in table order, the heated ones first: the spaces before this one in the
    // tree are the rows before it.
    int before = 0;
    for (int i = 0; i < sectionIndex; ++i)
        before += tree->topLevelItem(i)->childCount();
    return space ? before + section->indexOfChild(space) : before - 1;
}

int AllInOnePuu::DblClick(QWidget* owner, QTreeWidget* tree, KaikkiData* data) {
    if (Selected(tree) == nullptr)
        return 0;
    return SolmunRivi(tree) < 0 ? Lisaa(owner, tree, data) : Muuta(owner, tree, data);
}

int AllInOnePuu::Lisaa(QWidget* owner, QTreeWidget* tree, KaikkiData* data) {
    if (Selected(tree) == nullptr)
        return 0;
    const int kind = SolmunLaji(tree);
    const int space = ValittuTila(tree);
    int result = 0;
    if (kind == heatedKind || kind == unheatedKind)
        result = EditSpace(owner, data, -kind);
    else if (kind == componentKind)
        result = EditComponent(owner, data, 1, 1, 0, space);
    else if (kind >= firstVentilationKind && kind <= lastVentilationKind)
        result = EditVentilation(owner, data, -SolmunRyhma(tree), space);
    else if (kind == deviceKind)
        result = EditDevice(owner, data, -1, space);
    if (result > 0)
        Tayta(owner, tree, data);
    return result;
}

int AllInOnePuu::Muuta(QWidget* owner, QTreeWidget* tree, KaikkiData* data) {
    const int kind = SolmunLaji(tree);
    const int row = SolmunRivi(tree);
    if (row < 0)
        return 0;
    int result = 0;
    if (kind == heatedKind || kind == unheatedKind)
        result = EditSpace(owner, data, row);
    else if (kind == componentKind)
        result = EditComponent(owner, data, 2, SolmunRyhma(tree), row, -1);
    else if (kind >= firstVentilationKind && kind <= lastVentilationKind)
        result = EditVentilation(owner, data, row, -1);
    else if (kind == deviceKind && row < data->devices->lukumaara())
        result = EditDevice(owner, data, row, -1);
    if (result > 100)
        Tayta(owner, tree, data);
    return result;
}

int AllInOnePuu::Poista(QWidget* owner, QTreeWidget* tree, KaikkiData* data) {
    if (Selected(tree) == nullptr)
        return 0;
    const int kind = SolmunLaji(tree);
    const int row = SolmunRivi(tree);
    int result = 0;
    if (kind == heatedKind || kind == unheatedKind) {
        if (SolmunRyhma(tree) == heatedKind && data->spaces->TyypinMaara(heatedKind) < 2)
            return -3;
        if (row >= 0) {
            data->spaces->Poista(row);
            data->spaces->PoistettuRivi = row;
            TakeOutSpace(tree, *data, row);
            return 111;
        }
    } else if (row >= 0 && kind == componentKind) {
        data->components->Poista(row);
        result = 101;
    } else if (row >= 0 && kind >= firstVentilationKind && kind <= lastVentilationKind) {
        data->ventilation->Poista(row);
        result = 101;
    } else if (row >= 0 && kind == deviceKind) {
        data->devices->Poista(row);
        result = 102;
    }
    if (result >= 101)
        Tayta(owner, tree, data);
    return result;
}

int AllInOnePuu::Kopioi(QWidget*, QTreeWidget* tree, KaikkiData* data) {
    if (Selected(tree) == nullptr)
        return 0;
    data->clipboard->Tyhjenna();
    const int kind = SolmunLaji(tree);
    const int row = SolmunRivi(tree);
    const int space = ValittuTila(tree);
    // A header copies the items of its space, an item itself. A section copies nothing.
    if ((kind == heatedKind || kind == unheatedKind) && row >= 0) {
        data->Kopioi(spaceGroup, row, -1, -2);
        for (const int group : {componentGroup, ventilationGroup, deviceGroup})
            data->Kopioi(group, -1, -1, space);
    } else if (kind == componentKind) {
        data->Kopioi(componentGroup, row, -1, row < 0 ? space : -2);
    } else if (kind >= firstVentilationKind && kind <= lastVentilationKind) {
        data->Kopioi(ventilationGroup, row, row < 0 ? kind - 3 : -1, row < 0 ? space : -2);
    } else if (kind == deviceKind) {
        data->Kopioi(deviceGroup, row, -1, row < 0 ? space : -2);
    }
    return 0;
}

int AllInOnePuu::Liita(QWidget* owner, QTreeWidget* tree, KaikkiData* data) {
    TilaVektori& spaces = *data->spaces;
    CSVTiedosto& clipboard = *data->clipboard;
    int target = ValittuTila(tree);
    int inserted = -1;
    if (clipboard.RivienMaara(spaceGroup) == 1) {
        inserted = spaces.LueRivi(clipboard.RiviTeksti(spaceGroup, 1));
        if (inserted >= 0) {
            const std::string name =
                PasteName(spaces, Name(spaces, inserted).toStdString(), UiText(*data->texts, 372, 1));
            spaces.MuutaKentta(inserted, 0, name.c_str(), nullptr, nullptr);
            target = inserted;
        }
    }
    if (inserted >= 0) {
        spaces.LisattyRivi = inserted;
        data->KorjaaViittaukset(1);
        spaces.LisattyRivi = -1;
    }
    for (const int group : {componentGroup, ventilationGroup, deviceGroup})
        data->Liita(group, target);
    Tayta(owner, tree, data);
    return 101;
}
