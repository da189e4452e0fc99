#include "AllDialogs.h"
#include "UiTesting.h"

#include "calc/ReportForms.h"
#include "calc/TQRenergiankulutus.h"
#include "calc/TQRprojektitiedot.h"
#include "data/QEXvektori.h"
#include "platform/ReportPreview.h"
#include "ui/ProgramLanguage.h"
#include "ui/TMainForm.h"
#include "ui/UiText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace {

// A text as the user reads it: without its mnemonic marks and its shortcut.
QString Plain(QString text) {
    text = text.section('\t', 0, 0);
    text.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
    return text.trimmed();
}

// A text with placeholders ("%s", "%.2f", "%1", "%n") as a pattern that matches it filled in.
QRegularExpression Pattern(const QString& text) {
    static const QRegularExpression placeholder(R"(%(\d+|n|[-+ 0#]*\d*(\.\d+)?[sdfeEgu]))");
    QString pattern;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        pattern += QRegularExpression::escape(text.mid(from, match.capturedStart() - from)) + ".*";
        from = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(from));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// Qt's translation for the language, recording every text it gives: what Qt shows translated is
// Qt's own text. English is Qt's own language, so there a text without a translation counts too.
class RecordingTranslator : public QTranslator {
public:
    explicit RecordingTranslator(const QString& language)
        : english(language == "en"), loaded(LoadQtTranslation(qt, language)) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = qt.translate(context, source, disambiguation, n);
        if (text.isEmpty() && english)
            text = QString::fromUtf8(source);
        if (!text.isEmpty())
            seen.insert(Plain(text));
        return text;
    }
    bool isEmpty() const override { return false; }

private:
    QTranslator qt;
    const bool english;

public:
    const bool loaded;
    mutable QSet<QString> seen;
};

// The texts a window of the program may show: the language set's lines (with their placeholders
// filled in any way, and their file types as the file dialog shows them), Qt's translated texts,
// the project's data and the few texts the program fixes.
class Vocabulary {
public:
    Vocabulary(const KaikkiData& data, const RecordingTranslator& qt) : qt(qt) {
        for (const auto lookUp : {&KieliSanasto::HaeTeksti, &KieliSanasto::HaeTulosTeksti})
            for (int line = 1;; ++line) {
                const QString text = QString::fromStdString(((*data.texts).*lookUp)(0, line));
                if (text == "NO TEXT")
                    break;
                Add(text);
                if (text.contains('|'))
                    for (const QString& type : QtFileFilter(text).split(";;"))
                        Add(type);
            }
        for (const QEXvektori* table : std::initializer_list<const QEXvektori*>{
                 data.spaces.get(), data.periods.get(), data.radiation.get(), data.components.get(),
                 data.structureLibrary.get(), data.ventilation.get(), data.devices.get(),
                 data.deviceLibrary.get()})
            for (int row = 0; row < table->lukumaara(); ++row)
                for (const auto& text : table->Alkio(row)->tekstit)
                    if (text)
                        exact.insert(Plain(QString::fromStdString(*text)));
        for (const std::string& text : {data.currency, data.headerText, data.additionalText})
            exact.insert(Plain(QString::fromStdString(text)));
        // Fixed by the program, whatever the language: its title, the units and the unit buttons
        // of the result windows, the worksheet's row heading and the picture units of the rows.
        for (const char* text : {"QEXENERGY 1.2", "kWh", "MJ", "%", "[kWh]", "[MJ]", "Rivi"})
            exact.insert(text);
        patterns.push_back(Pattern("%s [MJ/m2]:"));
        CollectWords();
    }

    bool Holds(const QString& shown) const {
        const QString text = Plain(shown);
        static const QRegularExpression letter(R"(\p{L})");
        if (!text.contains(letter) || exact.contains(text) || qt.seen.contains(text) ||
            QFileInfo(text).isAbsolute())
            return true;
        for (const QRegularExpression& pattern : patterns)
            if (pattern.match(text).hasMatch())
                return true;
        for (const QString& translated : qt.seen)
            if (translated.contains('%') && Pattern(translated).match(text).hasMatch())
                return true;
        // Lists join names and kinds ("Hall (heated)"): every word of the vocabulary's own.
        for (const QString& word : text.split(nonLetters, Qt::SkipEmptyParts))
            if (!words.contains(word))
                return false;
        return true;
    }

