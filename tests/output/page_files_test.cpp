// The files drawn from a page: SVG read back by an XML parser, PDF read back
// by poppler's tools, PNG decoded again, for published puzzles.
#include "crossword_files.h"
#include "output_error.h"
#include "page_export.h"
#include "picture.h"
#include "png_image.h"
#include "png_pixels.h"
#include "run_command.h"
#include "temp_dir.h"

#include <cairo.h>
#include <expat.h>
#include <gtest/gtest.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

using namespace vek2;

namespace {

Crossword loadPuzzle(const std::string& name) {
    Crossword cw;
    files::load(cw, std::string(VEK2_SAMPLE_PUZZLES) + "/" + name + ".vek");
    return cw;
}

// Probes one known puzzle in the sample folder, so a test can stop with the folder's path in its
// message before loadPuzzle is tried.
bool havePuzzles() {
    return std::ifstream(std::string(VEK2_SAMPLE_PUZZLES) + "/webpbn-00001-dancer.vek").good();
}

// Every clue number of the crossword as the page shows it.
std::multiset<std::string> clueNumbers(Crossword& cw) {
    cw.updateLines();
    // A multiset, since the same number usually occurs in several lines and a plain set would not
    // notice a missing or doubled one.
    std::multiset<std::string> numbers;
    for (const auto* lines : {&cw.columns(), &cw.rows()})
        for (const ClueLine& line : *lines)
            for (int a = 0; a < static_cast<int>(line.blocks.size()); ++a)
                numbers.insert(clueText(line.digitAt(a).length));
    return numbers;
}

// Element counts and the texts of an XML document, through expat; throws
// when the document is not well-formed.
struct XmlSummary {
    std::map<std::string, int> elements;
    std::multiset<std::string> texts; // content of <text> elements
    std::string svgWidth;
};

// Feeds the whole document to expat in one call; the callbacks reach the local State through the
// user data pointer. State is declared before the parser, so it is destroyed after it.
XmlSummary readXml(const std::string& document) {
    struct State {
        XmlSummary summary;
        bool inText = false;
        std::string text;
    } state;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                        XML_ParserFree);
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(
        parser.get(),
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& s = *static_cast<State*>(data);
            ++s.summary.elements[name];
            // Expat passes attributes as a null-terminated array of alternating names and values,
            // hence the step of two.
            if (std::strcmp(name, "svg") == 0)
                for (const XML_Char** a = attributes; *a; a += 2)
                    if (std::strcmp(a[0], "width") == 0)
                        s.summary.svgWidth = a[1];
            // Any start tag resets the collected text, so a text element is read whole only if it
            // has no child elements.
            s.inText = std::strcmp(name, "text") == 0;
            s.text.clear();
        },
        [](void* data, const XML_Char* name) {
            auto& s = *static_cast<State*>(data);
            if (std::strcmp(name, "text") == 0)
                s.summary.texts.insert(s.text);
            s.inText = false;
        });
    XML_SetCharacterDataHandler(parser.get(), [](void* data, const XML_Char* text, int length) {
        auto& s = *static_cast<State*>(data);
        // Expat may deliver one run of text in several pieces, for instance around an escaped
        // character, so the pieces are appended and stored only at the end tag.
        if (s.inText)
            s.text.append(text, static_cast<std::size_t>(length));
    });
    // XML_TRUE marks this buffer as the last one, which makes a document cut off before its
    // closing tag an error too.
    if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) !=
        XML_STATUS_OK)
        throw std::runtime_error(XML_ErrorString(XML_GetErrorCode(parser.get())));
    return state.summary;
}

using Image = PngPixels;

} // namespace

