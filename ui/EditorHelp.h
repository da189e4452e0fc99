#pragma once

class KaikkiData;

// Opens the user manual, named by the interface text (3101,1) in the program folder. A PDF opens
// in the desktop's viewer; a missing one gives a status-line message. Help files of the old HLP
// format have no viewer here, so nothing happens for them.
void OpenManual(const KaikkiData& data);
