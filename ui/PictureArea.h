#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// Pictures of components, devices and the project, shown inside a frame.

// Where a picture of its natural size goes inside a frame: shrunk to fit with a small margin,
// never enlarged, centred. Nothing when the picture or the frame is too small to fit.
std::optional<QRect> FitPicture(QSize frame, QSize natural);

// The picture of a file, or a null pixmap when the file is missing, cannot be decoded, has no
// width or height, or is a Windows metafile (no decoder for those here).
QPixmap LoadPicture(const QString& path);

// Shown in place of a picture that is missing or cannot be shown.
QPixmap PlaceholderPicture();
