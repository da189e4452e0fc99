// Builds the ready-made model projects of one language set, and the list of ready-made models that
// names them, with the program's own project writer, so that they are project files the program
// reads like any saved project. The set folder stands in for the program folder: it holds the
// language files, the default climate and the radiation data file of that language.
//
//   qexmodeltool en|fi <set folder>

#include "data/CSVTiedosto.h"
#include "data/FileOpenError.h"
#include "data/KaikkiData.h"
#include "data/KieliSanasto.h"
#include "data/TextUtil.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

// A text in both languages.
struct Teksti {
    // English text; Kielella gives this one for any language but kFi.
    const char* en;
    // Finnish text, chosen only when the language is kFi.
    const char* fi;
};

// Chosen in main from the first argument; it picks the side of every Teksti that is written.
enum Kieli { kEn, kFi };

// Orientations of the radiation table.
enum Suunta { kEiSuuntaa = 0, kEtela = 2, kLansi = 3, kPohjoinen = 4, kIta = 5 };

// Written as the first integer of each component record.
enum RakOsaRyhma { kYlapohja = 1, kSeina = 2, kAlapohja = 3, kIkkunatJaOvet = 4, kMuut = 5 };

// Written as the first integer of each ventilation record; records of type kKayttovesi carry the
// domestic hot water.
enum IvTyyppi { kPainovoimainen = 1, kKoneellinen = 2, kKayttovesi = 3 };

// Hot-water consumption units and device usage units.
constexpr double kM3Vuodessa = 0.0;
// The consumption unit is the fourth value of a hot-water record: the detached house gives its 200
// with kLitraaVuorokaudessa, the apartment building its 500 with kM3Vuodessa.
constexpr double kLitraaVuorokaudessa = 5.0;
// Written as the third integer of a device record and sets how its kaytto reads: 35.0 with
// kProsenttia is 35 % of the time, 5.0 with kTuntiaPaivassa is five hours a day, 10.0 with
// kTuntiaViikossa ten hours a week.
enum Kaytto { kProsenttia = 0, kTuntiaPaivassa = 1, kTuntiaViikossa = 2 };

// Volumes m3, n50 1/h, floor area m2, internal gain W/m2, heat capacity Wh/(m3 K) of the building
// volume, energy price per kWh.
struct Tila {
    // Shown name of the space, refused when it is longer than 59 characters.
    Teksti nimi;
    int laji; // 1 heated, 2 unheated
    // Copied by TilanRyhma into every component and ventilation record of the space; both unheated
    // spaces in the models give -1.
    int lampotilaryhma;
    double ilmatilavuus;
    double n50;
    double e;
    double pintaala;
    double sisakuorma;
    double rakennustilavuus;
    double lampokapasiteetti;
    // Both the efficiency and the price are 0 for the unheated garage and basement.
    double hyotysuhde;
    double hinta;
};

// U-value W/(m2 K), area of one piece m2, mass kg/m2, price per m2, heat capacity kJ/(m2 K).
struct RakOsa {
    Teksti nimi;
    int ryhma;
    int tila;
    double u;
    double ala;
    // Number of identical pieces; ala stays the area of one piece, as 1.44 m² with maara 6 for six
    // 1.2 x 1.2 m windows.
    double maara = 1.0;
    double massa = 0.0;
    double hinta = 0.0;
    double lampokapasiteetti = 0.0;
    // Solar factors, left at zero for opaque parts; windows and glazed doors copy one of the
    // kIkkuna, kParvekeovi or kLasiovi triples.
    double aurinko[3] = {0.0, 0.0, 0.0};
    // Stays kEiSuuntaa for every part that has no solar factors.
    int suunta = kEiSuuntaa;
    // Stays -1 unless the part borders another space of the model, whose index it then holds, as
    // the wall and the door to the garage do.
    int naapuri = -1;
};

// The five doubles of the record as its type reads them.
struct Ilmanvaihto {
    Teksti nimi;
    int tyyppi;
    int tila;
    // Passed as a whole to the ventilation list's Lisaa as the record's five reals.
    double arvot[5];
    // Every ventilation record in both models leaves it at -1.
    int naapuri = -1;
};

// Power of one device W, usage in its unit, count.
struct Laite {
    Teksti nimi;
    int tila;
    double teho;
    double kaytto;
    int yksikko;
    // Count of devices; the apartment building's per-dwelling rows give 12.
    double maara;
};

// A further temperature group: the default periods with another indoor temperature.
struct Lampotilaryhma {
    Teksti nimi;
    // Indoor temperature written into field 1 of every row of the group.
    double sisalampotila;
};

// One ready-made model. Spaces come first, because the components, ventilation and devices refer
// to them by their index in tilat.
struct Malli {
    // Becomes a row 101 of the model list; refused when it is longer than 255 characters.
    Teksti naytettavaNimi;
    // Bare file name, written into the list and joined to the set folder as the save path.
    const char* tiedosto;
    // Header text of the project; neither it nor lisateksti may have a line that starts with "[".
    Teksti otsikko;
    Teksti lisateksti;
    std::vector<Tila> tilat;
    std::vector<Lampotilaryhma> lampotilaryhmat;
    std::vector<RakOsa> rakOsat;
    std::vector<Ilmanvaihto> ilmanvaihto;
    std::vector<Laite> laitteet;
};

