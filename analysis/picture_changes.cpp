// Applying changes to a crossword and describing them.
#include "formatted.h"
#include "repair_search.h"
#include "translate.h"

#include <algorithm>

namespace vek2 {

// All cells are written before a line is read again, since one line may cross several changes.
// Lines without a change keep their clues.
Puzzle applyChanges(const Puzzle& puzzle, const std::vector<CellChange>& changes) {
    Puzzle changed = puzzle;
    const std::ptrdiff_t w = puzzle.width;
    for (const CellChange& c : changes)
        changed.picture[static_cast<std::size_t>(c.x + w * c.y)] = c.colour;
    for (const CellChange& c : changes) {
        ClueLine& column = changed.columns[static_cast<std::size_t>(c.x)];
        // A column is read in steps of the width: with width 5 and x = 2, cells 2, 7, 12.
        ClueLine rebuiltColumn = clueLineOf(changed.picture.data() + c.x, w, puzzle.height);
        // Marks come from the unchanged `puzzle`, not from `changed`: a column with two changes is
        // rebuilt twice, and the second pass starts from the same marks.
        carryMarks(rebuiltColumn, puzzle.columns[static_cast<std::size_t>(c.x)]);
        column = std::move(rebuiltColumn);
        ClueLine& row = changed.rows[static_cast<std::size_t>(c.y)];
        ClueLine rebuiltRow = clueLineOf(changed.picture.data() + w * c.y, 1, puzzle.width);
        carryMarks(rebuiltRow, puzzle.rows[static_cast<std::size_t>(c.y)]);
        row = std::move(rebuiltRow);
    }
    return changed;
}

// Coordinates are shown counted from 1: a change at x = 0, y = 4 reads (1, 5).
std::string suggestionText(const RepairSuggestion& suggestion) {
    const std::size_t n = suggestion.changes.size();
    std::string text = formatted(trn("%zu клетка: ", "%zu клетки: ", "%zu клеток: ", n), n);
    for (std::size_t i = 0; i < n; ++i) {
        const CellChange& c = suggestion.changes[i];
        text += (i ? ", (" : "(") + std::to_string(c.x + 1) + ", " + std::to_string(c.y + 1) +
                ") → " +
                (c.colour == 0 ? std::string(tr("белый"))
                               : formatted(tr("цвет %d"), static_cast<int>(c.colour)));
    }
    return text;
}

} // namespace vek2
