/*
 * Keeps one record as three vectors. Each is sized once from the shape counts, with negative
 * counts giving empty parts, and is never resized afterwards. The constructor and both setters
 * pass every text through Kopio, so a null pointer becomes an empty optional.
 */
#include "data/QEXalkio.h"

#include "data/TextUtil.h"

#include <algorithm>

QEXalkio::QEXalkio(int tekstienMaara, int reaalienMaara, int kokonaistenMaara, const char* const* tekstit_,
                   const double* reaalit_, const int* kokonaiset_)
    : tekstit(std::max(tekstienMaara, 0)), reaalit(std::max(reaalienMaara, 0), 0.0),
      kokonaiset(std::max(kokonaistenMaara, 0), 0) {
    MuutaKentat(tekstit_, reaalit_, kokonaiset_);
}

std::optional<std::string> QEXalkio::Kopio(const char* teksti) {
    if (teksti == nullptr)
        return std::nullopt;
    return FieldText(teksti);
}

// The three parts are checked separately, so one call may set text k, double k and integer k
// together, and a k beyond one part only skips that part.
void QEXalkio::MuutaKentta(int k, const char* teksti, const double* reaali, const int* kokonais) {
    if (k < 0)
        return;
    const auto index = static_cast<std::size_t>(k);
    if (teksti != nullptr && index < tekstit.size())
        tekstit[index] = Kopio(teksti);
    if (reaali != nullptr && index < reaalit.size())
        reaalit[index] = *reaali;
    if (kokonais != nullptr && index < kokonaiset.size())
        kokonaiset[index] = *kokonais;
}

// copy_n reads exactly as many values as the part holds, so each given array must be at least that
// long.
void QEXalkio::MuutaKentat(const char* const* tekstit_, const double* reaalit_, const int* kokonaiset_) {
    if (tekstit_ != nullptr)
        for (std::size_t i = 0; i < tekstit.size(); ++i)
            tekstit[i] = Kopio(tekstit_[i]);
    if (reaalit_ != nullptr)
        std::copy_n(reaalit_, reaalit.size(), reaalit.begin());
    if (kokonaiset_ != nullptr)
        std::copy_n(kokonaiset_, kokonaiset.size(), kokonaiset.begin());
}
