/*
 * Loads fuzzed bytes through both language-file readers of one vocabulary and looks texts up
 * across groups, trapping if any group reports a negative row count.
 */
#include "data/KieliSanasto.h"
#include "tests/fuzz/FuzzInput.h"

// Loading a language file, plain or scrambled, and looking texts up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFile syote("lang.dat", data, size);
    const std::string& polku = syote.path();
    KieliSanasto sanasto;
    sanasto.LueTekstit(polku);
    sanasto.LueTulosTekstit(polku);
    for (int g = -1; g < 400; ++g) {
        const int rivit = sanasto.RivienMaara(g);
        FUZZ_CHECK(rivit >= 0);
        // Probes up to two rows past the reported count, at most 50 per group.
        for (int n = 0; n <= rivit + 1 && n < 50; ++n) {
            sanasto.HaeTeksti(g, n);
            sanasto.HaeTulosTeksti(g, n);
        }
    }
    sanasto.HaeTeksti(3101, 1);
    return 0;
}
