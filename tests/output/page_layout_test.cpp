// The page layout: where the grid lines, the clue numbers and the coloured
// cells go, and how they look, for the puzzle and for its answer.
#include "page_layout.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace vek2;

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kOrange{255, 128, 0};

PageLayout layout(Crossword& cw, PagePart part = PagePart::Puzzle, double cell = 10,
                  double margin = 0) {
    LayoutOptions options;
    options.part = part;
    options.cellSize = cell;
    options.margin = margin;
    return layoutPage(sheetOf(cw), options);
}

// The texts of the clue cell whose top-left corner is (x, y) in cells.
const PageText* textAt(const PageLayout& page, int x, int y) {
    const double c = page.cellSize;
    for (const PageText& t : page.texts)
        if (t.role == TextRole::Clue && t.centreX == (x + 0.5) * c && t.centreY == (y + 0.5) * c)
            return &t;
    return nullptr;
}

const FilledCell* cellAt(const PageLayout& page, int x, int y) {
    const double c = page.cellSize;
    for (const FilledCell& f : page.cells)
        if (f.x == x * c && f.y == y * c)
            return &f;
    return nullptr;
}

} // namespace

TEST(PageLayout, GridLinesCoverFieldAndClueAreasWithBoldEveryFiveAndTen) {
    // 12 x 7 with one-block lines: one clue cell on each side.
    std::vector<std::string> rows(7, std::string(12, '0'));
    for (auto& row : rows)
        row[0] = '1';
    rows[0] = std::string(11, '1') + "0";
    rows[3] = "110000000000";
    Crossword cw = picture(rows);
    const PageLayout page = layout(cw);
    ASSERT_EQ(cw.rowDigits(), 1);
    ASSERT_EQ(cw.columnDigits(), 2);
    EXPECT_DOUBLE_EQ(page.width, (1 + 12) * 10.0);
    EXPECT_DOUBLE_EQ(page.height, (2 + 7) * 10.0);
    // Field lines plus one line per clue cell column and row.
    EXPECT_EQ(page.lines.size(), 13u + 8u + 1u + 2u);

    std::map<double, LineWeight> vertical;
    for (const GridLine& l : page.lines)
        if (l.vertical() && l.y1 == 0) // field lines reach up through the column clues
            vertical[l.x1 / 10 - 1] = l.weight;
    ASSERT_EQ(vertical.size(), 13u);
    EXPECT_EQ(vertical[0], LineWeight::Bold);
    EXPECT_EQ(vertical[1], LineWeight::Thin);
    EXPECT_EQ(vertical[5], LineWeight::Medium);
    EXPECT_EQ(vertical[10], LineWeight::Bold);
    EXPECT_EQ(vertical[12], LineWeight::Bold); // the frame closes the field
    // The line left of the row clues stops at the field's top: blank corner.
    const auto outer = std::find_if(page.lines.begin(), page.lines.end(),
                                    [](const GridLine& l) { return l.vertical() && l.x1 == 0; });
    ASSERT_NE(outer, page.lines.end());
    EXPECT_EQ(outer->weight, LineWeight::Thin);
    EXPECT_DOUBLE_EQ(outer->y1, 20);
    EXPECT_DOUBLE_EQ(outer->y2, 90);
    // Medium and bold lines are two and three thin ones wide.
    const double thin =
        std::min_element(page.lines.begin(), page.lines.end(),
                         [](const GridLine& a, const GridLine& b) { return a.width < b.width; })
            ->width;
    EXPECT_GT(thin, 0);
    for (const GridLine& l : page.lines)
        EXPECT_DOUBLE_EQ(l.width, thin * (l.weight == LineWeight::Thin     ? 1
                                          : l.weight == LineWeight::Medium ? 2
                                                                           : 3));
}

