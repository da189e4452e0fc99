#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class IvVektori;
class KaikkiData;
class TEnergiaLaskenta;
class TilaVektori;

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QTextEdit;

// The frame that the component data and the ventilation results windows share: a top panel with
// the quantity and space lists, a tab-separated result text, a hidden heading text that carries the
// project header into the printout, a window menu with print preview and copy, and the window's own
// calculation object. Meant to live inside a QMdiSubWindow; a close request only minimises it until
// VapautaSuljettaessa is set, after which the window frees itself.
class TulosIkkuna : public QWidget {
    Q_OBJECT

public:
    ~TulosIkkuna() override;

    // Rebuilds the text; a project given is stored, null works on what the window holds.
    virtual void Paivita(KaikkiData* data) = 0;
    virtual void AsetaTekstit() = 0;
    virtual void FormShow() = 0;

    void FormClose(QCloseEvent* event);
    void CBmitkatilatChange();
    void CBmitatarkChange();
    void Panel1Resize();
    void Tulostalaskelmat1Click();
    void Kopioitekstileikepydlle1Click();

    std::unique_ptr<TEnergiaLaskenta> calculation;
    int VapautaSuljettaessa = 0;
    KaikkiData* Data = nullptr;
    int ValittuTilaNro = 1;
    int Kokonaisuus = 1;

    QFrame* Panel1;
    QLabel* Label1;
    QComboBox* CBmitatark;
    QLabel* Label2;
    QComboBox* CBmitkatilat;
    QTextEdit* REotsikko;
    QAction* Tulostalaskelmat1;
    QAction* N1;
    QAction* Kopioitekstileikepydlle1;

protected:
    // kokonaisuudet: the quantity mode of each position of the quantity list; otsikonSarkaimet: the
    // tab stops of the printed heading, in points.
    TulosIkkuna(QWidget* owner, KaikkiData* data, std::vector<int> kokonaisuudet,
                std::vector<double> otsikonSarkaimet);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const std::string& interfaceText(int ryhma, int rivi) const;
    const std::string& resultText(int ryhma, int rivi) const;

    // The space list holds the heated spaces and then the unheated ones, so a position is a space
    // row; the selection is kept when it still exists, else the first space is taken.
    void fillSpaceList(const TilaVektori* tilat);

    // The result text: emptied with its six tab stops, then written line by line.
    void clearText();
    void appendLine(const std::string& rivi);
    // "space, quantity:" and a blank line.
    void writeTitle();

    // A record of space row s is listed for s when it belongs there and, in a heated space, has a
    // temperature group.
    static bool isListed(int tila, int lampotilaryhma, int s, int lammitetyt);
    // The name whole up to `kokonaan` characters, else its first `alku` characters and "...".
    static std::string shortName(const std::string& nimi, std::size_t kokonaan, std::size_t alku);
    // Whether the b column of the ventilation records of space s is shown: the project's switch for
    // ventilation is on and some listed natural or mechanical record next to an unheated space has
    // a b-factor other than 1.
    bool ventilationBColumn(const IvVektori& ilmanvaihto, int s, int lammitetyt) const;

    QTextEdit* resultView;
    QMenu* menu;

private:
    void createControls();

    std::vector<int> kokonaisuudet;
    std::vector<double> otsikonSarkaimet;
    bool shown = false;
    bool textEmpty = true;
};
