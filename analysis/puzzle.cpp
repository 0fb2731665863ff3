/*
 * Copies a crossword into a plain puzzle, checks that its clue lines match the size of the field,
 * and tests whether the picture satisfies the clues. For that test the runs of a column or row are
 * read from the picture and compared with its clue, in order or, for a mixed line, as a matching.
 * The test indexes lines and cells by width and height without checking them, so the shape must
 * already hold.
 */
#include "puzzle.h"
#include "translate.h"

#include "crossword.h"

#include <algorithm>
#include <functional>
#include <map>

namespace vek2 {

Puzzle puzzleOf(const Crossword& crossword) {
    crossword.requireCurrentLines();
    Puzzle p;
    p.width = crossword.sizex();
    p.height = crossword.sizey();
    p.columns = crossword.columns();
    p.rows = crossword.rows();
    p.picture = crossword.cells();
    return p;
}

std::string puzzleShapeError(const Puzzle& puzzle) {
    const auto lineError = [](const ClueLine& line, int length) {
        if (line.length != length)
            return true;
        // Wider than the lengths, so that adding many large ones cannot overflow before the
        // comparison.
        long long sum = 0;
        for (const ClueBlock& b : line.blocks) {
            if (b.length < 1 || b.colour == 0)
                return true;
            sum += b.length;
        }
        return sum > length;
    };
    // Negative sizes are ruled out first, because the casts below would turn them into huge
    // counts.
    if (puzzle.width < 0 || puzzle.height < 0 ||
        puzzle.columns.size() != static_cast<std::size_t>(puzzle.width) ||
        puzzle.rows.size() != static_cast<std::size_t>(puzzle.height) ||
        puzzle.picture.size() !=
            static_cast<std::size_t>(puzzle.width) * static_cast<std::size_t>(puzzle.height))
        return tr("Цифры не соответствуют размеру поля!");
    for (const ClueLine& line : puzzle.columns)
        if (lineError(line, puzzle.height))
            return tr("Цифры столбца не помещаются в столбец!");
    for (const ClueLine& line : puzzle.rows)
        if (lineError(line, puzzle.width))
            return tr("Цифры строки не помещаются в строку!");
    return {};
}

namespace {

bool lengthFits(const ClueLine& clue, int blockIndex, int length) {
    if (!clue.isAsterisk(blockIndex))
        return clue.blocks[static_cast<std::size_t>(blockIndex)].length == length;
    // The stored length of a hidden number is not compared; only its bound limits the run.
    return length >= 1 && length <= clue.maxBlockLength(blockIndex);
}

bool orderedFits(const ClueLine& clue, const ClueLine& runs) {
    if (clue.blocks.size() != runs.blocks.size())
        return false;
    for (std::size_t i = 0; i < clue.blocks.size(); ++i)
        if (clue.blocks[i].colour != runs.blocks[i].colour ||
            !lengthFits(clue, static_cast<int>(i), runs.blocks[i].length))
            return false;
    return true;
}

// Fixed numbers take the runs of their own length and colour; the hidden
// numbers of a colour take the runs left, the longest run the number with
// the greatest bound (any matching exists exactly when that one does).
bool mixedFits(const ClueLine& clue, const ClueLine& runs) {
    if (clue.blocks.size() != runs.blocks.size())
        return false;
    std::map<std::pair<int, int>, int> unmatched; // (colour, length) -> runs left
    for (const ClueBlock& r : runs.blocks)
        ++unmatched[{r.colour, r.length}];
    std::map<int, std::vector<int>> hiddenBounds; // colour -> greatest lengths
    for (std::size_t i = 0; i < clue.blocks.size(); ++i) {
        const ClueBlock& b = clue.blocks[i];
        if (clue.isAsterisk(static_cast<int>(i))) {
            hiddenBounds[b.colour].push_back(clue.maxBlockLength(static_cast<int>(i)));
            continue;
        }
        // A missing key is created with 0, which means that no such run is left; these zero
        // entries add nothing to the lengths collected below.
        int& left = unmatched[{b.colour, b.length}];
        if (left == 0)
            return false;
        --left;
    }
    std::map<int, std::vector<int>> leftLengths;
    for (const auto& [key, count] : unmatched)
        for (int k = 0; k < count; ++k)
            leftLengths[key.first].push_back(key.second);
    for (auto& [colour, lengths] : leftLengths) {
        // A colour without hidden numbers gets an empty list here, so a run left over in it fails
        // the size test.
        std::vector<int>& bounds = hiddenBounds[colour];
        if (bounds.size() != lengths.size())
            return false;
        std::sort(lengths.begin(), lengths.end(), std::greater<int>());
        std::sort(bounds.begin(), bounds.end(), std::greater<int>());
        // With bounds 6 and 3, runs of 5 and 2 fit, while runs of 5 and 4 fail because 4 > 3.
        for (std::size_t k = 0; k < lengths.size(); ++k)
            if (lengths[k] > bounds[k])
                return false;
    }
    // Covers colours that have hidden numbers but no runs left, which the loop above does not
    // visit.
    for (const auto& [colour, bounds] : hiddenBounds)
        if (!bounds.empty() && leftLengths[colour].size() != bounds.size())
            return false;
    return true;
}

} // namespace

bool lineFits(const ClueLine& clue, const ClueLine& runs) {
    return clue.mixed ? mixedFits(clue, runs) : orderedFits(clue, runs);
}

bool pictureFitsClues(const Puzzle& puzzle) {
    // An empty `stop` is never asked, so the result always holds a value and can be dereferenced.
    return *pictureFitsClues(puzzle, {});
}

std::optional<bool> pictureFitsClues(const Puzzle& puzzle, const std::function<bool()>& stop) {
    constexpr int kLinesBetweenStops = 256;
    const std::uint8_t* cells = puzzle.picture.data();
    const std::ptrdiff_t w = puzzle.width;
    // Columns and rows are counted separately: with 300 columns, `stop` is asked before columns 0
    // and 256, then again before row 0.
    const auto stopped = [&](int line) { return stop && line % kLinesBetweenStops == 0 && stop(); };
    for (int x = 0; x < puzzle.width; ++x) {
        if (stopped(x))
            return std::nullopt;
        if (!lineFits(puzzle.columns[static_cast<std::size_t>(x)],
                      clueLineOf(cells + x, w, puzzle.height)))
            return false;
    }
    for (int y = 0; y < puzzle.height; ++y) {
        if (stopped(y))
            return std::nullopt;
        if (!lineFits(puzzle.rows[static_cast<std::size_t>(y)],
                      clueLineOf(cells + w * y, 1, puzzle.width)))
            return false;
    }
    return true;
}

} // namespace vek2
