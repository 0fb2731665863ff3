#include "puzzle_encoding.h"

#include "line_blocks.h"
#include "line_encoding.h"
#include "watch.h"

#include <algorithm>
#include <bitset>

namespace vek2 {

namespace {

using ColourSet = std::bitset<256>;

ColourSet coloursOf(const ClueLine& line) {
    ColourSet set;
    for (const ClueBlock& b : line.blocks)
        set.set(b.colour);
    return set;
}

} // namespace

PuzzleEncoding::PuzzleEncoding(const Puzzle& puzzle, const std::vector<SolCell>& known,
                               CaDiCaL::Solver* solver, Watch& watch, const Settings& settings)
    : solver_(solver), sink_(solver), rect_(settings.rect) {
    if (rect_.width() <= 0 || rect_.height() <= 0)
        rect_ = FieldRect{0, 0, puzzle.width, puzzle.height};
    sink_.setStop([&watch] { return watch.poll(); });
    sink_.setLiteralLimit(settings.literalLimit);
    outcome_ = build(puzzle, known, watch, settings);
    sink_.setStop({});
}

PuzzleEncoding::Outcome PuzzleEncoding::build(const Puzzle& puzzle,
                                              const std::vector<SolCell>& known, Watch& watch,
                                              const Settings& settings) {
    const std::size_t w = static_cast<std::size_t>(puzzle.width);
    const auto isKnown = [&](int x, int y) {
        return !isUnknown(known[static_cast<std::size_t>(x) + w * static_cast<std::size_t>(y)]);
    };
    std::vector<ColourSet> columnColours(static_cast<std::size_t>(rect_.width()));
    for (int x = rect_.x0; x < rect_.x1; ++x)
        columnColours[static_cast<std::size_t>(x - rect_.x0)] =
            coloursOf(puzzle.columns[static_cast<std::size_t>(x)]);
    values_.reserve(rect_.cells());
    std::vector<std::uint8_t> rowList;
    for (int y = rect_.y0; y < rect_.y1; ++y) {
        // The row's colours in ascending order: a cell asks its column of
        // these few, not of every colour there is.
        rowList.clear();
        for (const ClueBlock& b : puzzle.rows[static_cast<std::size_t>(y)].blocks)
            rowList.push_back(b.colour);
        std::sort(rowList.begin(), rowList.end());
        rowList.erase(std::unique(rowList.begin(), rowList.end()), rowList.end());
        for (int x = rect_.x0; x < rect_.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(x) + w * static_cast<std::size_t>(y);
            if (!isUnknown(known[i])) {
                values_.settle(static_cast<std::uint8_t>(known[i]));
                continue;
            }
            values_.beginCell();
            values_.addValue(0);
            const ColourSet& column = columnColours[static_cast<std::size_t>(x - rect_.x0)];
            for (std::uint8_t c : rowList)
                if (c != 0 && column.test(c))
                    values_.addValue(c);
            values_.finishCell(sink_);
        }
        if (watch.poll())
            return Outcome::stopped;
    }
    // The cells the solver reads and is asked about stay as they are.
    if (solver_)
        for (std::size_t i = 0; i < values_.cellCount(); ++i)
            if (!values_.settled(i))
                for (std::uint32_t k = values_.firstOf(i); k < values_.endOf(i); ++k)
                    if (values_.literalAt(k) > 0)
                        solver_->freeze(values_.literalAt(k));

    const auto encode = [&](const ClueLine& clue, const LineCells& cells) {
        const std::vector<LineBlock> blocks = lineBlocks(clue);
        if (clue.mixed)
            encodeMixedLine(sink_, cells, blocks);
        else if (fixedLengths(blocks))
            encodeOrderedLineByStarts(sink_, cells, blocks);
        else
            encodeOrderedLine(sink_, cells, blocks);
    };
    const std::size_t rw = static_cast<std::size_t>(rect_.width());
    const int lines = rect_.width() + rect_.height();
    for (int n = 0; n < lines; ++n) {
        const bool column = n < rect_.width();
        const int at = column ? rect_.x0 + n : rect_.y0 + (n - rect_.width());
        bool open = !settings.skipKnownLines;
        if (column) {
            for (int y = rect_.y0; y < rect_.y1 && !open; ++y)
                open = !isKnown(at, y);
            const LineCells cells{
                values_,  static_cast<std::size_t>(n), rw, puzzle.height, rect_.y0,
                rect_.y1, puzzle.picture.data() + at,  w};
            if (open) {
                encode(puzzle.columns[static_cast<std::size_t>(at)], cells);
                encodedBound_ += lineLiteralBound(puzzle.columns[static_cast<std::size_t>(at)]);
            }
        } else {
            for (int x = rect_.x0; x < rect_.x1 && !open; ++x)
                open = !isKnown(x, at);
            const LineCells cells{values_,
                                  rw * static_cast<std::size_t>(at - rect_.y0),
                                  1,
                                  puzzle.width,
                                  rect_.x0,
                                  rect_.x1,
                                  puzzle.picture.data() + w * static_cast<std::size_t>(at),
                                  1};
            if (open) {
                encode(puzzle.rows[static_cast<std::size_t>(at)], cells);
                encodedBound_ += lineLiteralBound(puzzle.rows[static_cast<std::size_t>(at)]);
            }
        }
        if (sink_.contradiction())
            return Outcome::contradiction;
        if (sink_.overLimit() ||
            (settings.literalLimit > 0 && sink_.literals() > settings.literalLimit))
            return Outcome::tooLarge;
        if (sink_.halted() || watch.poll())
            return Outcome::stopped;
    }
    return sink_.contradiction() ? Outcome::contradiction : Outcome::ready;
}

// Needs a solver holding a model unless the cell is settled. The first value whose literal holds
// is returned; if none does, the cell's first value stands in.
std::uint8_t PuzzleEncoding::modelValue(std::size_t cell) const {
    if (values_.settled(cell))
        return values_.settledValue(cell);
    const std::uint32_t first = values_.firstOf(cell), end = values_.endOf(cell);
    for (std::uint32_t k = first; k < end; ++k)
        if (modelHolds(*solver_, values_.literalAt(k)))
            return values_.valueAt(k);
    return values_.valueAt(first);
}

long long lineLiteralBound(const ClueLine& line) {
    // Per line of fixed lengths: for each block and each of its slack + 1
    // starts a ladder step, an order step, a covered and a gap clause (ten
    // literals), a clause per cell it covers and per cell between blocks.
    // Lines with a hidden number: a state per block cell and gap for each of
    // the places, each with a transition per value, and about ten literals
    // per transition; a mixed line has a start variable and a few clauses
    // per block and place, and a clause per pair of blocks of a colour.
    // Taken for every line of a field before its search: a line without
    // hidden numbers is read as it is, without a copy of its blocks.
    long long least = 0, longest = 0;
    bool fixed = true;
    if (line.asterisk.empty()) {
        for (const ClueBlock& b : line.blocks) {
            least += b.length + 1;
            longest += std::max(b.length, 1);
            fixed = fixed && b.length == std::max(b.length, 1);
        }
    } else {
        for (const LineBlock& b : lineBlocks(line)) {
            least += b.minLength + 1;
            longest += b.maxLength;
            fixed = fixed && b.minLength == b.maxLength;
        }
    }
    const long long places = std::max<long long>(line.length - least + 2, 1);
    const long long k = static_cast<long long>(line.blocks.size());
    if (line.mixed)
        return k * static_cast<long long>(line.length) * (k + 12) + longest * places * 2;
    if (fixed)
        return k * (10 * places + 6) + 3 * (longest + line.length) + 2 * places;
    const long long values = std::min<long long>(k, 8) + 1;
    return (longest + k + 1) * places * values * 10;
}

long long literalBound(const Puzzle& puzzle) {
    long long sum = 0;
    for (const auto* lines : {&puzzle.columns, &puzzle.rows})
        for (const ClueLine& line : *lines)
            sum += lineLiteralBound(line);
    return sum + static_cast<long long>(puzzle.cellCount()) * 12;
}

} // namespace vek2
