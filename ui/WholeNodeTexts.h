#pragma once

class QTreeView;

// Keeps the tree's only column as wide as its widest shown node (indentation, icon and whole
// text), so that no text is cut and the view scrolls sideways when the column is wider than it.
// The width follows the tree's changes once per turn of the event loop, so a fill that adds many
// nodes measures them once.
void ShowWholeNodeTexts(QTreeView& tree);
