/*
 * Tests the text file functions. WriteTextLines turns UTF-8 lines into Windows-1252 with CR LF
 * endings, writes '?' for characters that encoding lacks, and returns false instead of damaging
 * the old file. Saving keeps permissions, writes through symbolic links and refuses
 * write-protected files. ReadTextLines decodes back, accepts CR, LF and CR LF, drops NUL bytes and
 * throws FileOpenError when it cannot open the file. Further cases cover LineReader's pieces of at
 * most 255 characters and the TextUtil helpers.
 */
#include "data/TextFile.h"
#include "data/FileOpenError.h"
#include "data/LineReader.h"
#include "data/TextUtil.h"
#include "data/Windows1252.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack) {
    TempFolder folder;
    const std::string file = folder.File("teksti.txt");
    // Each accented letter and the euro sign become one byte, the empty line stays, and the last
    // line also ends in CR LF.
    const Lines lines = {"Pientalo ä ö å Ä Ö Å", "hinta 12 €", "", "[ ==== 1 ==== ]"};
    ASSERT_TRUE(WriteTextLines(file, lines));
    EXPECT_EQ(TempFolder::ReadBytes(file),
              "Pientalo \xE4 \xF6 \xE5 \xC4 \xD6 \xC5\r\nhinta 12 \x80\r\n\r\n[ ==== 1 ==== ]\r\n");
    EXPECT_EQ(ReadTextLines(file), lines);
}

TEST(TextFile, ReadsCrLfAndBothAsLineEnds) {
    TempFolder folder;
    // A lone CR, a lone LF and CR LF each end one line; "\n\r" is two endings, so an empty line
    // appears before "e".
    const auto file = folder.WriteBytes("ends.txt", "a\rb\nc\r\nd\n\re");
    EXPECT_EQ(ReadTextLines(file), (Lines{"a", "b", "c", "d", "", "e"}));
    // A last line without an ending is still a line, and an empty file gives no lines at all.
    EXPECT_EQ(ReadTextLines(folder.WriteBytes("noend.txt", "only")), Lines{"only"});
    EXPECT_EQ(ReadTextLines(folder.WriteBytes("empty.txt", "")), Lines{});
}

TEST(TextFile, EveryByteDecodesAndRoundTrips) {
    TempFolder folder;
    std::string bytes;
    // Every byte but NUL, CR and LF, so the round trip shows that each byte, even one with no
    // Windows-1252 character, decodes to text that encodes back to the same byte.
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
    // The length 5 keeps the NUL inside the string, where construction from a plain char pointer
    // would stop at it.
    EXPECT_EQ(ReadTextLines(folder.WriteBytes("nul.txt", std::string("a\0b\r\n", 5))), Lines{"ab"});
    const auto file = folder.File("foreign.txt");
    ASSERT_TRUE(WriteTextLines(file, {"talo \u2603 x"}));
    EXPECT_EQ(TempFolder::ReadBytes(file), "talo ? x\r\n");
}

// Where the first character the files cannot hold begins, in bytes; the 27 characters of 0x80..0x9F
// and the Latin-1 range are held.
TEST(TextFile, FindsTheFirstCharacterOutsideWindows1252) {
    // Positions are byte offsets into the UTF-8 text: "Wall " is 5 bytes, and ä, like the first
    // character of the last case, takes 2 bytes, so the offset there is 2; npos means everything
    // fits.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", std::string::npos},  {"\u00e4\u20ac\u0160\u2122\u00ff ok", std::string::npos},
        {"Wall \u03c9 north", 5}, {"\u00e4\u4e2d", 2},
        {"x\U0001F600", 1},       {"\u0178\u2603\u03c9", 2},
    };
    for (const auto& [text, position] : cases)
        EXPECT_EQ(FindOutsideWindows1252(text), position) << text;
}

TEST(TextFile, MissingFileRaisesTheFileOpenError) {
    TempFolder folder;
    EXPECT_THROW(ReadTextLines(folder.File("missing.txt")), FileOpenError);
    // A folder in place of a file fails to open just like a missing file.
    EXPECT_THROW(ReadTextLines(folder.path().string()), FileOpenError);
}

