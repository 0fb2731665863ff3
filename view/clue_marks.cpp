// The author's marks on the clues, set with the mouse: a right click on a
// number hides it as "*" (or shows it again), with Ctrl anywhere in a
// line's clue area it gives the line's numbers unordered (or in order
// again). Each is one undoable edit.
#include "crossword.h"
#include "vek2_doc.h"
#include "vek2_view.h"

namespace vek2 {

bool Vek2View::toggleClueMark(wxPoint position, int scrollX, int scrollY, bool lineWide) {
    const Crossword& cw = crossword();
    if (!cw.showDigits)
        return false;
    const int dx = cw.rowDigits;
    const int dy = cw.columnDigits;
    const int cellX = (position.x + scrollX) / cellSize_;
    const int cellY = (position.y + scrollY) / cellSize_;
    if (position.x + scrollX < 0 || position.y + scrollY < 0)
        return false;
    // Column clues lie above the field, row clues left of it; the number
    // next to the field is a line's last one.
    bool column = false;
    int line = 0;
    int fromField = 0;
    if (cellY < dy && cellX >= dx && cellX < dx + cw.sizex) {
        column = true;
        line = cellX - dx;
        fromField = dy - 1 - cellY;
    } else if (cellX < dx && cellY >= dy && cellY < dy + cw.sizey) {
        line = cellY - dy;
        fromField = dx - 1 - cellX;
    } else {
        return false;
    }
    const ClueLine& clue = (column ? cw.columns : cw.rows)[static_cast<std::size_t>(line)];
    const int blocks = static_cast<int>(clue.blocks.size());
    if (!lineWide && fromField >= blocks)
        return false;
    const int block = blocks - 1 - fromField;
    document()->edit([&](Crossword& field) {
        ClueLine& target = (column ? field.columns : field.rows)[static_cast<std::size_t>(line)];
        if (lineWide)
            target.mixed = !target.mixed;
        else
            toggleHidden(target, block);
    });
    return true;
}

} // namespace vek2
