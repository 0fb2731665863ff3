#pragma once
// A book of puzzles on paper: a contents page, the puzzles numbered in
// order (several to a page where they are small enough, a large one on
// sheets of its own that fit together, as a single puzzle is printed), and
// the answers at the back, small, several to a page. A puzzle that does not
// fit the paper even so is left out, and the book says which.
#include "page_layout.h"
#include "paper_sheet.h"

#include <string>
#include <vector>

namespace vek2 {

struct BookPuzzle {
    PuzzleSheet sheet; // views into the caller's data
    std::string title; // UTF-8; the number is put before it
    std::string credit;
    std::string author; // for the document's properties
};

struct BookOptions {
    Paper paper = Paper::A4; // not None
    double margin = kDefaultPaperMargin;
    std::string title; // the book's, on the contents page; empty: none
    bool answers = false;
    double maxCell = 6; // mm: puzzles larger than this would crowd the page
};

struct BookPages {
    std::vector<PageLayout> pages;    // in mm
    std::vector<std::size_t> puzzles; // those in the book, by their index
    // A puzzle left out, one on several sheets, cells larger than asked:
    // each names its puzzle.
    std::vector<std::string> warnings;
};

// Throws std::invalid_argument for no paper or a puzzle without the picture
// its answer needs, OutputError when no puzzle fits the paper.
BookPages bookPages(const std::vector<BookPuzzle>& puzzles, const BookOptions& options);

// The book as a PDF: its title, the puzzles' authors and their titles in
// the document's properties. `warnings` gets those of bookPages.
std::string bookDocument(const std::vector<BookPuzzle>& puzzles, const BookOptions& options,
                         std::vector<std::string>& warnings);

} // namespace vek2
