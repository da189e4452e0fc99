#pragma once

class KaikkiData;
class KieliSanasto;
class QString;
class QWidget;

// Opens the user manual, named by the interface text (3101,1) in the program folder. A PDF opens
// in the desktop's viewer; when it is missing or no viewer takes it, a box over the window whose
// Help was pressed names the file. Help files of the old HLP format have no viewer here, so nothing
// happens for them.
void OpenManual(QWidget* owner, const KaikkiData& data);

// Whether a document is a PDF, the only kind of help and information documents a viewer opens here.
bool IsPdfDocument(const QString& name);
// Opens the PDF at `path` in the desktop's viewer; an empty path, a missing file or no viewer gives
// a box over `owner`, the window whose button was pressed, that names the document as `shown`.
void OpenPdfDocument(QWidget* owner, const KieliSanasto& texts, const QString& path, const QString& shown);
