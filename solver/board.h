#pragma once
// The cells of the whole crossword as the solving run knows them, and for
// each line the cells of the board it has not read yet (its news). Lines are
// numbered columns first, then rows.
#include "sol_cell.h"
#include "sol_line_base.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vek2 {

class Board {
public:
    Board() = default;
    // All cells unknown; every line has the whole board as news.
    Board(unsigned width, unsigned height);

    unsigned width() const { return width_; }
    unsigned height() const { return height_; }
    std::size_t lineCount() const { return static_cast<std::size_t>(width_) + height_; }
    const std::vector<SolCell>& cells() const { return cells_; }
    SolCell at(std::size_t i) const { return cells_[i]; }
    // Hands the cells over; the board is left empty.
    std::vector<SolCell> takeCells() { return std::move(cells_); }

    // The board's index of cell i of the line.
    std::size_t indexOf(const SolLineBase& line, int i) const {
        return line.isRow()
                   ? static_cast<std::size_t>(i) +
                         static_cast<std::size_t>(width_) * static_cast<std::size_t>(line.number())
                   : static_cast<std::size_t>(line.number()) +
                         static_cast<std::size_t>(width_) * static_cast<std::size_t>(i);
    }
    // Writes the cells the line changed; crossed(id) for each crossing line
    // that got news by it.
    template <class Crossed> void write(const SolLineBase& line, Crossed crossed) {
        for (int i : line.changed()) {
            const std::size_t at = indexOf(line, i);
            const SolCell value = line.cells()[static_cast<std::size_t>(i)];
            if (cells_[at] == value)
                continue;
            cells_[at] = value;
            // The crossing line has not seen this cell yet.
            const std::size_t crossing =
                line.isRow() ? static_cast<std::size_t>(i) : width_ + static_cast<std::size_t>(i);
            news_[crossing] = 1;
            newsFrom_[crossing] = std::min(newsFrom_[crossing], line.number());
            newsTo_[crossing] = std::max(newsTo_[crossing], line.number());
            crossed(crossing);
        }
    }
    bool hasNews(std::size_t id) const { return news_[id] != 0; }
    // Gives line id the cells of its news that differ from its own; it has
    // no news afterwards. Cells outside the news are as the line last saw
    // them.
    void deliverNews(std::size_t id, SolLineBase& line) {
        const std::size_t step = line.isRow() ? 1 : width_;
        const std::size_t first = indexOf(line, 0); // beyond the cells in a line of length 0
        for (int i = newsFrom_[id]; i <= newsTo_[id]; ++i) {
            const SolCell value = cells_[first + static_cast<std::size_t>(i) * step];
            if (line.cells()[static_cast<std::size_t>(i)] != value)
                line.setSol(i, value, "testLines");
        }
        news_[id] = 0;
        newsFrom_[id] = line.length();
        newsTo_[id] = -1;
    }

    // The cells and every line's news are the same.
    bool sameState(const Board& other) const {
        return width_ == other.width_ && height_ == other.height_ && cells_ == other.cells_ &&
               news_ == other.news_ && newsFrom_ == other.newsFrom_ && newsTo_ == other.newsTo_;
    }

    // Writes a cell behind the lines' back, for showing a grid in a state no
    // run reaches; the lines never hear of it.
    void overwrite(std::size_t i, SolCell value) { cells_[i] = value; }

private:
    unsigned width_ = 0;
    unsigned height_ = 0;
    std::vector<SolCell> cells_; // width x height, cell (x, y) at x + width * y
    std::vector<std::uint8_t> news_;
    std::vector<int> newsFrom_, newsTo_; // the cells of the news
};

} // namespace vek2