// Name given to the radiation group read from the data file; it is the same in both languages.
constexpr Teksti kSateilyryhma = {"Helsinki-Vantaa 2012", "Helsinki-Vantaa 2012"};
// Joined under the folder named by language text 153,4 in Aja.
const char* const kSateilytiedosto = "helsinki-vantaa-2012.sun";

// Solar factors of the windows (and of a glazed door): glazing, frame share, shading.
constexpr double kIkkuna[3] = {0.5, 0.75, 0.75};
// Same glazing and frame share as a window, but the shading factor is 0.55 instead of 0.75.
constexpr double kParvekeovi[3] = {0.5, 0.75, 0.55};
// A glazed door has a frame share of 0.5 against the window's 0.75.
constexpr double kLasiovi[3] = {0.5, 0.5, 0.75};

// One storey, 140 m2 of floor, current U-values; the garage on the east end is an unheated space, so
// the wall and the door between them lose heat through the garage's b-factor.
Malli Omakotitalo() {
    // Indices into m.tilat, so they must follow its order: LisaaTilat refuses a space whose added
    // index differs from its place in the list.
    enum { kTalo, kAutotalli };
    Malli m;
    m.naytettavaNimi = {"Detached house, one storey, 140 m², with an unheated garage",
                        "Omakotitalo, yksikerroksinen, 140 m², lämmittämätön autotalli"};
    m.tiedosto = "detached-house.ene";
    m.otsikko = {"Ready-made model: detached house with an unheated garage\n"
                 "One storey, heated floor area 140 m², Helsinki-Vantaa climate",
                 "Valmismalli: omakotitalo ja lämmittämätön autotalli\n"
                 "Yksi kerros, lämmitetty pinta-ala 140 m², Helsinki-Vantaan ilmasto"};
    m.lisateksti = {"U-values of current practice: walls 0.17, roof 0.09, base floor 0.16, "
                    "windows and doors 1.0 W/(m² K).\n"
                    "Mechanical supply and exhaust ventilation with 75 % heat recovery.\n"
                    "No roof windows: the radiation data has no values on a horizontal surface.",
                    "Nykykäytännön U-arvot: seinät 0,17, yläpohja 0,09, alapohja 0,16, "
                    "ikkunat ja ovet 1,0 W/(m² K).\n"
                    "Koneellinen tulo- ja poistoilmanvaihto, lämmöntalteenotto 75 %.\n"
                    "Ei kattoikkunoita: säteilytiedoissa ei ole vaakatason arvoja."};
    // The living area has 364 m³ of air over 140 m² of floor; the garage is laji 2 with
    // temperature group -1 and zero heat capacity, efficiency and price.
    m.tilat = {
        {{"Living area", "Asuintilat"}, 1, 1, 364.0, 2.0, 0.07, 140.0, 4.0, 480.0, 10.0, 0.90, 0.15},
        {{"Garage", "Autotalli"}, 2, -1, 75.0, 4.0, 0.07, 30.0, 0.0, 100.0, 0.0, 0.0, 0.0},
    };
    // Piece areas are width times height: 1.2 x 1.2 = 1.44, 0.9 x 2.1 = 1.89, 1.0 x 2.1 = 2.1, 0.6
    // x 0.8 = 0.48 and 2.5 x 2.1 = 5.25 m².
    m.rakOsat = {
        {.nimi = {"Roof, timber trusses, 450 mm blown mineral wool",
                  "Yläpohja, puuristikot, 450 mm puhallusvilla"},
         .ryhma = kYlapohja,
         .tila = kTalo,
         .u = 0.09,
         .ala = 145.0,
         .massa = 45.0,
         .hinta = 110.0,
         .lampokapasiteetti = 15.0},
        {.nimi = {"External wall, timber frame, 250 mm mineral wool, board cladding",
                  "Ulkoseinä, puurunko, 250 mm mineraalivilla, lautaverhous"},
         .ryhma = kSeina,
         .tila = kTalo,
         .u = 0.17,
         .ala = 100.2,
         .massa = 60.0,
         .hinta = 190.0,
         .lampokapasiteetti = 20.0},
        {.nimi = {"Wall to the garage, timber frame, 250 mm mineral wool",
                  "Seinä autotalliin, puurunko, 250 mm mineraalivilla"},
         .ryhma = kSeina,
         .tila = kTalo,
         .u = 0.17,
         .ala = 14.9,
         .massa = 50.0,
         .hinta = 170.0,
         .lampokapasiteetti = 20.0,
         .naapuri = kAutotalli},
        {.nimi = {"Base floor, concrete slab on ground, 250 mm EPS",
                  "Alapohja, maanvarainen betonilaatta, 250 mm EPS"},
         .ryhma = kAlapohja,
         .tila = kTalo,
         .u = 0.16,
         .ala = 145.0,
         .massa = 210.0,
         .hinta = 110.0,
         .lampokapasiteetti = 170.0},
        {.nimi = {"Window, triple glazing, 1.2 x 1.2 m, facing south",
                  "Ikkuna, kolminkertainen lasitus, 1,2 x 1,2 m, etelään"},
         .ryhma = kIkkunatJaOvet,
         .tila = kTalo,
         .u = 1.0,
         .ala = 1.44,
         .maara = 6.0,
         .massa = 35.0,
         .hinta = 450.0,
         .aurinko = {kIkkuna[0], kIkkuna[1], kIkkuna[2]},
         .suunta = kEtela},
        {.nimi = {"Window, triple glazing, 1.2 x 1.2 m, facing west",
                  "Ikkuna, kolminkertainen lasitus, 1,2 x 1,2 m, länteen"},
         .ryhma = kIkkunatJaOvet,
         .tila = kTalo,
         .u = 1.0,
         .ala = 1.44,
         .maara = 3.0,
         .massa = 35.0,
         .hinta = 450.0,
         .aurinko = {kIkkuna[0], kIkkuna[1], kIkkuna[2]},
         .suunta = kLansi},
        {.nimi = {"Window, triple glazing, 1.2 x 1.2 m, facing north",
                  "Ikkuna, kolminkertainen lasitus, 1,2 x 1,2 m, pohjoiseen"},
         .ryhma = kIkkunatJaOvet,
         .tila = kTalo,
         .u = 1.0,
         .ala = 1.44,
         .maara = 2.0,
         .massa = 35.0,
         .hinta = 450.0,
         .aurinko = {kIkkuna[0], kIkkuna[1], kIkkuna[2]},
         .suunta = kPohjoinen},
        {.nimi = {"Window, triple glazing, 1.2 x 1.2 m, facing east",
                  "Ikkuna, kolminkertainen lasitus, 1,2 x 1,2 m, itään"},
         .ryhma = kIkkunatJaOvet,
         .tila = kTalo,
         .u = 1.0,
         .ala = 1.44,
         .maara = 3.0,
         .massa = 35.0,
         .hinta = 450.0,
         .aurinko = {kIkkuna[0], kIkkuna[1], kIkkuna[2]},
         .suunta = kIta},
        {.nimi = {"Terrace door, triple glazing, 0.9 x 2.1 m, facing south",
                  "Terassin ovi, kolminkertainen lasitus, 0,9 x 2,1 m, etelään"},
         .ryhma = kIkkunatJaOvet,
         .tila = kTalo,
         .u = 1.0,
         .ala = 1.89,
         .massa = 40.0,
         .hinta = 650.0,
         .aurinko = {kParvekeovi[0], kParvekeovi[1], kParvekeovi[2]},
         .suunta = kEtela},
        {.nimi = {"External door, insulated, 1.0 x 2.1 m", "Ulko-ovi, lämpöeristetty, 1,0 x 2,1 m"},
         .ryhma = kIkkunatJaOvet,
         .tila = kTalo,
         .u = 1.0,
         .ala = 2.1,
         .massa = 40.0,
         .hinta = 550.0},
        {.nimi = {"Door to the garage, insulated, 0.9 x 2.1 m",
                  "Ovi autotalliin, lämpöeristetty, 0,9 x 2,1 m"},
         .ryhma = kIkkunatJaOvet,
         .tila = kTalo,
         .u = 1.0,
         .ala = 1.89,
         .massa = 40.0,
         .hinta = 500.0,
         .naapuri = kAutotalli},
        {.nimi = {"Attic hatch, insulated, 0.6 x 0.8 m", "Ullakkoluukku, lämpöeristetty, 0,6 x 0,8 m"},
         .ryhma = kMuut,
         .tila = kTalo,
         .u = 0.6,
         .ala = 0.48,
         .massa = 15.0,
         .hinta = 520.0,
         .lampokapasiteetti = 5.0},
        {.nimi = {"Garage roof, timber trusses, 150 mm mineral wool",
                  "Autotallin yläpohja, puuristikot, 150 mm mineraalivilla"},
         .ryhma = kYlapohja,
         .tila = kAutotalli,
         .u = 0.25,
         .ala = 32.0,
         .massa = 35.0,
         .hinta = 80.0,
         .lampokapasiteetti = 15.0},
        {.nimi = {"Garage wall, timber frame, 100 mm mineral wool",
                  "Autotallin seinä, puurunko, 100 mm mineraalivilla"},
         .ryhma = kSeina,
         .tila = kAutotalli,
         .u = 0.40,
         .ala = 34.75,
         .massa = 45.0,
         .hinta = 120.0,
         .lampokapasiteetti = 15.0},
        {.nimi = {"Garage floor, concrete slab on ground, 50 mm EPS",
                  "Autotallin lattia, maanvarainen betonilaatta, 50 mm EPS"},
         .ryhma = kAlapohja,
         .tila = kAutotalli,
         .u = 0.40,
         .ala = 30.0,
         .massa = 240.0,
         .hinta = 70.0,
         .lampokapasiteetti = 170.0},
        {.nimi = {"Garage door, insulated sectional door, 2.5 x 2.1 m",
                  "Autotallin ovi, lämpöeristetty nosto-ovi, 2,5 x 2,1 m"},
         .ryhma = kIkkunatJaOvet,
         .tila = kAutotalli,
         .u = 1.2,
         .ala = 5.25,
         .massa = 15.0,
         .hinta = 250.0},
    };
    // Air flow 0.5 1/h of the heated air volume; fans at 1.6 kW per m3/s.
    m.ilmanvaihto = {
        {{"Supply and exhaust ventilation with heat recovery",
          "Tulo- ja poistoilmanvaihto lämmöntalteenotolla"},
         kKoneellinen,
         kTalo,
         {0.1, 182.0, 100.0, 75.0, 80.0}},
        {{"Domestic hot water, 4 residents", "Lämmin käyttövesi, 4 asukasta"},
         kKayttovesi,
         kTalo,
         {200.0, 55.0, 5.0, kLitraaVuorokaudessa, 220.0}},
        {{"Garage, natural ventilation", "Autotalli, painovoimainen ilmanvaihto"},
         kPainovoimainen,
         kAutotalli,
         {0.5, 0.0, 100.0, 0.0, 220.0}},
    };
    // The first row is eight rooms with a 40 W lamp each, lit five hours a day; the last row is in
    // the garage, at index kAutotalli.
    m.laitteet = {
        {{"Lighting, LED, one room", "Valaistus, LED, yksi huone"}, kTalo, 40.0, 5.0, kTuntiaPaivassa, 8.0},
        {{"Fridge-freezer", "Jääkaappipakastin"}, kTalo, 100.0, 35.0, kProsenttia, 1.0},
        {{"Electric stove and oven", "Sähköliesi ja uuni"}, kTalo, 2000.0, 0.5, kTuntiaPaivassa, 1.0},
        {{"Dishwasher", "Astianpesukone"}, kTalo, 500.0, 10.0, kTuntiaViikossa, 1.0},
        {{"Washing machine", "Pyykinpesukone"}, kTalo, 400.0, 8.0, kTuntiaViikossa, 1.0},
        {{"Tumble dryer, heat pump", "Kuivausrumpu, lämpöpumppu"}, kTalo, 600.0, 6.0, kTuntiaViikossa, 1.0},
        {{"Television", "Televisio"}, kTalo, 80.0, 4.0, kTuntiaPaivassa, 1.0},
        {{"Laptop computer", "Kannettava tietokone"}, kTalo, 30.0, 6.0, kTuntiaPaivassa, 2.0},
        {{"Network devices and standby", "Verkkolaitteet ja valmiustila"},
         kTalo,
         15.0,
         100.0,
         kProsenttia,
         1.0},
        {{"Sauna heater, 6 kW", "Kiuas, 6 kW"}, kTalo, 6000.0, 3.0, kTuntiaViikossa, 1.0},
        {{"Lighting, LED, garage", "Valaistus, LED, autotalli"}, kAutotalli, 20.0, 1.0, kTuntiaPaivassa, 2.0},
    };
    return m;
}

