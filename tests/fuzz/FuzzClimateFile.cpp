#include "data/TarkHetVektori.h"
#include "tests/fuzz/FuzzInput.h"

// Climate data files into a new group and into the master group, then the group arithmetic.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFile syote("climate.kau", data, size);
    const std::string& polku = syote.path();
    TarkHetVektori jaksot(20, 20);
    std::string viesti;
    jaksot.LueIlmastotiedosto(polku, "Perusryhmä", -1, &viesti, 0);
    jaksot.LueIlmastotiedosto(polku, "Lämpötilaryhmä", 3, nullptr, 366);
    FUZZ_CHECK(jaksot.RivienMaara(0) <= 366);
    jaksot.TasaaRyhma(1);
    jaksot.LisaaRyhma("x");
    for (int k = -1; k <= jaksot.RyhmienMaara(); ++k)
        for (int r = -1; r <= jaksot.RivienMaara(0) + 1; ++r) {
            jaksot.LaskeKesto(k, r);
            jaksot.LaskeAsteTunnit(k, r);
        }
    jaksot.PoistaRyhma(1);
    return 0;
}
