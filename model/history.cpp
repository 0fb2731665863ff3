// Whole-field undo and redo.
#include "crossword.h"

namespace vek2 {

void Crossword::snapshot(bool clearRedo) {
    if (clearRedo)
        redoList.clear();
    undoList.push_back(Snapshot{sizex, cells});
    if (undoList.size() > kHistoryLimit)
        undoList.pop_front();
}

void Crossword::restore(const Snapshot& s) {
    sizex = s.width;
    cells = s.cells;
    linesValid = false;
    sizey = sizex == 0 ? 0 : static_cast<int>(cells.size() / static_cast<std::size_t>(sizex));
    updateLines();
}

void Crossword::undo() {
    if (undoList.empty())
        return;
    redoList.push_front(Snapshot{sizex, cells});
    restore(undoList.back());
    undoList.pop_back();
}

void Crossword::redo() {
    if (redoList.empty())
        return;
    snapshot(false);
    restore(redoList.front());
    redoList.pop_front();
}

} // namespace vek2
