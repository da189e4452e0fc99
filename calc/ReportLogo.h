#pragma once

#include <QImage>

class KaikkiData;

// The logo every report form starts with: 56 x 27 pixels in 16 colours.
QImage BuiltInLogo();

// Replaces the logo from "logo1.bmp" (colour printing) or "logo2.bmp" (black and white) in the
// program folder. Without a project, a program folder or a readable file the logo stays as it was.
void LoadLogo(QImage& logo, const KaikkiData* data);
