/*
 * Tests the picture path helpers. RelativePicturePath stores a path inside the project folder as
 * one that begins with a backslash, and ResolvePicturePath joins such a path back onto the folder.
 * LibraryFilePath resolves a name against the folder of a library file. One test runs the first
 * two in turn and expects the original path back.
 */
#include "data/PicturePath.h"

#include <gtest/gtest.h>

namespace {

struct PolkuTapaus {
    const char* polku;
    const char* kansio;
    const char* odotettu;
};

TEST(PicturePath, RelativeOnlyInsideTheFolder) {
    // The part after the folder is written with backslashes, and the comparison is case-sensitive.
    // A path equal to the folder, or a folder of "?", leaves the path as it is.
    const PolkuTapaus tapaukset[] = {
        {"C:\\proj\\pics\\a.bmp", "C:\\proj", "\\pics\\a.bmp"},
        {"D:\\other\\b.bmp", "C:\\proj", "D:\\other\\b.bmp"},
        {"?", "C:\\proj", "?"},
        {"C:\\pro", "C:\\proj", "C:\\pro"},
        {"/home/u/proj/pics/a.bmp", "/home/u/proj", "\\pics\\a.bmp"},
        {"/home/u/proj/a.bmp", "/home/u/proj", "\\a.bmp"},
        // The folder's text alone is not enough: a separator must follow it.
        {"/p/projects/a.bmp", "/p/proj", "/p/projects/a.bmp"},
        {"C:\\projects\\a.bmp", "C:\\proj", "C:\\projects\\a.bmp"},
        {"/home/u/proj", "/home/u/proj", "/home/u/proj"},
        // Either separator matches either separator.
        {"C:/proj/pics/a.bmp", "C:\\proj", "\\pics\\a.bmp"},
        {"\\home\\u\\proj\\a.bmp", "/home/u/proj", "\\a.bmp"},
        {"/home/u/proj/a.bmp", "/home/u/proj/", "\\a.bmp"},
        {"\\pics\\a.bmp", "/home/u/proj", "\\pics\\a.bmp"},
        {"/Home/u/proj/a.bmp", "/home/u/proj", "/Home/u/proj/a.bmp"},
        {"C:\\a", "C:", "\\a"},
        {"/ab", "", "/ab"},
        {"/abc", "", "\\abc"},
        {"/home/u/proj/a.bmp", "?", "/home/u/proj/a.bmp"},
        {"/home/u/pröj/kuvat/äö.bmp", "/home/u/pröj", "\\kuvat\\äö.bmp"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(RelativePicturePath(t.polku, t.kansio), t.odotettu) << t.polku << " in " << t.kansio;
}

TEST(PicturePath, ResolvesOnlyPathsBeginningWithBackslash) {
    // Backslashes become slashes on joining, and a trailing slash on the folder is not doubled. A
    // folder of "?" leaves the path unchanged, and an empty folder joins it at the root.
    const PolkuTapaus tapaukset[] = {
        {"\\pics\\a.bmp", "/home/u/proj", "/home/u/proj/pics/a.bmp"},
        {"\\pics/a.bmp", "/home/u/proj/", "/home/u/proj/pics/a.bmp"},
        {"/other/a.bmp", "/home/u/proj", "/other/a.bmp"},
        {"D:\\muu\\talo.bmp", "/home/u/proj", "D:\\muu\\talo.bmp"},
        {"pics\\a.bmp", "/home/u/proj", "pics\\a.bmp"},
        {"?", "/home/u/proj", "?"},
        {"", "/home/u/proj", ""},
        {"\\pics\\a.bmp", "?", "\\pics\\a.bmp"},
        {"\\a.bmp", "", "/a.bmp"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(ResolvePicturePath(t.polku, t.kansio), t.odotettu) << t.polku << " in " << t.kansio;
}

TEST(PicturePath, RelativeAndResolvedAgainGivesTheOriginal) {
    // Paths inside the folder, outside it, and "?" must all survive the trip unchanged.
    for (const char* polku : {"/home/u/proj/pics/a.bmp", "/home/u/proj/a.bmp", "/elsewhere/a.bmp", "?"}) {
        const std::string kansio = "/home/u/proj";
        EXPECT_EQ(ResolvePicturePath(RelativePicturePath(polku, kansio), kansio), polku);
    }
}

struct KirjastoTapaus {
    const char* polku;
    const char* kirjasto;
    const char* odotettu;
};

TEST(PicturePath, LibraryPathsRelativeToTheLibraryFolder) {
    // A relative name joins the library file's folder with "/", and its backslashes turn to
    // slashes. Absolute paths and a letter before a colon stay as they are, but a digit before the
    // colon does not count as a drive.
    const KirjastoTapaus tapaukset[] = {
        {"pics\\w1.bmp", "/lib/walls.rak", "/lib/pics/w1.bmp"},
        {"pics/w1.bmp", "/lib/walls.rak", "/lib/pics/w1.bmp"},
        {"\\pics\\w1.bmp", "/lib/walls.rak", "/lib/pics/w1.bmp"},
        {"w1.bmp", "C:\\lib\\walls.rak", "C:\\lib/w1.bmp"},
        {"/abs/w1.bmp", "/lib/walls.rak", "/abs/w1.bmp"},
        {"C:\\abs\\w1.bmp", "/lib/walls.rak", "C:\\abs\\w1.bmp"},
        {"d:w1.bmp", "/lib/walls.rak", "d:w1.bmp"},
        {"1:w1.bmp", "/lib/walls.rak", "/lib/1:w1.bmp"},
        {"pics\\w1.bmp", "walls.rak", "pics/w1.bmp"},
        {"pics\\w1.bmp", "/walls.rak", "/pics/w1.bmp"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(LibraryFilePath(t.kirjasto, t.polku), t.odotettu) << t.polku << " from " << t.kirjasto;
}

} // namespace
