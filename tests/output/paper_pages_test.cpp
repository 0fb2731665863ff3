// A puzzle on paper: fitted to the page, or on sheets that fit together
// when its clues would otherwise be smaller than 6 pt; sizes, counts, texts
// and font sizes read back from the PDF by pdfinfo and pdftotext.
#include "output_error.h"
#include "page_export.h"
#include "pdf_facts.h"
#include "picture.h"
#include "print_plan.h"
#include "sheet_layout.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace vek2;

namespace {

Crossword noise(int width, int height, unsigned seed, bool fullFirstRow = false) {
    std::vector<std::string> rows(static_cast<std::size_t>(height));
    std::uint32_t state = seed;
    for (std::string& row : rows)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            row += (state >> 16) % 100 < 55 ? '1' : '0';
        }
    if (fullFirstRow)
        rows.front().assign(static_cast<std::size_t>(width), '1');
    return picture(rows);
}

// Noise in blocks of three by three: about a third of the clues.
Crossword blobs(int width, int height, unsigned seed, bool fullFirstRow) {
    const std::vector<std::string> coarse = rowsOf(noise((width + 2) / 3, (height + 2) / 3, seed));
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += coarse[static_cast<std::size_t>(y / 3)][static_cast<std::size_t>(x / 3)];
        rows.push_back(row);
    }
    if (fullFirstRow)
        rows.front().assign(static_cast<std::size_t>(width), '1');
    return picture(rows);
}

std::string writePdf(const TempDir& dir, const std::string& name, const Crossword& cw,
                     const std::vector<PagePart>& parts, const ExportOptions& options,
                     std::vector<std::string>* warnings = nullptr) {
    const std::string path = dir.file(name + ".pdf");
    std::ofstream(path, std::ios::binary)
        << exportPages(sheetOf(cw), PageFormat::Pdf, parts, options, warnings);
    return path;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string formatSheetLine(const std::string& title, int sheet, int sheets) {
    return title + ", лист " + std::to_string(sheet) + " из " + std::to_string(sheets);
}

} // namespace

TEST(PaperPages, FitOrSheetsOnEachPaperWithNoTextBelowSixPoints) {
    ASSERT_TRUE(havePoppler()) << "no poppler-utils";
    TempDir dir;
    Crossword small = picture({"0110", "1111", "0110"});
    Crossword big = noise(100, 100, 7);
    // A full row: its clue has three digits, which need 5.3 mm cells.
    Crossword wide = blobs(100, 100, 7, true);
    struct Case {
        const char* name;
        Crossword* crossword;
        Paper paper;
        std::vector<PagePart> parts;
        int across, down; // sheets of one part
        const char* size;
    };
    const Case cases[] = {
        {"small-a4", &small, Paper::A4, {PagePart::Puzzle}, 1, 1, "595.276 x 841.89 pts (A4)"},
        {"small-letter",
         &small,
         Paper::Letter,
         {PagePart::Puzzle, PagePart::Answer},
         1,
         1,
         "612 x 792 pts (letter)"},
        {"small-a3", &small, Paper::A3, {PagePart::Puzzle}, 1, 1, "841.89 x 1190.55 pts (A3)"},
        // 100 x 100 with about 30 clue cells each way at 3.53 mm: 460 mm
        // across, three sheets of A4 and two of A3 in each direction.
        {"big-a4",
         &big,
         Paper::A4,
         {PagePart::Puzzle, PagePart::Answer},
         3,
         2,
         "595.276 x 841.89 pts (A4)"},
        {"big-a3", &big, Paper::A3, {PagePart::Puzzle}, 2, 2, "841.89 x 1190.55 pts (A3)"},
        {"wide-a4", &wide, Paper::A4, {PagePart::Puzzle}, 4, 3, "595.276 x 841.89 pts (A4)"},
    };
    for (const Case& c : cases) {
        ExportOptions options;
        options.paper = c.paper;
        options.title = c.name;
        std::vector<std::string> warnings;
        const std::string path = writePdf(dir, c.name, *c.crossword, c.parts, options, &warnings);
        const PdfFacts facts = pdfFacts(path);
        const int sheets = c.across * c.down;
        EXPECT_EQ(facts.pages, sheets * static_cast<int>(c.parts.size())) << c.name;
        EXPECT_EQ(facts.size, c.size) << c.name;
        EXPECT_GE(smallestFontPoints(path), 6.0 - 0.05) << c.name;
        if (sheets == 1) {
            EXPECT_TRUE(warnings.empty()) << c.name << ": " << warnings.front();
            continue;
        }
        // Each sheet says which it is; the warning says how they were made.
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_TRUE(contains(warnings[0], "на " + std::to_string(sheets) + " листах (" +
                                              std::to_string(c.across) + " в ширину, " +
                                              std::to_string(c.down) + " в высоту)"))
            << warnings[0];
        for (int k = 1; k <= sheets; ++k)
            EXPECT_TRUE(contains(pdfText(path, k, k), formatSheetLine(c.name, k, sheets)))
                << c.name << " " << k << "\n"
                << pdfText(path, k, k);
    }
    // The last sheet of the puzzle ends the field; the answer's sheets follow.
    const std::string last = pdfText(dir.file("big-a4.pdf"), 6, 6);
    EXPECT_TRUE(contains(last, "–100 из 100, строки ") && contains(last, "–100 из 100\n")) << last;
    EXPECT_TRUE(contains(pdfText(dir.file("big-a4.pdf"), 7, 7), "big-a4 — ответ, лист 1 из 6"));
}

