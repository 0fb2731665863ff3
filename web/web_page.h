#pragma once
// A puzzle as one web page that a reader plays in a browser: a single HTML
// file with its style and script inside, which loads nothing from anywhere.
// The page holds the clues and never the picture; it checks the reader's
// picture against the clues, so another picture that fits them is solved
// too. Its texts are in the interface language (tr).
#include "clue_puzzle.h"
#include "puzzle_info.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vek2 {

// A puzzle the page cannot hold; what() says why, in the interface language.
class WebPageError : public std::runtime_error {
public:
    explicit WebPageError(const std::string& message) : std::runtime_error(message) {}
};

struct WebPuzzle {
    const Puzzle& puzzle;
    const PuzzleInfo& info;
};

// The page of one puzzle, titled with the info's title. Throws WebPageError
// for a field without cells.
std::string webPage(const Puzzle& puzzle, const PuzzleInfo& info);

// One page holding every puzzle in order under the book's title (none:
// "Кроссворды"), with a list of contents; each puzzle is played on its own.
// Throws WebPageError for a field without cells or a book without puzzles.
std::string webBook(const std::vector<WebPuzzle>& puzzles, const std::string& title);

} // namespace vek2
