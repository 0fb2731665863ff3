#include "puzzle_checks.h"
#include "formatted.h"
#include "translate.h"

#include "crossword.h"
#include "field_limits.h"
#include "parse_error.h"

#include <algorithm>

namespace vek2 {

namespace {

// Cells the blocks need at least, and the leftmost start of each: a gap
// only between neighbours of the same file colour.
long packLine(ClueLine& line, const std::vector<int>& ids) {
    long start = 0;
    for (std::size_t i = 0; i < line.blocks.size(); ++i) {
        if (i > 0 && ids[i] == ids[i - 1])
            ++start;
        line.blocks[i].start = static_cast<int>(std::min<long>(start, line.length));
        start += line.blocks[i].length;
    }
    return start;
}

// tooMany: the message, with the line's number and its length in cells.
void checkAndPack(std::vector<ClueLine>& lines, const LineOrigins& origins, const char* tooMany,
                  const std::string& fileName) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (packLine(lines[i], origins.colourIds[i]) > lines[i].length)
            throw parseError(fileName, origins.fileLines[i],
                             formatted(tooMany, std::to_string(i + 1).c_str(),
                                       std::to_string(lines[i].length).c_str()));
}

// The same by the palette colours the blocks have now: the puzzle as every
// program sees it, in which blocks of file colours that became one need a
// gap they did not need in the file.
void checkMerged(std::vector<ClueLine>& lines, const LineOrigins& origins, const char* tooMany,
                 const std::string& fileName) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<int> colours;
        for (const ClueBlock& b : lines[i].blocks)
            colours.push_back(b.colour);
        if (packLine(lines[i], colours) > lines[i].length)
            throw parseError(
                fileName, origins.fileLines[i],
                formatted(tr("%s: цвета файла стали одним цветом палитры, и его блокам нужны "
                             "промежутки"),
                          formatted(tooMany, std::to_string(i + 1).c_str(),
                                    std::to_string(lines[i].length).c_str())
                              .c_str()));
    }
}

} // namespace

ExchangePuzzle firstOfSet(std::vector<ExchangePuzzle> puzzles, const std::string& fileName) {
    ExchangePuzzle first = std::move(puzzles.at(0));
    if (puzzles.size() > 1)
        first.notes.push_back(
            formatted(trn("В файле %s %d кроссворд; прочитан первый.",
                          "В файле %s %d кроссворда; прочитан первый.",
                          "В файле %s %d кроссвордов; прочитан первый.", puzzles.size()),
                      quoted(fileName).c_str(), static_cast<int>(puzzles.size())));
    return first;
}

void checkFieldSize(long width, long height, const std::string& fileName, long line) {
    if (width < 1 || height < 1)
        throw parseError(fileName, line, tr("у поля нет клеток"));
    if (!fieldSizeAllowed(width, height))
        throw parseError(fileName, line, fieldTooLargeMessage(width, height));
}

void finishPuzzle(ExchangePuzzle& puzzle, const std::string& fileName, const LineOrigins& columns,
                  const LineOrigins& rows) {
    for (ClueLine& line : puzzle.columns)
        line.length = puzzle.height;
    for (ClueLine& line : puzzle.rows)
        line.length = puzzle.width;
    checkAndPack(puzzle.columns, columns, tr("числа столбца %s не помещаются в %s клеток"),
                 fileName);
    checkAndPack(puzzle.rows, rows, tr("числа строки %s не помещаются в %s клеток"), fileName);
    if (!puzzle.hasPicture()) {
        // Merged by their palette colour or by their name alike.
        checkMerged(puzzle.columns, columns, tr("числа столбца %s не помещаются в %s клеток"),
                    fileName);
        checkMerged(puzzle.rows, rows, tr("числа строки %s не помещаются в %s клеток"), fileName);
        return;
    }
    const std::size_t cells =
        static_cast<std::size_t>(puzzle.width) * static_cast<std::size_t>(puzzle.height);
    if (puzzle.picture.size() != cells)
        throw parseError(
            fileName, columns.fileLines.empty() ? 1 : columns.fileLines.front(),
            formatted(tr("в рисунке-ответе %zu клеток вместо %zu"), puzzle.picture.size(), cells));
    // The picture decides; clues that say otherwise are reported.
    Crossword crossword = crosswordOf(puzzle);
    bool same = true;
    for (std::size_t i = 0; i < puzzle.columns.size() && same; ++i)
        same = sameClues(puzzle.columns[i], crossword.columns()[i]);
    for (std::size_t i = 0; i < puzzle.rows.size() && same; ++i)
        same = sameClues(puzzle.rows[i], crossword.rows()[i]);
    if (!same)
        puzzle.notes.push_back(
            formatted(tr("Числа в файле %s не совпадают с его рисунком-ответом; взят рисунок."),
                      quoted(fileName).c_str()));
    puzzle.columns = std::move(crossword.columns());
    puzzle.rows = std::move(crossword.rows());
}

} // namespace vek2
