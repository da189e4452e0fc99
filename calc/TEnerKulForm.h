#pragma once

#include "calc/PrintedLegend.h"
#include "calc/ProjectTables.h"
#include "calc/ResultFrame.h"
#include "platform/FormatFloat.h"
#include "platform/StringGrid.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class BarMarks;
class ChartLegend;
class QEXvektori;
class StringGridView;

class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QPieSlice;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QHorizontalStackedBarSeries;
class QPainter;
class QPieSeries;
class QTabWidget;
class QTextBlock;
class QToolButton;

// The energy results of one heated space for one subject, as a chart and as text, in kWh, as
// shares, in money or in MJ. Everything shown is computed in the worksheet StringGrid1, which the
// user never sees. Meant to live inside a QMdiSubWindow; a close request only minimises it until
// VapautaSuljettaessa is set.
class TEnerKulForm : public ResultFrame, public ProjectTables {
    Q_OBJECT

public:
    TEnerKulForm(QWidget* owner, KaikkiData* data);
    ~TEnerKulForm() override;

    // Recomputes and redraws everything; a project given is taken with its settings and tables,
    // null works on what the window holds.
    void Paivita(KaikkiData* data) override;
    void TaytaTilat();
    void AsetaTekstit() override;

    // The worksheet.
    void AlustaTaulukko();
    void AsetaSarakeotsikot();
    void SeuraavaRivi();
    // The term calculators: space (negative: the selected one), worksheet flag, chart flag; each
    // returns its total in the current unit.
    double LaskeRakenneosat(int tila, int taulukkoon, int kuvaan);
    double LaskeIlmanvaihto(int tila, int taulukkoon, int kuvaan);
    double LaskeKayttovesi(int tila, int taulukkoon, int kuvaan);
    double LaskeSahko(int tila, int taulukkoon, int kuvaan);
    double LaskeSisaKuormat(int tila, int taulukkoon, int kuvaan);
    double LaskeSateilyKuormat(int tila, int taulukkoon, int kuvaan);
    // The heat balance.
    void LaskeHyodyntamisaste(int tila);
    // Operation 1 A + B, 2 A - B, 3 A / B, 4 A x B, 5 running sum of max(A - B, 0), 6 A x factor;
    // column B -1 for none.
    void LaskeSarake(int sarakeA, int sarakeB, double kerroin, int operaatio, int tyhjenna, int kohde);
    double LaskeYhteensa();
    void TaulukkoTekstiksi();

    // Event handlers; FormClose, CBmitkatilatChange and Panel1Resize are the frame's.
    void FormShow() override;
    void CBmitatarkChange();
    void SBTNkwhClick();
    void SBTNprosClick();
    void SBTNmkClick();
    void SBTNjouleClick();
    void SBPiirasClick();
    void SBpilaritClick();
    // The menu commands: print preview, the result text and the chart to the clipboard.
    void Tulostalaskelmat1Click() override;
    void Leikkaatekstitulosleikepydlle1Click();
    void Leikkaakuvaleikepydlle1Click();
    // The chart as the printout shows it: 600 x 400 pixels of 96 per inch, with the legend the window
    // shows below it, drawn at 300 dots per inch (its device pixel ratio); and the rows between the
    // legend's rows, where the printout may go on onto the next page.
    struct PrintPicture {
        QImage kuva;
        std::vector<int> katkot;
    };
    PrintPicture printPicture();
    // What the window's legend shows now, each text with its value.
    const QList<PrintedLegend::Entry>& legendEntries() const;

    std::array<double, 4> Yksikkokertoimet = {1.0, 1.0, 0.07, 3.6};
    int Yksikko = 0;
    int Varillinen = 1;
    int Tarkastelukohde = 0;
    int Kuvatyyppi = 2;
    int TaulukonRivit = 22;
    int TaulukonSarakkeet = 9;
    int NykyinenRivi = 2;
    int NimiSarake = 0;
    int ArvoSarake = 0;
    int ValisummaSarake = 0;
    int SummaSarake = 0;
    std::array<std::string, 4> Yksikkonimet = {"kWh", "kWh", "euro", "MJ"};

    // What the legend and the marks of Series2 show of a point: its value or its share.
    enum class PointText { Value, Share };
    // The value format of the three series, as "#,##0.# kWh".
    std::string valueFormat = "#,##0.# kWh";
    PointText legendText = PointText::Value;
    PointText series2Marks = PointText::Value;
    // The separators that the value formats' "," and "." stand for: those of the language set's
    // language, named by its code.
    std::string numberLanguage;
    NumberSeparators numberSeparators;

