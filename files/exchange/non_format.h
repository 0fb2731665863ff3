#pragma once
// The plain ".non" puzzle format: lines of a keyword and its value.
//
//   title "Dancer"
//   width 5
//   height 10
//   rows            followed by one line per row: counts separated by
//   2               commas, "0" or a blank line for a line without blocks
//   2,1             (blank lines in a section that has all its lines are
//   ...             only spacing)
//   columns         followed by one line per column
//   ...
//   goal "0110001101..."   the picture row by row, width x height characters
//
// "columns N" and "rows N" give the size as "width" and "height" do. "by"
// (the author), "copyright" and "catalogue" (the puzzle's number in its
// collection) are read and written with the title; the format has no place
// for a source or a description ("source" and "description" lines, which
// some files carry, are read but never written). Other keywords (license, a
// solver's saved work, ...) are kept as their lines were and written back to
// a .non file. Quoted texts may hold HTML references ("&copy;", "&#169;",
// "&#xA9;"), decoded as they are read (one that HTML does not define is
// refused with its line) and written for "&" and the double quote. A pack
// (".nonpack") holds several puzzles divided by a line "===="; a keyword of
// a puzzle given again after both clue sections starts the next one too.
// The colour variant declares its colours anywhere after the size,
//
//   color X #000000 black
//   color c #cc0000 red
//
// (a character other than a digit, an RGB value and an optional name, in
// any order), writes every count with its colour's character ("2X,1c"; a
// count without one, and "1" in the goal, have the first declared colour),
// and uses "0" for the background and the colour characters in the goal.
// Colour characters without "color" lines take colours the reader chooses
// (non_colours.cpp). A picture of white and black only is written without
// colours and "1" for black.
//
// Not held by the format, so lost on the way out: the mixed flag of a line
// and the numbers hidden as "*" (the real numbers are written).
#include "exchange_puzzle.h"

#include <string>
#include <vector>

namespace vek2 {

// fileName only names the file in messages. Throws FileError naming the
// file and the line.
ExchangePuzzle readNon(const std::string& text, const std::string& fileName);
// Every puzzle of a pack, in file order (at least one).
std::vector<ExchangePuzzle> readNonPack(const std::string& text, const std::string& fileName);

// The clues and, when the puzzle has one, the picture as the goal.
std::string nonText(const ExchangePuzzle& puzzle);

} // namespace vek2
