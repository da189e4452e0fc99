/*
 * Reads fuzzed bytes as a grouped line file, probes lookups at odd groups and rows, and adds two
 * lines. It then saves the file, reads it back and traps unless the lines and the group count
 * survive.
 */
#include "data/CSVTiedosto.h"
#include "tests/fuzz/FuzzInput.h"

// A grouped line file read, looked up, extended, written and read again gives the same lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFile syote("grouped.ene", data, size);
    CSVTiedosto tiedosto;
    tiedosto.Lue(syote.path());
    for (int g = -2; g < 1000; g += 7)
        for (int n = -1; n < 5; ++n)
            tiedosto.RiviTeksti(g, n);
    // The first input byte, 0 to 255, picks the group that gets the added lines; an empty input
    // uses group 1.
    const int ryhma = size > 0 ? data[0] : 1;
    tiedosto.LisaaRivi(ryhma, "[ ==== 5 ==== ];1;2");
    tiedosto.LisaaRivi(ryhma + 1, "rivi");
    tiedosto.Indeksoi();
    const auto rivit = tiedosto.RivienMaara(ryhma);

    const FuzzFile kopio("grouped-copy.ene", nullptr, 0);
    FUZZ_CHECK(tiedosto.Tallenna(kopio.path()) == 0);
    CSVTiedosto luettu;
    luettu.Lue(kopio.path());
    FUZZ_CHECK(luettu.rivit() == tiedosto.rivit());
    FUZZ_CHECK(luettu.RivienMaara(ryhma) == rivit);
    return 0;
}
