#pragma once

class KaikkiData;
class QWidget;

// Opens the user manual, named by the interface text (3101,1) in the program folder. A PDF opens
// in the desktop's viewer; when it is missing or no viewer takes it, a box over the window whose
// Help was pressed names the file. Help files of the old HLP format have no viewer here, so nothing
// happens for them.
void OpenManual(QWidget* owner, const KaikkiData& data);
