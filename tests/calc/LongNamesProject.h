#pragma once

// Projects and report exports for the tests of the result texts and the reports: the real language
// sets, and the ready-made models with names as long as the texts' cuts allow.
#include "calc/TEnerKulForm.h"
#include "data/KaikkiData.h"
#include "data/QEXvektori.h"
#include "platform/ReportPage.h"
#include "platform/ReportPreview.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace longnames {

inline void LoadLanguage(KaikkiData& data, const std::string& kieli) {
    const std::string sets = QEX_LANGUAGE_SETS_PATH;
    data.texts->LueTekstit(sets + "/" + kieli + "/lang001.dat");
    data.texts->LueTulosTekstit(sets + "/" + kieli + "/lang101.dat");
}

// The report's preview replaced by a PDF export for one call.
inline bool ExportThroughPreview(const std::function<void()>& print, const std::string& pdf) {
    bool exported = false;
    const ReportPreviewRunner previous = SetReportPreviewRunner(
        [&](ReportPage& page) { exported = page.ExportPdf(QString::fromStdString(pdf)); });
    print();
    SetReportPreviewRunner(previous);
    return exported;
}

// A report form of the test's own in the global pointer that the windows print through.
template <typename Report> class OwnReport {
public:
    explicit OwnReport(QPointer<Report>& global) : global(global), before(global) { global = &report; }
    ~OwnReport() { global = before; }
    OwnReport(const OwnReport&) = delete;
    OwnReport& operator=(const OwnReport&) = delete;
    Report* operator->() { return &report; }

private:
    Report report;
    QPointer<Report>& global;
    QPointer<Report> before;
};

// Ready-made model `malli` (1 the detached house, 2 the apartment building) with every component,
// ventilation, hot-water and device name longer than the energy text's cut of 30 characters, every
// other one in wide letters, and the header "House", "Street 1", "Town".
inline void LoadModelWithLongNames(KaikkiData& data, const std::string& kieli, int malli) {
    const std::string kansio = QEX_BIN_DIR_PATH;
    ASSERT_NO_THROW(data.Uusi(kansio + "/qexenergy"));
    LoadLanguage(data, kieli);
    std::string tiedosto = data.models->RiviTeksti(201, malli);
    ASSERT_EQ(data.HaeOhjelmapolku(tiedosto), 0);
    data.LueProjekti(tiedosto);
    data.headerText = "House\tStreet 1\tTown";
    for (QEXvektori* table : std::initializer_list<QEXvektori*>{data.components.get(), data.ventilation.get(),
                                                                data.devices.get()})
        for (int k = 0; k < table->lukumaara(); ++k) {
            std::string name;
            table->HaeKentta(k, 0, &name, nullptr, nullptr);
            name = (k % 2 ? std::string(12, 'W') : std::string("Window, triple glazing, ")) + name +
                   " 1.2 x 1.4 m";
            table->MuutaKentta(k, 0, name.c_str(), nullptr, nullptr);
        }
}

// The energy results window of that model, shown at 900 x 700 and refreshed with it.
inline std::unique_ptr<TEnerKulForm> EnergyWindow(KaikkiData& data, const std::string& kieli, int malli) {
    LoadModelWithLongNames(data, kieli, malli);
    auto form = std::make_unique<TEnerKulForm>(nullptr, &data);
    form->resize(900, 700);
    form->show();
    form->Paivita(&data);
    return form;
}

} // namespace longnames
