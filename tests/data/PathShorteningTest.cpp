/*
 * Checks LyhennaPolku over a table of paths and limits. Each case compares both the result and the
 * string passed in, which the call rewrites in place. A last test caps the result at 255
 * characters.
 */
#include "data/PathShortening.h"

#include <gtest/gtest.h>

namespace {

TEST(LyhennaPolku, ShortensForTitles) {
    // A positive limit keeps the start of the path and the file name, with "..." between them. A
    // limit of -1 leaves the file name alone. A limit of 0 or -2, a path within the limit and a
    // bare file name all come back unchanged.
    const std::tuple<const char*, int, const char*> tapaukset[] = {
        {"C:\\Projektit\\Talo\\talo.ene", 10, "C:\\...\\talo.ene"},
        {"C:\\Projektit\\Talo\\talo.ene", 50, "C:\\Projektit\\Talo\\talo.ene"},
        {"C:\\Projektit\\Talo\\talo.ene", -1, "talo.ene"},
        {"/home/suunnittelija/projektit/talo.ene", 10, "/ho.../talo.ene"},
        {"/home/suunnittelija/talo.ene", -1, "talo.ene"},
        {"talo_ilman_kansiota.ene", 5, "talo_ilman_kansiota.ene"},
        {"talo.ene", -1, "talo.ene"},
        {"C:\\a\\b.ene", 0, "C:\\a\\b.ene"},
        {"C:\\a\\b.ene", -2, "C:\\a\\b.ene"},
        {"/ää/öö/åå.ene", 5, "/ää.../åå.ene"},
    };
    for (const auto& [polku, raja, odotettu] : tapaukset) {
        std::string teksti = polku;
        EXPECT_EQ(LyhennaPolku(teksti, raja), odotettu) << polku << " " << raja;
        EXPECT_EQ(teksti, odotettu);
    }
}

TEST(LyhennaPolku, CutsTo255Characters) {
    std::string polku = "/" + std::string(300, 'a');
    EXPECT_EQ(LyhennaPolku(polku, 500).size(), 255u);
}

} // namespace
