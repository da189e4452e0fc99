#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <string>

class KaikkiData;
class QAction;
class QCloseEvent;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;

// The project information window: the project header, the additional text and the project picture,
// printed as the project report. Meant to live inside a QMdiSubWindow; a close request only
// minimises it until VapautaSuljettaessa is set, after which the window frees itself.
class TKuvaikkunaForm : public QWidget {
    Q_OBJECT

public:
    TKuvaikkunaForm(QWidget* owner, KaikkiData* data);

    // Shows the project's texts and picture; a picture file that is missing keeps its path.
    void Paivita();
    // Mode 1 adds, 2 changes the picture: without a name the user chooses the file, a name is taken
    // only when such a file exists. A file that cannot be shown keeps its path and shows the
    // placeholder.
    void LueKuva(int mode, const QString& name = QString());
    void PoistaKuva();
    void AsetaTekstit();

    void FormShow();
    void FormClose(QCloseEvent* event);
    void FormDeactivate();
    void RichEdit1Exit();
    void RichEdit2Exit();
    void BTNlisaakuvaClick();
    void BTNvaihdakuvaClick();
    void BTNpoistakuvaClick();
    void Panel2Resize();
    void Tulostaprojektitiedot1Click();

    bool VapautaSuljettaessa = false;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QFrame* Panel5;
    QLabel* Label1;
    QTextEdit* RichEdit1;
    QFrame* Panel7;
    QLabel* Label2;
    QTextEdit* RichEdit2;
    QWidget* TabSheet2;
    QFrame* Panel1;
    QPushButton* BTNlisaakuva;
    QPushButton* BTNvaihdakuva;
    QPushButton* BTNpoistakuva;
    QFrame* Panel2;
    QLabel* Image1;
    QFrame* Panel3;
    QLabel* Ltiedostonimi;
    QFrame* Panel4;
    QLabel* Image2;
    // The window's menu, merged into the main window's menu bar while this window is active.
    QMenu* Kohteenkuva1;
    QAction* Tulostaprojektitiedot1;

signals:
    // The project's texts or picture path were changed in this window.
    void projectChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepText(const QTextEdit* edit, std::string& text);
    void fillText(QTextEdit* edit, const std::string& text);
    // Shows the file's picture, or the placeholder with a status-line message when it cannot be shown.
    void showPicture(const QString& path);
    void showPlaceholder();
    void placePicture();
    void enableButtons();
    void showFileName();

    KaikkiData* data;
    // The picture as loaded; null while the placeholder stands in.
    QPixmap picture;
    QSize naturalSize;
    int pictureCount = 0;
    bool shown = false;
};
