/*
 * Drives the ventilation results window through its public handlers and checks the tab-separated
 * text it writes. Aired builds a project whose Home space has natural, grille, fan and hot-water
 * rows. Open shows a window, refreshes it with the project, then picks the quantity and the space
 * through the change handlers, in that order. Each test compares Lines of the result editor with
 * the expected text, so a change in layout, rounding or name cutting shows up here. Other tests
 * cover a deleted space, no project, first-show captions, closing and printing.
 */
#include "calc/TIVtulosForm.h"
#include "ResultWindowProject.h"
#include "calc/TEnergiaLaskenta.h"
#include "calc/TQRkeskiarvoU.h"
#include "platform/ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace resultwins;

namespace {

// ThreeSpaces with a wall of the Garage and the ventilation of Home: natural air (17 W/K,
// 50 m3/h), a grille to the Garage (3.4 W/K, b = 30 / (3.4 + 30), 10 m3/h), an air handling unit
// running all the time (23.8 W/K, 100 + 100 x 2 x 0.1 = 120 m3/h), an exhaust fan never running
// (6.8 W/K, 0.2 x 100 = 20 m3/h) and hot water.
std::unique_ptr<KaikkiData> Aired() {
    auto data = ThreeSpaces();
    AddComponentRow(*data,
                    {.name = "Garage wall", .u = 1.0, .area = 30.0, .space = 2, .temperatureGroup = -1});
    AddAirRow(*data, {.name = "Natural air", .d = {0.5}});
    AddAirRow(*data, {.name = "Grille to the garage", .neighbour = 2, .d = {0.1}});
    AddAirRow(*data, {.name = "Air handling unit 1/2", .type = 2, .d = {0.1, 100.0, 100.0, 50.0, 100.0}});
    AddAirRow(*data, {.name = "Exhaust fan", .type = 2, .d = {0.2, 50.0, 0.0, 0.0, 30.0}});
    // The hot-water row shows up in neither quantity's text below, so it checks that type 3 rows
    // are left out of the listing.
    AddAirRow(*data, {.name = "Hot water", .type = 3, .temperatureGroup = 0, .d = {50.0, 55.0, 5.0}});
    return data;
}

std::unique_ptr<TIVtulosForm> Open(KaikkiData& data, int paikka = 0, int tila = 0) {
    // show comes before Paivita because the quantity list takes its entries at the first show, as
    // NoProjectNoText shows.
    auto form = std::make_unique<TIVtulosForm>(nullptr, &data);
    form->show();
    form->Paivita(&data);
    // Each index is set and then its change handler is called, so the quantity is applied before
    // the space and the final text reflects both.
    form->CBmitatark->setCurrentIndex(paikka);
    form->CBmitatarkChange();
    form->CBmitkatilat->setCurrentIndex(tila);
    form->CBmitkatilatChange();
    return form;
}

} // namespace

// The grille's b is 30 / 33.4 = 0.898, shown as 0.90, so 3.4 x 0.898 = 3.05 W/K. Sums are 17 +
// 3.05 = 20.05 and 23.8 + 6.8 = 30.6, total 50.65 W/K, and over the 50 m2 floor and 250 m3 volume
// implied by the air-flow test that gives 1.01 and 0.20. Names over 20 characters are cut to 20
// plus "...".
TEST(VentilationWindow, HeatLossCoefficientsWithBColumn) {
    auto data = Aired();
    auto form = Open(*data);
    EXPECT_EQ(form->Kokonaisuus, 1);
    EXPECT_EQ(Lines(*form->REtulos),
              (std::vector<std::string>{
                  "Home, Heat loss:", " ", "Natural:\tn\tb nat\tH nat b",
                  "Natural air\t0.50 V/h\t1.00\t17.00 W/K", "Grille to the garage\t0.10 V/h\t0.90\t3.05 W/K",
                  "\t\t\t========", "Type sum\t\t\t20.05 W/K", " ", "Mechanical:\tFlow\tb mech\tH mech b",
                  "Air handling unit 1/...\t100.00 m3/h\t1.00\t23.80 W/K",
                  "Exhaust fan\t50.00 m3/h\t1.00\t6.80 W/K", "\t\t\t========", "Type sum\t\t\t30.60 W/K", " ",
                  "\t\t\t========", "Air total\t\t\t50.65 W/K", " ", "Per area\t1.01 (W/K)/m2\tof floor",
                  "Per volume\t0.20 (W/K)/m3\tof volume"}));
}