// Three storeys of twelve dwellings (828 m2) and a stairwell kept at 17 degrees (72 m2) over an
// unheated basement of storage rooms; the floor above the basement loses heat through its b-factor.
Malli Kerrostalo() {
    // Indices into m.tilat in its order; the floor parts of the dwellings and of the stairwell
    // both name kKellari as their neighbour.
    enum { kAsunnot, kPorrashuone, kKellari };
    Malli m;
    m.naytettavaNimi = {"Apartment building, 3 storeys, 900 m², heat recovery",
                        "Kerrostalo, 3 kerrosta, 900 m², lämmöntalteenotto"};
    m.tiedosto = "apartment-building.ene";
    m.otsikko = {"Ready-made model: apartment building of three storeys\n"
                 "12 dwellings, heated floor area 900 m², unheated basement storage rooms",
                 "Valmismalli: kolmikerroksinen kerrostalo\n"
                 "12 asuntoa, lämmitetty pinta-ala 900 m², lämmittämättömät kellarivarastot"};
    m.lisateksti = {"U-values of current practice: walls 0.17, roof 0.09, floor above the basement 0.16, "
                    "windows and doors 1.0 W/(m² K).\n"
                    "Mechanical supply and exhaust ventilation with 70 % heat recovery; the stairwell "
                    "is kept at 17 °C.\n"
                    "No roof windows: the radiation data has no values on a horizontal surface.",
                    "Nykykäytännön U-arvot: seinät 0,17, yläpohja 0,09, välipohja kellarin yllä 0,16, "
                    "ikkunat ja ovet 1,0 W/(m² K).\n"
                    "Koneellinen tulo- ja poistoilmanvaihto, lämmöntalteenotto 70 %; porrashuone "
                    "pidetään 17 °C:ssa.\n"
                    "Ei kattoikkunoita: säteilytiedoissa ei ole vaakatason arvoja."};
    // 828 m² of dwellings and 72 m² of stairwell make the 900 m² of the shown name; the basement
    // is unheated, laji 2 with group -1.
    m.tilat = {
        {{"Apartments, 12 dwellings", "Asunnot, 12 asuntoa"},
         1,
         1,
         2153.0,
         1.0,
         0.07,
         828.0,
         4.0,
         2880.0,
         20.0,
         0.95,
         0.09},
        {{"Stairwell", "Porrashuone"}, 1, 2, 228.0, 1.0, 0.07, 72.0, 1.0, 240.0, 20.0, 0.95, 0.09},
        {{"Basement storage rooms", "Kellarin varastot"},
         2,
         -1,
         780.0,
         2.0,
         0.07,
         300.0,
         0.0,
         970.0,
         0.0,
         0.0,
         0.0},
    };
    // One further temperature group at 17.0 °C; in tilat the stairwell row carries temperature
    // group 2 and the apartments 1.
    m.lampotilaryhmat = {{{"Stairwell 17 °C", "Porrashuone 17 °C"}, 17.0}};
    // Areas of one piece: 1.44 for the 1.2 x 1.2 m windows, 1.89 for the 0.9 x 2.1 m balcony
    // doors, 2.52 for the 1.2 x 2.1 m entrance and 0.64 for the 0.8 x 0.8 m hatch.
    m.rakOsat = {
        {.nimi = {"Roof, hollow-core slab, 400 mm insulation", "Yläpohja, ontelolaatta, 400 mm lämmöneriste"},
         .ryhma = kYlapohja,
         .tila = kAsunnot,
         .u = 0.09,
         .ala = 312.0,
         .massa = 420.0,
         .hinta = 170.0,
         .lampokapasiteetti = 150.0},
        {.nimi = {"External wall, concrete sandwich element, 240 mm insulation",
                  "Ulkoseinä, betonisandwich-elementti, 240 mm lämmöneriste"},
         .ryhma = kSeina,
         .tila = kAsunnot,
         .u = 0.17,
         .ala = 542.5,
         .massa = 550.0,
         .hinta = 230.0,
         .lampokapasiteetti = 210.0},
        {.nimi = {"Floor above the basement, hollow-core slab, 200 mm EPS",
                  "Välipohja kellarin yllä, ontelolaatta, 200 mm EPS"},
         .ryhma = kAlapohja,
         .tila = kAsunnot,
         .u = 0.16,
         .ala = 312.0,
         .massa = 400.0,
         .hinta = 150.0,
         .lampokapasiteetti = 150.0,
         .naapuri = kKellari},
        {.nimi = {"Window, triple glazing, 1.2 x 1.2 m, facing south",
                  "Ikkuna, kolminkertainen lasitus, 1,2 x 1,2 m, etelään"},
         .ryhma = kIkkunatJaOvet,
         .tila = kAsunnot,
         .u = 1.0,
         .ala = 1.44,
         .maara = 30.0,
         .massa = 35.0,
         .hinta = 450.0,
         .aurinko = {kIkkuna[0], kIkkuna[1], kIkkuna[2]},
         .suunta = kEtela},
        {.nimi = {"Window, triple glazing, 1.2 x 1.2 m, facing west",
                  "Ikkuna, kolminkertainen lasitus, 1,2 x 1,2 m, länteen"},
         .ryhma = kIkkunatJaOvet,
         .tila = kAsunnot,
         .u = 1.0,
         .ala = 1.44,
         .maara = 8.0,
         .massa = 35.0,
         .hinta = 450.0,
         .aurinko = {kIkkuna[0], kIkkuna[1], kIkkuna[2]},
         .suunta = kLansi},
        {.nimi = {"Window, triple glazing, 1.2 x 1.2 m, facing north",
                  "Ikkuna, kolminkertainen lasitus, 1,2 x 1,2 m, pohjoiseen"},
         .ryhma = kIkkunatJaOvet,
         .tila = kAsunnot,
         .u = 1.0,
         .ala = 1.44,
         .maara = 24.0,
         .massa = 35.0,
         .hinta = 450.0,
         .aurinko = {kIkkuna[0], kIkkuna[1], kIkkuna[2]},
         .suunta = kPohjoinen},
        {.nimi = {"Window, triple glazing, 1.2 x 1.2 m, facing east",
                  "Ikkuna, kolminkertainen lasitus, 1,2 x 1,2 m, itään"},
         .ryhma = kIkkunatJaOvet,
         .tila = kAsunnot,
         .u = 1.0,
         .ala = 1.44,
         .maara = 8.0,
         .massa = 35.0,
         .hinta = 450.0,
         .aurinko = {kIkkuna[0], kIkkuna[1], kIkkuna[2]},
         .suunta = kIta},
        {.nimi = {"Balcony door, triple glazing, 0.9 x 2.1 m, facing south",
                  "Parvekeovi, kolminkertainen lasitus, 0,9 x 2,1 m, etelään"},
         .ryhma = kIkkunatJaOvet,
         .tila = kAsunnot,
         .u = 1.0,
         .ala = 1.89,
         .maara = 12.0,
         .massa = 40.0,
         .hinta = 650.0,
         .aurinko = {kParvekeovi[0], kParvekeovi[1], kParvekeovi[2]},
         .suunta = kEtela},
        {.nimi = {"Stairwell roof, hollow-core slab, 400 mm insulation",
                  "Porrashuoneen yläpohja, ontelolaatta, 400 mm lämmöneriste"},
         .ryhma = kYlapohja,
         .tila = kPorrashuone,
         .u = 0.09,
         .ala = 12.0,
         .massa = 420.0,
         .hinta = 170.0,
         .lampokapasiteetti = 150.0},
        {.nimi = {"Stairwell wall, concrete sandwich element, 240 mm insulation",
                  "Porrashuoneen seinä, betonisandwich-elementti, 240 mm lämmöneriste"},
         .ryhma = kSeina,
         .tila = kPorrashuone,
         .u = 0.17,
         .ala = 29.6,
         .massa = 550.0,
         .hinta = 230.0,
         .lampokapasiteetti = 210.0},
        {.nimi = {"Stairwell floor above the basement, hollow-core slab, 200 mm EPS",
                  "Porrashuoneen välipohja kellarin yllä, ontelolaatta, 200 mm EPS"},
         .ryhma = kAlapohja,
         .tila = kPorrashuone,
         .u = 0.16,
         .ala = 12.0,
         .massa = 400.0,
         .hinta = 150.0,
         .lampokapasiteetti = 150.0,
         .naapuri = kKellari},
        {.nimi = {"Stairwell window, triple glazing, 1.2 x 1.2 m, facing north",
                  "Porrashuoneen ikkuna, kolminkertainen lasitus, 1,2 x 1,2 m, pohjoiseen"},
         .ryhma = kIkkunatJaOvet,
         .tila = kPorrashuone,
         .u = 1.0,
         .ala = 1.44,
         .maara = 3.0,
         .massa = 35.0,
         .hinta = 450.0,
         .aurinko = {kIkkuna[0], kIkkuna[1], kIkkuna[2]},
         .suunta = kPohjoinen},
        {.nimi = {"Entrance door, glazed, 1.2 x 2.1 m, facing north",
                  "Sisäänkäynnin ovi, lasitettu, 1,2 x 2,1 m, pohjoiseen"},
         .ryhma = kIkkunatJaOvet,
         .tila = kPorrashuone,
         .u = 1.0,
         .ala = 2.52,
         .massa = 45.0,
         .hinta = 900.0,
         .aurinko = {kLasiovi[0], kLasiovi[1], kLasiovi[2]},
         .suunta = kPohjoinen},
        {.nimi = {"Roof hatch, insulated, 0.8 x 0.8 m", "Kattoluukku, lämpöeristetty, 0,8 x 0,8 m"},
         .ryhma = kMuut,
         .tila = kPorrashuone,
         .u = 0.6,
         .ala = 0.64,
         .massa = 15.0,
         .hinta = 600.0,
         .lampokapasiteetti = 5.0},
        {.nimi = {"Basement wall against the ground, concrete, 100 mm EPS",
                  "Kellarin maanvastainen seinä, betoni, 100 mm EPS"},
         .ryhma = kSeina,
         .tila = kKellari,
         .u = 0.30,
         .ala = 195.0,
         .massa = 600.0,
         .hinta = 180.0,
         .lampokapasiteetti = 210.0},
        {.nimi = {"Basement floor, concrete slab on ground, 50 mm EPS",
                  "Kellarin lattia, maanvarainen betonilaatta, 50 mm EPS"},
         .ryhma = kAlapohja,
         .tila = kKellari,
         .u = 0.35,
         .ala = 312.0,
         .massa = 240.0,
         .hinta = 70.0,
         .lampokapasiteetti = 170.0},
    };
    // Air flow 0.5 1/h of the heated air volumes; fans at 1.8 kW per m3/s.
    m.ilmanvaihto = {
        {{"Basement storage rooms, natural ventilation", "Kellarin varastot, painovoimainen ilmanvaihto"},
         kPainovoimainen,
         kKellari,
         {0.3, 0.0, 100.0, 0.0, 220.0}},
        {{"Apartments, mechanical ventilation with heat recovery",
          "Asunnot, koneellinen ilmanvaihto lämmöntalteenotolla"},
         kKoneellinen,
         kAsunnot,
         {0.1, 1080.0, 100.0, 70.0, 540.0}},
        {{"Stairwell, mechanical ventilation with heat recovery",
          "Porrashuone, koneellinen ilmanvaihto lämmöntalteenotolla"},
         kKoneellinen,
         kPorrashuone,
         {0.1, 115.0, 100.0, 70.0, 60.0}},
        {{"Domestic hot water, 12 dwellings", "Lämmin käyttövesi, 12 asuntoa"},
         kKayttovesi,
         kAsunnot,
         {500.0, 55.0, 5.0, kM3Vuodessa, 220.0}},
    };
    // Counts follow the twelve dwellings: 48 lights are four rooms in each of them. The stairwell
    // has nine lights on 40 % of the time, and the basement carries the circulation pump at 70 %.
    m.laitteet = {
        {{"Lighting, LED, one room", "Valaistus, LED, yksi huone"},
         kAsunnot,
         40.0,
         5.0,
         kTuntiaPaivassa,
         48.0},
        {{"Fridge-freezer", "Jääkaappipakastin"}, kAsunnot, 100.0, 35.0, kProsenttia, 12.0},
        {{"Electric stove and oven", "Sähköliesi ja uuni"}, kAsunnot, 2000.0, 0.5, kTuntiaPaivassa, 12.0},
        {{"Dishwasher", "Astianpesukone"}, kAsunnot, 500.0, 10.0, kTuntiaViikossa, 12.0},
        {{"Washing machine", "Pyykinpesukone"}, kAsunnot, 400.0, 8.0, kTuntiaViikossa, 12.0},
        {{"Television", "Televisio"}, kAsunnot, 80.0, 4.0, kTuntiaPaivassa, 12.0},
        {{"Network devices and standby", "Verkkolaitteet ja valmiustila"},
         kAsunnot,
         15.0,
         100.0,
         kProsenttia,
         12.0},
        {{"Lighting, LED, stairwell", "Valaistus, LED, porrashuone"},
         kPorrashuone,
         20.0,
         40.0,
         kProsenttia,
         9.0},
        {{"Lighting, LED, storage rooms", "Valaistus, LED, varastot"},
         kKellari,
         20.0,
         1.0,
         kTuntiaPaivassa,
         8.0},
        {{"Circulation pump of the heating", "Lämmityksen kiertovesipumppu"},
         kKellari,
         60.0,
         70.0,
         kProsenttia,
         1.0},
    };
    return m;
}

