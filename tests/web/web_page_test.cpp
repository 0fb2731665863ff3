// The web page as the generator writes it: escaping of the texts it carries,
// the clues it hands to its script, that it holds nothing of the answer and
// loads nothing, its language, and the converter's road to it.
#include "html_text.h"
#include "interface_language.h"
#include "page_data.h"
#include "puzzle_convert.h"
#include "puzzle_file.h"
#include "temp_dir.h"
#include "test_puzzles.h"
#include "web_page.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace vek2;
using vek2::test::puzzleFrom;

namespace {

// The JSON the page's script reads for its first puzzle.
nlohmann::json dataOf(const std::string& page) {
    // The marker is the end of the opening tag, so the JSON starts right after it and runs to the
    // next closing script tag. That cut holds because jsonString leaves no "<" in the data. A book
    // has one such block for each puzzle and find takes the first, so a caller who wants a later
    // one passes the page cut off at that puzzle.
    const std::string start = "class=\"puzzle-data\">";
    const std::size_t from = page.find(start);
    EXPECT_NE(from, std::string::npos);
    const std::size_t to = page.find("</script>", from);
    return nlohmann::json::parse(page.substr(from + start.size(), to - from - start.size()));
}

// Each byte that cannot be read becomes one replacement character of its own (EF BF BD): the two
// bytes C0 AF give two, the three bytes of a surrogate give three, and a lead byte cut off at the
// end gives one. The text around them stays, and Cyrillic passes through unchanged.
TEST(WebText, HtmlTextEscapesMarkupAndRepairsBrokenUtf8) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"\"quoted\" 'single'", "&quot;quoted&quot; &#39;single&#39;"},
        {"Ёжик — ёлка", "Ёжик — ёлка"},
        {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
        {"cut \xD0", "cut \xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlText(c.in), c.out) << c.in;
}

// A title goes into a script element as JSON, so two readers must agree on it: the JSON parser has
// to get the same text back, and the HTML parser must not see a tag in it.
TEST(WebText, JsonStringReadsBackAndCannotCloseTheScript) {
    for (const std::string text :
         {"plain", "quote \" backslash \\ slash /", "</script><script>alert(1)</script>",
          "<!-- comment", "tab\tnew\nline\r\x01", "Ёжик — \u00a9 2024", "line\u2028para\u2029"}) {
        const std::string json = jsonString(text);
        EXPECT_EQ(nlohmann::json::parse(json).get<std::string>(), text) << json;
        // HTML ends a script element at the first "</script", even inside a JSON string, so "<"
        // must be written as an escape.
        EXPECT_EQ(json.find('<'), std::string::npos) << json;
        // JSON allows a raw U+2028 in a string, but older JavaScript takes it for the end of a
        // line.
        EXPECT_EQ(json.find("\u2028"), std::string::npos) << json;
        EXPECT_EQ(json.find('\n'), std::string::npos) << json;
    }
    // Broken UTF-8 from a file still gives valid JSON.
    EXPECT_EQ(nlohmann::json::parse(jsonString("a\xff\xfe z")).get<std::string>(),
              "a\xEF\xBF\xBD\xEF\xBF\xBD z");
}

TEST(WebData, EntriesAreTheCluesAsTheFieldShowsThem) {
    // Row 0: 1 1 (black), row 1: red 2 then black 1 touching.
    Puzzle puzzle = puzzleFrom({"1010", "4410"});
    // The asterisk list holds positions in the row's clue, not lengths. Position 0 is the red 2,
    // so its entry falls from 2 * 16 + 4 = 36 to 0 * 16 + 4 = 4: the length is gone but the colour
    // stays. The black 1 after it remains 17.
    puzzle.rows[1].asterisk = {0};
    const nlohmann::json data = nlohmann::json::parse(puzzleData(puzzle, PuzzleInfo{}));
    EXPECT_EQ(data["width"], 4);
    EXPECT_EQ(data["height"], 2);
    EXPECT_FALSE(data["mono"].get<bool>());
    // length * 16 + colour; a hidden number has length 0.
    EXPECT_EQ(data["rows"], nlohmann::json::parse("[[17,17],[4,17]]"));
    // Column 0 is a black 1 over a red 1: 16 + 1 = 17 and 16 + 4 = 20. Column 2 is black in both
    // rows: 2 * 16 + 1 = 33. Column 3 is empty and keeps its place as an empty list. The number
    // hidden in row 1 changes no column.
    EXPECT_EQ(data["columns"], nlohmann::json::parse("[[17,20],[20],[33],[]]"));
    // The tools are the colour numbers that occur in the puzzle, and the same numbers index the
    // palette.
    EXPECT_EQ(data["tools"], nlohmann::json::parse("[1,4]"));
    EXPECT_EQ(data["palette"][4], "#cc0000");
    EXPECT_EQ(data["mixedRows"], nlohmann::json::array());
}

TEST(WebData, BlackAndWhiteEntriesAreLengthsAndUnorderedLinesComeSorted) {
    Puzzle puzzle = puzzleFrom({"1101110111110", "0000000000001"});
    puzzle.rows[0].mixed = true;   // lengths 2 3 5, shown largest first
    puzzle.rows[0].asterisk = {0}; // the first shown number is hidden
    const nlohmann::json data = nlohmann::json::parse(puzzleData(puzzle, PuzzleInfo{}));
    EXPECT_TRUE(data["mono"].get<bool>());
    // Sorting comes before hiding: 2 3 5 becomes 5 3 2, and position 0 then hides the 5. Hiding by
    // the order in the picture would blank the 2 instead and give 5 3 0. With black alone the
    // entries are plain lengths, without the factor 16.
    EXPECT_EQ(data["rows"][0], nlohmann::json::parse("[0,3,2]"));
    EXPECT_EQ(data["rows"][1], nlohmann::json::parse("[1]"));
    // The list names the unordered rows by index; it is not a flag for each row.
    EXPECT_EQ(data["mixedRows"], nlohmann::json::parse("[0]"));
    EXPECT_EQ(data["tools"], nlohmann::json::parse("[1]"));
}

TEST(WebData, LinesThatDoNotMatchTheSizeAreRefused) {
    Puzzle puzzle = puzzleFrom({"10", "01"});
    // The height still says 2 while one row of clues is left.
    puzzle.rows.pop_back();
    EXPECT_THROW(puzzleData(puzzle, PuzzleInfo{}), std::invalid_argument);
}

TEST(WebPage, HoldsTheCluesAndNothingOfThePicture) {
    // Both pictures have the same clues: a page that held anything of its
    // picture would differ.
    PuzzleInfo info;
    info.title = "Диагональ";
    // In both diagonals each row and each column has the single clue 1, so title and clues agree
    // and only the picture differs.
    EXPECT_EQ(webPage(puzzleFrom({"10", "01"}), info), webPage(puzzleFrom({"01", "10"}), info));
    // The counter-check: here row 0 and column 1 have the clue 2, so a page that ignored its clues
    // would pass the line above but fail this one.
    EXPECT_NE(webPage(puzzleFrom({"10", "01"}), info), webPage(puzzleFrom({"11", "01"}), info));
    // A puzzle of clues only makes the same page.
    Puzzle cluesOnly = puzzleFrom({"10", "01"});
    // Only the cells go; the rows and columns that puzzleFrom filled in stay.
    cluesOnly.picture.clear();
    EXPECT_EQ(webPage(cluesOnly, info), webPage(puzzleFrom({"10", "01"}), info));
}

TEST(WebPage, LoadsNothingFromOutside) {
    PuzzleInfo info;
    info.title = "t";
    const std::string page = webPage(puzzleFrom({"10", "01"}), info);
    // The whole text is searched, script and styles included, so even an address in a comment of
    // the page fails the test. The title is a bare "t" so that the info brings in none of these
    // strings.
    for (const char* outside : {"http:", "https:", "src=", "<link", "url(", "@import", "fetch(",
                                "XMLHttpRequest", "<iframe", "<img"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the page.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
}

// The title is written twice, as HTML in the heading and as JSON in the data, and each place needs
// its own escaping.
TEST(WebPage, TheInfoIsTextNeverMarkup) {
    PuzzleInfo info;
    info.title = "</script><script>alert(1)</script>";
    info.author = "A & B";
    info.description = "<b>bold</b>";
    const std::string page = webPage(puzzleFrom({"10", "01"}), info);
    // This looks through the whole page, so it fails if either copy of the title is left as
    // markup.
    EXPECT_EQ(page.find("<script>alert"), std::string::npos);
    EXPECT_EQ(page.find("<b>bold"), std::string::npos);
    EXPECT_NE(page.find("<h1>&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;</h1>"),
              std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;bold&lt;/b&gt;"), std::string::npos);
    // The data must give back the original characters: HTML escapes in it would reach the script
    // as a literal "&lt;".
    EXPECT_EQ(dataOf(page)["title"], info.title);
    EXPECT_EQ(dataOf(page)["credit"], creditLine(info));
}

// The language is a state of the program that webPage reads while it writes, so speak must come
// before each call. Russian stays set afterwards, which is why another test that depends on the
// language calls speak itself.
TEST(WebPage, SpeaksTheInterfaceLanguage) {
    const Puzzle puzzle = puzzleFrom({"10", "01"});
    speak(InterfaceLanguage::English, VEK2_BUILD_LOCALEDIR);
    const std::string english = webPage(puzzle, PuzzleInfo{});
    speak(InterfaceLanguage::Russian, VEK2_BUILD_LOCALEDIR);
    const std::string russian = webPage(puzzle, PuzzleInfo{});
    EXPECT_NE(english.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(english.find("\"check\":\"Check\""), std::string::npos);
    EXPECT_NE(russian.find("<html lang=\"ru\">"), std::string::npos);
    EXPECT_NE(russian.find("\"check\":\"Проверить\""), std::string::npos);
    EXPECT_NE(russian.find("\"solved\":\"Решено!\""), std::string::npos);
}

TEST(WebPage, AFieldWithoutCellsOrABookWithoutPuzzlesIsRefused) {
    Puzzle empty;
    EXPECT_THROW(webPage(empty, PuzzleInfo{}), WebPageError);
    EXPECT_THROW(webBook({}, "book"), WebPageError);
    Puzzle flat;
    // The columns agree with the width, so it is the lack of rows that must be refused and not a
    // wrong number of lines.
    flat.width = 3;
    flat.columns.resize(3);
    const Puzzle fine = puzzleFrom({"1"});
    const PuzzleInfo info;
    // One puzzle without cells refuses the whole book, even after a good one.
    EXPECT_THROW(webBook({WebPuzzle{fine, info}, WebPuzzle{flat, info}}, ""), WebPageError);
}

TEST(WebPage, TheLargestFieldTheProgramOpensMakesAPage) {
    // The page draws only what is in view and checks only changed lines, so
    // it takes a field of 4096 x 4096 (bench/web measures it in a browser).
    Puzzle big;
    big.width = big.height = 4096;
    big.picture.resize(4096u * 4096u);
    // A chessboard of 4 x 4 squares repeats every 8 cells, so each line has 4096 / 8 = 512 blocks
    // of length 4. Over 8192 lines that makes 4,194,304 numbers, each written as a digit and a
    // separator: about 8.4 million characters, just under the limit below.
    for (int y = 0; y < 4096; ++y)
        for (int x = 0; x < 4096; ++x)
            big.picture[static_cast<std::size_t>(x + 4096 * y)] = ((x / 4 + y / 4) % 2) != 0;
    // clueLineOf takes the first cell, the step to the next one and the count. A column steps by a
    // whole row, 4096 cells; a row steps by 1.
    for (int x = 0; x < 4096; ++x)
        big.columns.push_back(clueLineOf(big.picture.data() + x, 4096, 4096));
    for (int y = 0; y < 4096; ++y)
        big.rows.push_back(clueLineOf(big.picture.data() + 4096 * y, 1, 4096));
    const std::string page = webPage(big, PuzzleInfo{});
    // 4.2 million numbers of two characters each, little besides.
    EXPECT_LT(page.size(), 9'000'000u);
    EXPECT_EQ(dataOf(page)["rows"][0].size(), 512u);
}

TEST(WebPage, ABookHoldsEveryPuzzleInOrderWithItsContents) {
    const Puzzle first = puzzleFrom({"10", "01"});
    const Puzzle second = puzzleFrom({"111", "101"});
    PuzzleInfo a, b;
    a.title = "Первый";
    b.title = "Второй";
    const std::string page = webBook({WebPuzzle{first, a}, WebPuzzle{second, b}}, "Сборник");
    EXPECT_NE(page.find("<title>Сборник</title>"), std::string::npos);
    const std::size_t contents = page.find("<nav class=\"contents\">");
    const std::size_t one = page.find("<section class=\"puzzle\" id=\"puzzle-1\">");
    const std::size_t two = page.find("<section class=\"puzzle\" id=\"puzzle-2\">");
    // These must stop the test: npos is the largest position, so a missing section would pass the
    // order checks below, and substr would throw on it.
    ASSERT_NE(contents, std::string::npos);
    ASSERT_NE(one, std::string::npos);
    ASSERT_NE(two, std::string::npos);
    EXPECT_LT(contents, one);
    EXPECT_LT(one, two);
    EXPECT_NE(page.find("<a href=\"#puzzle-2\">Второй</a> <span class=\"size\">3 × 2</span>"),
              std::string::npos);
    // Cut at the second section, the page offers the second puzzle's data first.
    EXPECT_EQ(dataOf(page.substr(two))["width"], 3);
    // Without a title the book is called by its kind.
    speak(InterfaceLanguage::Russian, VEK2_BUILD_LOCALEDIR);
    EXPECT_NE(webBook({WebPuzzle{first, a}}, "").find("<title>Кроссворды</title>"),
              std::string::npos);
}

struct Outcome {
    ConvertStatus status;
    std::string err;
};

// Runs the converter within the test and keeps the error text, so that a failed check can show
// what the converter said. What it writes to out is dropped.
Outcome convert(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const ConvertStatus status = runConvert(args, out, err);
    return Outcome{status, err.str()};
}

TEST(WebConvert, APuzzleFileBecomesAPage) {
    TempDir dir;
    const std::string page = dir.file("bike.html");
    const Outcome done = convert({VEK2_SAMPLE_PUZZLES "/jwilk-038-bike.vek", page});
    EXPECT_EQ(done.status, kConvertDone) << done.err;
    const nlohmann::json data = dataOf(TempDir::read(page));
    EXPECT_EQ(data["width"], 20);
    EXPECT_EQ(data["title"], "jwilk-038-bike");
    // .htm as well, whatever the case.
    EXPECT_EQ(convert({VEK2_SAMPLE_PUZZLES "/jwilk-038-bike.vek", dir.file("b.HTM")}).status,
              kConvertDone);
}

TEST(WebConvert, CluesWithSeveralPicturesMakeAPageWithoutSolving) {
    // The clues of a diagonal allow two pictures: a drawing of the answer
    // is refused, the page needs none.
    TempDir dir;
    // The file has clues but no picture, so what the converter can do with it depends on whether
    // the output needs the answer.
    const std::string clues =
        dir.write("two.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n");
    EXPECT_EQ(convert({"--answer", clues, dir.file("two.svg")}).status, kConvertNoPicture);
    const Outcome done = convert({clues, dir.file("two.html")});
    EXPECT_EQ(done.status, kConvertDone) << done.err;
    EXPECT_EQ(dataOf(TempDir::read(dir.file("two.html")))["rows"],
              nlohmann::json::parse("[[1],[1]]"));
}

TEST(WebConvert, ABookOfFilesIsOnePage) {
    TempDir dir;
    const std::string page = dir.file("book.html");
    const Outcome done =
        convert({"--book", page, "--title", "Два", VEK2_SAMPLE_PUZZLES "/jwilk-038-bike.vek",
                 VEK2_SAMPLE_PUZZLES "/pynogram-apples.vek"});
    EXPECT_EQ(done.status, kConvertDone) << done.err;
    const std::string text = TempDir::read(page);
    EXPECT_NE(text.find("<title>Два</title>"), std::string::npos);
    EXPECT_NE(text.find("id=\"puzzle-2\""), std::string::npos);
    // Two files must give exactly two sections; a third would mean that an option's value was
    // taken for a file.
    EXPECT_EQ(text.find("id=\"puzzle-3\""), std::string::npos);
}

// A book by grade: from the easiest to the hardest, whatever the order of
// the files; a puzzle with several pictures, which has no grade, comes last.
TEST(WebConvert, ABookByGradeGoesFromTheEasiestToTheHardest) {
    TempDir dir;
    const std::string twoWays = dir.file("two-ways.non");
    {
        // The inner braces close the file before the converter reads it; until then the text may
        // still be in the stream's buffer.
        std::ofstream file(twoWays);
        file << "title \"Два пути\"\nwidth 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n";
    }
    // The order given here differs from the expected one, dancer, bike, forever, two ways, so a
    // book that kept the order of the files would fail.
    const std::string names[] = {VEK2_SAMPLE_PUZZLES "/webpbn-06574-forever.vek", twoWays,
                                 VEK2_SAMPLE_PUZZLES "/jwilk-038-bike.vek",
                                 VEK2_SAMPLE_PUZZLES "/webpbn-00001-dancer.vek"};
    const std::string page = dir.file("book.html");
    const Outcome done =
        convert({"--book", page, "--order", "grade", names[0], names[1], names[2], names[3]});
    ASSERT_EQ(done.status, kConvertDone) << done.err;
    const std::string text = TempDir::read(page);
    // Easy, hard, search only, then no grade.
    std::size_t last = 0;
    for (const std::string& name : {names[3], names[2], names[0], names[1]}) {
        const std::string title = readPuzzle(name).puzzle.info.title;
        // An empty title would be found at position 0 and prove nothing.
        ASSERT_FALSE(title.empty()) << name;
        const std::size_t at = text.find(title);
        ASSERT_NE(at, std::string::npos) << title;
        // Only the first place of each title counts, and each must lie after the one before.
        EXPECT_GT(at, last) << title;
        last = at;
    }
    // An unknown order is refused instead of falling back to the order of the files.
    EXPECT_EQ(convert({"--book", page, "--order", "size", names[0]}).status, kConvertFailed);
}

TEST(WebConvert, APageIsNoInput) {
    TempDir dir;
    const std::string page = dir.write("in.html", "<html></html>");
    const Outcome refused = convert({page, dir.file("out.vek")});
    EXPECT_EQ(refused.status, kConvertFailed);
    // The message has to name the file that was refused.
    EXPECT_NE(refused.err.find("in.html"), std::string::npos) << refused.err;
}

} // namespace
