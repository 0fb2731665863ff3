#pragma once
// A book of puzzles on paper: a contents page, the puzzles numbered in
// order (several to a page where they are small enough, a large one split
// over pages as a single puzzle is printed), and the answers at the back,
// small, several to a page.
#include "page_layout.h"
#include "paper_sheet.h"

#include <string>
#include <vector>

namespace vek2 {

struct BookPuzzle {
    PuzzleSheet sheet; // views into the caller's data
    std::string title; // UTF-8; the number is put before it
    std::string credit;
};

struct BookOptions {
    Paper paper = Paper::A4; // not None
    double margin = kDefaultPaperMargin;
    std::string title; // the book's, on the contents page; empty: none
    bool answers = false;
    double maxCell = 6; // mm: puzzles larger than this would crowd the page
};

// The pages in mm. Throws std::invalid_argument for no paper or a puzzle
// without the picture its answer needs, OutputError when a puzzle does not
// fit the paper even split at the smallest readable cell (naming it).
std::vector<PageLayout> bookPages(const std::vector<BookPuzzle>& puzzles,
                                  const BookOptions& options);

} // namespace vek2
