#include "data/KaikkiData.h"
#include "tests/fuzz/FuzzInput.h"

#include <cmath>
#include <vector>

namespace {

// Doubles are written with three decimals, so a value read once may move by half a unit of the third
// decimal (or of the seventh digit in the exponent form) when it is written and read again.
bool Lahella(double a, double b) {
    return std::fabs(a - b) <= 0.0005 + 1e-6 * std::fabs(a);
}

bool SamatTaulukot(const QEXvektori& a, const QEXvektori& b) {
    if (a.lukumaara() != b.lukumaara())
        return false;
    for (int i = 0; i < a.lukumaara(); ++i) {
        const QEXalkio& x = *a.Alkio(i);
        const QEXalkio& y = *b.Alkio(i);
        if (x.tekstit.size() != y.tekstit.size() || x.kokonaiset != y.kokonaiset)
            return false;
        for (std::size_t k = 0; k < x.tekstit.size(); ++k)
            if (x.tekstit[k].value_or("?") != y.tekstit[k].value_or("?"))
                return false;
        for (std::size_t k = 0; k < x.reaalit.size(); ++k)
            if (!Lahella(x.reaalit[k], y.reaalit[k]))
                return false;
    }
    return true;
}

bool SamatProjektit(const KaikkiData& a, const KaikkiData& b) {
    return SamatTaulukot(*a.spaces, *b.spaces) && SamatTaulukot(*a.periods, *b.periods) &&
           SamatTaulukot(*a.radiation, *b.radiation) && SamatTaulukot(*a.components, *b.components) &&
           SamatTaulukot(*a.ventilation, *b.ventilation) && SamatTaulukot(*a.devices, *b.devices) &&
           a.headerText == b.headerText && a.additionalText == b.additionalText &&
           a.bFactorComponents == b.bFactorComponents && a.bFactorVentilation == b.bFactorVentilation &&
           a.blackAndWhite == b.blackAndWhite && a.pictureStorageMode == b.pictureStorageMode &&
           Lahella(a.periods->a0, b.periods->a0) && Lahella(a.periods->tau0, b.periods->tau0);
}

} // namespace

// A project read, written and read again gives the same tables, and the second reading finds no bad row.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFile syote("project.ene", data, size);
    KaikkiData ensimmainen;
    std::vector<std::string> loki;
    ensimmainen.LueProjekti(syote.path(), &loki);

    const FuzzFile kopio("project-copy.ene", nullptr, 0);
    FUZZ_CHECK(ensimmainen.TallennaProjekti(kopio.path()) == 0);
    KaikkiData toinen;
    std::vector<std::string> toinenLoki;
    toinen.LueProjekti(kopio.path(), &toinenLoki);
    FUZZ_CHECK(toinenLoki.empty());
    FUZZ_CHECK(SamatProjektit(ensimmainen, toinen));
    return 0;
}
