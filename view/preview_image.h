#pragma once
// The small preview of the picture shown beside the canvas.
#include <wx/bitmap.h>

namespace vek2 {

class Crossword;

// The marker strips are lines at most this many pixels wide.
constexpr int kPreviewStripWidth = 2;

// The picture one pixel per cell, with orange marker strips right of and
// below it that show a white gap beside every empty or solid line, enlarged
// by a whole factor to fit a pane of the given size (the strips stay thin
// lines), or made smaller, keeping its shape, when it is larger than the
// pane. Null for a field without cells.
wxBitmap previewImage(const Crossword& crossword, int paneWidth, int paneHeight);

} // namespace vek2
