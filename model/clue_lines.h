#pragma once
// The clue lines of a picture: one per column and one per row, each holding
// the numbers derived from the cells and the author's marks on them (the
// numbers given unordered, the numbers hidden as "*"). The marks live in the
// lines because the solvers and the printed page read them there; they
// change only through the operations below.
#include "clue_line.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vek2 {

// The author's marks of one clue line.
struct LineMarks {
    bool mixed = false;
    std::vector<int> asterisk;

    bool empty() const { return !mixed && asterisk.empty(); }
    friend bool operator==(const LineMarks& a, const LineMarks& b) {
        return a.mixed == b.mixed && a.asterisk == b.asterisk;
    }
};

// The marks of one line named by its place: a column or a row and its index.
struct PlacedMarks {
    bool isRow = false;
    std::size_t line = 0;
    LineMarks marks;
};

class ClueLines {
public:
    const std::vector<ClueLine>& columns() const { return columns_; }
    const std::vector<ClueLine>& rows() const { return rows_; }
    int rowDigits() const { return rowDigits_; }       // most blocks in any row
    int columnDigits() const { return columnDigits_; } // most blocks in any column

    // Derives the lines of the width x height values (row by row). Each line
    // keeps the marks of the line it replaces: the mixed flag always, the
    // hidden numbers only while its numbers are the same (a hidden mark
    // belongs to a number, and an author who set it by hand must not lose it
    // to an edit elsewhere in the picture). poll, when given, is called every
    // few lines (a field of 4096 x 4096 takes a tenth of a second) and may
    // throw to give the building up, which leaves the lines unfinished.
    void rebuild(const std::uint8_t* values, int width, int height,
                 const std::function<void()>& poll = {});
    // The same for the columns x0..x1 and the rows y0..y1 alone, the others
    // being current: an edit of a few cells of a large field re-derives
    // only the lines through them. The lines must be width x height.
    void rebuildPart(const std::uint8_t* values, int width, int height, int x0, int x1, int y0,
                     int y1);

    // --- the author's marks; a line outside the field is ignored ---
    // Hides the number blockIndex of the line as "*", or shows it again.
    void toggleHidden(bool isRow, std::size_t line, int blockIndex);
    void toggleMixed(bool isRow, std::size_t line);
    // The line's marks as given, unsorted lists included (a file may hold them).
    void setMarks(bool isRow, std::size_t line, LineMarks marks);
    // The lines that carry any mark.
    std::vector<PlacedMarks> marks() const;
    // Every line gets no marks but those listed.
    void replaceMarks(const std::vector<PlacedMarks>& marks);

private:
    ClueLine* line(bool isRow, std::size_t index);
    void countDigits();

    std::vector<ClueLine> columns_;
    std::vector<ClueLine> rows_;
    int rowDigits_ = 0;
    int columnDigits_ = 0;
};

} // namespace vek2