TEST(PageFiles, SvgIsWellFormedWithOneLinePerGridLineAndOneTextPerNumber) {
    ASSERT_TRUE(havePuzzles()) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    for (const char* name : {"webpbn-00001-dancer", "pynogram-apples", "webpbn-color-00047"}) {
        Crossword cw = loadPuzzle(name);
        ExportOptions options;
        // The title holds characters that XML reserves: written unescaped they would break the
        // parse, and the comparison of texts below shows that they come back unchanged.
        options.title = std::string("Кроссворд <") + name + "> & Co";
        const std::string svg =
            exportPages(sheetOf(cw), PageFormat::Svg, {PagePart::Puzzle}, options);
        const XmlSummary xml = readXml(svg);
        // A field of w by h cells has w + 1 vertical and h + 1 horizontal lines, and each column
        // or row of clue cells adds one: 12 by 7 with 1 and 2 clue cells gives 13 + 8 + 1 + 2 =
        // 24.
        EXPECT_EQ(xml.elements.at("line"),
                  (cw.sizex() + 1) + (cw.sizey() + 1) + cw.rowDigits() + cw.columnDigits())
            << name;
        // One text per number, plus the title.
        std::multiset<std::string> expected = clueNumbers(cw);
        expected.insert(options.title);
        EXPECT_EQ(xml.texts, expected) << name;
        EXPECT_EQ(xml.svgWidth.substr(xml.svgWidth.size() - 2), "mm");
    }
}

TEST(PageFiles, SvgAnswerAddsOneRectanglePerColouredCell) {
    Crossword cw = picture({"110", "011"});
    const std::string puzzle = exportPages(sheetOf(cw), PageFormat::Svg, {PagePart::Puzzle}, {});
    const std::string answer = exportPages(sheetOf(cw), PageFormat::Svg, {PagePart::Answer}, {});
    // The picture has four non-zero cells. Only the difference is compared, because the puzzle
    // page has rectangles of its own; at() would throw if it had none.
    EXPECT_EQ(readXml(answer).elements.at("rect"), readXml(puzzle).elements.at("rect") + 4);
}

TEST(PageFiles, PdfHasTheCluesAsTextAndOnePagePerPart) {
    ASSERT_TRUE(havePuzzles()) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    ASSERT_TRUE(haveCommand("pdftotext") && haveCommand("pdfinfo"))
        << "poppler-utils are not installed";
    TempDir dir;
    for (const char* name : {"webpbn-00006-cat", "pynogram-apples"}) {
        Crossword cw = loadPuzzle(name);
        const std::string path = dir.file(std::string(name) + ".pdf");
        ExportOptions options;
        options.title = "Ответ";
        options.document.title = "Ответ";
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before pdfinfo opens it.
        std::ofstream(path, std::ios::binary) << exportPages(
            sheetOf(cw), PageFormat::Pdf, {PagePart::Puzzle, PagePart::Answer}, options);
        const std::string info = run("pdfinfo '" + path + "'").value_or("");
        // The newline is part of the match, so a count such as 20 does not pass for 2.
        EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Title:           Ответ\n"), std::string::npos) << info;
        for (int page = 1; page <= 2; ++page) {
            // Equal -f and -l values pick a single page, and the final dash sends the text to
            // standard output. A run without a result becomes an empty string, which fails the
            // checks below.
            const std::string text = run("pdftotext -f " + std::to_string(page) + " -l " +
                                         std::to_string(page) + " '" + path + "' -")
                                         .value_or("");
            std::multiset<std::string> numbers;
            std::string token;
            // The added space closes a number that ends the text. Cyrillic letters in UTF-8 have
            // no bytes in the digit range, so the title adds no numbers.
            for (char ch : text + " ") {
                if (ch >= '0' && ch <= '9') {
                    token += ch;
                } else if (!token.empty()) {
                    numbers.insert(token);
                    token.clear();
                }
            }
            // pdftotext may join neighbouring numbers of a line; their digits
            // are all there in any case.
            std::multiset<char> digits, expectedDigits;
            // Numbers 12 and 3 read as 123 still give the digits 1, 2 and 3. The check therefore
            // covers how often each digit occurs, not how digits are grouped or ordered.
            for (const std::string& n : numbers)
                digits.insert(n.begin(), n.end());
            for (const std::string& n : clueNumbers(cw))
                expectedDigits.insert(n.begin(), n.end());
            EXPECT_EQ(digits, expectedDigits) << name << " page " << page;
            EXPECT_NE(text.find("Ответ"), std::string::npos);
        }
    }
}

