#pragma once
// The clue format of Petr Olšák's griddler solver (".g"), colour puzzles
// included, written only. As this program writes it:
//
//   # comment lines start with "#"
//   #d                        the colour table follows
//      0:   #ffffff   white   the background: its character and RGB
//      a:X  #000000   black   a colour: its character, the symbol a solver
//      b:%  #cc0000   red     draws it with, RGB and name
//   : rows                    one line per row, top to bottom
//   2a 1b                     each length with its colour's character
//   ...                       (a black-and-white puzzle: lengths alone)
//   : columns                 one line per column, left to right
//   ...
//
// A line without blocks is an empty line (its readers refuse "0"). The
// file holds no picture.
#include "exchange_puzzle.h"

#include <string>

namespace vek2 {

std::string olsakText(const ExchangePuzzle& puzzle);

} // namespace vek2
