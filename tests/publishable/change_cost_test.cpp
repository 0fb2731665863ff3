// The shape cost of one change: cheap at a block's end and for a stray
// cell, dear for a split block, a new block in the open and an emptied line.
#include "change_cost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek2 {

namespace {

// Digit grids become fields, and each table entry changes one cell and compares its price with
// named costs. A Field owns its cells row by row and must outlive any view taken from it. The
// first test covers changes that leave both lines partly filled, the second those that empty or
// fill one.
struct Field {
    // Needs at least one row, and every row as long as the first, which sets the width.
    explicit Field(const std::vector<std::string>& rows)
        : width(static_cast<int>(rows[0].size())), height(static_cast<int>(rows.size())) {
        for (const std::string& row : rows)
            for (char c : row)
                cells.push_back(static_cast<std::uint8_t>(c - '0'));
    }
    FieldView view() const { return FieldView{cells.data(), width, height}; }
    int width, height;
    std::vector<std::uint8_t> cells;
};

} // namespace

TEST(ChangeCost, EachShapeCostsWhatItDoesToTheLines) {
    const ShapeCosts c;
    const Field f({"000000", //
                   "011110", //
                   "011110", //
                   "100001", //
                   "010001", //
                   "002220"});
    struct Case {
        int x, y;
        std::uint8_t to;
        float cost;
        const char* what;
    };
    // Row and column are priced apart and added, except for the stray cell. A neighbour of another
    // colour does not extend a block: (3, 4) sits on the 2 below it, yet still starts a new block
    // in its column.
    const Case cases[] = {
        {1, 1, 0, 2 * c.blockEnd, "the corner of a block: the ends of both its lines"},
        {2, 1, 0, c.splitBlock + c.blockEnd, "splits its row, shortens its column"},
        {0, 1, 1, c.blockEnd + c.newBlock, "lengthens the row, a new block in its column"},
        {5, 3, 0, c.dropBlock + c.blockEnd, "a block of one in the row, an end in the column"},
        {1, 4, 0, c.strayCell, "a stray cell taken away"},
        {3, 4, 1, 2 * c.newBlock, "a new cell in the open"},
        {1, 3, 1, c.blockEnd + c.joinBlocks, "lengthens the row, closes the column's gap"},
        {3, 5, 1, c.splitBlock + c.newBlock, "another colour inside a block"},
        {2, 1, 1, 0, "no change"},
    };
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(shapeCost(f.view(), k.x, k.y, k.to, c), k.cost) << k.what;
}

TEST(ChangeCost, EmptyingOrFillingALineIsTheDearest) {
    struct Case {
        std::vector<std::string> rows;
        int x, y;
        std::uint8_t to;
        bool empties;
        const char* what;
    };
    // Filling counts only when the last background cell goes: "121" is already full, so
    // recolouring its middle is no such change.
    const Case cases[] = {
        {{"0100", "1111", "0110"}, 1, 0, 0, true, "the row's only block goes"},
        {{"0100", "1111", "0110"}, 0, 1, 0, true, "the column's only cell goes"},
        {{"0100", "1111", "0110"}, 1, 1, 0, false, "both lines keep blocks"},
        {{"0100", "1111", "0110"}, 0, 0, 1, false, "neither line fills up"},
        {{"011", "101"}, 0, 0, 1, true, "the row's last background cell"},
        {{"011", "121"}, 1, 1, 1, false, "a colour for another"},
    };
    for (const Case& k : cases) {
        const Field f(k.rows);
        EXPECT_EQ(emptiesLine(f.view(), k.x, k.y, k.to), k.empties) << k.what;
        if (k.empties) {
            // The price is emptyLine alone: in "011", "101" the change at (0, 0) fills both row
            // and column, yet is charged once.
            EXPECT_FLOAT_EQ(shapeCost(f.view(), k.x, k.y, k.to), ShapeCosts{}.emptyLine) << k.what;
        }
    }
}

} // namespace vek2
