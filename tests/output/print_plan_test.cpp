// Fitting a crossword to a sheet of paper, or splitting it over pages.
#include "picture.h"
#include "print_plan.h"
#include "sheet_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace vek2;

namespace {

// Diagonal stripes: every filled cell stands alone, so a row starting with a filled cell has one
// clue per three cells, rounded up; width 40 gives 14.
Crossword stripes(int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += (x + y) % 3 == 0 ? '1' : '0';
        rows.push_back(row);
    }
    return picture(rows);
}

} // namespace

TEST(PrintPlan, ASmallPuzzleFillsOnePageUpToTheLargestCell) {
    Crossword cw = picture({"10", "01"});
    const PrintPlan plan = planPrint(sheetOf(cw), 190, 277);
    ASSERT_EQ(plan.pages.size(), 1u);
    EXPECT_DOUBLE_EQ(plan.cellSize, PrintLimits{}.maxCell);
    // A page that holds the whole field carries width -1, not the field's real width of 2.
    EXPECT_EQ(plan.pages[0].width, -1);
}

TEST(PrintPlan, AMediumPuzzleShrinksToTheNarrowerSide) {
    Crossword cw = stripes(40, 30); // clue areas of 14 cells each way
    ASSERT_EQ(cw.rowDigits(), 14);
    ASSERT_EQ(cw.columnDigits(), 10);
    const PrintPlan plan = planPrint(sheetOf(cw), 200, 277);
    ASSERT_EQ(plan.pages.size(), 1u);
    EXPECT_DOUBLE_EQ(plan.cellSize, 200.0 / (14 + 40));
    PrintLimits titled;
    titled.title = true;
    EXPECT_DOUBLE_EQ(planPrint(sheetOf(cw), 500, 150, titled).cellSize, 150.0 / (10 + 30 + 2));
}

TEST(PrintPlan, ALargePuzzleGoesOnSheetsCutAtMultiplesOfFiveAsEvenlyAsThatAllows) {
    Crossword cw = stripes(120, 90);
    const PrintPlan plan = planPrint(sheetOf(cw), 190, 277);
    ASSERT_TRUE(plan.split());
    EXPECT_GE(plan.cellSize, readableCellSize(sheetOf(cw)));
    EXPECT_EQ(plan.rowClueCells, cw.rowDigits());
    EXPECT_EQ(plan.columnClueCells, cw.columnDigits());
    std::vector<int> widths, heights;
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        const FieldWindow& w = plan.pages[i];
        EXPECT_EQ(w.x % 5, 0);
        EXPECT_EQ(w.y % 5, 0);
        const int column = static_cast<int>(i) % plan.across,
                  row = static_cast<int>(i) / plan.across;
        // Every sheet fits with what it holds at the plan's cell size: its
        // cells of the page the sheets make, the strips but on the last.
        const auto cells = [](const std::vector<int>& cuts, int k) {
            return cuts[static_cast<std::size_t>(k) + 1] - cuts[static_cast<std::size_t>(k)];
        };
        EXPECT_LE(
            sheetWidth(cells(plan.columnCuts, column), column + 1 < plan.across, plan.cellSize),
            190 + 1e-9);
        EXPECT_LE(sheetHeight(0, cells(plan.rowCuts, row), row + 1 < plan.down(), plan.cellSize),
                  277 + 1e-9);
        if (row == 0)
            widths.push_back(w.width);
        if (column == 0)
            heights.push_back(w.height);
    }
    // The sheets after the first, which hold no clues, differ by five at
    // most.
    for (const std::vector<int>* side : {&widths, &heights})
        if (side->size() > 2) {
            const auto [low, high] = std::minmax_element(side->begin() + 1, side->end());
            EXPECT_LE(*high - *low, 5);
        }
}

TEST(PrintPlan, CellsAsAskedButNeverWithCluesBelowSixPoints) {
    Crossword cw = stripes(10, 10);
    PrintLimits limits;
    limits.maxCell = 2;
    const PrintPlan plan = planPrint(sheetOf(cw), 190, 277, limits);
    ASSERT_EQ(plan.pages.size(), 1u);
    EXPECT_DOUBLE_EQ(plan.cellSize, readableCellSize(sheetOf(cw)));
    ASSERT_EQ(plan.warnings.size(), 1u);
    EXPECT_EQ(plan.warnings[0], raisedCellWarning(2, plan.cellSize));
    // Two digits keep the font of a cell; three get two thirds of it.
    EXPECT_NEAR(readableCellSize(sheetOf(cw)) * 0.6, kMinClueFontMm, 1e-9);
    std::vector<std::string> rows(3, std::string(100, '0'));
    rows[1].assign(100, '1');
    EXPECT_NEAR(readableCellSize(sheetOf(picture(rows))) * 0.4, kMinClueFontMm, 1e-9);
}

TEST(PrintPlan, NothingWhenASheetHoldsNoCellOrTooManyAreNeeded) {
    Crossword cw = stripes(30, 30);
    EXPECT_FALSE(planPrint(sheetOf(cw), 20, 277).pages.empty());
    const PrintPlan narrow = planPrint(sheetOf(cw), 3, 277);
    EXPECT_TRUE(narrow.pages.empty());
    EXPECT_EQ(narrow.refusal, "на листе нет места даже для одной клетки в 3.5 мм");
    EXPECT_TRUE(planPrint(sheetOf(cw), 0, 0).pages.empty());
    // 30 by 30 sheets of 4 cells each way, with their strips.
    const PrintPlan many = planPrint(sheetOf(stripes(100, 100)), 20, 20);
    EXPECT_TRUE(many.pages.empty());
    EXPECT_EQ(many.refusal.rfind("нужно ", 0), 0u) << many.refusal;
}
