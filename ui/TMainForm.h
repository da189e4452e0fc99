#pragma once

#include "ui/ProjectChanges.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class AllInOnePuu;
class CSVTiedosto;
class IvVektori;
class KaikkiData;
class KieliSanasto;
class RakOsaVektori;
class SateilyVektori;
class SlaiteVektori;
class TarkHetVektori;
class TEnerKulForm;
class TilaVektori;
class TIVtulosForm;
class TKuvaikkunaForm;
class TYhdKarvoForm;

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;

// The program's frame: the project tree on the left, in the climate view or the per-space view,
// and the project information and result windows inside the client area. It owns the project.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // programPath: the full path of the executable, whose folder holds the support files;
    // arguments: the command line after it, whose first entry may name a project to open.
    TMainForm(const QString& programPath, const QStringList& arguments, QWidget* parent = nullptr);
    ~TMainForm() override;

    void NaytaPuuRyhma(int ryhma);
    void PaivitaOtsikko();
    void AsetaTekstit();

    void ShowHint(const QString& hint);
    void FormShow();
    void FormClose();
    void AlkioRyhmaCBChange();
    void Panel2Resize();

    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    void FileExit();
    void WindowCascade();
    void Ikkunatperkkin1Click();
    void Projektitiedot1Click();
    void Energiankulutus1Click();
    void YhditettyKarvo1Click();
    void Ilmanvaihdontiedot1Click();
    void Laskentaasetukset1Click();
    void Kyttliittymnasetukset1Click();
    void Tulostuksenasetukset1Click();
    void Avaamallipohja1Click();
    void Ohje1Click();
    void HierarkiaPuuDblClick();
    void LisaaNappiClick();
    void MuutaNappiClick();
    void PoistaNappiClick();
    void HierarkiaPuuKeyDown(int key);
    void Kopioiaktiivinenosa1Click();
    void Liitkopioidutosa1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    // The three result windows recomputed from the project, in the order energy, component data,
    // ventilation.
    void RefreshResults();
    // The project information window, then the results.
    void RefreshAll();

    TYhdKarvoForm* YhdKarvoIkkuna = nullptr;
    TEnerKulForm* EnerKulIkkuna = nullptr;
    TKuvaikkunaForm* ProjektiIkkuna = nullptr;
    TIVtulosForm* IVtulosIkkuna = nullptr;
    std::unique_ptr<KaikkiData> Data;
    std::unique_ptr<AllInOnePuu> Puu;
    RakOsaVektori* RakenneKirjasto = nullptr;
    RakOsaVektori* RakOsat = nullptr;
    TarkHetVektori* TarkHet = nullptr;
    TilaVektori* Tilat = nullptr;
    IvVektori* IvTiedot = nullptr;
    SlaiteVektori* Slaitteet = nullptr;
    SateilyVektori* Sateily = nullptr;
    SlaiteVektori* SlaiteKirjasto = nullptr;
    CSVTiedosto* ProjektiTiedosto = nullptr;
    std::array<int, 10> PuuRyhmat{};
    int AktiivinenRyhma = 0;

    QToolBar* SpeedBar;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton7;
    QWidget* Panel3;
    QLabel* Image1;
    QWidget* Panel1;
    QWidget* Panel2;
    QComboBox* AlkioRyhmaCB;
    QPushButton* LisaaNappi;
    QPushButton* PoistaNappi;
    QPushButton* MuutaNappi;
    QTreeWidget* HierarkiaPuu;
    QSplitter* Splitter1;
    QMdiArea* mdiArea;
    QStatusBar* StatusLine;

    QMenu* Tiedosto;
    QAction* Aloitauusi1;
    QAction* Avaamallipohja1;
    QAction* Avaavanha1;
    QAction* Tallenna1;
    QAction* Tallennanimell1;
    QAction* Lopeta1;
    QMenu* Nyt1;
    QAction* Projektitiedot1;
    QAction* Energiankulutus1;
    QAction* YhditettyKarvo1;
    QAction* Ilmanvaihdontiedot1;
    QAction* Ikkunatperkkin1;
    QMenu* Asetukset1;
    QAction* Laskentaasetukset1;
    QAction* Kyttliittymnasetukset1;
    QAction* Tulostuksenasetukset1;
    QAction* Ohje1;

    QMenu* PUMforALL;
    QAction* Kopioiaktiivinenosa1;
    QAction* Liitkopioidutosa1;
    QAction* Lis1;
    QAction* Muuta1;
    QAction* Poista1;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The tree groups of the two views.
    static constexpr int kClimateView = 1;
    static constexpr int kSpaceView = 5;

    void createControls();
    void createMenus();
    void createToolBar();
    void createLeftPane();
    void connectCommands();

    QString text(int group, int row) const;
    void information(int row);
    void setTitle(const QString& title);
    // The title's change mark follows the project.
    void showChangeState();

    bool climateView() const;
    // Makes the tree group active, moves the selector there and fills the tree.
    void showView(int group);
    void moveSelector(int group);
    void mergeChildMenu(QMdiSubWindow* window);
    QMenu* childMenu(const QWidget* window) const;
    QMdiSubWindow* addChild(QWidget* window);
    // Activates and maximises the child window; false when it does not exist.
    bool bringForward(QWidget* window);
    void openSettings(int page);
    // After a command that inserted a space, the references follow the rows; true when renumbered.
    bool renumberInsertedSpace(int result);
    void resetDeletionMarkers();
    void addFirstRadiationGroup();
    void loadLogo();

    // Runs a load; a file that cannot be opened ends it with a box that names the file.
    bool loadGuarded(const std::function<void()>& load);
    // Reads a project file: 0, or the row of the group 33 text that says why it was not read.
    int readProject(const QString& path);
    // Reads a project file; false, after a box, when it was not read.
    bool openProject(const QString& path);
    bool save();
    bool saveAs();
    bool saveProject(const QString& path);
    // Asks whether to save a changed project first; false when the command should stop.
    bool askToSave();
    // A new or ready-made project has no file yet, so that saving asks for one.
    void forgetProjectName();
    QString openFolder() const;
    void tearDown();

    QString programPath;
    // The hint last put on the status line, told apart from the messages shown there.
    QString shownHint;
    ProjectChanges changes;
    bool shown = false;
    bool commandLineProject = false;
    // Why the project named on the command line was not read; shown once the window is.
    QString commandLineRefusal;
    bool closeConfirmed = false;
    QAction* mergedMenu = nullptr;
};

// The one main window, set by the program entry.
extern TMainForm* MainForm;
// The interface texts of the main window's project, for the editors.
extern KieliSanasto* YleinenSanasto;