TEST(PageFiles, PngSizeFollowsTheCellSizeAndTheGridIsCrisp) {
    Crossword cw = picture({"1100110", "0110011", "1011101"});
    cw.updateLines();
    // The third row has blocks 1, 3, 1 and the first column 1, 1, so the clues take 3 cells across
    // and 2 down: 10 by 5 cells in all, or 96 by 56 pixels at cell size 8.
    const int across = cw.rowDigits() + cw.sizex();
    const int down = cw.columnDigits() + cw.sizey();
    for (int cell : {8, 24, 40}) {
        ExportOptions options;
        options.cellSize = cell;
        const Image image =
            decodePng(exportPages(sheetOf(cw), PageFormat::Png, {PagePart::Puzzle}, options));
        // One cell of white round the grid.
        EXPECT_EQ(image.width, (across + 2) * cell);
        EXPECT_EQ(image.height, (down + 2) * cell);
        ASSERT_FALSE(image.pixels.empty());
        EXPECT_EQ(image.at(0, 0), 0xffffffu);
        // Across the middle of the blank field: only pure black and white,
        // thin lines one pixel wide and the medium line at column 5 two.
        const int y = (cw.columnDigits() + 1 + 1) * cell + cell / 2;
        int black = 0;
        // Starting and stopping three pixels inside the field keeps its bold frame lines out of
        // the count.
        for (int x = (cw.rowDigits() + 1) * cell + 3; x < (across + 1) * cell - 3; ++x) {
            const std::uint32_t p = image.at(x, y);
            EXPECT_TRUE(p == 0 || p == 0xffffff) << std::hex << p;
            black += p == 0;
        }
        // Seven columns have six inner lines of one pixel each, and the medium line adds one more,
        // so 7 black pixels at every cell size.
        EXPECT_EQ(black, (cw.sizex() - 1) + 1) << cell;
    }
    // The answer: the middle of a black cell is black.
    ExportOptions options;
    options.cellSize = 10;
    const Image answer =
        decodePng(exportPages(sheetOf(cw), PageFormat::Png, {PagePart::Answer}, options));
    // At cell size 10 this is pixel (45, 35), the centre of the first field cell; the next check
    // moves two cells right, to the 0 in 1100110.
    EXPECT_EQ(answer.at((cw.rowDigits() + 1) * 10 + 5, (cw.columnDigits() + 1) * 10 + 5), 0u);
    EXPECT_EQ(answer.at((cw.rowDigits() + 1 + 2) * 10 + 5, (cw.columnDigits() + 1) * 10 + 5),
              0xffffffu);
}

TEST(PageFiles, RefusedRequests) {
    Crossword cw = picture({"10", "01"});
    EXPECT_THROW(
        exportPages(sheetOf(cw), PageFormat::Svg, {PagePart::Puzzle, PagePart::Answer}, {}),
        std::invalid_argument);
    EXPECT_THROW(exportPages(sheetOf(cw), PageFormat::Png, {}, {}), std::invalid_argument);
    ExportOptions tiny;
    tiny.cellSize = 0.5;
    EXPECT_THROW(exportPages(sheetOf(cw), PageFormat::Pdf, {PagePart::Puzzle}, tiny),
                 std::invalid_argument);
    // An image of gigabytes is refused with a message, not attempted.
    Crossword big;
    // At 100 pixels a cell the field alone would be 400000 pixels a side, or 160 thousand million
    // pixels.
    big.newField(4000, 4000);
    big.updateLines();
    ExportOptions large;
    large.cellSize = 100;
    // Written as try and catch because the message is checked as well as the type; without
    // ADD_FAILURE a call that returned normally would pass unnoticed.
    try {
        exportPages(sheetOf(big), PageFormat::Png, {PagePart::Puzzle}, large);
        ADD_FAILURE() << "no error";
    } catch (const OutputError& e) {
        EXPECT_NE(std::string(e.what()).find("уменьшите размер клетки"), std::string::npos);
    }
    // The format follows from the file extension whatever its letter case; an extension that names
    // no page format gives nullopt instead of an exception.
    EXPECT_EQ(pageFormatOf("a/b.PDF"), PageFormat::Pdf);
    EXPECT_EQ(pageFormatOf("b.svg"), PageFormat::Svg);
    EXPECT_EQ(pageFormatOf("b.png"), PageFormat::Png);
    EXPECT_EQ(pageFormatOf("b.vek"), std::nullopt);
}