// Any language but kFi gives the English text.
const char* Kielella(Kieli kieli, const Teksti& t) {
    return kieli == kFi ? t.fi : t.en;
}

// Texts that become names or rows in a project file: a ";" would split a row, a leading "[" would
// read as a title or group line, and the editors refuse names under 2 characters.
bool KelpaaNimeksi(const std::string& nimi, std::size_t pisin) {
    // The limit applies to CharCount's result: with pisin 59, a 59-character name passes and a
    // 60-character one is refused.
    const std::size_t merkit = CharCount(nimi);
    // A one-character name, "A;B" and "[Garage" all fall through to the error message.
    if (merkit >= 2 && merkit <= pisin && nimi.find(';') == std::string::npos && !StartsWith(nimi, "["))
        return true;
    // Each refusal is printed, and every caller then stops with false or 1, so nothing more is
    // added.
    std::cerr << "not a valid name: \"" << nimi << "\"\n";
    return false;
}

// A project text goes to the file line by line; a line opening with "[" could read as a group line.
bool KelpaaRiveiksi(const std::string& teksti) {
    // Checks the start of the text and the start of every following line: "a\n[b" is refused,
    // while "a [b" passes.
    if (!StartsWith(teksti, "[") && teksti.find("\n[") == std::string::npos)
        return true;
    std::cerr << "not a valid project text: \"" << teksti << "\"\n";
    return false;
}

