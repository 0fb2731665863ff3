/*
 * Loads the puzzles of all files in order, then turns them into the pages of one PDF, returned as
 * a string. Nothing is laid out until each file has been read and, for answers, solved, so an
 * exception leaves no partial book.
 */
#include "book_of_files.h"

#include "page_layout.h"
#include "pdf_document.h"
#include "puzzle_file.h"

namespace vek2 {

std::string bookOfFiles(const std::vector<std::string>& files, const BookOptions& options,
                        std::optional<int> index, bool any, std::vector<std::string>& notes) {
    std::vector<LoadedPuzzle> puzzles;
    for (const std::string& file : files) {
        std::vector<LoadedPuzzle> loaded;
        if (index)
            loaded.push_back(loadPuzzle(file, index));
        else
            loaded = loadPuzzles(file);
        for (LoadedPuzzle& one : loaded) {
            notes.insert(notes.end(), one.puzzle.notes.begin(), one.puzzle.notes.end());
            // Solved before the move below empties this puzzle. The notes from reading already
            // stand in the list, ahead of any from solving.
            if (options.answers)
                solveForPicture(one.puzzle, any, file, notes);
            puzzles.push_back(std::move(one));
        }
    }
    std::vector<BookPuzzle> entries;
    entries.reserve(puzzles.size());
    for (const LoadedPuzzle& loaded : puzzles) {
        const ExchangePuzzle& p = loaded.puzzle;
        entries.push_back(BookPuzzle{sheetOf(p), p.info.title, creditLine(p.info)});
    }
    return pdfDocument(bookPages(entries, options), options.title);
}

} // namespace vek2
