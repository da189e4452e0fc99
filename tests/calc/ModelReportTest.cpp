// The energy report of a ready-made model as a designer prints it: the model opened from the program
// folder, the energy results refreshed, and the report exported to PDF through the preview.

#include "calc/ReportForms.h"
#include "calc/TEnerKulForm.h"
#include "calc/TQRenergiankulutus.h"
#include "data/KaikkiData.h"
#include "platform/ReportPreview.h"
#include "tests/calc/PdfTools.h"

#include <QDate>
#include <QLocale>
#include <QObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

TEST(ModelReport, EnergyReportOfTheHouseModelInPdf) {
    KaikkiData data;
    const std::string kansio = QEX_BIN_DIR_PATH;
    ASSERT_NO_THROW(data.Uusi(kansio + "/qexenergy"));
    std::string malli = data.models->RiviTeksti(201, 1);
    ASSERT_EQ(data.HaeOhjelmapolku(malli), 0);
    data.LueProjekti(malli);
    ASSERT_GT(data.components->lukumaara(), 0);

    QObject omistaja;
    CreateReportForms(&omistaja);
    TEnerKulForm ikkuna(nullptr, &data);
    ikkuna.resize(900, 700);
    ikkuna.show();
    ikkuna.Paivita(&data);

    const std::string pdf = (std::filesystem::path(testing::TempDir()) /
                             ("qex_model_report_" + std::to_string(getpid()) + ".pdf"))
                                .string();
    bool vietiin = false;
    const auto aiempi = SetReportPreviewRunner(
        [&](ReportPage& raportti) { vietiin = raportti.ExportPdf(QString::fromStdString(pdf)); });
    ikkuna.Tulostalaskelmat1Click();
    SetReportPreviewRunner(aiempi);
    ASSERT_TRUE(vietiin);

    EXPECT_NE(pdftools::Info(pdf).find("A4"), std::string::npos);
    const std::string teksti = pdftools::Text(pdf);
    EXPECT_NE(teksti.find(data.headerText.substr(0, data.headerText.find('\n'))), std::string::npos)
        << teksti;
    const QString paiva = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    EXPECT_NE(teksti.find(paiva.toStdString()), std::string::npos) << teksti;
    EXPECT_NE(teksti.find("kWh"), std::string::npos);
    // The chart and the logo are pictures on the page.
    EXPECT_GE(pdftools::Images(pdf).size(), 2u);
    if (!getenv("QEX_KEEP_REPORT"))
        std::filesystem::remove(pdf);
}

} // namespace