// Fills one KaikkiData from a Malli in one language. Rakenna is its only entry point, and it stops
// at the first check or read that fails.
class Rakentaja {
public:
    // Keeps a reference, so data must outlive the builder, as the local in Aja's loop does.
    Rakentaja(KaikkiData& data, Kieli kieli) : data(data), kieli(kieli) {}

    // The :: reaches the free function, which this member hides.
    const char* Kielella(const Teksti& t) const { return ::Kielella(kieli, t); }

    // The && chain keeps the order. Temperature groups come before the radiation read, which asks
    // the periods for their row count, and spaces come before the records that name them by index.
    // A false leaves data half built, and Aja then saves nothing for this model.
    bool Rakenna(const Malli& malli, const std::string& sateilytiedosto) {
        // The texts are stored before they are checked, so a refused text is already in data when
        // false comes back.
        data.headerText = Kielella(malli.otsikko);
        data.additionalText = Kielella(malli.lisateksti);
        return KelpaaRiveiksi(data.headerText) && KelpaaRiveiksi(data.additionalText) &&
               LisaaLampotilaryhmat(malli) && LueSateily(sateilytiedosto) && LisaaTilat(malli) &&
               LisaaRakOsat(malli) && LisaaIlmanvaihto(malli) && LisaaLaitteet(malli);
    }

private:
    bool LisaaLampotilaryhmat(const Malli& malli) {
        for (const Lampotilaryhma& ryhma : malli.lampotilaryhmat) {
            const std::string nimi = Kielella(ryhma.nimi);
            if (!KelpaaNimeksi(nimi, 59))
                return false;
            // A group is added by name first; its rows are filled by the loop below.
            data.periods->LisaaRyhma(nimi);
            // The group just added is the last one, so its index is the count minus one.
            const int k = data.periods->RyhmienMaara() - 1;
            const int otsikko = data.periods->HaeRyhmanOtsikko(k);
            // The rows of group k follow its title row, from otsikko + 1 to otsikko +
            // RivienMaara(k).
            for (int r = 1; r <= data.periods->RivienMaara(k); ++r)
                data.periods->MuutaKentta(otsikko + r, 1, nullptr, &ryhma.sisalampotila, nullptr);
        }
        return true;
    }

