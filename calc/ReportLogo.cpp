#include "calc/ReportLogo.h"

#include "data/KaikkiData.h"
#include "data/TextFile.h"

#include <string>

QImage BuiltInLogo() {
    // The 16 colours of the classic palette; a house of a maroon roof, navy walls and a yellow
    // window on white.
    constexpr int kWhite = 15;
    constexpr int kMaroon = 1;
    constexpr int kNavy = 4;
    constexpr int kYellow = 11;
    QImage logo(56, 27, QImage::Format_Indexed8);
    logo.setColorTable({qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128),
                        qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128),
                        qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255),
                        qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)});
    logo.fill(kWhite);
    for (int y = 1; y < 12; ++y)
        for (int x = 28 - 2 * y; x <= 27 + 2 * y; ++x)
            logo.setPixel(x, y, kMaroon);
    for (int y = 12; y < 26; ++y)
        for (int x = 10; x < 46; ++x)
            logo.setPixel(x, y, kNavy);
    for (int y = 15; y < 21; ++y)
        for (int x = 16; x < 24; ++x)
            logo.setPixel(x, y, kYellow);
    return logo;
}

void LoadLogo(QImage& logo, const KaikkiData* data) {
    if (!data || (data->blackAndWhite != 0 && data->blackAndWhite != 1))
        return;
    std::string polku = data->blackAndWhite == 0 ? "logo1.bmp" : "logo2.bmp";
    if (data->HaeOhjelmapolku(polku) != 0 || !FileExists(polku))
        return;
    // A file that cannot be read as a picture leaves the previous logo.
    QImage luettu;
    if (luettu.load(QString::fromStdString(polku)))
        logo = luettu;
}