TEST(PaperPages, SheetsFitTogether) {
    Crossword cw = blobs(100, 100, 7, true);
    const PuzzleSheet sheet = sheetOf(cw);
    const double areaWidth = 180, areaHeight = 267;
    const PrintWords words{"Сто", "Анна", ""};
    const PrintPlan plan = planPrinted(sheet, areaWidth, areaHeight, words);
    ASSERT_TRUE(plan.split());
    const int down = plan.down();
    ASSERT_EQ(plan.pages.size(), static_cast<std::size_t>(plan.across * down));
    const double c = plan.cellSize;
    EXPECT_GE(c, readableCellSize(sheet));
    // One cell more would need more sheets.
    PrintLimits larger;
    larger.title = true;
    larger.notes = 1;
    larger.minCell = c + 0.01;
    EXPECT_GT(planPrint(sheet, areaWidth, areaHeight, larger).pages.size(), plan.pages.size());

    std::set<std::pair<int, int>> covered;
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        const FieldWindow& w = plan.pages[i];
        const int column = static_cast<int>(i) % plan.across,
                  row = static_cast<int>(i) / plan.across;
        // A column of sheets shares its field columns, a row its rows.
        EXPECT_EQ(w.x, plan.pages[static_cast<std::size_t>(column)].x);
        EXPECT_EQ(w.y, plan.pages[static_cast<std::size_t>(row * plan.across)].y);
        EXPECT_EQ(w.x % 5, 0);
        EXPECT_EQ(w.y % 5, 0);
        for (int y = w.y; y < w.y + w.height; ++y)
            for (int x = w.x; x < w.x + w.width; ++x)
                EXPECT_TRUE(covered.emplace(x, y).second) << x << "," << y;

        const PageLayout page = plannedPage(sheet, plan, {PagePart::Puzzle}, i, words);
        EXPECT_LE(page.width, areaWidth + 1e-9) << i;
        EXPECT_LE(page.height, areaHeight + 1e-9) << i;
        // The clues only on the outer edges, each once: those of the
        // columns on the top row of sheets, those of the rows on the left
        // column; the title on the first sheet alone.
        std::size_t clues = 0, titles = 0;
        for (const PageText& t : page.texts) {
            titles += t.role == TextRole::Title;
            if (t.role == TextRole::Clue) {
                ++clues;
                EXPECT_GE(t.size, kMinClueFontMm - 1e-9);
            }
        }
        std::size_t expected = 0;
        for (int x = w.x; row == 0 && x < w.x + w.width; ++x)
            expected += cw.columns()[static_cast<std::size_t>(x)].blocks.size();
        for (int y = w.y; column == 0 && y < w.y + w.height; ++y)
            expected += cw.rows()[static_cast<std::size_t>(y)].blocks.size();
        EXPECT_EQ(clues, expected) << i;
        EXPECT_EQ(titles, i == 0 ? 1u : 0u) << i;
        // The whole grid of the sheet, its edges included: a line at every
        // boundary of its field cells and of its clue cells, across all of
        // its field.
        int verticals = 0, horizontals = 0;
        for (const GridLine& l : page.lines) {
            const double length = std::abs(l.x2 - l.x1) + std::abs(l.y2 - l.y1);
            if (l.vertical() && length >= w.height * c - 1e-9)
                ++verticals;
            if (!l.vertical() && length >= w.width * c - 1e-9)
                ++horizontals;
        }
        EXPECT_EQ(verticals, w.width + 1 + (column == 0 ? plan.rowClueCells : 0)) << i;
        EXPECT_EQ(horizontals, w.height + 1 + (row == 0 ? plan.columnClueCells : 0)) << i;
        // A grey strip of one cell where a neighbour is glued, the cut
        // marks where this sheet is trimmed to lie on the neighbour's strip.
        std::size_t grey = 0;
        for (const FilledCell& cell : page.cells)
            grey += cell.colour == Rgb{225, 225, 225} && cell.size == c;
        EXPECT_EQ(grey > 0, column + 1 < plan.across || row + 1 < down) << i;
        std::size_t sides = 0;
        for (const JoinMark& m : page.marks)
            sides += m.side == JoinSide::Right ? 1 : m.side == JoinSide::Bottom ? 10 : 100;
        EXPECT_EQ(sides, (column + 1 < plan.across ? 1u : 0u) + (row + 1 < down ? 10u : 0u)) << i;
        // The map: this sheet's square black, at its place among the others.
        std::vector<FilledCell> black;
        for (const FilledCell& cell : page.cells)
            if (cell.colour == Rgb{0, 0, 0} && cell.size < 4)
                black.push_back(cell);
        ASSERT_EQ(black.size(), 1u) << i;
        const PageLayout first = plannedPage(sheet, plan, {PagePart::Puzzle}, 0, words);
        std::vector<FilledCell> firstBlack;
        for (const FilledCell& cell : first.cells)
            if (cell.colour == Rgb{0, 0, 0} && cell.size < 4)
                firstBlack.push_back(cell);
        ASSERT_EQ(firstBlack.size(), 1u);
        EXPECT_NEAR(black[0].x - firstBlack[0].x, column * black[0].size, 1e-9) << i;
    }
    EXPECT_EQ(covered.size(), 100u * 100u);
}