    // One radiation group with a row for every period, from the language set's radiation data file.
    bool LueSateily(const std::string& polku) {
        // The row count of period group 0 is the number of rows the radiation group has to match.
        const int jaksot = data.periods->RivienMaara(0);
        const int tulos =
            data.radiation->LueSateilytiedosto(polku, Kielella(kSateilyryhma), -1, nullptr, jaksot);
        // A zero result is not enough: radiation group 0 must also have exactly one row for each
        // period, or the build stops with the result code printed.
        if (tulos != 0 || data.radiation->RivienMaara(0) != jaksot) {
            std::cerr << polku << ": radiation data not read (" << tulos << ")\n";
            return false;
        }
        return true;
    }

    bool LisaaTilat(const Malli& malli) {
        // Emptied first, so that the model's first space can be added at index 0.
        data.spaces->Tyhjenna();
        for (std::size_t i = 0; i < malli.tilat.size(); ++i) {
            const Tila& t = malli.tilat[i];
            const char* tekstit[] = {Kielella(t.nimi)};
            // The Tila fields in record order, with 15.0 fixed in the fourth place for every
            // space.
            const double reaalit[] = {
                t.ilmatilavuus,      t.n50,        t.e,    15.0, t.pintaala, t.sisakuorma, t.rakennustilavuus,
                t.lampokapasiteetti, t.hyotysuhde, t.hinta};
            // The components and ventilation refer to the spaces by the order of the model.
            if (!KelpaaNimeksi(tekstit[0], 59) || data.spaces->Lisaa(tekstit, reaalit, &t.laji) != int(i)) {
                std::cerr << "space " << tekstit[0] << " is out of order\n";
                return false;
            }
        }
        return true;
    }

