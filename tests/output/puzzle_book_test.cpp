// Books of puzzles: the contents, puzzles several to a page or on sheets of
// their own, the answers at the back; a puzzle that does not fit is left out
// with a warning; read back from the PDF by pdfinfo and pdftotext.
#include "output_error.h"
#include "pdf_facts.h"
#include "picture.h"
#include "print_plan.h"
#include "puzzle_book.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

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

// One cell in a corner of a large field: few clues, far more than a
// hundred sheets.
Crossword vast(int side) {
    std::vector<std::string> rows(static_cast<std::size_t>(side),
                                  std::string(static_cast<std::size_t>(side), '0'));
    rows[0][0] = '1';
    return picture(rows);
}

std::string writeBook(const TempDir& dir, const std::vector<BookPuzzle>& puzzles,
                      const BookOptions& options, std::vector<std::string>& warnings) {
    const std::string path = dir.file("book.pdf");
    std::ofstream(path, std::ios::binary) << bookDocument(puzzles, options, warnings);
    return path;
}

// The page number at the end of a contents line.
int pageOf(const std::string& contents, const std::string& entry) {
    const std::size_t at = contents.find(entry);
    if (at == std::string::npos)
        return -1;
    const std::string line = contents.substr(at, contents.find('\n', at) - at);
    return std::stoi(line.substr(line.find_last_of(' ') + 1));
}

} // namespace

TEST(PuzzleBook, ContentsPuzzlesAndAnswers) {
    ASSERT_TRUE(havePoppler()) << "no poppler-utils";
    // Twelve small puzzles share pages; one of 100 x 100 has sheets of its own.
    std::vector<Crossword> crosswords;
    for (unsigned i = 0; i < 12; ++i)
        crosswords.push_back(noise(10, 10, i + 1));
    crosswords.push_back(noise(100, 100, 7));
    std::vector<BookPuzzle> puzzles;
    for (std::size_t i = 0; i < crosswords.size(); ++i)
        puzzles.push_back(BookPuzzle{sheetOf(crosswords[i]), "Кот " + std::to_string(i + 1),
                                     i == 0 ? "Анна · © 2026" : "", i == 0 ? "Анна" : "Борис"});
    BookOptions options;
    options.title = "Книга";
    options.answers = true;
    TempDir dir;
    std::vector<std::string> warnings;
    const std::string path = writeBook(dir, puzzles, options, warnings);
    // The big one's sheets, as a single puzzle on the book's area would have them.
    const PrintPlan plan =
        planPrinted(sheetOf(crosswords.back()), 180, 259, {"13. Кот 13", "", ""});
    ASSERT_EQ(plan.pages.size(), 6u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("«Кот 13»: кроссворд 100 × 100 не помещается на одну страницу", 0),
              0u)
        << warnings[0];
    const PdfFacts facts = pdfFacts(path);
    // Contents 1, the small puzzles four to a page (two shelves of two at
    // 6 mm cells): 3, the big one 6, the 13 answers at 12 a page: 2.
    EXPECT_EQ(facts.pages, 1 + 3 + 6 + 2);
    EXPECT_EQ(facts.size, "595.276 x 841.89 pts (A4)");
    EXPECT_EQ(facts.title, "Книга");
    EXPECT_EQ(facts.author, "Анна, Борис");
    EXPECT_EQ(facts.subject.rfind("Кот 1, Кот 2, Кот 3,", 0), 0u) << facts.subject;
    EXPECT_GE(smallestFontPoints(path), 6.0 - 0.05);
    const std::string contents = pdfText(path, 1, 1);
    for (const char* line : {"Книга", "Содержание", "1. Кот 1", "7. Кот 7", "13. Кот 13"})
        EXPECT_NE(contents.find(line), std::string::npos) << line << "\n" << contents;
    EXPECT_EQ(pageOf(contents, "1. Кот 1"), 2);
    EXPECT_EQ(pageOf(contents, "7. Кот 7"), 3);
    EXPECT_EQ(pageOf(contents, "13. Кот 13"), 5);
    EXPECT_EQ(pageOf(contents, "Ответы"), 11);
    EXPECT_NE(pdfText(path, 2, 2).find("Анна · © 2026"), std::string::npos);
    EXPECT_NE(pdfText(path, 6, 6).find("13. Кот 13, лист 2 из 6"), std::string::npos);
    const std::string answers = pdfText(path, 11, 12);
    EXPECT_NE(answers.find("1. Кот 1"), std::string::npos);
    EXPECT_NE(answers.find("13. Кот 13"), std::string::npos);
    // Every page carries its number.
    EXPECT_NE(pdfText(path, 12, 12).find("12"), std::string::npos);
}

