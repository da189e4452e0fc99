#pragma once

class QString;
class QWidget;

// A hint of two parts separated by "|": the first part is the tooltip, the second the text for the
// status line. A hint without "|" serves as both.
void SetHint(QWidget* widget, const QString& hint);
