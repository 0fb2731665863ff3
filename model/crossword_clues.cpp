// Clue lines derived from the picture, the check before solving and the
// initial difficulty.
#include "crossword.h"
#include "formatted.h"
#include "translate.h"

#include "consistency_error.h"
#include "palette.h"

#include <algorithm>

namespace vek2 {

namespace {

// Cells fixed by overlapping the leftmost and rightmost placements.
int overlap(const ClueLine& line) {
    // A line of 10 cells with blocks 4 and 3 in one colour needs a gap between them: minimum 8,
    // slack 2, so 2 + 1 = 3 cells are fixed. In two colours the blocks may touch: minimum 7, slack
    // 3, and only the 4 fixes a cell.
    int minimum = 0;
    for (std::size_t i = 0; i < line.blocks.size(); ++i) {
        minimum += line.blocks[i].length;
        if (i > 0 && line.blocks[i].colour == line.blocks[i - 1].colour)
            ++minimum;
    }
    const int slack = line.length - minimum;
    int sum = 0;
    for (const ClueBlock& b : line.blocks)
        if (b.length > slack)
            sum += b.length - slack;
    return sum;
}

} // namespace

void Crossword::updateLines(const std::function<void()>& poll) {
    if (linesValid_)
        return;
    const std::vector<std::uint8_t>& picture = cells();
    const std::uint8_t* values = picture.data();
    // While a solving run is shown, the lines are those of what it found.
    std::vector<std::uint8_t> shown;
    // Cells past the end of a short mask count as not found. The copy is declared outside this
    // block because values points into it until the rebuild is done.
    if (display_.solvedShown) {
        const std::vector<bool>& mask = display_.solvedMask;
        shown.resize(picture.size());
        for (std::size_t i = 0; i < picture.size(); ++i)
            shown[i] = i < mask.size() && mask[i] ? picture[i] : kUnsolvedColour;
        values = shown.data();
    }
    // The partial rebuild is taken only while the lists hold one line for each column and row of
    // the field; after a change of size everything is rebuilt. Only the full rebuild gets poll.
    const ChangedCells& c = changedCells_;
    if (!c.all && !display_.solvedShown &&
        lines_.columns().size() == static_cast<std::size_t>(sizex()) &&
        lines_.rows().size() == static_cast<std::size_t>(sizey()))
        lines_.rebuildPart(values, sizex(), sizey(), c.x0, c.x1, c.y0, c.y1);
    else
        lines_.rebuild(values, sizex(), sizey(), poll);
    // Flag and rectangle change only after the rebuild has returned: if it throws, changedCells_
    // still tells the next call what to rebuild.
    linesValid_ = true;
    // Lines made from a solving run's cells are rebuilt whole when it ends.
    changedCells_ = ChangedCells{display_.solvedShown};
}

std::string Crossword::checkCrossword() {
    return publicationProblem().message;
}

PublicationProblem Crossword::publicationProblem() {
    // A field without cells has nothing to publish.
    if (sizex() <= 0 || sizey() <= 0)
        return PublicationProblem{tr("Поле пустое!")};
    updateLines();
    // The cast picks the const overload; without it this function would call itself without end.
    // The lines are updated first because the const form throws on stale ones.
    return static_cast<const Crossword&>(*this).publicationProblem();
}

void Crossword::requireCurrentLines() const {
    if (!linesValid_)
        throw ConsistencyError("clue lines out of date!");
}

std::string Crossword::checkCrossword() const {
    return publicationProblem().message;
}

PublicationProblem Crossword::publicationProblem() const {
    requireCurrentLines();
    // The revision alone cannot tell a solving run's lines from the picture's, since showing a run
    // is no edit. While one is shown, the answer is worked out anew at each call.
    if (problemAt_ && problemAt_->first == revision_ && figuresKept())
        return problemAt_->second;
    PublicationProblem problem = workOutPublicationProblem();
    if (figuresKept())
        problemAt_.emplace(revision_, problem);
    return problem;
}

// The first hit is returned, in the order columns, rows, long blocks, colours: with both an empty
// column and an empty row, the column is named.
PublicationProblem Crossword::workOutPublicationProblem() const {
    // A line has no coloured cell when it has no block, and no background
    // cell when its blocks cover it; the lines answer this without the cells.
    const auto covered = [](const ClueLine& l) {
        // Blocks of 3 and 2 in different colours cover a line of 5, as 3 + 2 = 5. Blocks of 2 and
        // 2 in one colour give 4, because the gap between them is not in the sum.
        long long sum = 0;
        for (const ClueBlock& b : l.blocks)
            sum += b.length;
        return sum == l.length;
    };
    const auto lineProblem = [&](const std::vector<ClueLine>& lines, bool isRow, const char* empty,
                                 const char* solid) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].blocks.empty())
                return PublicationProblem{tr(empty), isRow, static_cast<int>(i)};
            if (covered(lines[i]))
                return PublicationProblem{tr(solid), isRow, static_cast<int>(i)};
        }
        return PublicationProblem{};
    };
    if (PublicationProblem p =
            lineProblem(columns(), false, N_("Пустой столбец!"), N_("Сплошной столбец!")))
        return p;
    if (PublicationProblem p =
            lineProblem(rows(), true, N_("Пустая строка!"), N_("Сплошная строка!")))
        return p;
    const auto longBlockLine = [](const std::vector<ClueLine>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (const ClueBlock& b : lines[i].blocks)
                if (b.length > 99)
                    return static_cast<int>(i);
        return -1;
    };
    // A block in a row is at most as long as the field is wide, so up to a width of 99 the rows
    // need no scan.
    if (sizex() > 99) {
        if (const int row = longBlockLine(rows()); row >= 0)
            return PublicationProblem{tr("Блок длиннее 99 клеток!"), true, row};
    }
    if (sizey() > 99) {
        if (const int column = longBlockLine(columns()); column >= 0)
            return PublicationProblem{tr("Блок длиннее 99 клеток!"), false, column};
    }
    bool used[256] = {};
    for (std::uint8_t v : cells())
        used[v] = true;
    // A pair is refused when both its values occur anywhere in the picture; the cells need not
    // touch.
    if ((used[3] && used[4]) || (used[7] && used[8]))
        return PublicationProblem{tr("Использованы близкие цвета!")};
    return {};
}

