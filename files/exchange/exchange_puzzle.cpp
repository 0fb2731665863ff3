/*
 * Converts between the editor's Crossword and the ExchangePuzzle, and compares clue lines. Going
 * out, the clue lines are copied as they stand; coming in, only picture and info are taken and the
 * lines are derived anew.
 */
#include "exchange_puzzle.h"

#include "crossword.h"

#include <stdexcept>

namespace vek2 {

ExchangePuzzle exchangePuzzleOf(const Crossword& crossword, const std::string& name) {
    crossword.requireCurrentLines();
    ExchangePuzzle puzzle;
    puzzle.width = crossword.sizex();
    puzzle.height = crossword.sizey();
    puzzle.columns = crossword.columns();
    puzzle.rows = crossword.rows();
    puzzle.picture = crossword.cells();
    puzzle.info = crossword.info();
    if (puzzle.info.title.empty())
        puzzle.info.title = name;
    return puzzle;
}

Crossword crosswordOf(const ExchangePuzzle& puzzle) {
    // Widened before multiplying, as the product of two large int sides could overflow.
    if (!puzzle.hasPicture() ||
        puzzle.picture.size() !=
            static_cast<std::size_t>(puzzle.width) * static_cast<std::size_t>(puzzle.height))
        throw std::invalid_argument("crosswordOf: the puzzle has no picture");
    Crossword crossword;
    crossword.setPicture(puzzle.width, puzzle.height, puzzle.picture);
    crossword.setInfo(puzzle.info);
    // Must follow setPicture, whose cells the lines come from.
    crossword.updateLines();
    return crossword;
}

bool sameClues(const ClueLine& a, const ClueLine& b) {
    // Equal sizes make indexing b by a's positions valid below.
    if (a.blocks.size() != b.blocks.size())
        return false;
    for (std::size_t i = 0; i < a.blocks.size(); ++i)
        if (a.blocks[i].length != b.blocks[i].length || a.blocks[i].colour != b.blocks[i].colour)
            return false;
    return true;
}

} // namespace vek2
