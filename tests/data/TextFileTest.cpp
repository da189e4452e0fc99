#include "data/TextFile.h"
#include "data/FileOpenError.h"
#include "data/LineReader.h"
#include "data/TextUtil.h"
#include "data/Windows1252.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack) {
    TempFolder folder;
    const std::string file = folder.File("teksti.txt");
    const Lines lines = {"Pientalo ä ö å Ä Ö Å", "hinta 12 €", "", "[ ==== 1 ==== ]"};
    ASSERT_TRUE(WriteTextLines(file, lines));
    EXPECT_EQ(TempFolder::ReadBytes(file),
              "Pientalo \xE4 \xF6 \xE5 \xC4 \xD6 \xC5\r\nhinta 12 \x80\r\n\r\n[ ==== 1 ==== ]\r\n");
    EXPECT_EQ(ReadTextLines(file), lines);
}

TEST(TextFile, ReadsCrLfAndBothAsLineEnds) {
    TempFolder folder;
    const auto file = folder.WriteBytes("ends.txt", "a\rb\nc\r\nd\n\re");
    EXPECT_EQ(ReadTextLines(file), (Lines{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(ReadTextLines(folder.WriteBytes("noend.txt", "only")), Lines{"only"});
    EXPECT_EQ(ReadTextLines(folder.WriteBytes("empty.txt", "")), Lines{});
}

TEST(TextFile, EveryByteDecodesAndRoundTrips) {
    TempFolder folder;
    std::string bytes;
    for (int c = 1; c < 256; ++c)
        if (c != '\r' && c != '\n')
            bytes += static_cast<char>(c);
    const auto source = folder.WriteBytes("all.txt", bytes + "\r\n");
    const Lines lines = ReadTextLines(source);
    ASSERT_EQ(lines.size(), 1u);
    const auto copy = folder.File("copy.txt");
    ASSERT_TRUE(WriteTextLines(copy, lines));
    EXPECT_EQ(TempFolder::ReadBytes(copy), bytes + "\r\n");
}

TEST(TextFile, NulBytesAreDroppedAndForeignCharactersWrittenAsQuestionMark) {
    TempFolder folder;
    EXPECT_EQ(ReadTextLines(folder.WriteBytes("nul.txt", std::string("a\0b\r\n", 5))), Lines{"ab"});
    const auto file = folder.File("foreign.txt");
    ASSERT_TRUE(WriteTextLines(file, {"talo \u2603 x"}));
    EXPECT_EQ(TempFolder::ReadBytes(file), "talo ? x\r\n");
}

TEST(TextFile, MissingFileRaisesTheFileOpenError) {
    TempFolder folder;
    EXPECT_THROW(ReadTextLines(folder.File("missing.txt")), FileOpenError);
    EXPECT_THROW(ReadTextLines(folder.path().string()), FileOpenError);
}

TEST(TextFile, FailedSaveKeepsThePreviousFile) {
    TempFolder folder;
    const auto file = folder.WriteBytes("old.txt", "old\r\n");
    EXPECT_FALSE(WriteTextLines(folder.File("no/such/folder/x.txt"), {"x"}));
    std::filesystem::create_directory(folder.File("dir"));
    EXPECT_FALSE(WriteTextLines(folder.File("dir"), {"x"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("dir")));
    EXPECT_EQ(TempFolder::ReadBytes(file), "old\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 2) << "no temporary file is left behind";
}

TEST(LineReader, ReadsPiecesOfAtMost255Characters) {
    TempFolder folder;
    const std::string longLine(600, 'x');
    const auto file = folder.WriteBytes("long.txt", longLine + "\r\n" + std::string(255, 'y') + "\r\nz");
    LineReader reader(file);
    ASSERT_TRUE(reader.isOpen());
    std::string line;
    Lines pieces;
    while (reader.ReadLine(line))
        pieces.push_back(line);
    const Lines expected = {std::string(255, 'x'),
                            std::string(255, 'x'),
                            std::string(90, 'x') + "\n",
                            std::string(255, 'y'),
                            "\n",
                            "z"};
    EXPECT_EQ(pieces, expected);
}

TEST(LineReader, ConvertsLineEndsAndEncoding) {
    TempFolder folder;
    LineReader reader(folder.WriteBytes("ends.txt", "\xE4\r\r\nb\n"));
    std::string line;
    Lines pieces;
    while (reader.ReadLine(line))
        pieces.push_back(line);
    EXPECT_EQ(pieces, (Lines{"ä\n", "\n", "b\n"}));
    EXPECT_FALSE(LineReader(folder.File("missing")).isOpen());
}

TEST(TextUtil, FieldTextKeepsRowsWhole) {
    EXPECT_EQ(FieldText("a;b\r\nc"), "a,b  c");
    EXPECT_EQ(FieldText("Seinä €"), "Seinä €");
    EXPECT_EQ(FieldText("x\u2603"), "x?");
    EXPECT_EQ(FieldText("\u2603"), "_");
    EXPECT_EQ(FieldText("?"), "?");
}

TEST(TextUtil, CountsAndCutsCharactersNotBytes) {
    std::string text = "ääkkönen";
    EXPECT_EQ(CharCount(text), 8u);
    CutChars(text, 3);
    EXPECT_EQ(text, "ääk");
    EXPECT_EQ(CharCount("\xC3"), 1u) << "a cut UTF-8 sequence counts once";
}

} // namespace
