/*
 * Sizes and places pictures inside a frame and loads them from files. FitPicture rejects pictures
 * or frames too small, then shrinks the picture with ShrunkPicture and centres it with
 * CentredPicture; LoadPicture gives a null pixmap for anything it cannot show, and
 * PlaceholderPicture supplies what to show in its place.
 */
#include "ui/PictureArea.h"

#include <QImageReader>

QSize ShrunkPicture(QSize frame, QSize natural, int margin) {
    // The 1.0 cap keeps small pictures at natural size. Frame 203x103, picture 400x100, margin 3:
    // scales 0.5 and 1.0 give 0.5, so 200x50, truncated toward zero.
    const double scale = std::min({double(frame.width() - margin) / natural.width(),
                                   double(frame.height() - margin) / natural.height(), 1.0});
    return QSize(static_cast<int>(natural.width() * scale), static_cast<int>(natural.height() * scale));
}

QRect CentredPicture(QSize frame, QSize shown) {
    const auto offset = [](int frameSide, int side) {
        // For 203x103 and 200x50: width 200 is not under 200, so x is 1; height 50 is, so y is
        // (103-2-50)*0.5 = 25.5, cut to 25.
        return side < frameSide - 3 ? static_cast<int>((frameSide - 2 - side) * 0.5) : 1;
    };
    return QRect(QPoint(offset(frame.width(), shown.width()), offset(frame.height(), shown.height())), shown);
}

std::optional<QRect> FitPicture(QSize frame, QSize natural) {
    // Sides of 5 or less are refused, which also keeps ShrunkPicture from dividing by zero.
    if (natural.height() <= 5 || natural.width() <= 5 || frame.width() <= 10)
        return std::nullopt;
    return CentredPicture(frame, ShrunkPicture(frame, natural, 3));
}

QPixmap LoadPicture(const QString& path) {
    const QString lower = path.toLower();
    // Metafiles are recognised by extension, in any letter case, and never handed to the reader.
    if (lower.endsWith(".emf") || lower.endsWith(".wmf"))
        return QPixmap();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // A huge picture is read at a size the frame can use, not at its full size.
    constexpr int largestSide = 4096;
    const QSize size = reader.size();
    // The aspect ratio is kept: 8192x2048 is read as 4096x1024.
    if (size.isValid() && (size.width() > largestSide || size.height() > largestSide))
        reader.setScaledSize(size.scaled(largestSide, largestSide, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return QPixmap();
    return QPixmap::fromImage(image);
}

QPixmap PlaceholderPicture() {
    return QPixmap(QStringLiteral(":/icons/placeholder.svg"));
}