TEST(VentilationWindow, HeatLossCoefficientsWithoutBColumn) {
    auto data = Aired();
    // With bFactorVentilation 0 the b column goes and rows use plain H, so the grille counts 3.40
    // W/K and the total is 20.40 + 30.60 = 51.00 W/K, 1.02 per m2.
    data->bFactorVentilation = 0;
    auto form = Open(*data);
    EXPECT_EQ(Lines(*form->REtulos),
              (std::vector<std::string>{
                  "Home, Heat loss:", " ", "Natural:\tn\tH nat", "Natural air\t0.50 V/h\t17.00 W/K",
                  "Grille to the garage\t0.10 V/h\t3.40 W/K", "\t\t========", "Type sum\t\t20.40 W/K", " ",
                  "Mechanical:\tFlow\tH mech", "Air handling unit 1/...\t100.00 m3/h\t23.80 W/K",
                  "Exhaust fan\t50.00 m3/h\t6.80 W/K", "\t\t========", "Type sum\t\t30.60 W/K", " ",
                  "\t\t========", "Air total\t\t51.00 W/K", " ", "Per area\t1.02 (W/K)/m2\tof floor",
                  "Per volume\t0.20 (W/K)/m3\tof volume"}));
}

// Natural rows show their flow, 50 + 10 = 60 m3/h, mechanical rows show design and mean flow, and
// no b column appears although b is on. The 200 m3/h total at 4.00 per m2 and 0.80 per m3 gives a
// 50 m2 floor and a 250 m3 volume.
TEST(VentilationWindow, AirFlowsHaveNoBColumn) {
    auto data = Aired();
    auto form = Open(*data, 1);
    EXPECT_EQ(form->Kokonaisuus, 2);
    EXPECT_EQ(Lines(*form->REtulos),
              (std::vector<std::string>{
                  "Home, Air flows:", " ", "Natural:\tn air\tFlow nat", "Natural air\t0.50 V/h\t50.00 m3/h",
                  "Grille to the garage\t0.10 V/h\t10.00 m3/h", "\t\t========", "Type sum\t\t60.00 m3/h", " ",
                  "Mechanical:\tDesign flow\tMean flow", "Air handling unit 1/...\t100.00 m3/h\t120.00 m3/h",
                  "Exhaust fan\t50.00 m3/h\t20.00 m3/h", "\t\t========", "Type sum\t\t140.00 m3/h", " ",
                  "\t\t========", "Air total\t\t200.00 m3/h", " ", "Per area\t4.00 (m3/h)/m2\tof floor",
                  "Per volume\t0.80 (m3/h)/m3\tof volume"}));
}

TEST(VentilationWindow, MeanAirFlowOfAFanRunningPartOfTheTime) {
    // Off: 0.2 x 100 m3/h; running: 50 + 100 x 2 x 0.1 m3/h.
    for (auto [share, line] :
         std::vector<std::pair<double, std::string>>{{0.0, "Fan\t50.00 m3/h\t20.00 m3/h"},
                                                     {25.0, "Fan\t50.00 m3/h\t32.50 m3/h"},
                                                     {100.0, "Fan\t50.00 m3/h\t70.00 m3/h"}}) {
        // The mean flow weights the off and running flows by the running share in percent: at 25,
        // 0.75 x 20 + 0.25 x 70 = 32.5 m3/h; at 0 and 100 it is the off or the running flow alone.
        SCOPED_TRACE(share);
        auto data = ThreeSpaces();
        AddAirRow(*data, {.name = "Fan", .type = 2, .d = {0.2, 50.0, share, 80.0, 30.0}});
        auto form = Open(*data, 1);
        // With only this one air row, index 3 is its row after the title, the blank line and the
        // mechanical heading.
        EXPECT_EQ(Lines(*form->REtulos).at(3), line);
    }
}

TEST(VentilationWindow, SpacesWithoutRecords) {
    auto data = Aired();
    // The Office has no air rows, so the type sections and their headings are skipped and only the
    // total block is written, with every figure 0.00.
    auto office = Open(*data, 0, 1);
    EXPECT_EQ(Lines(*office->REtulos),
              (std::vector<std::string>{"Office, Heat loss:", " ", "\t\t========", "Air total\t\t0.00 W/K",
                                        " ", "Per area\t0.00 (W/K)/m2\tof floor",
                                        "Per volume\t0.00 (W/K)/m3\tof volume"}));
    // For the Garage in air-flow mode the text ends after the total and a blank line, with no
    // per-area or per-volume lines, unlike the Office in heat-loss mode.
    auto garage = Open(*data, 1, 2);
    EXPECT_EQ(
        Lines(*garage->REtulos),
        (std::vector<std::string>{"Garage, Air flows:", " ", "\t\t========", "Air total\t\t0.00 m3/h", " "}));
}

