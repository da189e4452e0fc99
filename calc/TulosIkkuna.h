#pragma once

#include "calc/ResultFrame.h"

#include <string>
#include <utility>
#include <vector>

class IvVektori;
class QTextBlock;

// The frame that the component data and the ventilation results windows share beyond the common
// result frame: a tab-separated result text, a hidden heading text that carries the project header
// into the printout, and copying the text to the clipboard.
class TulosIkkuna : public ResultFrame {
    Q_OBJECT

public:
    void CBmitatarkChange();
    void Tulostalaskelmat1Click() override;
    void Kopioitekstileikepydlle1Click();

    int Kokonaisuus = 1;

    QTextEdit* REotsikko;
    QAction* Kopioitekstileikepydlle1;

protected:
    // kokonaisuudet: the quantity mode of each position of the quantity list; otsikonSarkaimet: the
    // tab stops of the printed heading, in points.
    TulosIkkuna(QWidget* owner, KaikkiData* data, std::vector<int> kokonaisuudet,
                std::vector<double> otsikonSarkaimet);

    // The frame's texts and the copy entry, text 3 of group `valikko`.
    void setWindowTexts(int ikkuna, int valikko);

    // The result text: emptied, its lines gathered, then shown at once with its six tab stops.
    void clearText();
    void appendLine(const std::string& rivi);
    // A line naming the columns below it, which a printout repeats on the pages that follow.
    void appendColumnHeadings(const std::string& rivi);
    // The last line under those columns: a printed page after it repeats none.
    void appendSectionEnd(const std::string& rivi);
    // A line naming the group of rows below it, which a printout keeps on the page of its first row.
    void appendGroupHeading(const std::string& rivi);
    void showText();
    // "space, quantity:" and a blank line.
    void writeTitle();

    // A record of space row s is listed for s when it belongs there and, in a heated space, has a
    // temperature group.
    static bool isListed(int tila, int lampotilaryhma, int s, int lammitetyt);
    // The name whole up to `kokonaan` characters, else its first `alku` characters and "...".
    static std::string shortName(const std::string& nimi, std::size_t kokonaan, std::size_t alku);
    // The natural (1) or mechanical (2) ventilation records of type `tyyppi` listed for space s.
    static std::vector<int> listedVentilation(const IvVektori& ilmanvaihto, int tyyppi, int s,
                                              int lammitetyt);
    // Whether the b column of the ventilation records of space s is shown: the project's switch for
    // ventilation is on and some listed natural or mechanical record next to an unheated space has
    // a b-factor other than 1.
    bool ventilationBColumn(const IvVektori& ilmanvaihto, int s, int lammitetyt) const;

    QTextEdit* resultView;

private:
    void createControls();

    std::vector<int> kokonaisuudet;
    std::vector<double> otsikonSarkaimet;
    QString pendingText;
    bool textEmpty = true;
    int lineCount = 0;
    // The lines marked for the printout (platform/ReportFlow.h), by number.
    std::vector<std::pair<int, void (*)(const QTextBlock&)>> markedLines;
};
