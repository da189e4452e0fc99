#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// Pictures of components, devices and the project, shown inside a frame.

// The size of a picture shrunk to fit a frame less the margin in each direction, never enlarged.
QSize ShrunkPicture(QSize frame, QSize natural, int margin);

// Where a picture of the shown size stands centred in a frame (1 from the edge when it fills it).
QRect CentredPicture(QSize frame, QSize shown);

// The editors' fit: shrunk with a margin of 3, centred. Nothing when the picture or the frame is
// too small to fit.
std::optional<QRect> FitPicture(QSize frame, QSize natural);

// The picture of a file, or a null pixmap when the file is missing, cannot be decoded, has no
// width or height, or is a Windows metafile (no decoder for those here).
QPixmap LoadPicture(const QString& path);

// Shown in place of a picture that is missing or cannot be shown.
QPixmap PlaceholderPicture();