// The lines under the title: the author's, then the grade's, each where it
// is given, on a page that keeps room for them; of a split puzzle, on the
// first sheet, which carries the title (the others of its row keep its room).
TEST(PaperPages, TheGradeLineStandsUnderTheTitleAfterTheCredit) {
    for (const bool split : {false, true}) {
        Crossword cw = blobs(split ? 100 : 20, split ? 100 : 20, 7, true);
        const PuzzleSheet sheet = sheetOf(cw);
        const PrintWords words{"Кот", "Анна", "Оценка сложности: Трудный (3 из 5)"};
        const PrintPlan plan = planPrinted(sheet, 180, 267, words);
        ASSERT_EQ(plan.split(), split);
        for (std::size_t i = 0; i < plan.pages.size(); ++i) {
            const PageLayout page = plannedPage(sheet, plan, {PagePart::Puzzle}, i, words);
            std::vector<std::string> texts;
            for (const PageText& t : page.texts)
                if (t.text == words.credit || t.text == words.grade)
                    texts.push_back(t.text);
            const bool header = !split || i == 0;
            const std::vector<std::string> expected =
                header ? std::vector<std::string>{words.credit, words.grade}
                       : std::vector<std::string>{};
            EXPECT_EQ(texts, expected) << i;
            EXPECT_LE(page.height, 267 + 1e-9);
        }
        // Without them, none.
        const PrintWords bare{"Кот", "", ""};
        EXPECT_TRUE(bare.notes().empty());
    }
}