TEST(PuzzleBook, APuzzleThatDoesNotFitIsLeftOutAndTheRestWritten) {
    ASSERT_TRUE(havePoppler()) << "no poppler-utils";
    Crossword small = noise(10, 10, 1);
    Crossword huge = vast(600);
    const std::vector<BookPuzzle> puzzles{{sheetOf(small), "Первый", "", ""},
                                          {sheetOf(huge), "Огромный", "", ""},
                                          {sheetOf(small), "Третий", "", ""}};
    BookOptions options;
    options.answers = true;
    TempDir dir;
    std::vector<std::string> warnings;
    const std::string path = writeBook(dir, puzzles, options, warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("кроссворд «Огромный» пропущен: он не помещается на бумаге a4: "
                                "нужно ",
                                0),
              0u)
        << warnings[0];
    EXPECT_NE(warnings[0].find(" листов, больше 100"), std::string::npos) << warnings[0];
    // The contents, one page of both puzzles, one of both answers; the
    // numbers go on without a gap.
    EXPECT_EQ(pdfFacts(path).pages, 3);
    const std::string contents = pdfText(path, 1, 1);
    EXPECT_EQ(pageOf(contents, "1. Первый"), 2);
    EXPECT_EQ(pageOf(contents, "2. Третий"), 2);
    EXPECT_EQ(contents.find("Огромный"), std::string::npos);
    EXPECT_NE(pdfText(path, 3, 3).find("2. Третий"), std::string::npos);

    // With nothing left there is no book.
    EXPECT_THROW(bookPages({{sheetOf(huge), "Огромный", "", ""}}, options), OutputError);
}

TEST(PuzzleBook, TheContentsFitTheirPageOrShareThePagesEvenly) {
    Crossword tiny = picture({"10", "01"});
    BookOptions options;
    options.title = "Книга";
    struct Case {
        std::size_t puzzles;
        std::size_t contentsPages;
    };
    // 35 lines fit the first page at the usual spacing; 36 and more still
    // fit it closer together, up to 51; beyond that they need pages that
    // share them evenly.
    for (const Case& c : {Case{35, 1}, Case{36, 1}, Case{51, 1}, Case{80, 3}}) {
        std::vector<BookPuzzle> puzzles(c.puzzles, BookPuzzle{sheetOf(tiny), "Точки", "", ""});
        const BookPages book = bookPages(puzzles, options);
        std::vector<std::size_t> lines; // contents lines on each page
        for (const PageLayout& page : book.pages) {
            std::size_t entries = 0;
            bool heading = false;
            for (const PageText& t : page.texts) {
                heading = heading || t.text == "Содержание";
                entries += t.align == TextAlign::Left;
            }
            if (!heading)
                break;
            lines.push_back(entries);
        }
        ASSERT_EQ(lines.size(), c.contentsPages) << c.puzzles;
        std::size_t all = 0;
        for (std::size_t n : lines) {
            all += n;
            // No page of the contents holds a stray line or two.
            EXPECT_GE(n, c.puzzles / c.contentsPages - 1) << c.puzzles;
        }
        EXPECT_EQ(all, c.puzzles) << c.puzzles;
        // Closer lines keep their text at 6 pt and more.
        for (const PageText& t : book.pages.front().texts)
            EXPECT_GE(t.size, kMinClueFontMm) << c.puzzles;
    }
}

TEST(PuzzleBook, AnswersNeedThePictures) {
    Crossword cw = picture({"11"});
    PuzzleSheet sheet = sheetOf(cw);
    sheet.cells = nullptr;
    BookOptions options;
    EXPECT_NO_THROW(bookPages({BookPuzzle{sheet, "a", "", ""}}, options));
    options.answers = true;
    EXPECT_THROW(bookPages({BookPuzzle{sheet, "a", "", ""}}, options), std::invalid_argument);
    options.paper = Paper::None;
    EXPECT_THROW(bookPages({}, options), std::invalid_argument);
}
