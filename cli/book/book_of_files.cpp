/*
 * Makes one book out of many puzzle files, as a PDF or as a web page. Both public functions gather
 * their puzzles through puzzlesOfFiles, which reads them, finds pictures if asked and puts them in
 * order, and then turn them into the entries their own writer takes. What reading and solving have
 * to say is appended to the caller's notes in the order of the files, even if the book is then
 * sorted by grade.
 */
#include "book_of_files.h"

#include "clue_picture.h"
#include "grading.h"
#include "page_layout.h"
#include "puzzle_file.h"
#include "web_page.h"

#include <algorithm>

namespace vek2 {

namespace {

// Grades every puzzle once and sorts pairs of grade and index, so that the puzzles themselves move
// just once, at the end. Grades none, hard, easy at 0, 1, 2 give the order 2, 1, 0.
void orderByGrade(std::vector<LoadedPuzzle>& puzzles) {
    std::vector<std::pair<std::optional<Grade>, std::size_t>> keys;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const GradeReport report = gradePuzzle(puzzles[i].puzzle);
        keys.emplace_back(report.graded() ? std::optional<Grade>(report.grade) : std::nullopt, i);
    }
    // Those without a grade after the others.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        // Two puzzles without a grade compare false both ways, so they count as equal and the
        // stable sort keeps them in the files' order.
        return a.first && (!b.first || easierThan(*a.first, *b.first));
    });
    std::vector<LoadedPuzzle> ordered;
    ordered.reserve(puzzles.size());
    // Each index occurs once among the keys, so no puzzle is read after it was moved from.
    for (const auto& key : keys)
        ordered.push_back(std::move(puzzles[key.second]));
    puzzles = std::move(ordered);
}

// Every puzzle of the files (or puzzle `index` of each) in order; with
// `answers` a clue-only one gets its picture.
std::vector<LoadedPuzzle> puzzlesOfFiles(const std::vector<std::string>& files,
                                         std::optional<int> index, bool answers, bool any,
                                         std::vector<std::string>& notes, BookOrder order) {
    std::vector<LoadedPuzzle> puzzles;
    for (const std::string& file : files) {
        std::vector<LoadedPuzzle> loaded;
        if (index)
            loaded.push_back(readPuzzle(file, index));
        else
            loaded = readPuzzleFile(file);
        for (LoadedPuzzle& one : loaded) {
            // The notes are copied and the picture is found before the puzzle is moved into the
            // result below.
            notes.insert(notes.end(), one.repairs.begin(), one.repairs.end());
            notes.insert(notes.end(), one.puzzle.notes.begin(), one.puzzle.notes.end());
            if (answers)
                solveForPicture(one.puzzle, any, file, notes);
            puzzles.push_back(std::move(one));
        }
    }
    if (order == BookOrder::grade)
        orderByGrade(puzzles);
    return puzzles;
}

} // namespace

std::string bookOfFiles(const std::vector<std::string>& files, const BookOptions& options,
                        std::optional<int> index, bool any, std::vector<std::string>& notes,
                        BookOrder order) {
    const std::vector<LoadedPuzzle> puzzles =
        puzzlesOfFiles(files, index, options.answers, any, notes, order);
    std::vector<BookPuzzle> entries;
    entries.reserve(puzzles.size());
    for (const LoadedPuzzle& loaded : puzzles) {
        const ExchangePuzzle& p = loaded.puzzle;
        entries.push_back(BookPuzzle{sheetOf(p), p.info.title, creditLine(p.info), p.info.author});
    }
    return bookDocument(entries, options, notes);
}

std::string webBookOfFiles(const std::vector<std::string>& files, const std::string& title,
                           std::optional<int> index, std::vector<std::string>& notes,
                           BookOrder order) {
    // The two false arguments are answers and any: no picture is searched for, so the choice among
    // several does not arise.
    const std::vector<LoadedPuzzle> puzzles =
        puzzlesOfFiles(files, index, false, false, notes, order);
    std::vector<WebPuzzle> entries;
    entries.reserve(puzzles.size());
    for (const LoadedPuzzle& loaded : puzzles)
        entries.push_back(WebPuzzle{loaded.puzzle, loaded.puzzle.info});
    return webBook(entries, title);
}

} // namespace vek2