TEST(PageLayout, CluesStandAgainstTheFieldAsOnTheCanvas) {
    // Column 0 has blocks 3 and 1, column 1 four blocks: four clue rows.
    Crossword cw = picture({"11", "10", "11", "00", "11", "00", "01"});
    ASSERT_EQ(cw.columnDigits(), 4);
    ASSERT_EQ(cw.rowDigits(), 1);
    const PageLayout page = layout(cw);
    const int dx = 1;
    // Column 0: the two upper clue cells empty, then 3, then 1 next to the field.
    EXPECT_EQ(textAt(page, dx, 0), nullptr);
    EXPECT_EQ(textAt(page, dx, 1), nullptr);
    ASSERT_NE(textAt(page, dx, 2), nullptr);
    EXPECT_EQ(textAt(page, dx, 2)->text, "3");
    EXPECT_EQ(textAt(page, dx, 3)->text, "1");
    // Row clues stand in the one clue column; an empty row shows nothing.
    EXPECT_EQ(textAt(page, 0, 4)->text, "2");
    EXPECT_EQ(textAt(page, 0, 4 + 1)->text, "1");
    EXPECT_EQ(textAt(page, 0, 4 + 3), nullptr);
    // Mono: black numbers on white, no coloured cells at all on the puzzle.
    EXPECT_TRUE(page.cells.empty());
    for (const PageText& t : page.texts) {
        EXPECT_EQ(t.colour, kBlack);
        EXPECT_GT(t.size, 0);
        EXPECT_LE(t.size, page.cellSize);
    }
}

TEST(PageLayout, ColoursFollowTheCanvas) {
    struct Case {
        char value;
        Rgb fill;
        Rgb text;
    };
    // Dark colours get white numbers, light ones black: the canvas's rule.
    const Case cases[] = {
        {'1', {0, 0, 0}, kWhite},     {'2', {178, 178, 178}, kBlack}, {'3', {142, 0, 0}, kWhite},
        {'4', {204, 0, 0}, kWhite},   {'5', {255, 255, 0}, kBlack},   {'6', {0, 153, 0}, kWhite},
        {'7', {0, 153, 255}, kBlack}, {'8', {0, 76, 191}, kWhite},
    };
    for (const Case& c : cases) {
        // A second colour makes the picture a colour one.
        const char other = c.value == '2' ? '3' : '2';
        Crossword cw = picture({std::string("0") + c.value, std::string(1, other) + "0"});
        const PageLayout page = layout(cw);
        // Row 0's single block stands in the one clue column, column 1's in
        // the one clue row.
        const FilledCell* fill = cellAt(page, 0, 1);
        ASSERT_NE(fill, nullptr) << c.value;
        EXPECT_EQ(fill->colour, c.fill) << c.value;
        EXPECT_EQ(textAt(page, 0, 1)->colour, c.text) << c.value;
        EXPECT_EQ(textAt(page, 2, 0)->colour, c.text) << c.value;
    }
}

TEST(PageLayout, MixedLinesSortedOnOrangeAndHiddenNumbersAsAsterisks) {
    Crossword cw = picture({"1101111101110"}); // blocks 2, 5, 3
    cw.setLineMarks(true, 0, LineMarks{true, cw.rows()[0].asterisk});
    cw.setLineMarks(true, 0, LineMarks{cw.rows()[0].mixed, {1}});
    const PageLayout page = layout(cw);
    ASSERT_EQ(cw.rowDigits(), 3);
    // From the field outwards 2, 3, 5; block 1 (the middle one, index 1 from
    // the line's start) is hidden.
    EXPECT_EQ(textAt(page, 2, 1)->text, "2");
    EXPECT_EQ(textAt(page, 1, 1)->text, "*");
    EXPECT_EQ(textAt(page, 0, 1)->text, "5");
    for (int x = 0; x < 3; ++x) {
        ASSERT_NE(cellAt(page, x, 1), nullptr);
        EXPECT_EQ(cellAt(page, x, 1)->colour, kOrange);
        EXPECT_EQ(textAt(page, x, 1)->colour, kWhite);
    }
}

TEST(PageLayout, AnswerFillsTheFieldPuzzleLeavesItBlank) {
    Crossword cw = picture({"120", "004"});
    const PageLayout puzzle = layout(cw, PagePart::Puzzle, 4, 3);
    const PageLayout answer = layout(cw, PagePart::Answer, 4, 3);
    EXPECT_EQ(answer.lines.size(), puzzle.lines.size());
    EXPECT_EQ(answer.texts.size(), puzzle.texts.size());
    ASSERT_EQ(answer.cells.size(), puzzle.cells.size() + 3);
    // The field starts after the margin and the clue areas (2 x 1 cells).
    const auto has = [&](double x, double y, Rgb colour) {
        return std::any_of(answer.cells.begin(), answer.cells.end(), [&](const FilledCell& f) {
            return f.x == x && f.y == y && f.colour == colour && f.size == 4;
        });
    };
    EXPECT_TRUE(has(3 + 2 * 4, 3 + 1 * 4, kBlack));
    EXPECT_TRUE(has(3 + 3 * 4, 3 + 1 * 4, paletteColour(2)));
    EXPECT_TRUE(has(3 + 4 * 4, 3 + 2 * 4, paletteColour(4)));
    EXPECT_DOUBLE_EQ(answer.width, 2 * 3 + 5 * 4);
}