TEST(PaperPages, CutMarksOnTheEdgesThatAreTrimmed) {
    Crossword cw = noise(100, 100, 7);
    const PrintPlan plan = planPrinted(sheetOf(cw), 180, 267, {});
    ASSERT_GE(plan.across, 2);
    ASSERT_GE(plan.down(), 2);
    // Marks are short thin lines outside the grid: above and below the left
    // edge, left and right of the top edge.
    const auto marks = [&](std::size_t index) {
        const PageLayout page = plannedPage(sheetOf(cw), plan, {PagePart::Puzzle}, index, {});
        double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
        for (const FilledCell& cell : page.cells)
            if (cell.size == plan.cellSize) {
                left = std::min(left, cell.x);
                top = std::min(top, cell.y);
            }
        for (const GridLine& l : page.lines)
            if (l.width > 0.2) { // the frame and the bold lines
                top = std::min({top, l.y1, l.y2});
                bottom = std::max({bottom, l.y1, l.y2});
                left = std::min({left, l.x1, l.x2});
                right = std::max({right, l.x1, l.x2});
            }
        int outside = 0;
        for (const GridLine& l : page.lines) {
            const double length = std::abs(l.x2 - l.x1) + std::abs(l.y2 - l.y1);
            if (length < kSheetCutReach &&
                (std::max(l.y1, l.y2) <= top || std::min(l.y1, l.y2) >= bottom ||
                 std::max(l.x1, l.x2) <= left))
                ++outside;
        }
        return outside;
    };
    const std::size_t across = static_cast<std::size_t>(plan.across);
    EXPECT_EQ(marks(0), 0);          // the first sheet is not trimmed
    EXPECT_EQ(marks(1), 2);          // the left edge
    EXPECT_EQ(marks(across), 2);     // the top edge
    EXPECT_EQ(marks(across + 1), 4); // both
}

TEST(PaperPages, SmallerCellsThanReadableAreMadeLargerWithAWarning) {
    ASSERT_TRUE(havePoppler()) << "no poppler-utils";
    TempDir dir;
    Crossword small = picture({"0110", "1111", "0110"});
    std::vector<std::string> rows(10, std::string(100, '0'));
    rows[0].assign(100, '1');
    Crossword hundred = picture(rows); // the clue 100: 5.3 mm cells at 6 pt
    struct Case {
        const char* name;
        Crossword* crossword;
        Paper paper;
        double cell;
        const char* warning; // empty: none
    };
    const Case cases[] = {
        {"asked-on-paper", &small, Paper::A4, 2,
         "клетки 2.0 мм дали бы числа мельче 6 пт: клетки стали 3.5 мм"},
        {"asked-own-page", &small, Paper::None, 2,
         "клетки 2.0 мм дали бы числа мельче 6 пт: клетки стали 3.5 мм"},
        {"default-own-page", &hundred, Paper::None, 0,
         "клетки 5.0 мм дали бы числа мельче 6 пт: клетки стали 5.3 мм"},
        {"readable-own-page", &small, Paper::None, 4, ""},
    };
    for (const Case& c : cases) {
        ExportOptions options;
        options.paper = c.paper;
        options.cellSize = c.cell;
        std::vector<std::string> warnings;
        const std::string path =
            writePdf(dir, c.name, *c.crossword, {PagePart::Puzzle}, options, &warnings);
        EXPECT_GE(smallestFontPoints(path), 6.0 - 0.05) << c.name;
        if (*c.warning) {
            ASSERT_EQ(warnings.size(), 1u) << c.name;
            EXPECT_EQ(warnings[0], c.warning);
        } else {
            EXPECT_TRUE(warnings.empty()) << c.name;
        }
    }
    // The page of the puzzle's own size grew with its cells: 4 + 1 cells
    // across (its clue), 3.5 mm each and 10 mm of margin on either side.
    const PdfFacts own = pdfFacts(dir.file("asked-own-page.pdf"));
    const double across = std::stod(own.size.substr(0, own.size.find(' ')));
    EXPECT_NEAR(across, (5 * readableCellSize(sheetOf(small)) + 20) * 72 / 25.4, 0.01);
}

