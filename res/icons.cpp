/*
 * Turns the XPM pictures compiled into the program into wxWidgets images, one for each tool role
 * and one for the window.
 */
#include "icons.h"

#include "digits.xpm"
#include "fill.xpm"
#include "hint.xpm"
#include "import_picture.xpm"
#include "line.xpm"
#include "new_sheet.xpm"
#include "open_folder.xpm"
#include "pen.xpm"
#include "rectangle.xpm"
#include "redo.xpm"
#include "replace_colour.xpm"
#include "save.xpm"
#include "select_area.xpm"
#include "solve.xpm"
#include "step.xpm"
#include "undo.xpm"
#include "unique.xpm"
#include "vek2.xpm"

namespace vek2 {

// Each call builds the bitmap anew from the static data; no bitmap is a global object, which would
// be made before wxWidgets is ready.
wxBitmap toolIcon(IconRole role) {
    // Without a default label a compiler can warn when a new role has no case here; such a role
    // also needs its XPM included above.
    switch (role) {
    case IconRole::NewSheet:
        return wxBitmap(new_sheet_xpm);
    case IconRole::OpenFolder:
        return wxBitmap(open_folder_xpm);
    case IconRole::ImportPicture:
        return wxBitmap(import_picture_xpm);
    case IconRole::Save:
        return wxBitmap(save_xpm);
    case IconRole::Undo:
        return wxBitmap(undo_xpm);
    case IconRole::Redo:
        return wxBitmap(redo_xpm);
    case IconRole::Solve:
        return wxBitmap(solve_xpm);
    case IconRole::Digits:
        return wxBitmap(digits_xpm);
    case IconRole::Pen:
        return wxBitmap(pen_xpm);
    case IconRole::Line:
        return wxBitmap(line_xpm);
    case IconRole::Rectangle:
        return wxBitmap(rectangle_xpm);
    case IconRole::AreaSelection:
        return wxBitmap(select_area_xpm);
    case IconRole::Fill:
        return wxBitmap(fill_xpm);
    case IconRole::ReplaceColour:
        return wxBitmap(replace_colour_xpm);
    case IconRole::Uniqueness:
        return wxBitmap(unique_xpm);
    case IconRole::Hint:
        return wxBitmap(hint_xpm);
    case IconRole::Step:
        return wxBitmap(step_xpm);
    }
    // Reached only for a value outside the cases; the bitmap is empty and its IsOk() is false.
    return wxBitmap();
}

wxIcon windowIcon() {
    return wxIcon(vek2_xpm);
}

} // namespace vek2
