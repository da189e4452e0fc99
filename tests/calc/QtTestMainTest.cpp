#include <QApplication>
#include <QFontDatabase>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Without a font Qt draws boxes and writes PDFs without text, silently.
TEST(Platform, HasFontsAndTheCNumericLocale) {
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", 1.5);
    EXPECT_STREQ(text, "1.500");
}

} // namespace
