/*
 * Splits one fuzzed row with four type lists and traps on a positive split code. It then parses
 * the row as a table record; when that succeeds, it checks that writing the record returns the
 * written length plus one and that the written row parses again.
 */
#include "data/NumberReader.h"
#include "data/RakOsaVektori.h"
#include "tests/fuzz/FuzzInput.h"

#include <string>
#include <vector>

// Splitting a row into fields and reading it as a record; a row the table wrote reads back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string rivi(reinterpret_cast<const char*>(data), size);

    std::string tekstit[4];
    double reaalit[4] = {};
    int kokonaiset[4] = {};
    // The type lists differ in length, up to the four slots each array holds, and the last one is
    // empty.
    const std::vector<int> tyyppilistat[] = {{Teksti, Reaali, Kokonais},
                                             {Reaali, Reaali, Reaali, Reaali},
                                             {Kokonais, Teksti, Kokonais, Teksti},
                                             {}};
    for (const auto& tyypit : tyyppilistat) {
        const int koodi = JaaKentat(';', rivi, tyypit, tekstit, reaalit, kokonaiset);
        FUZZ_CHECK(koodi <= 0);
    }

    RakOsaVektori taulukko(10, 10);
    const int kohta = taulukko.LueRivi(rivi);
    if (kohta >= 0) {
        std::string kirjoitettu;
        FUZZ_CHECK(taulukko.TietueRiviksi(kohta, &kirjoitettu, 3) ==
                   static_cast<int>(kirjoitettu.size()) + 1);
        RakOsaVektori toinen(10, 10);
        FUZZ_CHECK(toinen.LueRivi(kirjoitettu) >= 0);
    }
    return 0;
}
