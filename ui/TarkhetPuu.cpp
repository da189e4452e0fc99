/*
 * Builds the climate tree from the period and radiation tables and runs the tree's commands on the
 * selected node. Each fill walks a table's records in order: a record with a negative first number
 * opens a new group, and the records after it are that group's rows. Temperatures are filled
 * first, so top-level item 0 is the temperature section and item 1 the radiation section, which
 * the selection functions below rely on. Add, change and delete act on the selected node's kind,
 * which comes from its depth and section role. They open the group editors modally and refill the
 * whole tree after a change.
 */
#include "ui/TarkhetPuu.h"

#include "data/KaikkiData.h"
#include "data/NumberFormat.h"
#include "platform/ModalRun.h"
#include "ui/ClimateGroups.h"
#include "ui/TLjaKryhmaDLG.h"
#include "ui/TSunRyhmaDLG.h"
#include "ui/TreeNodes.h"
#include "ui/UiText.h"

#include <QIcon>
#include <QTreeWidget>

#include <array>

namespace {

// Section numbers stored in NodeKindRole; Kind treats any node whose role is not
// temperatureSection as radiation.
constexpr int temperatureSection = 2;
constexpr int radiationSection = 3;
// Indexes passed to NodeIconFile; noIcon leaves a node without an icon.
constexpr int sectionIcon = 12;
constexpr int temperatureGroupIcon = 5;
constexpr int radiationGroupIcon = 8;
constexpr int noIcon = -1;
// AddNode cuts node texts to this many characters.
constexpr int longestNodeText = 79;
// FreeGroupName tries numbers 1 to 998 and falls back to this one even if it is taken.
constexpr int lastFreeNumber = 999;

// The node kinds that Kind derives; None stands for no selection.
enum class Node {
    None,
    TemperatureSection,
    TemperatureGroup,
    Period,
    RadiationSection,
    RadiationGroup,
    RadiationRow,
    Value
};

// Fills a freshly made item in column 0 and returns it, so one call both creates and keeps the
// node; group and row go into the roles that the Valittu functions read.
QTreeWidgetItem* AddNode(QTreeWidgetItem* node, const QString& text, int icon, int section, int group,
                         int row) {
    node->setText(0, text.left(longestNodeText));
    if (icon != noIcon)
        node->setIcon(0, QIcon(NodeIconFile(icon)));
    node->setData(0, NodeKindRole, section);
    node->setData(0, NodeGroupRole, group);
    node->setData(0, NodeRowRole, row);
    return node;
}

// Joins two consecutive texts of group 201 around the count: for row 1 and 4 groups it gives text
// 1, then "(4", then text 2 and ")".
QString SectionText(const KieliSanasto& texts, int row, int count) {
    return QStringLiteral("%1 (%2 %3)")
        .arg(UiText(texts, 201, row), QString::number(count), UiText(texts, 201, row + 1));
}

// The group's header record name followed by its row count in parentheses.
QString GroupText(const GroupedTable& table, int header, int group) {
    return QStringLiteral("%1 (%2)").arg(RecordName(table, header),
                                         QString::number(table.RivienMaara(group)));
}

// The value with one decimal after its label, as "label 21.5".
QString ValueText(const QString& label, double value) {
    return label + " " + QString::fromStdString(FormatFixed(value, 1));
}

// The first selected item, or null with nothing selected.
QTreeWidgetItem* SelectedNode(QTreeWidget* tree) {
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

int Role(const QTreeWidgetItem* node, int role) {
    return node->data(0, role).toInt();
}

// The kind follows the depth under the top level: 0 section, 1 group, 2 period or radiation row, 3
// or deeper value; the section role picks which of each pair.
Node Kind(const QTreeWidgetItem* node) {
    if (node == nullptr)
        return Node::None;
    int depth = 0;
    for (const QTreeWidgetItem* parent = node->parent(); parent != nullptr; parent = parent->parent())
        ++depth;
    const bool temperatures = Role(node, NodeKindRole) == temperatureSection;
    switch (depth) {
    case 0:
        return temperatures ? Node::TemperatureSection : Node::RadiationSection;
    case 1:
        return temperatures ? Node::TemperatureGroup : Node::RadiationGroup;
    case 2:
        return temperatures ? Node::Period : Node::RadiationRow;
    default:
        return Node::Value;
    }
}

// The first "base n" for n from 1 that no group of the table carries; the one with the last number
// when all are taken.
std::string FreeGroupName(const GroupedTable& table, const QString& base) {
    for (int n = 1; n < lastFreeNumber; ++n) {
        const std::string name = QStringLiteral("%1 %2").arg(base, QString::number(n)).toStdString();
        if (table.HaeRyhmaNimella(name) < 0)
            return name;
    }
    return QStringLiteral("%1 %2").arg(base, QString::number(lastFreeNumber)).toStdString();
}

void FillTemperatures(QTreeWidget* tree, const TarkHetVektori& periods, const KieliSanasto& texts) {
    // The master group 0 is not shown, so the section counts one group fewer, never below zero.
    const int groups = std::max(periods.RyhmienMaara() - 1, 0);
    // The section node's row role keeps the master group's row count, which ValittuTarkhetRivi
    // adds to its numbers.
    auto* section = AddNode(new QTreeWidgetItem(tree), SectionText(texts, 1, groups), sectionIcon,
                            temperatureSection, 0, periods.RivienMaara(0));
    const QString indoorLabel = UiText(texts, 201, 3);
    const QString outdoorLabel = UiText(texts, 201, 4);
    int group = -1;
    QTreeWidgetItem* groupNode = nullptr;
    for (int i = 0; i < periods.lukumaara(); ++i) {
        // Header 0 is the master group and gets no node; its rows, like any before the first
        // header, are skipped by the group > 0 test.
        if (periods.HaeReaali(i, 0) < 0.0) {
            if (++group > 0)
                groupNode = AddNode(new QTreeWidgetItem(section), GroupText(periods, i, group),
                                    temperatureGroupIcon, temperatureSection, group, i);
        } else if (group > 0) {
            auto* period = AddNode(new QTreeWidgetItem(groupNode), RecordName(periods, i), noIcon,
                                   temperatureSection, group, i);
            // Each period gets two value nodes, from columns 1 and 2 as the indoor and outdoor
            // values, carrying the period's own record index.
            AddNode(new QTreeWidgetItem(period), ValueText(indoorLabel, periods.HaeReaali(i, 1)), noIcon,
                    temperatureSection, group, i);
            AddNode(new QTreeWidgetItem(period), ValueText(outdoorLabel, periods.HaeReaali(i, 2)), noIcon,
                    temperatureSection, group, i);
        }
    }
    section->setExpanded(periods.RyhmienMaara() >= 1);
}

void FillRadiation(QTreeWidget* tree, const SateilyVektori& radiation, const KieliSanasto& texts) {
    // The radiation section carries group and row -1, which the radiation selection functions then
    // return for it.
    auto* section = AddNode(new QTreeWidgetItem(tree), SectionText(texts, 5, radiation.RyhmienMaara()),
                            sectionIcon, radiationSection, -1, -1);
    int group = -1;
    QTreeWidgetItem* groupNode = nullptr;
    for (int i = 0; i < radiation.lukumaara(); ++i) {
        // Unlike the temperatures, every group from 0 is shown; rows before the first header are
        // skipped.
        if (radiation.HaeReaali(i, 0) < 0.0) {
            ++group;
            groupNode = AddNode(new QTreeWidgetItem(section), GroupText(radiation, i, group),
                                radiationGroupIcon, radiationSection, group, i);
        } else if (group >= 0) {
            auto* row = AddNode(new QTreeWidgetItem(groupNode), RecordName(radiation, i), noIcon,
                                radiationSection, group, i);
            // One value node per direction name, reading column c + 1 of the row.
            for (std::size_t c = 0; c < radiation.Suunnat.size(); ++c) {
                const QString label = QString::fromStdString(radiation.Suunnat[c]) + ":";
                AddNode(new QTreeWidgetItem(row),
                        ValueText(label, radiation.HaeReaali(i, int(c) + 1)) + QStringLiteral(" MJ/m2"),
                        noIcon, radiationSection, group, i);
            }
        }
    }
    section->setExpanded(radiation.RyhmienMaara() >= 1);
}

// A new radiation group named so, with one row of zeros per period of the master group.
void AddRadiationGroup(SateilyVektori& radiation, const TarkHetVektori& periods, const std::string& name) {
    // Every record is added with tag -1 through one-element name, number and tag arrays.
    const int tag = -1;
    const char* const names[] = {name.c_str()};
    // The -1 in column 0 makes this record a group header, as the fills test it.
    const std::array<double, 6> header = {-1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    radiation.Lisaa(names, header.data(), &tag);
    const int master = periods.HaeRyhmanOtsikko(0);
    // Copies the master group's period names and first numbers; it reads rows master + 1 to master
    // + count, taking the group's rows as the records right after its header.
    for (int j = 1; j <= periods.RivienMaara(0); ++j) {
        std::string period;
        std::array<double, 3> numbers{};
        periods.HaeRivi(master + j, &period, numbers.data());
        const char* const rowNames[] = {period.c_str()};
        const std::array<double, 6> row = {numbers[0], 0.0, 0.0, 0.0, 0.0, 0.0};
        radiation.Lisaa(rowNames, row.data(), &tag);
    }
}

// The editor is a stack dialog run modally, so the call returns only once it closes.
void EditTemperatureGroup(QWidget* owner, KaikkiData* data, int group) {
    TLjaKryhmaDLG editor(owner, data);
    editor.AsetaData(data->periods.get(), group, data->radiation.get());
    RunModal(editor);
}

void EditRadiationGroup(QWidget* owner, KaikkiData* data, int group) {
    TSunRyhmaDLG editor(owner, data);
    editor.AsetaData(data->radiation.get(), data->periods.get(), group);
    RunModal(editor);
}

} // namespace

void TaytaTarkhetPuu(QWidget*, QTreeWidget* tree, KaikkiData* data) {
    // Clearing deletes every item, so the selection is gone after each refill.
    tree->clear();
    FillTemperatures(tree, *data->periods, *data->texts);
    FillRadiation(tree, *data->radiation, *data->texts);
}

int LisaaTarkhet(QWidget* owner, QTreeWidget* tree, KaikkiData* data) {
    // Only a section or group node of either kind adds a group; any other selection does nothing.
    const Node kind = Kind(SelectedNode(tree));
    if (kind == Node::TemperatureSection || kind == Node::TemperatureGroup) {
        TarkHetVektori& periods = *data->periods;
        // Without even the master group there are no periods to build on, so nothing is added.
        if (periods.RyhmienMaara() == 0)
            return 0;
        periods.LisaaRyhma(FreeGroupName(periods, UiText(*data->texts, 202, 2)));
        // The new group is taken to be the last one, index count - 1, and opens in the editor at
        // once; 0 is returned even though the table changed.
        EditTemperatureGroup(owner, data, periods.RyhmienMaara() - 1);
        TaytaTarkhetPuu(owner, tree, data);
    } else if (kind == Node::RadiationSection || kind == Node::RadiationGroup) {
        SateilyVektori& radiation = *data->radiation;
        // A radiation group can always be added; it gets one zero row per master period.
        AddRadiationGroup(radiation, *data->periods, FreeGroupName(radiation, UiText(*data->texts, 202, 4)));
        EditRadiationGroup(owner, data, radiation.RyhmienMaara() - 1);
        TaytaTarkhetPuu(owner, tree, data);
    }
    return 0;
}

int MuutaTarkhet(QWidget* owner, QTreeWidget* tree, KaikkiData* data) {
    // Sections and value nodes have no editor and return 0.
    switch (Kind(SelectedNode(tree))) {
    case Node::TemperatureGroup:
        EditTemperatureGroup(owner, data, ValittuTarkhetRyhma(tree));
        break;
    case Node::Period:
        // A change that returns false returns 0 without a refill.
        if (!ChangePeriod(owner, data, *data->periods, ValittuTarkhetRivi(tree)))
            return 0;
        break;
    case Node::RadiationGroup:
        EditRadiationGroup(owner, data, ValittuSateilyRyhma(tree));
        break;
    case Node::RadiationRow:
        if (!ChangeRadiationRow(owner, data, *data->radiation, ValittuSateilyRivi(tree)))
            return 0;
        break;
    default:
        return 0;
    }
    TaytaTarkhetPuu(owner, tree, data);
    return 102;
}

int PoistaTarkhet(QWidget* owner, QTreeWidget* tree, KaikkiData* data) {
    const Node kind = Kind(SelectedNode(tree));
    if (kind == Node::TemperatureGroup) {
        // Keeps the master group and at least one shown group: with 2 or fewer groups the delete
        // is refused with -1.
        if (data->periods->RyhmienMaara() <= 2)
            return -1;
        data->periods->PoistaRyhma(ValittuTarkhetRyhma(tree));
    } else if (kind == Node::RadiationGroup) {
        // Radiation groups have no such limit, so the last one can be deleted.
        data->radiation->PoistaRyhma(ValittuSateilyRyhma(tree));
    } else {
        return 0;
    }
    TaytaTarkhetPuu(owner, tree, data);
    return 102;
}

int TarkhetDblClick(QWidget* owner, QTreeWidget* tree, KaikkiData* data) {
    // A double click runs the change command.
    return MuutaTarkhet(owner, tree, data);
}

int ValittuTarkhetOsio(QTreeWidget* tree) {
    const QTreeWidgetItem* node = SelectedNode(tree);
    return node == nullptr ? 1 : Role(node, NodeKindRole);
}

// Off their own section the numbers go on as the tree's pre-order count of group and row nodes.
int ValittuTarkhetRyhma(QTreeWidget* tree) {
    const QTreeWidgetItem* node = SelectedNode(tree);
    if (node == nullptr)
        return 0;
    if (Role(node, NodeKindRole) == temperatureSection)
        return Role(node, NodeGroupRole);
    // Example: with 3 temperature groups shown, radiation group 0 gives 3 + 0 + 1 = 4.
    return tree->topLevelItem(0)->childCount() + Role(node, NodeGroupRole) + 1;
}

int ValittuTarkhetRivi(QTreeWidget* tree) {
    const QTreeWidgetItem* temperatures = tree->topLevelItem(0);
    // The master row count stored on the temperature section; with nothing selected it is the
    // result.
    const int masterRows = temperatures == nullptr ? 0 : Role(temperatures, NodeRowRole);
    const QTreeWidgetItem* node = SelectedNode(tree);
    if (node == nullptr)
        return masterRows;
    if (Role(node, NodeKindRole) == temperatureSection)
        return Role(node, NodeRowRole);
    // Other sections count every temperature group node and its periods after the master rows:
    // with 12 master rows, two groups of 12 periods and radiation record 5, the result is 12 + 26
    // + 5 + 1 = 44.
    int shown = 0;
    for (int g = 0; g < temperatures->childCount(); ++g)
        shown += 1 + temperatures->child(g)->childCount();
    return masterRows + shown + Role(node, NodeRowRole) + 1;
}

int ValittuSateilyRyhma(QTreeWidget* tree) {
    const QTreeWidgetItem* node = SelectedNode(tree);
    // The radiation section node itself gives -1 from its group role, like a node elsewhere.
    return node != nullptr && Role(node, NodeKindRole) == radiationSection ? Role(node, NodeGroupRole) : -1;
}

int ValittuSateilyRivi(QTreeWidget* tree) {
    // A group node gives its header record, and a value node the record of its row.
    const QTreeWidgetItem* node = SelectedNode(tree);
    return node != nullptr && Role(node, NodeKindRole) == radiationSection ? Role(node, NodeRowRole) : -1;
}
