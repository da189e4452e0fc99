// The ready-made models as the build leaves them in the program folder and in each language set: the
// program starts from that folder, every listed model reads without a bad row, its tables are
// complete and consistent, and its energy terms have plausible sizes, so that a wrong field or unit
// shows.

#include "calc/TEnergiaLaskenta.h"
#include "data/KaikkiData.h"
#include "data/TextFile.h"
#include "data/TextUtil.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kBinFolder = QEX_BIN_DIR_PATH;
const std::string kSetsFolder = QEX_LANGUAGE_SETS_PATH;

constexpr int kKoneellinen = 2;
constexpr int kKayttovesi = 3;
constexpr int kVaakataso = 1;

struct Malli {
    std::string nimi;
    std::string polku;
};

// A program whose folder is the program folder or a built language set.
class ModelProjects : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const std::string kansio = GetParam() == "bin" ? kBinFolder : kSetsFolder + "/" + GetParam();
        ASSERT_NO_THROW(data.Uusi(kansio + "/qexenergy"));
    }

    // The models of the list, each joined with the program folder as the models dialog does.
    std::vector<Malli> Mallit() const {
        std::vector<Malli> mallit;
        for (int n = 1; n <= data.models->RivienMaara(101) && n <= data.models->RivienMaara(201); ++n) {
            std::string polku = data.models->RiviTeksti(201, n);
            EXPECT_EQ(data.HaeOhjelmapolku(polku), 0);
            mallit.push_back({data.models->RiviTeksti(101, n), polku});
        }
        return mallit;
    }

    // Reads a model as the program opens one, with a log that must stay empty.
    void Lue(const Malli& malli) {
        std::vector<std::string> loki;
        ASSERT_NO_THROW(data.LueProjekti(malli.polku, &loki));
        EXPECT_TRUE(loki.empty()) << loki.front();
        laskenta.AsetaData(&data);
        ASSERT_TRUE(laskenta.DataKunnossa());
    }

    int Lammitetyt() const { return data.spaces->TyypinMaara(1); }
    // The temperature group of a record of space s: a group for a heated space, -1 for an unheated one.
    bool RyhmaSopii(int tila, int ryhma) const {
        return tila < Lammitetyt() ? ryhma >= 1 && ryhma < data.periods->RyhmienMaara() : ryhma == -1;
    }
    bool OnLammittamaton(int rivi) const { return rivi >= Lammitetyt() && rivi < data.spaces->lukumaara(); }

    KaikkiData data;
    TEnergiaLaskenta laskenta;
};

TEST_P(ModelProjects, ProgramFolderStartsANewProject) {
    EXPECT_EQ(data.spaces->lukumaara(), 1);
    EXPECT_EQ(data.periods->RyhmienMaara(), 2);
    EXPECT_EQ(data.periods->RivienMaara(1), 12);
    EXPECT_GE(data.models->RivienMaara(101), 2);
    EXPECT_EQ(data.models->RivienMaara(101), data.models->RivienMaara(201));
}

TEST_P(ModelProjects, ListNamesModelFilesInTheProgramFolder) {
    std::set<std::string> nimet;
    for (const Malli& malli : Mallit()) {
        EXPECT_TRUE(FileExists(malli.polku)) << malli.polku;
        EXPECT_GE(CharCount(malli.nimi), 2u);
        EXPECT_LE(CharCount(malli.nimi), 255u);
        EXPECT_TRUE(nimet.insert(malli.nimi).second) << "twice: " << malli.nimi;
    }
}

TEST_P(ModelProjects, EveryModelIsCompleteAndItsReferencesHold) {
    for (const Malli& malli : Mallit()) {
        SCOPED_TRACE(malli.nimi);
        Lue(malli);

        EXPECT_NE(data.headerText, "?");
        EXPECT_NE(data.additionalText, "?");
        ASSERT_GE(Lammitetyt(), 1);
        EXPECT_GE(data.spaces->TyypinMaara(2), 1);
        for (int s = 0; s < data.spaces->lukumaara(); ++s)
            EXPECT_GT(data.spaces->HaeReaali(s, 4), 0.0) << "floor area of space " << s;

        const int jaksot = data.periods->RivienMaara(0);
        EXPECT_EQ(jaksot, 12);
        for (int k = 1; k < data.periods->RyhmienMaara(); ++k)
            EXPECT_EQ(data.periods->RivienMaara(k), jaksot) << "temperature group " << k;
        ASSERT_EQ(data.radiation->RyhmienMaara(), 1);
        EXPECT_EQ(data.radiation->RivienMaara(0), jaksot);

        for (int ryhma = 1; ryhma <= 5; ++ryhma)
            EXPECT_GE(data.components->RyhmanMaara(ryhma), 1) << "component group " << ryhma;
        bool naapuri = false;
        for (int k = 0; k < data.components->lukumaara(); ++k) {
            const int tila = data.components->HaeKokonais(k, 1);
            const int suunta = data.components->HaeKokonais(k, 5);
            EXPECT_TRUE(tila >= 0 && tila < data.spaces->lukumaara()) << "component " << k;
            EXPECT_TRUE(RyhmaSopii(tila, data.components->HaeKokonais(k, 2))) << "component " << k;
            EXPECT_GT(data.components->HaeReaali(k, 0), 0.0) << "U-value of component " << k;
            EXPECT_GT(data.components->HaeReaali(k, 1), 0.0) << "area of component " << k;
            // The radiation data has no values on a horizontal surface.
            EXPECT_TRUE(suunta >= 0 && suunta <= 5 && suunta != kVaakataso) << "component " << k;
            if (const int u = data.components->HaeKokonais(k, 3); u != -1) {
                naapuri = true;
                EXPECT_TRUE(tila < Lammitetyt() && OnLammittamaton(u)) << "component " << k;
                // The unheated space loses heat of its own, so the b-factor lies strictly below 1.
                const double b = laskenta.LaskeBKerroin(tila, u);
                EXPECT_GT(b, 0.0) << "component " << k;
                EXPECT_LT(b, 1.0) << "component " << k;
            }
        }
        EXPECT_TRUE(naapuri) << "no component next to an unheated space";

        EXPECT_GE(data.ventilation->TyypinMaara(kKoneellinen), 1);
        EXPECT_GE(data.ventilation->TyypinMaara(kKayttovesi), 1);
        for (int k = 0; k < data.ventilation->lukumaara(); ++k) {
            const int tila = data.ventilation->HaeKokonais(k, 1);
            EXPECT_TRUE(tila >= 0 && tila < data.spaces->lukumaara()) << "ventilation " << k;
            EXPECT_TRUE(RyhmaSopii(tila, data.ventilation->HaeKokonais(k, 2))) << "ventilation " << k;
        }

        EXPECT_GE(data.devices->lukumaara(), 5);
        for (int d = 0; d < data.devices->lukumaara(); ++d) {
            const int tila = data.devices->HaeKokonais(d, 0);
            EXPECT_TRUE(tila >= 0 && tila < data.spaces->lukumaara()) << "device " << d;
        }
    }
}