    // A text the test itself gave a window.
    void AddData(const QString& text) {
        exact.insert(text);
        for (const QString& word : text.split(nonLetters, Qt::SkipEmptyParts))
            words.insert(word);
    }

private:
    // The words of the texts, once the vocabulary is complete.
    void CollectWords() {
        for (const QString& text : exact)
            for (const QString& word : text.split(nonLetters, Qt::SkipEmptyParts))
                words.insert(word);
    }

    void Add(const QString& text) {
        const QString plain = Plain(text);
        exact.insert(plain);
        if (plain.contains('%'))
            patterns.push_back(Pattern(plain));
    }

    const QRegularExpression nonLetters{R"(\P{L}+)"};
    const RecordingTranslator& qt;
    QSet<QString> exact;
    QSet<QString> words;
    std::vector<QRegularExpression> patterns;
};

void CollectActions(const QList<QAction*>& actions, QStringList& texts) {
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        texts << action->text();
        if (action->menu() != nullptr)
            CollectActions(action->menu()->actions(), texts);
    }
}

// Every text the window shows now: titles, labels, buttons, actions, list entries, tabs, headings
// and fields.
void CollectShown(QWidget& window, QStringList& texts) {
    texts << window.windowTitle();
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (widget != &window && !widget->isVisibleTo(&window))
            continue;
        if (qobject_cast<QMdiSubWindow*>(widget))
            texts << widget->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts << box->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->text();
        else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int index = 0; index < list->count(); ++index)
                texts << list->itemText(index);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int index = 0; index < tabs->count(); ++index)
                texts << tabs->tabText(index);
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            if (header->model() != nullptr)
                for (int section = 0; section < header->count(); ++section)
                    texts << header->model()->headerData(section, header->orientation()).toString();
        }
        if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBar*>(widget))
            CollectActions(widget->actions(), texts);
    }
}

// The texts of the window, each of its tab pages shown in turn, that the vocabulary does not hold,
// one a line.
std::string Foreign(QWidget& window, const Vocabulary& vocabulary) {
    QStringList texts;
    CollectShown(window, texts);
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        const int shown = pages->currentIndex();
        for (int index = 0; index < pages->count(); ++index) {
            pages->setCurrentIndex(index);
            CollectShown(window, texts);
        }
        pages->setCurrentIndex(shown);
    }
    QStringList foreign;
    for (const QString& text : texts)
        if (!vocabulary.Holds(text) && !foreign.contains(text))
            foreign << text;
    return foreign.join('\n').toStdString();
}

// Runs the call while the timer walks the modal window it opens, then closes that window.
std::string ForeignInModal(const std::function<void()>& call, const Vocabulary& vocabulary) {
    std::string foreign = "no window opened";
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (shown == nullptr)
            return;
        foreign = Foreign(*shown, vocabulary);
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
    });
    call();
    return foreign;
}

struct Language {
    const char* name;
    QString programFolder;
};

const Language languages[] = {
    {"en", QEX_BIN_DIR},
    {"fi", QEX_LANGUAGE_SETS_PATH "/fi"},
};