TEST(PaperPages, ClueAreasWiderThanASheetGoOnOverTheNext) {
    // 40 blocks in every row: 141 mm of clues on 110 mm of paper.
    std::vector<std::string> rows(12, std::string(80, '0'));
    for (int x = 0; x < 80; x += 2)
        for (std::string& row : rows)
            row[static_cast<std::size_t>(x)] = '1';
    Crossword striped = picture(rows);
    const PuzzleSheet sheet = sheetOf(striped);
    const PrintPlan plan = planPrinted(sheet, 110, 267, {});
    ASSERT_TRUE(plan.split());
    EXPECT_GE(plan.cellSize, readableCellSize(sheet));
    // The first sheet holds clues alone, and names no part of the field.
    EXPECT_EQ(plan.pages[0].width, 0);
    std::size_t clues = 0;
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        const PageLayout page = plannedPage(sheet, plan, {PagePart::Puzzle}, i, {});
        EXPECT_LE(page.width, 110 + 1e-9);
        for (const PageText& t : page.texts) {
            clues += t.role == TextRole::Clue;
            if (t.role == TextRole::Note) {
                EXPECT_EQ(t.text.find("столбцы") != std::string::npos, i > 0) << t.text;
            }
        }
    }
    // Every clue once, on some sheet.
    std::size_t blocks = 0;
    for (const ClueLine& line : striped.rows())
        blocks += line.blocks.size();
    for (const ClueLine& line : striped.columns())
        blocks += line.blocks.size();
    EXPECT_EQ(clues, blocks);
}

TEST(PaperPages, WhatDoesNotFitIsRefusedAndSaysWhy) {
    ExportOptions options;
    options.paper = Paper::A4;
    // One cell in a corner of 600 x 600: few clues, far more than a hundred sheets.
    std::vector<std::string> empty(600, std::string(600, '0'));
    empty[0][0] = '1';
    Crossword vast = picture(empty);
    try {
        exportPages(sheetOf(vast), PageFormat::Pdf, {PagePart::Puzzle}, options);
        ADD_FAILURE() << "vast fits";
    } catch (const OutputError& e) {
        EXPECT_TRUE(contains(e.what(), "кроссворд не помещается на бумаге a4: нужно ")) << e.what();
        EXPECT_TRUE(contains(e.what(), " листов, больше 100")) << e.what();
    }
    Crossword wide = noise(80, 4, 3);
    options.paperMargin = 2;
    EXPECT_THROW(exportPages(sheetOf(wide), PageFormat::Pdf, {PagePart::Puzzle}, options),
                 std::invalid_argument);
    options.paperMargin = 15;
    EXPECT_THROW(exportPages(sheetOf(wide), PageFormat::Svg, {PagePart::Puzzle}, options),
                 std::invalid_argument);
}

TEST(PaperPages, PropertiesFromThePuzzlesInfo) {
    ASSERT_TRUE(havePoppler()) << "no poppler-utils";
    TempDir dir;
    Crossword cw = picture({"0110", "1111", "0110"});
    PuzzleInfo info;
    info.title = "Кот";
    info.author = "Анна Иванова";
    info.description = "Кот на окне";
    info.source = "webpbn";
    info.id = "6";
    struct Case {
        const char* name;
        Paper paper;
        PuzzleInfo info;
        const char* subject;
    };
    PuzzleInfo noDescription = info;
    noDescription.description.clear();
    for (const Case& c : {Case{"own", Paper::None, info, "Кот на окне"},
                          Case{"paper", Paper::A4, noDescription, "webpbn 6"}}) {
        ExportOptions options;
        options.paper = c.paper;
        options.document = pdfInfoOf(c.info);
        const std::string path = writePdf(dir, c.name, cw, {PagePart::Puzzle}, options);
        const PdfFacts facts = pdfFacts(path);
        EXPECT_EQ(facts.title, "Кот") << c.name;
        EXPECT_EQ(facts.author, "Анна Иванова") << c.name;
        EXPECT_EQ(facts.subject, c.subject) << c.name;
    }
}

TEST(PaperPages, PaperFromTheLocaleAndByName) {
    EXPECT_EQ(paperOfLocale("en_US.UTF-8"), Paper::Letter);
    EXPECT_EQ(paperOfLocale("en_CA"), Paper::Letter);
    EXPECT_EQ(paperOfLocale("en_GB.UTF-8"), Paper::A4);
    EXPECT_EQ(paperOfLocale("ru_RU.UTF-8"), Paper::A4);
    EXPECT_EQ(paperOfLocale(""), Paper::A4);
    EXPECT_EQ(paperNamed("A4"), Paper::A4);
    EXPECT_EQ(paperNamed("letter"), Paper::Letter);
    EXPECT_EQ(paperNamed("none"), Paper::None);
    EXPECT_EQ(paperNamed("a5"), std::nullopt);
}
