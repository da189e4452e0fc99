#pragma once

#include <QWidget>

#include <memory>
#include <span>
#include <string>

class KaikkiData;
class TEnergiaLaskenta;
class TilaVektori;

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QTextEdit;

// What every result window shares: the top panel with the subject and space lists, the window
// menu that starts with print preview, the window's own calculation object and the project texts.
// Meant to live inside a QMdiSubWindow; a close request only minimises it until
// VapautaSuljettaessa is set, after which the window frees itself.
class ResultFrame : public QWidget {
    Q_OBJECT

public:
    ~ResultFrame() override;

    // Rebuilds what the window shows; a project given is stored, null works on what the window holds.
    virtual void Paivita(KaikkiData* data) = 0;
    virtual void AsetaTekstit() = 0;
    // Called once, at the first show.
    virtual void FormShow() = 0;
    virtual void Tulostalaskelmat1Click() = 0;

    void FormClose(QCloseEvent* event);
    void CBmitkatilatChange();
    void Panel1Resize();

    std::unique_ptr<TEnergiaLaskenta> calculation;
    int VapautaSuljettaessa = 0;
    KaikkiData* Data = nullptr;
    int ValittuTilaNro;

    QFrame* Panel1;
    QLabel* Label1;
    QComboBox* CBmitatark;
    QLabel* Label2;
    QComboBox* CBmitkatilat;
    QAction* Tulostalaskelmat1;
    QAction* N1;

protected:
    // paneelinKorkeus: the top panel's height, its lists centred in it; valittuTila: the space
    // number before the first fill of the space list.
    ResultFrame(QWidget* owner, KaikkiData* data, int paneelinKorkeus, int valittuTila);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const std::string& interfaceText(int ryhma, int rivi) const;
    const std::string& resultText(int ryhma, int rivi) const;
    // The window title and the panel labels from texts 1 to 3 of group `ikkuna`, the menu title and
    // its print entry from texts 1 and 2 of group `valikko`.
    void setFrameTexts(int ikkuna, int valikko);

    // Lists the heated spaces, then the unheated ones too when asked, so that a position is a space
    // row; the selection is kept when it still exists, else the first space is taken.
    void fillSpaceList(const TilaVektori* tilat, bool lammittamattomat);
    // The subject list from texts `ensimmainen` to `viimeinen` of group `ryhma`, its first entry chosen.
    void fillSubjectList(int ryhma, int ensimmainen, int viimeinen);
    // The subject list's choice through `koodit` (position to subject); a new subject is stored in
    // `kohde` and the window refreshed.
    void chooseSubject(std::span<const int> koodit, int& kohde);
    // "space, subject:", the first line of a result text.
    std::string titleLine() const;
    // The whole text to the clipboard as HTML and plain text, leaving no selection.
    static void copyText(QTextEdit* teksti);

    QMenu* menu;

private:
    bool shown = false;
};
