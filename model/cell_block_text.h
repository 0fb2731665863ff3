#pragma once
// The cells as the program hands them to itself through the clipboard: a
// short text with the palette colours the digits stand for, so that a
// paste from another run maps them onto this palette as an import would.
//
//   vek2-cells 1
//   3 2
//   ffffff 000000 b2b2b2 ... (the nine colours of the digits 0..8)
//   012
//   300
#include "cell_block.h"

#include <optional>
#include <string>
#include <string_view>

namespace vek2 {

std::string cellBlockText(const CellBlock& block);

// The block the text holds; nothing for a text that is not one, whatever
// its length (its size is checked against the field limits before any
// cell is read).
std::optional<CellBlock> readCellBlockText(std::string_view text);

} // namespace vek2