TEST(PageLayout, TitleWidensThePageAndSitsAboveTheGrid) {
    Crossword cw = picture({"10", "01"});
    LayoutOptions options;
    options.cellSize = 5;
    options.margin = 10;
    options.title = "Очень длинное название кроссворда";
    const PageLayout page = layoutPage(sheetOf(cw), options);
    const PageLayout plain = layout(cw, PagePart::Puzzle, 5, 10);
    EXPECT_GT(page.width, plain.width);
    EXPECT_DOUBLE_EQ(page.height, plain.height + 2 * 5);
    const auto title = std::find_if(page.texts.begin(), page.texts.end(),
                                    [](const PageText& t) { return t.role == TextRole::Title; });
    ASSERT_NE(title, page.texts.end());
    EXPECT_EQ(title->text, options.title);
    EXPECT_DOUBLE_EQ(title->centreX, page.width / 2);
    for (const GridLine& l : page.lines)
        EXPECT_GE(std::min(l.y1, l.y2), 10 + 2 * 5);
}

TEST(PageLayout, WindowShowsItsOwnCluesAndFramesItsEdges) {
    // Rows 0..9 with blocks in column 0; row 3 has three blocks.
    std::vector<std::string> rows(10, std::string(12, '0'));
    for (auto& row : rows)
        row[0] = '1';
    rows[3] = "101010000000";
    Crossword cw = picture(rows);
    LayoutOptions options;
    options.cellSize = 1;
    options.margin = 0;
    options.window = FieldWindow{5, 4, 5, -1}; // columns 5..9, rows 4..9
    const PageLayout page = layoutPage(sheetOf(cw), options);
    // Rows 4..9 have one block each; columns 5..9 have none.
    EXPECT_DOUBLE_EQ(page.width, 1 + 5);
    EXPECT_DOUBLE_EQ(page.height, 0 + 6);
    std::vector<std::pair<double, LineWeight>> vertical;
    for (const GridLine& l : page.lines)
        if (l.vertical() && l.x1 >= 1)
            vertical.emplace_back(l.x1, l.weight);
    ASSERT_EQ(vertical.size(), 6u);
    EXPECT_EQ(vertical.front().second, LineWeight::Bold); // window edge, column 5
    EXPECT_EQ(vertical[1].second, LineWeight::Thin);
    EXPECT_EQ(vertical.back().second, LineWeight::Bold); // window edge, column 10
    // Row 5 (index 1 of the window) is a multiple of five: medium.
    bool medium = false;
    for (const GridLine& l : page.lines)
        medium |= !l.vertical() && l.y1 == 1 && l.weight == LineWeight::Medium;
    EXPECT_TRUE(medium);
    EXPECT_EQ(page.texts.size(), 6u);
}

TEST(PageLayout, LongNumbersGetASmallerFontAndCluesWithoutPictureStillLayOut) {
    ClueLine column;
    column.length = 150;
    column.blocks = {ClueBlock{120, 0, 1}};
    ClueLine row;
    row.length = 1;
    row.blocks = {ClueBlock{1, 0, 1}};
    std::vector<ClueLine> columns{column};
    std::vector<ClueLine> rows(150, ClueLine{});
    rows[0] = row;
    PuzzleSheet sheet;
    sheet.width = 1;
    sheet.height = 150;
    sheet.columns = &columns;
    sheet.rows = &rows;
    const PageLayout page = layoutPage(sheet, LayoutOptions{});
    ASSERT_EQ(page.texts.size(), 2u);
    EXPECT_LT(page.texts[0].size, page.texts[1].size);
    EXPECT_EQ(page.texts[0].text, "120");

    LayoutOptions answer;
    answer.part = PagePart::Answer;
    EXPECT_THROW(layoutPage(sheet, answer), std::invalid_argument);
    LayoutOptions zero;
    zero.cellSize = 0;
    EXPECT_THROW(layoutPage(sheet, zero), std::invalid_argument);
    sheet.width = 2;
    EXPECT_THROW(layoutPage(sheet, LayoutOptions{}), std::invalid_argument);
}
