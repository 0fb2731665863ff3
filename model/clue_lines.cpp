/*
 * Turns cell values into clue lines and keeps the marks that sit on them. A full rebuild and a
 * partial one both derive each line from consecutive values, let carryMarks bring over the marks
 * of the old line at the same index, and bring the two digit counts up to date. The operations on
 * marks leave those counts alone, since they change no blocks.
 */
#include "clue_lines.h"

#include <algorithm>

namespace vek2 {

namespace {

// Runs of one non-zero colour along a line of `length` values. The blocks
// are gathered in `scratch` and copied once, so that a line holds no spare
// room: a field of millions of blocks would otherwise carry up to as many
// again in unused capacity.
ClueLine deriveLine(const std::uint8_t* values, int length, std::vector<ClueBlock>& scratch) {
    ClueLine line;
    line.length = length;
    // Every step writes the block that would end here and counts it only when
    // a run of colour does end: no branch to mispredict on a noisy picture.
    scratch.resize(static_cast<std::size_t>(length) + 1);
    // At most one block is counted per step, so length + 1 entries hold every write, the one past
    // the end of the line included, and a line of length 0 as well.
    ClueBlock* out = scratch.data();
    std::size_t count = 0;
    std::uint8_t current = 0;
    int runStart = 0;
    // The step past the end reads as 0 and so closes a run that reaches the edge. For the values 1
    // 1 0 2, step 2 counts the block of length 2 at 0, step 3 writes the gap into entry 1 without
    // counting it, and step 4 overwrites that entry with the block of length 1 at 3 and counts it.
    for (int i = 0; i <= length; ++i) {
        const std::uint8_t value = i < length ? values[i] : 0;
        out[count] = ClueBlock{i - runStart, runStart, current};
        const bool ends = value != current;
        count += static_cast<std::size_t>(ends && current != 0);
        runStart = ends ? i : runStart;
        current = value;
    }
    line.blocks.assign(out, out + count);
    return line;
}

// The values column by column: the columns are then read from consecutive
// memory, which for a large field is many times faster than stepping a
// whole row at a time.
std::vector<std::uint8_t> columnMajor(const std::uint8_t* values, int width, int height) {
    constexpr int kTile = 64;
    std::vector<std::uint8_t> result(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height));
    // Working in tiles limits the rows read and the columns written at one time to 64 each, so
    // that they can stay in the cache; min trims the tiles at the edges. In a field 3 wide and 2
    // high, cell (1, 0) moves from index 1 to index 2.
    for (int y0 = 0; y0 < height; y0 += kTile)
        for (int x0 = 0; x0 < width; x0 += kTile)
            for (int x = x0; x < std::min(x0 + kTile, width); ++x)
                for (int y = y0; y < std::min(y0 + kTile, height); ++y)
                    result[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) +
                           static_cast<std::size_t>(y)] =
                        values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)];
    return result;
}

void collectMarks(const std::vector<ClueLine>& lines, bool isRow, std::vector<PlacedMarks>& out) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].mixed || !lines[i].asterisk.empty())
            out.push_back(PlacedMarks{isRow, i, LineMarks{lines[i].mixed, lines[i].asterisk}});
}

} // namespace

void ClueLines::rebuild(const std::uint8_t* values, int width, int height,
                        const std::function<void()>& poll) {
    constexpr int kLinesBetweenPolls = 64;
    // The lines as they were, for the marks the author gave them.
    const std::vector<ClueLine> oldColumns = std::move(columns_);
    const std::vector<ClueLine> oldRows = std::move(rows_);
    std::vector<ClueBlock> scratch;

    const std::vector<std::uint8_t> byColumn = columnMajor(values, width, height);
    columns_.clear();
    columns_.reserve(static_cast<std::size_t>(width));
    columnDigits_ = 0;
    for (int x = 0; x < width; ++x) {
        // Called before columns 0, 64, 128 and so on. A throw leaves the lines partly filled and
        // drops the old ones held in the locals, with the marks not carried over yet.
        if (poll && x % kLinesBetweenPolls == 0)
            poll();
        ClueLine line =
            deriveLine(byColumn.data() + static_cast<std::size_t>(x) * height, height, scratch);
        columnDigits_ = std::max(columnDigits_, static_cast<int>(line.blocks.size()));
        if (static_cast<std::size_t>(x) < oldColumns.size())
            carryMarks(line, oldColumns[static_cast<std::size_t>(x)]);
        columns_.push_back(std::move(line));
    }
    rows_.clear();
    rows_.reserve(static_cast<std::size_t>(height));
    rowDigits_ = 0;
    for (int y = 0; y < height; ++y) {
        if (poll && y % kLinesBetweenPolls == 0)
            poll();
        ClueLine line = deriveLine(values + static_cast<std::size_t>(y) * width, width, scratch);
        rowDigits_ = std::max(rowDigits_, static_cast<int>(line.blocks.size()));
        if (static_cast<std::size_t>(y) < oldRows.size())
            carryMarks(line, oldRows[static_cast<std::size_t>(y)]);
        rows_.push_back(std::move(line));
    }
}

