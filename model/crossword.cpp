/*
 * Keeps the picture, its clue lines, what was found out about them and the undo history in step.
 * An edit alters the picture first and then reports it through changed or cellsChanged, which
 * raise the revision, mark the lines as stale and drop the findings and the live verdict. Lines
 * are brought up to date only when needed, so updateLines has to run before marks are read or set.
 * Answers that come in later are taken only if they carry the current revision.
 */
#include "crossword.h"

#include "palette.h"

#include "consistency_error.h"

#include <algorithm>

namespace vek2 {

std::uint8_t Crossword::visibleValue(int x, int y) const {
    const int i = realPos(x, y);
    const std::vector<bool>& mask = display_.solvedMask;
    // While a solving run is shown, a cell beyond the end of the mask counts as unsolved, so an
    // empty mask hides the whole picture.
    if (display_.solvedShown &&
        (static_cast<std::size_t>(i) >= mask.size() || !mask[static_cast<std::size_t>(i)]))
        return kUnsolvedColour;
    return cells()[static_cast<std::size_t>(i)];
}

void Crossword::changed(bool pictureChanged) {
    // The revision rises first because the two forget functions below stamp it into the emptied
    // results. A change of marks alone comes here too: the lines stay valid, but the answers no
    // longer fit the clues.
    ++revision_;
    if (pictureChanged) {
        linesValid_ = false;
        changedCells_.all = true;
    }
    // What was found out describes the picture before the change.
    forgetFindings();
    forgetLiveVerdict();
}

void Crossword::cellsChanged(int x0, int y0, int x1, int y1) {
    ++revision_;
    linesValid_ = false;
    ChangedCells& c = changedCells_;
    // The box grows to cover all edits reported so far: cells (2, 3) and (7, 1) give x 2..7 and y
    // 1..3. A box with x1 < x0 is still empty and takes the new one whole. Once all is set the box
    // no longer matters, and an inverted range from the caller adds nothing.
    if (!c.all && x0 <= x1 && y0 <= y1) {
        if (c.x1 < c.x0) {
            c.x0 = x0, c.y0 = y0, c.x1 = x1, c.y1 = y1;
        } else {
            c.x0 = std::min(c.x0, x0), c.y0 = std::min(c.y0, y0);
            c.x1 = std::max(c.x1, x1), c.y1 = std::max(c.y1, y1);
        }
    }
    forgetFindings();
    forgetLiveVerdict();
}

void Crossword::setCell(int x, int y, std::uint8_t value) {
    picture_.setCell(x, y, value);
    cellsChanged(x, y, x, y);
}

void Crossword::newField(int width, int height) {
    picture_.newField(width, height);
    changed(true);
}

void Crossword::setPicture(int width, int height, std::vector<std::uint8_t> cells) {
    picture_.assign(width, height, std::move(cells));
    changed(true);
}

void Crossword::addMargins(int top, int right, int bottom, int left) {
    picture_.addMargins(top, right, bottom, left);
    changed(true);
}

void Crossword::mirror() {
    picture_.mirror();
    changed(true);
}

void Crossword::fill(int x, int y, std::uint8_t colour, bool keepOutline) {
    // A fill of a cell in its own colour changes nothing.
    const bool same = picture_.cell(x, y) == colour;
    picture_.fill(x, y, colour, keepOutline);
    if (!same)
        changed(true);
}

void Crossword::moveArea(int x, int y, int w, int h, int dx, int dy) {
    picture_.moveArea(x, y, w, h, dx, dy);
    changed(true);
}

void Crossword::applyColourMap(const std::vector<std::int32_t>& map,
                               const std::vector<std::uint8_t>& values) {
    picture_.applyColourMap(map, values);
    changed(true);
}

void Crossword::setFromColours(int width, int height,
                               const std::vector<std::uint32_t>& colourRefs) {
    picture_.setFromColours(width, height, colourRefs);
    changed(true);
}

void Crossword::negative() {
    picture_.negative();
    changed(true);
}

void Crossword::toggleHidden(bool isRow, std::size_t line, int blockIndex) {
    // The lines must be current before the toggle, or the mark would land on old numbers and could
    // be lost when the line is derived again.
    updateLines();
    lines_.toggleHidden(isRow, line, blockIndex);
    changed(false);
}

void Crossword::toggleMixed(bool isRow, std::size_t line) {
    updateLines();
    lines_.toggleMixed(isRow, line);
    changed(false);
}

void Crossword::setLineMarks(bool isRow, std::size_t line, LineMarks marks) {
    updateLines();
    lines_.setMarks(isRow, line, std::move(marks));
    changed(false);
}

bool Crossword::setFindings(PictureFindings findings) {
    // Findings worked out for an earlier revision are refused, and the caller learns it from the
    // false.
    if (findings.revision != revision_)
        return false;
    findings_ = std::move(findings);
    return true;
}

void Crossword::forgetFindings() {
    findings_ = PictureFindings();
    findings_.revision = revision_;
}

void Crossword::forgetLiveVerdict() {
    liveVerdict_ = LiveVerdict();
    liveVerdict_.revision = revision_;
}

bool Crossword::setLiveVerdict(LiveVerdict verdict) {
    if (verdict.revision != revision_)
        return false;
    liveVerdict_ = std::move(verdict);
    return true;
}

void Crossword::setOtherShown(bool shown) {
    findings_.otherShown = shown && findings_.hasOtherSolution();
}

void Crossword::showSolving(std::vector<bool> solvedMask) {
    display_.solvedShown = true;
    display_.solvedMask = std::move(solvedMask);
}

void Crossword::endSolving() {
    // The mask itself stays; visibleValue does not consult it while the flag is off.
    display_.solvedShown = false;
}

void Crossword::setDifficulty(int difficulty) {
    display_.difficulty = difficulty;
}

FieldState Crossword::state() {
    updateLines();
    return FieldState{sizex(), sizey(), cells(), lines_.marks(), info_};
}

void Crossword::restore(FieldState state) {
    if (state.width == sizex() && state.height == sizey() && state.cells.size() == cellCount()) {
        // An undo of a few cells of a large field rebuilds the lines through
        // them alone.
        const std::size_t w = static_cast<std::size_t>(std::max(1, sizex()));
        // The box starts inverted, so that the first differing cell sets both of its ends. If no
        // cell differs it stays inverted, and cellsChanged raises the revision without asking for
        // any line to be rebuilt.
        int x0 = sizex(), y0 = sizey(), x1 = -1, y1 = -1;
        const std::vector<std::uint8_t>& now = cells();
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i] != state.cells[i]) {
                // In a field 10 wide, index 23 is x = 3, y = 2.
                const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        // The comparison has to be over by now, since this moves the cells out of the state.
        picture_.assign(state.width, state.height, std::move(state.cells));
        cellsChanged(x0, y0, x1, y1);
    } else {
        picture_.assign(state.width, state.height, std::move(state.cells));
        changed(true);
    }
    info_ = std::move(state.info);
    // The lines must have the restored size and numbers before the marks go on: replaceMarks
    // ignores a line outside the field, and a later rebuild could drop hidden numbers.
    updateLines();
    lines_.replaceMarks(state.marks);
}

std::string Crossword::apply(const FieldEdit& edit) {
    std::string problem = editProblem(*this, edit);
    if (!problem.empty())
        return problem;
    requireInside(edit);
    // Taken before the change; state() updates the lines first, so the marks saved belong to the
    // cells saved. A refused edit has returned by now and leaves no entry in the history.
    const FieldState before = state();
    change(edit);
    updateLines();
    history_.record(nameOf(edit), before, picture_);
    return std::string();
}

void Crossword::undo() {
    // The present state is handed to the history in exchange for the one to go back to; restore
    // itself records nothing.
    if (history_.canUndo())
        restore(history_.undo(state()));
}

void Crossword::redo() {
    if (history_.canRedo())
        restore(history_.redo(state()));
}

void Crossword::forgetHistory() {
    history_.clear();
}

void Crossword::renumberAfter(std::uint64_t replacedRevision) {
    // The new number is above both, so an answer still on its way for either is refused: own
    // revision 5 and replaced revision 9 give 10.
    revision_ = std::max(revision_, replacedRevision) + 1;
    forgetFindings();
    forgetLiveVerdict();
}

} // namespace vek2