    // A heated space's records take its temperature group; an unheated space's take -1.
    int TilanRyhma(const Malli& malli, int tila) const {
        // tila must be a valid index into malli.tilat; the enums in each model function keep it in
        // range.
        return malli.tilat[static_cast<std::size_t>(tila)].lampotilaryhma;
    }

    bool LisaaRakOsat(const Malli& malli) {
        for (const RakOsa& r : malli.rakOsat) {
            // Only the first text is the part's name; the other four text fields are written as
            // "?".
            const char* tekstit[] = {Kielella(r.nimi), "?", "?", "?", "?"};
            // The nine part values in record order, closed by 0.0.
            const double reaalit[] = {r.u,          r.ala,        r.massa,
                                      r.hinta,      r.maara,      r.aurinko[0],
                                      r.aurinko[1], r.aurinko[2], r.lampokapasiteetti,
                                      0.0};
            // The space's temperature group is looked up here, so any part of the garage or
            // basement gets -1.
            const int kokonaiset[] = {r.ryhma, r.tila, TilanRyhma(malli, r.tila), r.naapuri, 0, r.suunta};
            // Component names may run to 78 characters, against 59 for spaces, groups, ventilation
            // and devices.
            if (!KelpaaNimeksi(tekstit[0], 78))
                return false;
            data.components->Lisaa(tekstit, reaalit, kokonaiset);
        }
        return true;
    }

