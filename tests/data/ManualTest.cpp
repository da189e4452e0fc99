// The user manual of each language set against the texts the program shows.

#include "data/KieliSanasto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string kSetsFolder = QEX_LANGUAGE_SETS_PATH;
const std::string kManualsFolder = QEX_MANUALS_PATH;

// Line breaks and indents of the Markdown source count as one space, as they do on the page.
std::string Flowing(std::istream& in) {
    std::string flowing;
    for (char c; in.get(c);) {
        const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!space)
            flowing += c;
        else if (!flowing.empty() && flowing.back() != ' ')
            flowing += ' ';
    }
    return flowing;
}

struct Quoted {
    int group;
    int row;
    // What the program puts in place of "%s"; empty for a text without one.
    std::string value;
};

// The texts the manual explains word for word: the device usage units and the boxes that refuse
// input. A changed text leaves the manual describing a unit or box the program no longer shows.
constexpr Quoted kQuoted[] = {
    {332, 1, ""}, {332, 2, ""},   {332, 3, ""}, {332, 4, ""},    {21, 2, ""},
    {33, 9, ""},  {33, 15, "59"}, {33, 16, ""}, {33, 17, "255"},
};

class Manual : public testing::TestWithParam<std::string> {};

TEST_P(Manual, QuotesTheUnitsAndRefusalsAsTheProgramShowsThem) {
    KieliSanasto texts;
    texts.LueTekstit(kSetsFolder + "/" + GetParam() + "/lang001.dat");
    std::ifstream source(kManualsFolder + "/" + GetParam() + "/manual.md", std::ios::binary);
    ASSERT_TRUE(source) << GetParam();
    const std::string manual = Flowing(source);
    for (const Quoted& quoted : kQuoted) {
        std::string text = texts.HaeTeksti(quoted.group, quoted.row);
        if (const auto mark = text.find("%s"); mark != std::string::npos)
            text.replace(mark, 2, quoted.value);
        // A label is quoted without its colon where the manual lists it.
        if (quoted.group == 332 && !text.empty() && text.back() == ':')
            text.pop_back();
        EXPECT_NE(manual.find(text), std::string::npos)
            << "(" << quoted.group << "," << quoted.row << ") " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Manual, testing::Values("en", "fi"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