TEST(VentilationWindow, FallsBackToTheFirstSpaceAfterADelete) {
    auto data = Aired();
    auto form = Open(*data, 0, 2);
    // ValittuTilaNro is one-based: list position 2 gives space 3.
    EXPECT_EQ(form->ValittuTilaNro, 3);
    // Deleting the selected space leaves the form on a space that no longer exists; the refresh is
    // expected to fall back to space 1 and rebuild both the list entry and the result text.
    data->spaces->Poista(2);
    form->Paivita(data.get());
    EXPECT_EQ(form->ValittuTilaNro, 1);
    EXPECT_EQ(form->CBmitkatilat->currentText(), "Home");
    EXPECT_EQ(Lines(*form->REtulos)[0], "Home, Heat loss:");
}

TEST(VentilationWindow, NoProjectNoText) {
    TIVtulosForm form(nullptr, nullptr);
    form.show();
    // Without a project the result editor stays empty on show.
    EXPECT_EQ(form.REtulos->toPlainText(), "");
    // The quantity list took its entries at the first show, before there was a project.
    auto data = Aired();
    form.Paivita(data.get());
    EXPECT_EQ(Lines(*form.REtulos)[0], "Home, NO TEXT:");
    EXPECT_EQ(Lines(*form.REtulos)[3], "Natural air\t0.50 V/h\t1.00\t17.00 W/K");
}

TEST(VentilationWindow, FirstShowCaptions) {
    auto data = Aired();
    TIVtulosForm form(nullptr, data.get());
    form.show();
    // No Paivita is called here, so the first show itself sets these captions and, as the last
    // check shows, writes Home's heat-loss text.
    EXPECT_EQ(form.windowTitle(), "Ventilation results");
    EXPECT_EQ(form.Label1->text(), "Air quantity");
    EXPECT_EQ(form.Label2->text(), "Air space");
    EXPECT_EQ(form.IlmanvaihdonMnu->title(), "Ventilation");
    EXPECT_EQ(form.Tulostalaskelmat1->text(), "Print air");
    EXPECT_EQ(form.Kopioitekstileikepydlle1->text(), "Copy air");
    ASSERT_EQ(form.CBmitatark->count(), 2);
    EXPECT_EQ(form.CBmitatark->itemText(0), "Heat loss");
    EXPECT_EQ(form.CBmitatark->itemText(1), "Air flows");
    EXPECT_EQ(Lines(*form.REtulos)[0], "Home, Heat loss:");
}

TEST(VentilationWindow, CloseMinimisesUntilFreed) {
    auto data = Aired();
    QPointer<TIVtulosForm> form = new TIVtulosForm(nullptr, data.get());
    form->show();
    // While VapautaSuljettaessa is unset, close is refused and the window is minimised; flushing
    // DeferredDelete events shows no delete was queued, as the QPointer still holds the form and
    // its calculation stays.
    EXPECT_FALSE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isMinimized());
    EXPECT_NE(form->calculation, nullptr);

    // With the flag set, close succeeds and the flushed deferred delete destroys the form, which
    // the QPointer then reports as null.
    form->VapautaSuljettaessa = 1;
    EXPECT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST(VentilationWindow, PrintShowsTheHeaderAndTheResultText) {
    auto data = Aired();
    data->headerText = "Project X";
    auto form = Open(*data, 1);
    TQRkeskiarvoU report;
    // The global report pointer and the preview runner are swapped for a local report and a
    // counting callback, and both are restored before the ASSERT lines, so later tests see the
    // original globals.
    const QPointer<TQRkeskiarvoU> before = QRkeskiarvoU;
    QRkeskiarvoU = &report;
    int previews = 0;
    const ReportPreviewRunner runner = SetReportPreviewRunner([&](ReportPage& page) {
        ++previews;
        EXPECT_EQ(&page, &report);
        // The report fields are compared with the form's own editor pointers, so the report prints
        // those editors directly.
        EXPECT_EQ(report.QREotsikko.text, form->REotsikko);
        EXPECT_EQ(report.QRRichText1.text, form->REtulos);
    });
    form->Tulostalaskelmat1Click();
    SetReportPreviewRunner(runner);
    QRkeskiarvoU = before;

    EXPECT_EQ(previews, 1);
    // Printing writes the project's headerText into the header editor and sets five tab stops
    // given in points and scaled by logicalDpiX / 72, 100 pt for the first and 375 pt for the
    // last.
    EXPECT_EQ(form->REotsikko->toPlainText(), "Project X");
    const QList<QTextOption::Tab> tabs = form->REotsikko->document()->begin().blockFormat().tabPositions();
    const double scale = form->REotsikko->logicalDpiX() / 72.0;
    ASSERT_EQ(tabs.size(), 5);
    EXPECT_DOUBLE_EQ(tabs[0].position, 100 * scale);
    EXPECT_DOUBLE_EQ(tabs[4].position, 375 * scale);
}
