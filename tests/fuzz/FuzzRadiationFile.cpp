/*
 * Reads fuzzed bytes as a radiation file twice with different group and limit arguments. It then
 * asks for the radiation of every group, column and row, one step past each end, with rows capped
 * at 400.
 */
#include "data/SateilyVektori.h"
#include "tests/fuzz/FuzzInput.h"

// Radiation data files, then the radiation sums of every orientation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFile syote("radiation.sun", data, size);
    const std::string& polku = syote.path();
    SateilyVektori sateily(10, 10);
    std::string viesti;
    sateily.LueSateilytiedosto(polku, "Säteily", -1, &viesti, 0);
    sateily.LueSateilytiedosto(polku, "", 0, nullptr, 12);
    for (int k = -1; k <= sateily.RyhmienMaara(); ++k)
        for (int c = -1; c <= 6; ++c)
            for (int r = -1; r <= sateily.RivienMaara(k) + 1 && r < 400; ++r)
                sateily.LaskeSateily(k, c, r);
    return 0;
}
