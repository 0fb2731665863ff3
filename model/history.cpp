// Whole-field undo and redo.
#include "crossword.h"

#include <algorithm>

namespace vek2 {

namespace {

std::vector<LineMarks> marksOf(const std::vector<ClueLine>& lines) {
    std::vector<LineMarks> marks;
    marks.reserve(lines.size());
    for (const ClueLine& line : lines)
        marks.push_back(LineMarks{line.mixed, line.asterisk});
    return marks;
}

void giveMarks(std::vector<ClueLine>& lines, const std::vector<LineMarks>& marks) {
    if (marks.size() != lines.size())
        return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].mixed = marks[i].mixed;
        lines[i].asterisk = marks[i].asterisk;
    }
}

} // namespace

Snapshot Crossword::record() {
    Snapshot s{sizex, cells, {}, {}};
    // The lines are brought up to date first, so the marks recorded are
    // those of these cells; a damaged field has no lines to take them from.
    const std::size_t width = static_cast<std::size_t>(std::max(sizex, 0));
    const std::size_t height = static_cast<std::size_t>(std::max(sizey, 0));
    if (cells.size() >= width * height) {
        updateLines();
        s.columnMarks = marksOf(columns);
        s.rowMarks = marksOf(rows);
    }
    return s;
}

void Crossword::snapshot(bool clearRedo) {
    if (clearRedo)
        redoList.clear();
    undoList.push_back(record());
    if (undoList.size() > kHistoryLimit)
        undoList.pop_front();
}

void Crossword::restore(const Snapshot& s) {
    sizex = s.width;
    cells = s.cells;
    linesValid = false;
    sizey = sizex == 0 ? 0 : static_cast<int>(cells.size() / static_cast<std::size_t>(sizex));
    updateLines();
    giveMarks(columns, s.columnMarks);
    giveMarks(rows, s.rowMarks);
}

void Crossword::undo() {
    if (undoList.empty())
        return;
    redoList.push_front(record());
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
