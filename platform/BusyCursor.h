#pragma once

// The wait cursor over every window of the program for as long as it lives, for a command that may
// take long on a large project. Nested ones show one cursor; while a modal run (an editor, a box, a
// file dialog) is open the normal cursors come back, so a command may hold one around its editor.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // For the modal runs: the cursor steps aside while one is open.
    static void Suspend();
    static void Resume();
};
