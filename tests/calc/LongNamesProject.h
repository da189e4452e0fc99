#pragma once

// Projects and report exports for the tests of the result texts and the reports: the real language
// sets, and the ready-made models with names as long as the texts' cuts allow.
#include "calc/TEnerKulForm.h"
#include "data/KaikkiData.h"
#include "data/QEXvektori.h"
#include "platform/ReportPage.h"
#include "platform/ReportPreview.h"

#include <QComboBox>
#include <QPointer>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace longnames {

inline void LoadLanguage(KaikkiData& data, const std::string& kieli) {
    const std::string sets = QEX_LANGUAGE_SETS_PATH;
    data.texts->LueTekstit(sets + "/" + kieli + "/lang001.dat");
    data.texts->LueTulosTekstit(sets + "/" + kieli + "/lang101.dat");
}

// A report under the test's folder, or under QEX_KEEP_REPORTS to be looked at afterwards.
inline std::string KeptName(const std::string& folder, const std::string& name) {
    const char* keep = std::getenv("QEX_KEEP_REPORTS");
    return keep ? std::string(keep) + "/" + name : folder + "/" + name;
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

// Copies of the model's first window in the first space, numbered from 1, until that space has
// `ikkunat` windows.
inline void AddWindows(KaikkiData& data, int ikkunat) {
    RakOsaVektori& osat = *data.components;
    const int ensimmainen = osat.HaeEnsimmainen(4);
    ASSERT_GE(ensimmainen, 0);
    int malli = -1;
    int nyt = 0;
    for (int k = ensimmainen; k < ensimmainen + osat.RyhmanMaara(4); ++k)
        if (osat.HaeKokonais(k, 1) == 0 && osat.HaeKokonais(k, 2) > 0) {
            ++nyt;
            if (malli < 0)
                malli = k;
        }
    ASSERT_GE(malli, 0);
    std::array<std::string, 5> tekstit;
    std::array<double, 10> luvut{};
    std::array<int, 6> kokonaiset{};
    for (int i = 0; i < 5; ++i)
        osat.HaeKentta(malli, i, &tekstit[i], nullptr, nullptr);
    for (int i = 0; i < 10; ++i)
        luvut[i] = osat.HaeReaali(malli, i);
    for (int i = 0; i < 6; ++i)
        kokonaiset[i] = osat.HaeKokonais(malli, i);
    for (int n = 1; nyt < ikkunat; ++n, ++nyt) {
        tekstit[0] = "Window " + std::to_string(n) + ", triple glazing 1.2 x 1.4 m";
        std::array<const char*, 5> osoittimet{};
        for (int i = 0; i < 5; ++i)
            osoittimet[i] = tekstit[i].c_str();
        osat.Lisaa(osoittimet.data(), luvut.data(), kokonaiset.data());
    }
}

// The energy results window of the project, shown at 900 x 700 and refreshed with it.
inline std::unique_ptr<TEnerKulForm> ShownEnergyWindow(KaikkiData& data) {
    auto form = std::make_unique<TEnerKulForm>(nullptr, &data);
    form->resize(900, 700);
    form->show();
    form->Paivita(&data);
    return form;
}

// The energy results window of that model.
inline std::unique_ptr<TEnerKulForm> EnergyWindow(KaikkiData& data, const std::string& kieli, int malli) {
    LoadModelWithLongNames(data, kieli, malli);
    return ShownEnergyWindow(data);
}

// The energy results window of the project showing the pie of list position `subject`.
inline std::unique_ptr<TEnerKulForm> PieWindow(KaikkiData& data, int subject) {
    auto form = ShownEnergyWindow(data);
    form->SBPiirasClick();
    form->CBmitatark->setCurrentIndex(subject);
    form->CBmitatarkChange();
    return form;
}

} // namespace longnames
