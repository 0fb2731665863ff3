// Fitting a crossword to a sheet of paper, or splitting it over pages.
#include "picture.h"
#include "print_plan.h"

#include <gtest/gtest.h>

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
    const PrintPlan plan = planPrint(sheetOf(cw), 190, 277);
    ASSERT_EQ(plan.pages.size(), 1u);
    // Width decides: 190 / 54 is about 3.52 mm, while the height would allow 277 / 40, about 6.9
    // mm.
    EXPECT_DOUBLE_EQ(plan.cellSize, 190.0 / (14 + 40));
    PrintLimits titled;
    titled.title = true;
    // Here height decides, and the title takes two more cells of it: 150 / 42 is about 3.57 mm.
    EXPECT_DOUBLE_EQ(planPrint(sheetOf(cw), 500, 150, titled).cellSize, 150.0 / (10 + 30 + 2));
}

TEST(PrintPlan, ALargePuzzleIsSplitAtMultiplesOfFiveAndCoveredOnce) {
    // With 40 clue columns a single page would need 160 cells across 190 mm, under 1.2 mm each.
    Crossword cw = stripes(120, 90);
    const PrintPlan plan = planPrint(sheetOf(cw), 190, 277);
    ASSERT_GT(plan.pages.size(), 1u);
    EXPECT_GE(plan.cellSize, PrintLimits{}.minCell);
    std::set<std::pair<int, int>> covered;
    for (const FieldWindow& w : plan.pages) {
        EXPECT_EQ(w.x % 5, 0);
        EXPECT_EQ(w.y % 5, 0);
        // Every page fits with its clue areas at the plan's cell size.
        EXPECT_LE((cw.rowDigits() + w.width) * plan.cellSize, 190 + 1e-9);
        EXPECT_LE((cw.columnDigits() + w.height) * plan.cellSize, 277 + 1e-9);
        for (int y = w.y; y < w.y + w.height; ++y)
            for (int x = w.x; x < w.x + w.width; ++x)
                EXPECT_TRUE(covered.emplace(x, y).second) << x << "," << y;
    }
    // The insertions above reject overlaps; this count of 10800 reveals gaps.
    EXPECT_EQ(covered.size(), 120u * 90u);
}

TEST(PrintPlan, NothingWhenEvenOneCellDoesNotFit) {
    Crossword cw = stripes(30, 30);
    // Ten clue columns plus one field cell would get only 20 / 11, about 1.8 mm each.
    EXPECT_TRUE(planPrint(sheetOf(cw), 20, 277).pages.empty());
    EXPECT_TRUE(planPrint(sheetOf(cw), 0, 0).pages.empty());
}
