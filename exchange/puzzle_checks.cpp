/*
 * Checks a puzzle read from an interchange file and brings its clue lines into their final form.
 * The lines get their lengths from the field size and are then tested to fit. Without a picture
 * their blocks are packed; with one, the lines derived from the picture replace those of the file,
 * and a note is added if they differed.
 */
#include "puzzle_checks.h"

#include "crossword.h"
#include "exchange_error.h"
#include "field_limits.h"

namespace vek2 {

namespace {

// Line number 0 is passed on when fileLines has no entry for a clue line. The message counts from
// 1: a third column that needs 7 cells in a field 5 high gives "числа столбца 3 не помещаются в 5
// клеток".
void checkFits(const std::vector<ClueLine>& lines, const std::vector<long>& fileLines,
               const char* what, const std::string& fileName) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (minimumLength(lines[i].blocks) > lines[i].length)
            throw parseError(fileName, i < fileLines.size() ? fileLines[i] : 0,
                             std::string("числа ") + what + " " + std::to_string(i + 1) +
                                 " не помещаются в " + std::to_string(lines[i].length) + " клеток");
}

} // namespace

void checkFieldSize(long width, long height, const std::string& fileName, long line) {
    // Tested first, so that a zero or negative size gets its own message and not the one about a
    // field too large.
    if (width < 1 || height < 1)
        throw parseError(fileName, line, "у поля нет клеток");
    if (!fieldSizeAllowed(width, height))
        throw parseError(fileName, line, fieldTooLargeMessage(width, height));
}

void finishPuzzle(ExchangePuzzle& puzzle, const std::string& fileName,
                  const std::vector<long>& columnLines, const std::vector<long>& rowLines) {
    // Must come before checkFits, which reads the length. In a field 10 wide and 5 high the
    // columns get length 5 and the rows length 10.
    for (ClueLine& line : puzzle.columns)
        line.length = puzzle.height;
    for (ClueLine& line : puzzle.rows)
        line.length = puzzle.width;
    checkFits(puzzle.columns, columnLines, "столбца", fileName);
    checkFits(puzzle.rows, rowLines, "строки", fileName);
    if (!puzzle.hasPicture()) {
        for (ClueLine& line : puzzle.columns)
            packBlocks(line);
        for (ClueLine& line : puzzle.rows)
            packBlocks(line);
        return;
    }
    // The picture decides; clues that say otherwise are reported.
    Crossword crossword = crosswordOf(puzzle);
    bool same = true;
    // Both loops stop at the first difference, since one note covers the whole file. They must run
    // before the moves below overwrite the file's clues.
    for (std::size_t i = 0; i < puzzle.columns.size() && same; ++i)
        same = sameClues(puzzle.columns[i], crossword.columns[i]);
    for (std::size_t i = 0; i < puzzle.rows.size() && same; ++i)
        same = sameClues(puzzle.rows[i], crossword.rows[i]);
    if (!same)
        puzzle.notes.push_back("Числа в файле «" + fileName +
                               "» не совпадают с его рисунком-ответом; взят рисунок.");
    puzzle.columns = std::move(crossword.columns);
    puzzle.rows = std::move(crossword.rows);
}

} // namespace vek2