    QFrame* Panel3;
    QToolButton* SBTNkwh;
    QToolButton* SBTNpros;
    QToolButton* SBTNmk;
    QToolButton* SBTNjoule;
    QToolButton* SBPiiras;
    QToolButton* SBpilarit;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QChart* Chart1;
    QChartView* chartView;
    QGraphicsSimpleTextItem* chartTitle;
    // The legend below the title; the chart's own legend stays hidden, as it cuts texts to one row.
    ChartLegend* chartLegend;
    QPieSeries* Series1;
    QHorizontalStackedBarSeries* barSeries;
    QBarSet* Series2;
    QBarSet* Series3;
    // The periods from the last to the first, so that the first is drawn at the top; the sets hold
    // their points in the same order.
    QBarCategoryAxis* periodAxis;
    BarMarks* barMarks;
    // The values, labelled at their round ticks in the value formats' numbers.
    QCategoryAxis* valueAxis;
    QTextEdit* RichEdit1;
    StringGrid StringGrid1;
    StringGridView* gridView;
    QTextEdit* REtulos1;
    QTextEdit* REtulos2;
    // The window's menu, for the main window to show beside its own while this window is active.
    QMenu* jotain1;
    QAction* Leikkaatekstitulosleikepydlle1;
    QAction* Leikkaakuvaleikepydlle1;

private:
    void createControls();
    void setUnit(int yksikko, const std::string& format, PointText selite, PointText merkit);

    // Worksheet rows.
    void writeHeading(const char* laji, const std::string& nimi);
    void writeRow(const char* laji, const std::string& nimi, int sarake, double arvo);
    double cellNumber(int sarake, int rivi) const;
    int rowKind(int rivi) const;
    std::string periodName(int p) const;
    bool inSpace(int viite, int s) const;
    // Chart kind 2: for each period p from 1 the sum of its pass; a row (and a bar point when bars
    // are given) for every period of positive duration. Returns the sum over all periods.
    double writePeriodRows(const std::function<double(int)>& jaksonSumma, int taulukkoon, QBarSet* pylvaat);
    // A row of kind 2 named `rivilla`, and a pie point named `kuvassa` when the value is positive.
    void writeItem(const std::string& rivilla, const std::string& kuvassa, double arvo, int taulukkoon,
                   int kuvaan);
    // Chart kind 1: a row, and a pie point when positive, for each of the `maara` records of the table
    // from `alku` on that `mukana` takes, valued `arvo`; `paate` ends the pie label. Returns the sum.
    double writeRecordRows(const QEXvektori& taulu, int alku, int maara,
                           const std::function<bool(int)>& mukana, const std::function<double(int)>& arvo,
                           int taulukkoon, int kuvaan, const std::string& paate = "");

    // Worksheet programmes.
    double runProgramme(double hyotysuhde);
    using Laskin = double (TEnerKulForm::*)(int, int, int);
    // Two term calculators of the selected space into the worksheet and the chart; returns their sum.
    double twoTerms(Laskin ensimmainen, Laskin toinen);
    void startAtRow3(int sarake);
    double heatBalance(bool ostettava, double hyotysuhde);

    // Chart and text.
    void createChart();
    // The chart as it stands without its legend, drawn into the target at the target's size.
    void drawChart(QPainter& painter, const QRectF& target);
    // The chart at `size` with its legend whole below it, as a picture shows it.
    void drawPicture(QPainter& painter, const QSizeF& size, const PrintedLegend& legend);
    // The legend below the title at the chart's width and at most half its height; the plot takes
    // the rest, less room on its right for the last value label.
    void fitPlot();
    void setLegendEntries();
    void applyColourSetting();
    void setUpSeries();
    void addPiePoint(double arvo, const std::string& nimi);
    void addBarPoint(QBarSet* sarja, double arvo, const std::string& nimi);
    // Hands the collected pie slices, bar points and period names to the chart at once: every
    // single append makes the chart lay out all its labels again. The bars get the periods from the
    // last one on, as shares in the percent unit.
    void flushBarPoints();
    void fillPie();
    void applyUnitFormats();
    // One set of round ticks over the bars for the plot's width.
    void fitValueAxis();
    static constexpr double kTickSpacing = 100.0;
    // The plot's width with the room on its right for the last value label, pixels; and that width
    // at the last fit of the ticks.
    double valueAxisSpan() const;
    double valueAxisWidth = 0.0;
    // Half the last value label, pixels: how far it reaches past the plot on the right.
    int valueLabelOverhang = 0;
    // Tab stops of the result text and of its printed copy, points.
    static constexpr std::array<double, 7> kTextTabStops = {120, 220, 320, 420, 520, 620, 720};
    // A line waits in `pendingLines` (blue in colour when asked) until showLines makes the waiting
    // lines the result text.
    void appendLine(const std::string& teksti, bool sininen);
    void showLines();
    void writeResults(double yhteensa);

    struct PendingLine {
        QString text;
        bool blue;
        // How a printed page keeps it: as column headings or a group heading (platform/ReportFlow.h).
        void (*mark)(const QTextBlock&) = nullptr;
    };
    QList<PendingLine> pendingLines;

    QList<std::pair<QString, qreal>> pendingSlices;
    QList<qreal> pendingSeries2;
    QList<qreal> pendingSeries3;
    QStringList pendingPeriods;
};
