// The author's marks on the clues, set with the mouse: a right click on a
// number hides it as "*" (or shows it again), with Ctrl anywhere in a
// line's clue area it gives the line's numbers unordered (or in order
// again). Each is one undoable edit.
#include "crossword.h"
#include "vek2_doc.h"
#include "vek2_view.h"
#include "view_host.h"

namespace vek2 {

bool Vek2View::toggleClueMark(wxPoint position, int scrollX, int scrollY, bool lineWide) {
    const Crossword& cw = crossword();
    const FieldGeometry& g = geometry_;
    if (!host_.tools().showDigits || g.cell <= 0)
        return false;
    const wxPoint pixel(position.x + scrollX, position.y + scrollY);
    if (pixel.x < 0 || pixel.y < 0)
        return false;
    const wxPoint cell = g.drawingCellAt(pixel);
    // Column clues lie above the field, row clues left of it; the number
    // next to the field is a line's last one.
    bool isRow = false;
    int line = 0;
    int fromField = 0;
    if (cell.y < g.clueRows && cell.x >= g.clueColumns && cell.x < g.clueColumns + g.width) {
        line = cell.x - g.clueColumns;
        fromField = g.clueRows - 1 - cell.y;
    } else if (cell.x < g.clueColumns && cell.y >= g.clueRows && cell.y < g.clueRows + g.height) {
        isRow = true;
        line = cell.y - g.clueRows;
        fromField = g.clueColumns - 1 - cell.x;
    } else {
        return false;
    }
    const auto index = static_cast<std::size_t>(line);
    const std::vector<ClueLine>& lines = isRow ? cw.rows() : cw.columns();
    if (index >= lines.size())
        return false;
    const int blocks = static_cast<int>(lines[index].blocks.size());
    if (!lineWide && fromField >= blocks)
        return false;
    const int block = blocks - 1 - fromField;
    if (lineWide)
        document()->apply(edits::ToggleMixed{isRow, index});
    else
        document()->apply(edits::ToggleHidden{isRow, index, block});
    return true;
}

} // namespace vek2
