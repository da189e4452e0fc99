// The user manual of each language set against the texts the program shows.

#include "data/IvVektori.h"
#include "data/KieliSanasto.h"
#include "data/SlaiteVektori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The last group number either language file uses, with room to grow.
constexpr int kLastGroup = 4000;
constexpr int kLongestResultGroup = 100;
const std::string kNoText = "NO TEXT";

class Manual : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        texts.LueTekstit(kSetsFolder + "/" + GetParam() + "/lang001.dat");
        texts.LueTulosTekstit(kSetsFolder + "/" + GetParam() + "/lang101.dat");
        std::ifstream source(ManualPath(), std::ios::binary);
        ASSERT_TRUE(source) << ManualPath();
        std::stringstream whole;
        whole << source.rdbuf();
        markdown = whole.str();
        std::istringstream again(markdown);
        manual = Flowing(again);
    }

    std::string ManualPath() const { return kManualsFolder + "/" + GetParam() + "/manual.md"; }

    // The source line that quotes this text in bold; empty when none does.
    std::string LineQuoting(const std::string& text) const {
        std::istringstream lines(markdown);
        for (std::string line; std::getline(lines, line);)
            if (line.find("**" + text + "**") != std::string::npos)
                return line;
        return {};
    }

    KieliSanasto texts;
    std::string markdown;
    std::string manual;
};

TEST_P(Manual, QuotesTheUnitsAndRefusalsAsTheProgramShowsThem) {
    for (const Quoted& quoted : kQuoted) {
        std::string text = texts.HaeTeksti(quoted.group, quoted.row);
        if (const auto mark = text.find("%s"); mark != std::string::npos)
            text.replace(mark, 2, quoted.value);
        EXPECT_NE(manual.find(text), std::string::npos)
            << "(" << quoted.group << "," << quoted.row << ") " << text;
    }
}

// Every text of the set as the program may show it: a text that holds a caption and a hint
// ("caption|hint") or a file dialog's filter shows each part apart.
std::vector<std::string> ShownTexts(const KieliSanasto& texts) {
    std::vector<std::string> whole;
    for (int group = 1; group <= kLastGroup; ++group)
        for (int row = 1; row <= texts.RivienMaara(group); ++row)
            whole.push_back(texts.HaeTeksti(group, row));
    for (int group = 1; group <= kLastGroup; ++group)
        for (int row = 1; row <= kLongestResultGroup && texts.HaeTulosTeksti(group, row) != kNoText; ++row)
            whole.push_back(texts.HaeTulosTeksti(group, row));
    std::vector<std::string> shown;
    for (const std::string& text : whole) {
        std::istringstream parts(text);
        for (std::string part; std::getline(parts, part, '|');)
            shown.push_back(part);
    }
    return shown;
}

bool EndsSentence(char c) {
    return c == '.' || c == '?' || c == '!';
}

// Whether the manual's quote stands for this text: the text itself, a label without its colon,
// one or more whole sentences of a longer message, or a message whose "%s" (a file name, a
// number) the manual fills in.
bool Quotes(const std::string& quote, const std::string& text) {
    if (quote == text || quote + ":" == text)
        return true;
    if (const auto mark = text.find("%s"); mark != std::string::npos) {
        const std::string before = text.substr(0, mark);
        const std::string after = text.substr(mark + 2);
        return quote.size() > before.size() + after.size() && quote.starts_with(before) &&
               quote.ends_with(after);
    }
    const auto at = text.find(quote);
    if (at == std::string::npos || quote.empty() || !EndsSentence(quote.back()))
        return false;
    const auto end = at + quote.size();
    const bool startsSentence = at == 0 || (at >= 2 && text[at - 1] == ' ' && EndsSentence(text[at - 2]));
    return startsSentence && (end == text.size() || text[end] == ' ');
}

// Markdown escapes ("\*") stand for the character itself on the page.
std::string Unescaped(const std::string& quote) {
    std::string plain;
    for (std::size_t i = 0; i < quote.size(); ++i)
        if (quote[i] != '\\' || i + 1 == quote.size())
            plain += quote[i];
        else
            plain += quote[++i];
    return plain;
}

// A file type is quoted as the file dialog shows it, with its patterns apart ("(*.csv *.kau)") where
// the language set joins them; the interface tests check those quotes against the dialog's form.
bool IsFileType(const std::string& quote) {
    return quote.ends_with(")") && quote.find(" (*.") != std::string::npos;
}

// The manual writes what the program shows in bold, so each bold text must be one the program
// shows in that language: a label, menu command or message reworded in the program and not in
// the manual is caught here.
TEST_P(Manual, QuotesInBoldOnlyTextsOfTheLanguageSet) {
    const std::vector<std::string> shown = ShownTexts(texts);
    ASSERT_GT(shown.size(), 400u);
    int quotes = 0;
    for (std::size_t open = manual.find("**"); open != std::string::npos;) {
        const std::size_t close = manual.find("**", open + 2);
        ASSERT_NE(close, std::string::npos) << "unclosed bold after: " << manual.substr(open, 60);
        const std::string quote = Unescaped(manual.substr(open + 2, close - open - 2));
        bool found = IsFileType(quote);
        for (const std::string& text : shown)
            found = found || Quotes(quote, text);
        EXPECT_TRUE(found) << "not a text of the " << GetParam() << " set: " << quote;
        ++quotes;
        open = manual.find("**", close + 2);
    }
    // A manual that lost its marks would pass the loop above without checking anything.
    EXPECT_GT(quotes, 100);
}

// The upper bound of each device usage unit stands in the manual's table beside the unit.
TEST_P(Manual, GivesEachDeviceUsageUnitItsLimit) {
    for (int unit = 0; unit < 4; ++unit) {
        const std::string label = texts.HaeTeksti(332, unit + 1);
        const std::string line = LineQuoting(label);
        ASSERT_FALSE(line.empty()) << label;
        const std::string limit = std::to_string(static_cast<int>(SlaiteVektori::UsageLimit(unit)));
        const std::string cell = line.substr(line.find(label) + label.size());
        EXPECT_NE(cell.find(limit + " |"), std::string::npos) << line << " should end at " << limit;
    }
}

// Each hot-water consumption unit stands in the manual's table with the hours it is spread over.
TEST_P(Manual, GivesEachHotWaterUnitItsHours) {
    constexpr int litreUnits = 4;
    for (int unit = 0; unit < 6; ++unit) {
        const std::string label = texts.HaeTeksti(273, unit + 1);
        const std::string line = LineQuoting(label);
        ASSERT_FALSE(line.empty()) << label;
        const double cubicMetres = unit >= litreUnits ? 0.001 : 1.0;
        const long hours = std::lround(cubicMetres / IvVektori::HotWaterUnitFactor(unit));
        EXPECT_NE(line.find(" " + std::to_string(hours) + " h"), std::string::npos) << line << ": " << hours;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Manual, testing::Values("en", "fi"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