// Every window, box and dialog of the program shows texts of the language set it runs with, or
// Qt's own texts in that language: nothing of the other language and nothing fixed in the code.
TEST(ProgramLanguageTest, EveryWindowShowsOnlyTextsOfItsLanguage) {
    RecordedShell shell;
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        RecordingTranslator qt(language.name);
        ASSERT_TRUE(qt.loaded);
        QCoreApplication::installTranslator(&qt);
        {
            TMainForm form(language.programFolder + "/qexenergy",
                           {language.programFolder + "/apartment-building.ene"});
            form.resize(1200, 800);
            form.show();
            form.Projektitiedot1Click();
            form.Energiankulutus1Click();
            form.YhditettyKarvo1Click();
            form.Ilmanvaihdontiedot1Click();
            QApplication::processEvents();
            KaikkiData* data = form.Data.get();
            const Vocabulary vocabulary(*data, qt);
            const KieliSanasto& texts = *data->texts;

            EXPECT_EQ(Foreign(form, vocabulary), "") << "main window and its child windows";

            DialogValues values;
            // The values and currency the dialogs are opened on.
            Vocabulary dialogVocabulary = vocabulary;
            dialogVocabulary.AddData(QString::fromStdString(values.name));
            dialogVocabulary.AddData("Euro");
            for (const DialogCase& dialogCase : Dialogs(values)) {
                ScriptedBoxes boxes;
                std::unique_ptr<QDialog> dialog = dialogCase.open(data);
                ScriptedDialogs dialogs;
                std::string foreign;
                dialogs.Add(dialogCase.name, [&](QDialog& shown) {
                    foreign = Foreign(shown, dialogVocabulary);
                    return int(QDialog::Rejected);
                });
                RunModal(*dialog);
                EXPECT_EQ(foreign, "") << dialogCase.name;
            }

            EXPECT_EQ(
                ForeignInModal([&] { ShowMessageBox(&form, UiText(texts, 33, 1), UiText(texts, 21, 1), 35); },
                               vocabulary),
                "")
                << "question box";
            EXPECT_EQ(ForeignInModal(
                          [&] {
                              RunFileDialog(&form, {FileDialogKind::Save, UiText(texts, 152, 8),
                                                    UiText(texts, 152, 1), language.programFolder, "ene"});
                          },
                          vocabulary),
                      "")
                << "file dialog";

            QObject reports;
            CreateReportForms(&reports);
            SetPreviewTexts(texts);
            for (ReportPage* report :
                 {static_cast<ReportPage*>(QRenergiankulutus), static_cast<ReportPage*>(QRprojektitiedot)}) {
                const auto preview = CreateReportPreview(*report, &form);
                preview->show();
                QApplication::processEvents();
                EXPECT_EQ(Foreign(*preview, vocabulary), "") << "print preview";
                EXPECT_EQ(preview->windowTitle(), UiText(texts, 33, 22));
            }
        }
        QCoreApplication::removeTranslator(&qt);
    }
}

// Qt's translation for the build's language is found, and once installed Qt's boxes and dialogs
// read in it.
TEST(ProgramLanguageTest, QtsOwnTextsFollowTheInstalledTranslation) {
    QTranslator buildLanguage;
    EXPECT_TRUE(LoadQtTranslation(buildLanguage, BuildLanguage())) << BuildLanguage().toStdString();
    // The file named when a translation is missing is the one that would have been loaded.
    EXPECT_EQ(buildLanguage.filePath(), QtTranslationFile(BuildLanguage()));
    EXPECT_TRUE(QtTranslationFile("xx").endsWith("/qtbase_xx.qm"));

    QCoreApplication& application = *QCoreApplication::instance();
    EXPECT_FALSE(InstallQtTranslation(application, "xx"));
    ASSERT_TRUE(InstallQtTranslation(application, "fi"));
    const std::unique_ptr<QTranslator> installed(application.findChild<QTranslator*>());
    ASSERT_NE(installed, nullptr);

    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList buttons;
    for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        buttons << Plain(box.button(button)->text());
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Kyll\u00e4"), "Ei", "Peru"}));

    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (const QLabel* label : files.findChildren<QLabel*>())
        labels << Plain(label->text());
    EXPECT_TRUE(labels.contains("Tiedostonimi:")) << labels.join(", ").toStdString();

    QPrintPreviewDialog preview;
    QStringList actions;
    CollectActions(preview.findChild<QToolBar*>()->actions(), actions);
    EXPECT_TRUE(actions.contains("Tulosta")) << actions.join(", ").toStdString();
}

} // namespace
