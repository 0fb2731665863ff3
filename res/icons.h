#pragma once
// The 16 x 16 pictures of the tools and of the window, with transparency.
#include <wx/bitmap.h>
#include <wx/icon.h>

namespace vek2 {

enum class IconRole {
    NewSheet,
    OpenFolder,
    ImportPicture,
    Save,
    Undo,
    Redo,
    Solve,
    Digits,
    Pen,
    Line,
    Rectangle,
    AreaSelection,
    Fill,
    ReplaceColour,
    Uniqueness,
    Hint,
    Step,
};

wxBitmap toolIcon(IconRole role);
wxIcon windowIcon();

} // namespace vek2
