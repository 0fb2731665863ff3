/*
 * Prices the change of one cell by what it does to the blocks in its row and column. shapeCost
 * tests the special cases first, an emptied line and then a stray cell, and otherwise adds the
 * costs of both lines. Cells outside the field read as background.
 */
#include "change_cost.h"

#include <algorithm>

namespace vek2 {

namespace {

// One line through the cell: the values before and after it along the line.
float lineCost(std::uint8_t before, std::uint8_t from, std::uint8_t after, std::uint8_t to,
               const ShapeCosts& c) {
    float cost = 0;
    if (from != 0) {
        const int same = (before == from) + (after == from);
        // Recolouring runs both halves and keeps the dearer: 1 to 2 between two 1s is a split at
        // 1.2 against a new block at 0.7.
        cost = std::max(cost, same == 2 ? c.splitBlock : same == 1 ? c.blockEnd : c.dropBlock);
    }
    if (to != 0) {
        const int same = (before == to) + (after == to);
        cost = std::max(cost, same == 2 ? c.joinBlocks : same == 1 ? c.blockEnd : c.newBlock);
    }
    return cost;
}

} // namespace

bool emptiesLine(const FieldView& field, int x, int y, std::uint8_t to) {
    const std::uint8_t from = field.at(x, y);
    if (from == to)
        return false;
    const auto emptied = [&](int length, auto at) {
        if (from != 0 && to == 0) {
            for (int i = 0; i < length; ++i)
                if (at(i) != 0)
                    return false;
            return true;
        }
        // Filling background counts when no other background is left in the line; a change from
        // colour to colour never does.
        if (from == 0) {
            for (int i = 0; i < length; ++i)
                if (at(i) == 0)
                    return false;
            return true;
        }
        return false;
    };
    // Reads the line as it would be after the change; the field itself stays untouched.
    const auto rowAt = [&](int i) { return i == x ? to : field.at(i, y); };
    const auto columnAt = [&](int i) { return i == y ? to : field.at(x, i); };
    return emptied(field.width, rowAt) || emptied(field.height, columnAt);
}

float shapeCost(const FieldView& field, int x, int y, std::uint8_t to, const ShapeCosts& costs) {
    const std::uint8_t from = field.at(x, y);
    if (from == to)
        return 0;
    if (emptiesLine(field, x, y, to))
        return costs.emptyLine;
    const std::uint8_t left = field.at(x - 1, y), right = field.at(x + 1, y);
    const std::uint8_t up = field.at(x, y - 1), down = field.at(x, y + 1);
    const int toNeighbours = (left == to) + (right == to) + (up == to) + (down == to);
    const bool stray = left != from && right != from && up != from && down != from;
    // Without this case, clearing a lone cell in the open would cost dropBlock twice, 0.6 instead
    // of 0.05.
    if (stray && toNeighbours >= 3)
        return costs.strayCell;
    return lineCost(left, from, right, to, costs) + lineCost(up, from, down, to, costs);
}

} // namespace vek2
