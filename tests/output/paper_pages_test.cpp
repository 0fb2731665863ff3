// Pages on paper: a puzzle fitted to the sheet or split over pages with its
// field parts named, and books of puzzles; sizes and counts read back from
// the PDF by pdfinfo, texts by pdftotext.
#include "page_export.h"
#include "pdf_document.h"
#include "picture.h"
#include "print_plan.h"
#include "puzzle_book.h"
#include "run_command.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace vek2;

namespace {

Crossword noise(int width, int height, unsigned seed) {
    std::vector<std::string> rows(static_cast<std::size_t>(height));
    std::uint32_t state = seed;
    for (std::string& row : rows)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            row += (state >> 16) % 100 < 55 ? '1' : '0';
        }
    return picture(rows);
}

struct PdfFacts {
    int pages = 0;
    std::string size; // "595.276 x 841.89 pts (A4)"
};

PdfFacts pdfFacts(const std::string& path) {
    const std::string info = run("pdfinfo '" + path + "'").value_or("");
    PdfFacts facts;
    const std::size_t pages = info.find("Pages:");
    if (pages != std::string::npos)
        facts.pages = std::stoi(info.substr(pages + 6));
    const std::size_t size = info.find("Page size:");
    if (size != std::string::npos)
        facts.size = info.substr(size + 10, info.find('\n', size) - size - 10);
    facts.size.erase(0, facts.size.find_first_not_of(' '));
    return facts;
}

std::string pdfText(const std::string& path, int first, int last) {
    return run("pdftotext -layout -f " + std::to_string(first) + " -l " + std::to_string(last) +
               " '" + path + "' -")
        .value_or("");
}

} // namespace

TEST(PaperPages, FitOrSplitOnEachPaper) {
    ASSERT_TRUE(haveCommand("pdfinfo") && haveCommand("pdftotext")) << "no poppler-utils";
    TempDir dir;
    Crossword small = picture({"0110", "1111", "0110"});
    Crossword big = noise(100, 100, 7);
    struct Case {
        const char* name;
        Crossword* crossword;
        Paper paper;
        std::vector<PagePart> parts;
        int pages;
        const char* size;
    };
    const Case cases[] = {
        {"small-a4", &small, Paper::A4, {PagePart::Puzzle}, 1, "595.276 x 841.89 pts (A4)"},
        {"small-letter",
         &small,
         Paper::Letter,
         {PagePart::Puzzle, PagePart::Answer},
         2,
         "612 x 792 pts (letter)"},
        {"small-a3", &small, Paper::A3, {PagePart::Puzzle}, 1, "841.89 x 1190.55 pts (A3)"},
        // 100 x 100 with its clues needs more than 300 mm at 3 mm cells:
        // split in eight on A4, four on A3; the answer as many again.
        {"big-a4",
         &big,
         Paper::A4,
         {PagePart::Puzzle, PagePart::Answer},
         16,
         "595.276 x 841.89 pts (A4)"},
        {"big-a3", &big, Paper::A3, {PagePart::Puzzle}, 4, "841.89 x 1190.55 pts (A3)"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".pdf");
        ExportOptions options;
        options.paper = c.paper;
        options.title = c.name;
        std::ofstream(path, std::ios::binary)
            << exportPages(sheetOf(*c.crossword), PageFormat::Pdf, c.parts, options);
        const PdfFacts facts = pdfFacts(path);
        EXPECT_EQ(facts.pages, c.pages) << c.name;
        EXPECT_EQ(facts.size, c.size) << c.name;
    }
    // A split page names its part of the field; the whole is covered.
    const std::string text = pdfText(dir.file("big-a4.pdf"), 1, 8);
    EXPECT_NE(text.find("Столбцы 1–25 из 100, строки 1–50 из 100"), std::string::npos) << text;
    EXPECT_NE(text.find("Столбцы 76–100 из 100, строки 51–100 из 100"), std::string::npos);
    EXPECT_NE(text.find("big-a4 (8/8)"), std::string::npos);
}

TEST(PaperPages, SplitCellsStayReadableAndLinesVisible) {
    Crossword big = noise(100, 100, 7);
    const PrintWords words{"t", ""};
    const PrintPlan plan = planPrinted(sheetOf(big), 180, 267, words);
    ASSERT_EQ(plan.pages.size(), 8u);
    EXPECT_GE(plan.cellSize, 3.0);
    const PageLayout page = plannedPage(sheetOf(big), plan, {PagePart::Puzzle}, 0, words);
    double thin = 1e9, medium = 0;
    for (const GridLine& l : page.lines) {
        if (l.weight == LineWeight::Thin)
            thin = std::min(thin, l.width);
        if (l.weight == LineWeight::Medium)
            medium = std::max(medium, l.width);
    }
    // At 300 dpi a dot is 0.085 mm: a thin line is at least one, the line of
    // every fifth cell twice as wide.
    EXPECT_GE(thin, 0.1);
    EXPECT_GE(medium, 2 * thin);
    // Marks on the two edges that go on (right and below) and no others.
    ASSERT_EQ(page.marks.size(), 2u);
    EXPECT_EQ(page.marks[0].side, JoinSide::Right);
    EXPECT_EQ(page.marks[1].side, JoinSide::Bottom);
}