void ClueLines::rebuildPart(const std::uint8_t* values, int width, int height, int x0, int x1,
                            int y0, int y1) {
    std::vector<ClueBlock> scratch;
    std::vector<std::uint8_t> column(static_cast<std::size_t>(height));
    const std::size_t w = static_cast<std::size_t>(width);
    // Both ends are inclusive and are cut to the field; a range whose end lies before its start
    // does nothing.
    for (int x = std::max(0, x0); x <= std::min(x1, width - 1); ++x) {
        // Only the wanted columns are gathered, one at a time, because columnMajor would copy the
        // whole field for a few lines.
        for (std::size_t y = 0; y < column.size(); ++y)
            column[y] = values[y * w + static_cast<std::size_t>(x)];
        ClueLine line = deriveLine(column.data(), height, scratch);
        ClueLine& old = columns_[static_cast<std::size_t>(x)];
        carryMarks(line, old);
        old = std::move(line);
    }
    for (int y = std::max(0, y0); y <= std::min(y1, height - 1); ++y) {
        ClueLine line = deriveLine(values + static_cast<std::size_t>(y) * w, width, scratch);
        ClueLine& old = rows_[static_cast<std::size_t>(y)];
        carryMarks(line, old);
        old = std::move(line);
    }
    // The counts are taken over all lines again, because the line that held the maximum may be
    // among those that lost blocks.
    countDigits();
}

void ClueLines::countDigits() {
    columnDigits_ = rowDigits_ = 0;
    for (const ClueLine& l : columns_)
        columnDigits_ = std::max(columnDigits_, static_cast<int>(l.blocks.size()));
    for (const ClueLine& l : rows_)
        rowDigits_ = std::max(rowDigits_, static_cast<int>(l.blocks.size()));
}

// Null for an index outside the field is what lets the operations on marks ignore such a line. The
// pointer is good only until the next rebuild.
ClueLine* ClueLines::line(bool isRow, std::size_t index) {
    std::vector<ClueLine>& lines = isRow ? rows_ : columns_;
    return index < lines.size() ? &lines[index] : nullptr;
}

void ClueLines::toggleHidden(bool isRow, std::size_t index, int blockIndex) {
    // The call below is qualified because the member function hides the free one of the same name.
    if (ClueLine* l = line(isRow, index))
        vek2::toggleHidden(*l, blockIndex);
}

void ClueLines::toggleMixed(bool isRow, std::size_t index) {
    if (ClueLine* l = line(isRow, index))
        l->mixed = !l->mixed;
}

void ClueLines::setMarks(bool isRow, std::size_t index, LineMarks marks) {
    if (ClueLine* l = line(isRow, index)) {
        l->mixed = marks.mixed;
        l->asterisk = std::move(marks.asterisk);
    }
}

std::vector<PlacedMarks> ClueLines::marks() const {
    std::vector<PlacedMarks> result;
    collectMarks(columns_, false, result);
    collectMarks(rows_, true, result);
    return result;
}

void ClueLines::replaceMarks(const std::vector<PlacedMarks>& marks) {
    // Clearing comes before setting, so a line not listed ends without marks; if a line is listed
    // twice, the later entry wins.
    for (std::vector<ClueLine>* lines : {&columns_, &rows_})
        for (ClueLine& l : *lines) {
            l.mixed = false;
            l.asterisk.clear();
        }
    for (const PlacedMarks& m : marks)
        setMarks(m.isRow, m.line, m.marks);
}

} // namespace vek2
