#pragma once

class QMdiArea;

// Lays the shown child windows of the area out as a stair in their stacking order, the lowest
// first: each window lies one title bar lower and to the right of the one beneath it, so every
// title bar stays in sight, and the active window, which is the topmost, ends the stair.
void CascadeWindows(QMdiArea& area);