TEST(TextFile, FailedSaveKeepsThePreviousFile) {
    TempFolder folder;
    const auto file = folder.WriteBytes("old.txt", "old\r\n");
    // A target in a missing folder, or a path that is a folder, fails, and the folder stays as it
    // was.
    EXPECT_FALSE(WriteTextLines(folder.File("no/such/folder/x.txt"), {"x"}));
    std::filesystem::create_directory(folder.File("dir"));
    EXPECT_FALSE(WriteTextLines(folder.File("dir"), {"x"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("dir")));
    EXPECT_EQ(TempFolder::ReadBytes(file), "old\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    // The folder should hold only old.txt and dir.
    EXPECT_EQ(files, 2) << "no temporary file is left behind";
}

std::filesystem::perms ModeOf(const std::string& file) {
    // Masks the status down to permission bits so the comparison ignores file type bits.
    return std::filesystem::status(file).permissions() & std::filesystem::perms::mask;
}

TEST(TextFile, SaveKeepsPermissionsAndWritesThroughLinks) {
    using std::filesystem::perms;
    TempFolder folder;
    struct Case {
        const char* name;
        perms mode;
    };
    for (const Case& c : {Case{"private.txt", perms(0600)}, Case{"shared.txt", perms(0664)},
                          Case{"script.txt", perms(0750)}}) {
        SCOPED_TRACE(c.name);
        const auto file = folder.WriteBytes(c.name, "old\r\n");
        std::filesystem::permissions(file, c.mode);
        // The saved file keeps its mode in each case, so replacing the text never resets
        // permissions.
        ASSERT_TRUE(WriteTextLines(file, {"new"}));
        EXPECT_EQ(TempFolder::ReadBytes(file), "new\r\n");
        EXPECT_EQ(ModeOf(file), c.mode);
    }

    // A link, and a link to a link in another folder, stay links; the file they name gets the text.
    std::filesystem::create_directory(folder.File("real"));
    const auto target = folder.WriteBytes("real/project.ene", "old\r\n");
    std::filesystem::permissions(target, perms(0640));
    // A relative link target is taken from the link's own folder; link2 names link.ene by its full
    // path.
    std::filesystem::create_symlink("real/project.ene", folder.File("link.ene"));
    std::filesystem::create_symlink(folder.File("link.ene"), folder.File("link2.ene"));
    for (const char* link : {"link.ene", "link2.ene"}) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(WriteTextLines(folder.File(link), {link}));
        EXPECT_TRUE(std::filesystem::is_symlink(folder.File(link)));
        EXPECT_EQ(TempFolder::ReadBytes(target), std::string(link) + "\r\n");
        EXPECT_EQ(ModeOf(target), perms(0640));
    }
    // A link to a file that does not exist yet creates that file.
    std::filesystem::create_symlink("real/new.ene", folder.File("ahead.ene"));
    // The link stays a link and the file it names is created.
    ASSERT_TRUE(WriteTextLines(folder.File("ahead.ene"), {"x"}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("ahead.ene")));
    EXPECT_EQ(TempFolder::ReadBytes(folder.File("real/new.ene")), "x\r\n");
    // Links that go round in a circle name no file.
    std::filesystem::create_symlink("loop2", folder.File("loop1"));
    std::filesystem::create_symlink("loop1", folder.File("loop2"));
    // The save fails and the loop links are left in place.
    EXPECT_FALSE(WriteTextLines(folder.File("loop1"), {"x"}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("loop1")));
}

TEST(TextFile, WriteProtectedFileIsNotReplaced) {
    // The write protection holds for root as well: a file no one may write is never replaced.
    TempFolder folder;
    const auto file = folder.WriteBytes("locked.ene", "old\r\n");
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    // Mode 0444 makes the save fail and the file keeps both its text and its mode.
    EXPECT_FALSE(WriteTextLines(file, {"new"}));
    EXPECT_EQ(TempFolder::ReadBytes(file), "old\r\n");
    EXPECT_EQ(ModeOf(file), std::filesystem::perms(0444));
    std::filesystem::create_symlink("locked.ene", folder.File("link.ene"));
    // Reached through a link, the same file is refused too.
    EXPECT_FALSE(WriteTextLines(folder.File("link.ene"), {"new"}));
    EXPECT_EQ(TempFolder::ReadBytes(file), "old\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    // The folder should hold only locked.ene and link.ene.
    EXPECT_EQ(files, 2) << "no temporary file is left behind";
}

TEST(TextFile, FileTheUserMayNotWriteIsNotReplaced) {
    if (geteuid() == 0)
        GTEST_SKIP() << "runs as root, who may write any file with a write permission; the case of a "
                        "file the user may not write needs another user";
    // Only others may write it: its owner may not.
    TempFolder folder;
    const auto others = folder.WriteBytes("others.ene", "old\r\n");
    // Mode 0466 lets the owner only read while group and others may write, so the owner's save
    // fails.
    std::filesystem::permissions(others, std::filesystem::perms(0466));
    EXPECT_FALSE(WriteTextLines(others, {"new"}));
    EXPECT_EQ(TempFolder::ReadBytes(others), "old\r\n");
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
    // The 600 characters split into 255 + 255 + 90, and only the piece that ends the line carries
    // "\n". A line of exactly 255 leaves its ending as a piece of its own, and the final "z" has
    // no line end, so it gets no "\n".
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
    // The lone CR ends "ä", and the CR LF after it ends an empty line.
    EXPECT_EQ(pieces, (Lines{"ä\n", "\n", "b\n"}));
    EXPECT_FALSE(LineReader(folder.File("missing")).isOpen());
}

TEST(TextUtil, FieldTextKeepsRowsWhole) {
    // ';' becomes ',', and CR and LF each become a space, so the row stays one field.
    EXPECT_EQ(FieldText("a;b\r\nc"), "a,b  c");
    EXPECT_EQ(FieldText("Seinä €"), "Seinä €");
    EXPECT_EQ(FieldText("x\u2603"), "x?");
    // Text left with nothing but replaced characters becomes "_", while a real "?" stays as it is.
    EXPECT_EQ(FieldText("\u2603"), "_");
    // An overlong encoding of ";" must not split the row either.
    EXPECT_EQ(FieldText("a\xC0\xBB"
                        "b")
                  .find(';'),
              std::string::npos);
    EXPECT_EQ(FieldText("?"), "?");
    EXPECT_EQ(FileText("a;b\n\u2192"), "a;b\n?") << "outside records ';' and line ends stay";
    EXPECT_EQ(FileText("\u2192"), "_");
}

TEST(TextUtil, CountsAndCutsCharactersNotBytes) {
    std::string text = "ääkkönen";
    // Eight characters take more bytes than that, since each ä and ö is two bytes; the cut keeps
    // whole characters.
    EXPECT_EQ(CharCount(text), 8u);
    CutChars(text, 3);
    EXPECT_EQ(text, "ääk");
    EXPECT_EQ(CharCount("\xC3"), 1u) << "a cut UTF-8 sequence counts once";
}

} // namespace