std::string problemText(const PublicationProblem& problem) {
    if (!problem.namesLine())
        return problem.message;
    return formatted(problem.isRow ? tr("%s (строка %d)") : tr("%s (столбец %d)"),
                     problem.message.c_str(), problem.line + 1);
}

int Crossword::initialDifficulty() const {
    if (initialDifficultyAt_ && initialDifficultyAt_->first == revision_ && figuresKept())
        return initialDifficultyAt_->second;
    const int difficulty = workOutInitialDifficulty();
    if (figuresKept())
        initialDifficultyAt_.emplace(revision_, difficulty);
    return difficulty;
}

// Weighs the cells that overlap finds fixed, those of the outermost lines five times, against the
// number of coloured cells: the more are fixed, the lower the figure.
int Crossword::workOutInitialDifficulty() const {
    const std::vector<ClueLine>& rows = lines_.rows();
    const std::vector<ClueLine>& columns = lines_.columns();
    if (sizex() == 0 || sizey() == 0 || rows.empty() || columns.empty())
        return 0;
    long long u = 0;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const bool edge = y == 0 || y + 1 == rows.size();
        u += (edge ? 5 : 1) * overlap(rows[y]);
    }
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const bool edge = x == 0 || x + 1 == columns.size();
        u += (edge ? 5 : 1) * overlap(columns[x]);
    }
    // A single row is both the first and the last one.
    if (rows.size() == 1)
        u += 5 * overlap(rows[0]);
    if (columns.size() == 1)
        u += 5 * overlap(columns[0]);
    const long long n =
        std::count_if(cells().begin(), cells().end(), [](std::uint8_t v) { return v != 0; });
    if (n == 0)
        return 1;
    // Both divisions drop the fraction: u = 90 with n = 200 gives 45, then 45 / 25 = 1, so the
    // result is 4. With u = 0 it is 5.
    return static_cast<int>(5 - ((u * 100 / n) / 25));
}

} // namespace vek2
