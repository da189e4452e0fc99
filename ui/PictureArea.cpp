#include "ui/PictureArea.h"

#include <QImageReader>

std::optional<QRect> FitPicture(QSize frame, QSize natural) {
    const int width = frame.width();
    const int height = frame.height();
    const int naturalWidth = natural.width();
    const int naturalHeight = natural.height();
    if (naturalHeight <= 5 || naturalWidth <= 5 || width <= 10)
        return std::nullopt;
    const double scale = std::min({(width - 3.0) / naturalWidth, (height - 3.0) / naturalHeight, 1.0});
    const int fittedWidth = static_cast<int>(naturalWidth * scale);
    const int fittedHeight = static_cast<int>(naturalHeight * scale);
    const int top = fittedHeight < height - 3 ? static_cast<int>((height - 2 - fittedHeight) * 0.5) : 1;
    const int left = fittedWidth < width - 3 ? static_cast<int>((width - 2 - fittedWidth) * 0.5) : 1;
    return QRect(left, top, fittedWidth, fittedHeight);
}

QPixmap LoadPicture(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(".emf") || lower.endsWith(".wmf"))
        return QPixmap();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // A huge picture is read at a size the frame can use, not at its full size.
    constexpr int largestSide = 4096;
    const QSize size = reader.size();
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