// The space lists of the editors add the kind to every name (" (unheated)"), so a name that says it
// itself would read twice there.
TEST_P(ModelProjects, SpaceNamesLeaveTheKindToTheLists) {
    // The heated and unheated marks of the component, ventilation and device editors.
    const std::pair<int, int> addresses[] = {{183, 7}, {183, 8}, {272, 9}, {272, 10}, {323, 3}, {323, 4}};
    std::vector<std::string> suffixes;
    for (const auto& [group, row] : addresses)
        suffixes.push_back(data.texts->HaeTeksti(group, row));
    for (const Malli& malli : Mallit()) {
        SCOPED_TRACE(malli.nimi);
        Lue(malli);
        for (int s = 0; s < data.spaces->lukumaara(); ++s) {
            std::string name;
            data.spaces->HaeKentta(s, 0, &name, nullptr, nullptr);
            for (const std::string& suffix : suffixes)
                EXPECT_FALSE(name.ends_with(suffix)) << name;
        }
    }
}

// Yearly figures of a model's heated spaces, kWh.
struct Vuosi {
    double pintaala = 0.0;
    double haviot = 0.0;
    double aurinko = 0.0;
    double kayttovesi = 0.0;
    double sahko = 0.0;
};

TEST_P(ModelProjects, YearlyEnergyPerFloorAreaIsPlausible) {
    for (const Malli& malli : Mallit()) {
        SCOPED_TRACE(malli.nimi);
        Lue(malli);
        Vuosi vuosi;
        for (int s = 0; s < Lammitetyt(); ++s) {
            SCOPED_TRACE(s);
            const double h = laskenta.LaskeTilanH(s);
            // Between a well insulated and a leaky building of this floor area, W/(m2 K).
            const double pintaala = data.spaces->HaeReaali(s, 4);
            EXPECT_GT(h / pintaala, 0.2);
            EXPECT_LT(h / pintaala, 2.0);

            // Every record of the space is in the space's temperature group, so its losses are its
            // coefficient times the group's degree-hours.
            double haviot = 0.0;
            int ryhma = 0;
            for (int k = 0; k < data.components->lukumaara(); ++k) {
                if (data.components->HaeKokonais(k, 1) == s) {
                    haviot += laskenta.LaskeRakOsaHavio(k, 0);
                    ryhma = data.components->HaeKokonais(k, 2);
                }
            }
            for (int k = 0; k < data.ventilation->lukumaara(); ++k) {
                if (data.ventilation->HaeKokonais(k, 1) == s) {
                    haviot += laskenta.LaskeIvHavio(k, 0);
                    vuosi.kayttovesi += laskenta.LaskeKayttovesi(k, 0);
                    vuosi.sahko += laskenta.LaskeSahko(k, -1, 0);
                }
            }
            EXPECT_NEAR(haviot, h * data.periods->LaskeAsteTunnit(ryhma, 0) * 0.001, 1e-6 * haviot);
            vuosi.pintaala += pintaala;
            vuosi.haviot += haviot;
        }
        for (int k = 0; k < data.components->lukumaara(); ++k)
            if (data.components->HaeKokonais(k, 1) < Lammitetyt())
                vuosi.aurinko += laskenta.LaskeSateilyKuorma(k, 0);
        for (int d = 0; d < data.devices->lukumaara(); ++d)
            vuosi.sahko += laskenta.LaskeSahko(-1, d, 0);

        // Losses through the envelope and ventilation of a building of current practice in the
        // climate of southern Finland, before gains.
        EXPECT_GT(vuosi.haviot / vuosi.pintaala, 50.0);
        EXPECT_LT(vuosi.haviot / vuosi.pintaala, 250.0);
        // Solar gains through windows facing every way: a part of the losses, not more.
        EXPECT_GT(vuosi.aurinko, 0.1 * vuosi.haviot);
        EXPECT_LT(vuosi.aurinko, 0.5 * vuosi.haviot);
        EXPECT_GT(vuosi.kayttovesi / vuosi.pintaala, 15.0);
        EXPECT_LT(vuosi.kayttovesi / vuosi.pintaala, 60.0);
        // Household electricity and fans.
        EXPECT_GT(vuosi.sahko / vuosi.pintaala, 10.0);
        EXPECT_LT(vuosi.sahko / vuosi.pintaala, 60.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Built, ModelProjects, testing::Values("bin", "en", "fi"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
