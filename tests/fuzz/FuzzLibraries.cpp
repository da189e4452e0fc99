#include "data/RakOsaVektori.h"
#include "data/SlaiteVektori.h"
#include "tests/fuzz/FuzzInput.h"

// Structure and device libraries: reading stops at the first bad row and keeps the rows before it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFile syote("library", data, size);
    const std::string& polku = syote.path();
    RakOsaVektori rakenteet(10, 20);
    const int tulos = rakenteet.LueTiedosto(polku);
    FUZZ_CHECK(tulos <= 0 && rakenteet.lukumaara() <= 1000);
    rakenteet.LyhennaKuvapolut();
    SlaiteVektori laitteet(20, 20);
    FUZZ_CHECK(laitteet.LueTiedosto(polku) <= 0);
    for (int i = 0; i < laitteet.lukumaara(); ++i)
        laitteet.UsageShare(i);
    return 0;
}