TEST(PaperPages, ANarrowPaperThatHoldsNotEvenTheCluesIsRefused) {
    Crossword big = noise(100, 100, 7);
    ExportOptions options;
    options.paper = Paper::A4;
    options.paperMargin = 50; // 110 mm across: not even the row clues at 3 mm
    Crossword wide = noise(80, 4, 3);
    EXPECT_NO_THROW(exportPages(sheetOf(big), PageFormat::Pdf, {PagePart::Puzzle}, options));
    std::vector<std::string> rows(4, std::string(80, '0'));
    for (int x = 0; x < 80; x += 2)
        for (std::string& row : rows)
            row[static_cast<std::size_t>(x)] = '1';
    Crossword striped = picture(rows); // 40 blocks in every row: 120 mm of clues
    EXPECT_THROW(exportPages(sheetOf(striped), PageFormat::Pdf, {PagePart::Puzzle}, options),
                 std::exception);
    options.paperMargin = 2;
    EXPECT_THROW(exportPages(sheetOf(wide), PageFormat::Pdf, {PagePart::Puzzle}, options),
                 std::invalid_argument);
    options.paperMargin = 15;
    EXPECT_THROW(exportPages(sheetOf(wide), PageFormat::Svg, {PagePart::Puzzle}, options),
                 std::invalid_argument);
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

TEST(PuzzleBook, ContentsPuzzlesAndAnswers) {
    ASSERT_TRUE(haveCommand("pdfinfo") && haveCommand("pdftotext")) << "no poppler-utils";
    // Twelve small puzzles share pages; one of 100 x 100 is split over
    // eight of its own.
    std::vector<Crossword> crosswords;
    for (unsigned i = 0; i < 12; ++i)
        crosswords.push_back(noise(10, 10, i + 1));
    crosswords.push_back(noise(100, 100, 7));
    std::vector<BookPuzzle> puzzles;
    for (std::size_t i = 0; i < crosswords.size(); ++i)
        puzzles.push_back(BookPuzzle{sheetOf(crosswords[i]), "Кот " + std::to_string(i + 1),
                                     i == 0 ? "Анна · © 2026" : ""});
    BookOptions options;
    options.title = "Книга";
    options.answers = true;
    const std::vector<PageLayout> pages = bookPages(puzzles, options);
    TempDir dir;
    const std::string path = dir.file("book.pdf");
    std::ofstream(path, std::ios::binary) << pdfDocument(pages, "Книга");
    const PdfFacts facts = pdfFacts(path);
    // Contents 1, the small puzzles four to a page (two shelves of two at
    // 6 mm cells): 3, the big one 8, the 13 answers at 12 a page: 2.
    EXPECT_EQ(facts.pages, 1 + 3 + 8 + 2);
    EXPECT_EQ(facts.size, "595.276 x 841.89 pts (A4)");
    const std::string contents = pdfText(path, 1, 1);
    for (const char* line : {"Книга", "Содержание", "1. Кот 1", "7. Кот 7", "13. Кот 13"})
        EXPECT_NE(contents.find(line), std::string::npos) << line << "\n" << contents;
    // Each entry names its page.
    const auto pageOf = [&](const std::string& entry) {
        const std::size_t at = contents.find(entry);
        const std::size_t end = contents.find('\n', at);
        const std::string line = contents.substr(at, end - at);
        return std::stoi(line.substr(line.find_last_of(' ') + 1));
    };
    EXPECT_EQ(pageOf("1. Кот 1"), 2);
    EXPECT_EQ(pageOf("7. Кот 7"), 3);
    EXPECT_EQ(pageOf("13. Кот 13"), 5);
    EXPECT_EQ(pageOf("Ответы"), 13);
    EXPECT_NE(pdfText(path, 2, 2).find("Анна · © 2026"), std::string::npos);
    const std::string answers = pdfText(path, 13, 14);
    EXPECT_NE(answers.find("1. Кот 1"), std::string::npos);
    EXPECT_NE(answers.find("13. Кот 13"), std::string::npos);
    // Every page carries its number.
    EXPECT_NE(pdfText(path, 14, 14).find("14"), std::string::npos);
}

TEST(PuzzleBook, AnswersNeedThePictures) {
    Crossword cw = picture({"11"});
    PuzzleSheet sheet = sheetOf(cw);
    sheet.cells = nullptr;
    BookOptions options;
    EXPECT_NO_THROW(bookPages({BookPuzzle{sheet, "a", ""}}, options));
    options.answers = true;
    EXPECT_THROW(bookPages({BookPuzzle{sheet, "a", ""}}, options), std::invalid_argument);
    options.paper = Paper::None;
    EXPECT_THROW(bookPages({}, options), std::invalid_argument);
}
