/*
 * Tests LueLuku, which reads one bounded number from text, and JaaKentat, which splits a delimited
 * row into text, real and integer fields and returns a code that locates the first failing field.
 * Both stop at a line feed or NUL, accept a decimal comma, and reject hexadecimal, nan and
 * infinity.
 */
#include "data/NumberReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct LuvunTapaus {
    const char* teksti;
    double ala, yla;
    int odotettu;
    double arvo;
};

TEST(LueLuku, ReadsAndChecksBounds) {
    // LueLuku returns 0 on success, -1 for text that is not wholly a number, and -2 for a number
    // outside the bounds. A leading space is accepted but a trailing one is not. Empty text reads
    // as 0, so it fails with -2 when 0 is out of range, as does the overflowing 1e400.
    const LuvunTapaus tapaukset[] = {
        {"1,5", -10, 10, 0, 1.5},
        {"1.5,3", -10, 10, -1, 0},
        {"1,5,5", -10, 10, -1, 0},
        {"12 ", -100, 100, -1, 0},
        {" 12", -100, 100, 0, 12},
        {"", -1, 1, 0, 0},
        {"", 1, 2, -2, 0},
        {"100", 0, 100, 0, 100},
        {"100.0001", 0, 100, -2, 0},
        {"-0", 0, 100, 0, 0},
        {"+7", 0, 100, 0, 7},
        {"12\r", 0, 100, -1, 0},
        {"12\nrest", 0, 100, 0, 12},
        {"nan", -1e12, 1e12, -1, 0},
        {"inf", -1e300, 1e300, -1, 0},
        {"-infinity", -1e12, 1e12, -1, 0},
        {"0x1A", 0, 100, -1, 0},
        {"1e400", -1e12, 1e12, -2, 0},
        {"2.5e3", 0, 1e4, 0, 2500},
        {"abc", 0, 1, -1, 0},
        {"-", -1, 1, -1, 0},
    };
    for (const auto& t : tapaukset) {
        std::string teksti = t.teksti;
        // The preset value shows whether a failing read wrote anything.
        double arvo = -99.0;
        EXPECT_EQ(LueLuku(teksti, arvo, t.ala, t.yla), t.odotettu) << '"' << t.teksti << '"';
        if (t.odotettu == 0)
            EXPECT_DOUBLE_EQ(arvo, t.arvo) << t.teksti;
        else
            EXPECT_EQ(arvo, -99.0) << "nothing is stored for " << t.teksti;
    }
}

TEST(LueLuku, ChangesTextInPlace) {
    std::string teksti = "3,25\nx";
    double arvo = 0;
    EXPECT_EQ(LueLuku(teksti, arvo, 0, 10), 0);
    // LueLuku rewrites its argument: the comma becomes a point and the text is cut at the line
    // feed.
    EXPECT_EQ(teksti, "3.25");
}

struct JakoTapaus {
    const char* rivi;
    std::vector<int> tyypit;
    int odotettu;
};

TEST(JaaKentat, FieldCodes) {
    const std::vector<int> tdi = {Teksti, Reaali, Kokonais};
    // For reals, real index k gives -(10k + 1) when unparsable and -(10k + 2) when beyond ±1e12.
    // Integers add 100: "a;1;2;3;x" fails on integer 1 with -(100 + 10 + 1) = -111. A missing
    // field gives -1, while extra fields and a trailing CR LF are ignored. 2140000001 already
    // fails as an integer, while -2140000000 is accepted.
    const JakoTapaus tapaukset[] = {
        {"a;1,5;7", tdi, 0},
        {"a;;7", tdi, -1},
        {"a;x;7", tdi, -1},
        {"a;1;x", tdi, -101},
        {"a;1;3000000000", tdi, -102},
        {"a;1;2;2e13", {Teksti, Reaali, Reaali, Kokonais}, -102},
        {"a;1;2e13;4", {Teksti, Reaali, Reaali, Kokonais}, -12},
        {"a;1;2;x", {Teksti, Reaali, Reaali, Kokonais, Kokonais}, -101},
        {"a;1;2;3;x", {Teksti, Reaali, Reaali, Kokonais, Kokonais}, -111},
        {"a;1", tdi, -1},
        {"a;1\r\n", tdi, -1},
        {"a;1;7;extra", tdi, 0},
        {"a;1;7\r\n", tdi, 0},
        {"", {Teksti}, -1},
        {"a;1e12;7", tdi, 0},
        {"a;1.000001e12;7", tdi, -2},
        {"a;1;2140000001", tdi, -102},
        {"a;1;-2140000000", tdi, 0},
    };
    for (const auto& t : tapaukset) {
        std::string tekstit[4];
        double reaalit[4] = {};
        int kokonaiset[4] = {};
        EXPECT_EQ(JaaKentat(';', t.rivi, t.tyypit, tekstit, reaalit, kokonaiset), t.odotettu) << t.rivi;
    }
}

TEST(JaaKentat, ARowEndsAtANul) {
    using namespace std::string_literals;
    std::string tekstit[5];
    double reaalit[1] = {};
    int kokonaiset[1] = {};
    const std::vector<int> tdi = {Teksti, Reaali, Kokonais};
    // The NUL ends the row at "a;1", so the integer field is missing and the result is -1.
    EXPECT_EQ(JaaKentat(';', "a;1\0;7"s, tdi, tekstit, reaalit, kokonaiset), -1);
    EXPECT_EQ(JaaKentat(';', "a;1;7\0x"s, tdi, tekstit, reaalit, kokonaiset), 0);
    EXPECT_EQ(JaaKentat(';', "a;\0\0\0;7"s, tdi, tekstit, reaalit, kokonaiset), -1);
    std::string luku = "12\0x"s;
    double arvo = 0;
    EXPECT_EQ(LueLuku(luku, arvo, 0, 100), 0);
    EXPECT_EQ(arvo, 12.0);
}

TEST(JaaKentat, ValuesAndFloorOfIntegers) {
    std::string tekstit[1];
    double reaalit[1] = {};
    int kokonaiset[2] = {};
    // Text fields keep their spaces, and integers take the floor of the value read: 2.7 gives 2
    // and -2.5 gives -3.
    ASSERT_EQ(JaaKentat(';', " a ;1,5;2.7;-2.5", {Teksti, Reaali, Kokonais, Kokonais}, tekstit, reaalit,
                        kokonaiset),
              0);
    EXPECT_EQ(tekstit[0], " a ");
    EXPECT_DOUBLE_EQ(reaalit[0], 1.5);
    EXPECT_EQ(kokonaiset[0], 2);
    EXPECT_EQ(kokonaiset[1], -3);
}

TEST(JaaKentat, OutputsBeforeFailureKeepTheirValues) {
    std::string tekstit[1];
    double reaalit[2] = {};
    int kokonaiset[1] = {};
    // The second real fails to parse, giving -11. The fields written before it keep their values.
    EXPECT_EQ(JaaKentat(';', "nimi;4;x", {Teksti, Reaali, Reaali}, tekstit, reaalit, kokonaiset), -11);
    EXPECT_EQ(tekstit[0], "nimi");
    EXPECT_DOUBLE_EQ(reaalit[0], 4.0);
}

} // namespace
