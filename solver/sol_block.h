#pragma once
// One clue block inside a line solver: its colour, its possible lengths and
// the start cells still possible for it. In line solvers built from the
// picture it knows its true start, and removing that start is a fault of the
// solving logic. A block of a line that counts its cover tells the counts of
// every start it loses and of every lowering of its greatest length.
#include "block_positions.h"
#include "cell_index.h"
#include "sol_cell.h"

#include <cstdint>
#include <vector>

namespace vek2 {

class CoverCounts;

// The cells of one colour and the known cells of any other value, from which
// the allowed starts of that colour's blocks follow.
struct ColourCells {
    void fill(const std::vector<SolCell>& cells, std::uint8_t colour);
    void fill(const CellIndex& index, std::uint8_t colour);
    CellBits same;
    CellBits other;
};

// The starts the cells allow for a block of this colour and length: the cell
// before it is not of its colour, nor (for a fixed length) the cell after it,
// and it covers no known cell of another value.
void allowedStarts(const ColourCells& cells, int minLength, bool fixedLength, CellBits& allowed);
// The same for the starts from .. to only (0 <= from <= to), for a block of at
// most 64 cells: the words of allowed that hold them are written, the others
// left as they are (allowed has the line's length).
void allowedStartsIn(const ColourCells& cells, int minLength, bool fixedLength, int from, int to,
                     CellBits& allowed);

class SolBlock {
public:
    SolBlock() = default;
    SolBlock(std::uint8_t colour, int minLength, int maxLength, int truePos = -1);
    // Copies colour, lengths and positions; the copy does not know the true
    // start, its cursor is at the first position and it tells no counts (the
    // list that holds it links it to its own).
    SolBlock(const SolBlock& other);
    SolBlock& operator=(const SolBlock& other);

    std::uint8_t colour = 0;
    int minLength = 0;
    int maxLength = 0;
    BlockPositions positions;
    int truePos = -1;

    bool fixedLength() const { return minLength == maxLength; }

    void addPos(int p) { positions.add(p); }
    void addPositions(int from, int to) { positions.addRun(from, to); }
    // Removes the positions that the cells rule out; for a variable-length
    // block it may also lower maxLength. True when a position was removed.
    bool filterPositions(const std::vector<SolCell>& cells);
    // The same with the allowed starts already worked out (blocks of one
    // colour and length share them).
    bool filterPositions(const std::vector<SolCell>& cells, const CellBits& allowed);
    // Removes the position at the cursor, which moves on; returns the next
    // position or -1 at the end.
    int removePos();
    void removeFirstPos();
    void removeLastPos();
    // As many removeFirstPos as leave no start below x, or removeLastPos as
    // leave none above x, with their checks; true when a start went.
    bool removeBelow(int x) { return !positions.empty() && positions.first() < x && cutBelow(x); }
    bool removeAbove(int x) { return !positions.empty() && positions.last() > x && cutAbove(x); }
    // Keeps p as the only position.
    void setTruePos(int p);
    // Removes p without the checks of the solving logic, telling the counts
    // (for states made by hand).
    void dropUnchecked(int p);

    // Walks the positions from the first with the cursor and removes, with
    // removePos, each one for which drop(p) holds; true when one went.
    template <typename F> bool removeWhere(F&& drop) {
        bool removed = false;
        cursorToFirst();
        while (cursor_ != BlockPositions::kNone) {
            if (drop(cursor_)) {
                removePos();
                removed = true;
            } else {
                cursorNext();
            }
        }
        return removed;
    }

    // The cursor: a position of the block, or -1 past the end.
    int cursor() const { return cursor_; }
    void cursorToFirst() { cursor_ = positions.first(); }
    void cursorNext() { cursor_ = positions.after(cursor_); }
    void setCursor(int p) { cursor_ = p; }

    // The cover counts to tell, or none.
    void linkCover(CoverCounts* cover) { cover_ = cover; }

private:
    bool cutBelow(int x);
    bool cutAbove(int x);
    // Common checks of every removal; `last` selects the messages of removal
    // from the end.
    void removeChecked(int p, bool last);

    int cursor_ = -1;
    CoverCounts* cover_ = nullptr;
};

} // namespace vek2
