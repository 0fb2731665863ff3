#pragma once
// The puzzle model owned by a document: the picture as sizex x sizey palette
// indices, the clue lines derived from it, the solving display state and the
// edit history. Fields are public; the operations below keep them consistent.
#include "clue_line.h"
#include "picture_findings.h"
#include "puzzle_info.h"
#include "snapshot.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vek2 {

class Crossword {
public:
    static constexpr std::size_t kHistoryLimit = 100;

    bool solvedShown = false; // cells whose solvedMask bit is clear are seen as 16
    bool showDigits = false;  // the clue areas are drawn beside the field
    int sizex = 0;
    int sizey = 0;
    int rowDigits = 0;               // most blocks in any row: width of the row-clue area
    int columnDigits = 0;            // most blocks in any column: height of the column-clue area
    int difficulty = 0;              // of the last solving run
    std::vector<std::uint8_t> cells; // row by row, cell (x, y) at x + sizex * y
    std::vector<bool> solvedMask;
    bool linesValid = false; // columns, rows and the digit counts match cells
    std::vector<ClueLine> columns;
    std::vector<ClueLine> rows;
    std::deque<Snapshot> undoList; // newest at the back, at most kHistoryLimit
    std::deque<Snapshot> redoList; // newest at the front
    PictureFindings findings;      // of the last solve and uniqueness check
    PuzzleInfo info;               // title, author and the rest, kept in the file

    // --- field and palette ---
    // Cell index x + sizex * y; throws ConsistencyError when it is outside
    // the array (x alone may exceed the row, as long as the index fits).
    int realPos(int x, int y) const;
    std::uint8_t visibleValue(int x, int y) const;
    std::uint8_t cell(int x, int y) const { return cells[static_cast<std::size_t>(realPos(x, y))]; }
    void setCell(int x, int y, std::uint8_t value); // clears linesValid
    // Makes a width x height field of background cells; flags, difficulty,
    // lines and history stay.
    void newField(int width, int height);
    std::size_t cellCount() const { return cells.size(); }

    // --- clue lines ---
    void updateLines();
    // Empty when the picture may be solved, else the reason (UTF-8).
    std::string checkCrossword();
    int initialDifficulty() const;

    // --- field edits ---
    // Margins in cells; negative ones remove cells. The caller guarantees that
    // the result keeps at least one row and one column.
    void addMargins(int top, int right, int bottom, int left);
    void mirror();
    // Flood fill from (x, y) over four neighbours; with keepOutline the
    // one-cell outline of every region of the old colour keeps that colour.
    void fill(int x, int y, std::uint8_t colour, bool keepOutline);
    // Moves the rectangle (x, y, w, h) by (dx, dy); the vacated cells become
    // background and cells moved outside the field are lost.
    void moveArea(int x, int y, int w, int h, int dx, int dy);
    // Every cell becomes the palette index map[its value in values].
    void applyColourMap(const std::vector<std::int32_t>& map,
                        const std::vector<std::uint8_t>& values);
    // Builds the field from packed colours (R + 256 G + 65536 B), one per cell.
    void setFromColours(int width, int height, const std::vector<std::uint32_t>& colourRefs);
    // 0 and 1 exchanged, every other value kept.
    void negative();

    // --- history ---
    void snapshot(bool clearRedo);
    void undo();
    void redo();

private:
    Snapshot record();
    void restore(const Snapshot& s);
};

} // namespace vek2