    bool LisaaIlmanvaihto(const Malli& malli) {
        for (const Ilmanvaihto& iv : malli.ilmanvaihto) {
            const char* tekstit[] = {Kielella(iv.nimi), "?"};
            // Same layout as a component's first four integers: type, space, that space's
            // temperature group, neighbour.
            const int kokonaiset[] = {iv.tyyppi, iv.tila, TilanRyhma(malli, iv.tila), iv.naapuri};
            if (!KelpaaNimeksi(tekstit[0], 59))
                return false;
            // arvot goes in unchanged as the record's five reals.
            data.ventilation->Lisaa(tekstit, iv.arvot, kokonaiset);
        }
        return true;
    }

    bool LisaaLaitteet(const Malli& malli) {
        for (const Laite& l : malli.laitteet) {
            const char* tekstit[] = {Kielella(l.nimi), "?", "?", "?"};
            // Power, usage and count; the unit goes with the integers.
            const double reaalit[] = {l.teho, l.kaytto, l.maara};
            // Space, then 0, then the Kaytto unit that tells how kaytto reads.
            const int kokonaiset[] = {l.tila, 0, l.yksikko};
            if (!KelpaaNimeksi(tekstit[0], 59))
                return false;
            data.devices->Lisaa(tekstit, reaalit, kokonaiset);
        }
        return true;
    }

    KaikkiData& data;
    Kieli kieli;
};

// A support file name of the language texts, such as "\models.dat", in the given folder.
std::string Kansiossa(const std::string& kansio, std::string nimi) {
    // For "\models.dat" in folder "set", backslashes become "/" to give "/models.dat". The next
    // line strips the leading slashes, and the result is "set/models.dat" with no double slash.
    std::replace(nimi.begin(), nimi.end(), '\\', '/');
    nimi.erase(0, nimi.find_first_not_of('/'));
    return kansio + "/" + nimi;
}

int Aja(Kieli kieli, const std::string& kansio) {
    // Both models are made before anything is written, and this order sets both the list rows and
    // the order in which files are saved.
    const std::vector<Malli> mallit = {Omakotitalo(), Kerrostalo()};
    // The list first: a new project reads it from the program folder.
    KieliSanasto tekstit;
    // Language texts 12,2 and 153,4, used below, come from this file of the set.
    tekstit.LueTekstit(kansio + "/lang001.dat");
    CSVTiedosto lista;
    for (const Malli& malli : mallit) {
        const std::string nimi = Kielella(kieli, malli.naytettavaNimi);
        if (!KelpaaNimeksi(nimi, 255))
            return 1;
        // Each model adds a row 101 with its shown name and a row 201 with its file name, in model
        // order.
        lista.LisaaRivi(101, nimi);
        lista.LisaaRivi(201, malli.tiedosto);
    }
    // Language text 12,2 names the list file, and Kansiossa places it in the set folder.
    const std::string listanNimi = Kansiossa(kansio, tekstit.HaeTeksti(12, 2));
    // A nonzero result from Tallenna means the list was not written, and no project is made after
    // it.
    if (lista.Tallenna(listanNimi) != 0) {
        std::cerr << listanNimi << ": cannot be written\n";
        return 1;
    }

    // The program path of a program whose folder is the set.
    const std::string ohjelma = kansio + "/qexenergy";
    // If text 153,4 were "\sun", the path would be "<set>/sun/helsinki-vantaa-2012.sun".
    const std::string sateily = Kansiossa(kansio, tekstit.HaeTeksti(153, 4) + "/" + kSateilytiedosto);
    for (const Malli& malli : mallit) {
        // A fresh KaikkiData for each model, so no records carry over from the model before.
        KaikkiData data;
        data.Uusi(ohjelma);
        // A failed build returns 1 at once; project files already saved stay in the folder.
        if (!Rakentaja(data, kieli).Rakenna(malli, sateily))
            return 1;
        const std::string polku = kansio + "/" + malli.tiedosto;
        // Written only after every step of the build has succeeded.
        if (data.TallennaProjekti(polku) != 0) {
            std::cerr << polku << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    // Exactly two arguments are needed, the first being "en" or "fi"; anything else prints the
    // usage and exits with 2.
    if (args.size() != 3 || (args[1] != "en" && args[1] != "fi")) {
        std::cerr << "usage: qexmodeltool en|fi <set folder>\n";
        return 2;
    }
    // A FileOpenError thrown during the run is printed, and the run ends with 1.
    try {
        // The check above leaves only "en" or "fi", so anything but "fi" is English here.
        return Aja(args[1] == "fi" ? kFi : kEn, args[2]);
    } catch (const FileOpenError& virhe) {
        std::cerr << virhe.what() << "\n";
        return 1;
    }
}
