// Reading the interchange formats as other programs write them: defaults,
// colours beyond the palette, clues without a picture, clues that disagree
// with the picture.
#include "crossword_files.h"
#include "file_error.h"
#include "non_format.h"
#include "picture.h"
#include "temp_dir.h"
#include "webpbn_format.h"

#include <gtest/gtest.h>

using namespace vek2;

namespace {

std::vector<std::vector<int>> lengths(const std::vector<ClueLine>& lines) {
    std::vector<std::vector<int>> result;
    for (const ClueLine& line : lines) {
        // The inner vector is added before the blocks are visited, so a line without blocks still
        // gives an empty entry and later lines keep their index.
        result.emplace_back();
        for (const ClueBlock& b : line.blocks)
            result.back().push_back(b.length);
    }
    return result;
}

// Palette indices in the same shape as the lengths, so entry [i][j] of both results describes the
// same block.
std::vector<std::vector<int>> colours(const std::vector<ClueLine>& lines) {
    std::vector<std::vector<int>> result;
    for (const ClueLine& line : lines) {
        result.emplace_back();
        for (const ClueBlock& b : line.blocks)
            result.back().push_back(b.colour);
    }
    return result;
}

} // namespace

// The order of the parts matters here: the columns come before the rows, and the saved solution
// with its unknown cells before the real one. A reader that took the first solution it met would
// not get the picture expected below.
TEST(Reading, WebpbnInTheStyleOfThePublishedExamples) {
    // Set-level metadata, an undeclared black (the default colours), three
    // digit colours, an indented image and a saved partial solution first.
    const ExchangePuzzle p = readWebpbn(R"(<?xml version="1.0"?>
<!DOCTYPE pbn SYSTEM "http://webpbn.com/pbn-0.3.dtd">
<puzzleset>
  <source>a collection</source>
  <puzzle type="grid" defaultcolor="black">
    <source>someone</source>
    <id>#1</id>
    <title>Tiny</title>
    <author>A. Author</author>
    <color name="white" char=".">fff</color>
    <clues type="columns">
      <line><count>1</count></line>
      <line><count>2</count></line>
    </clues>
    <clues type="rows">
      <line><count>1</count></line>
      <line>
        <count>2</count>
      </line>
    </clues>
    <solution type="saved"><image>|??|??|</image></solution>
    <solution>
      <image>
        |.X|
        |XX|
      </image>
    </solution>
  </puzzle>
</puzzleset>
)",
                                        "tiny.xml");
    // The text states no width or height; two clue lines of each type give 2 by 2.
    EXPECT_EQ(p.width, 2);
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.info.title, "Tiny");
    // Cells run row by row from the top: ".X" gives 0, 1 and "XX" gives 1, 1. X has no color
    // element and still reads as black, index 1.
    EXPECT_EQ(p.picture, (std::vector<std::uint8_t>{0, 1, 1, 1}));
    EXPECT_EQ(lengths(p.rows), (std::vector<std::vector<int>>{{1}, {2}}));
    EXPECT_TRUE(p.notes.empty());
}

// Line ends are mixed on purpose: "\r\n" around the rows, "\n" elsewhere, plus a trailing space
// after a count and a goal without quotes. None of these may change a value or cause a note.
TEST(Reading, NonInTheStyleOfThePublishedExamples) {
    const ExchangePuzzle p = readNon("catalogue \"x 1\"\n"
                                     "title \"Tiny\"\n"
                                     "by \"A. Author\"\n"
                                     "copyright \"(c) someone\"\n"
                                     "license CC-BY-SA-4.0\n"
                                     "width 3\n"
                                     "height 2\n"
                                     "\r\n"
                                     "rows\r\n"
                                     "1,1\r\n"
                                     "0\n"
                                     "columns\n"
                                     "1\n0\n1 \n"
                                     "goal 101000\n",
                                     "tiny.non");
    EXPECT_EQ(p.info.title, "Tiny");
    // The goal is one run of digits cut by the width: 101000 at width 3 is 101 above 000.
    EXPECT_EQ(p.picture, (std::vector<std::uint8_t>{1, 0, 1, 0, 0, 0}));
    // A "0" line means no blocks, not one block of length 0.
    EXPECT_TRUE(p.rows[1].blocks.empty());
    EXPECT_TRUE(p.notes.empty());
}

TEST(Reading, ColoursBeyondThePaletteMapToTheNearestAndMergesAreTold) {
    // Two reds and a cream: the reds become one palette colour; the cream,
    // nearest to white, becomes the nearest colour that is not the
    // background.
    const auto set = [](const std::string& row) {
        // Only the clues of the single row vary between the calls. The three columns stay scarlet,
        // cream, crimson, so the row always has 3 cells.
        return R"(<puzzleset><puzzle backgroundcolor="paper">
<color name="paper" char="-">f0f0e0</color>
<color name="scarlet" char="s">ff2400</color>
<color name="crimson" char="c">dc143c</color>
<color name="cream" char="y">fffdd0</color>
<clues type="columns"><line><count color="scarlet">1</count></line><line><count color="cream">1</count></line><line><count color="crimson">1</count></line></clues>
<clues type="rows"><line>)" +
               row + "</line></clues>\n</puzzle></puzzleset>";
    };
    const ExchangePuzzle p = readWebpbn(
        set(R"(<count color="scarlet">1</count><count color="cream">1</count><count color="crimson">1</count>)"),
        "red.xml");
    // The text has no solution element, so the puzzle consists of clues alone.
    EXPECT_FALSE(p.hasPicture());
    // Both reds become index 4 and the cream index 2. With the cream between them the reds do not
    // touch, so no gap is needed and 1 + 1 + 1 fills the 3 cells exactly.
    EXPECT_EQ(colours(p.rows), (std::vector<std::vector<int>>{{4, 2, 4}}));
    // The exact comparison below also fixes the order of the notes: scarlet, cream, crimson as the
    // clues use them, although crimson is declared before cream. The background "paper" must not
    // get a note.
    EXPECT_TRUE(p.coloursMerged);
    // Every colour that is not the palette's own is named with the one it
    // became, then the merge.
    EXPECT_EQ(p.notes, (std::vector<std::string>{
                           "Цвет «scarlet» (#ff2400) заменён цветом палитры «красный» (#cc0000).",
                           "Цвет «cream» (#fffdd0) заменён цветом палитры «серый» (#b2b2b2).",
                           "Цвет «crimson» (#dc143c) заменён цветом палитры «красный» (#cc0000).",
                           "Цвета «scarlet» и «crimson» стали одним цветом палитры."}));
    // The two reds side by side needed no gap in the file, but one red does
    // in the puzzle every program sees: 1 + 1 + 1 + 1 cells > 3, and the
    // message says why.
    try {
        readWebpbn(
            set(R"(<count color="scarlet">1</count><count color="crimson">1</count><count color="cream">1</count>)"),
            "red.xml");
        // Reached only if the row was accepted, which has to count as a failure.
        ADD_FAILURE() << "merged neighbours were taken";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("стали одним цветом палитры, и его блокам нужны "
                                             "промежутки"),
                  std::string::npos)
            << e.what();
    }
    // Same-coloured neighbours need a gap: 1 + 1 + 1 + 1 cells > 3.
    EXPECT_THROW(readWebpbn(R"(<puzzleset><puzzle>
<clues type="columns"><line/><line/><line/></clues>
<clues type="rows"><line><count>2</count><count>1</count></line></clues>
</puzzle></puzzleset>)",
                            "x.xml"),
                 FileError);
}

// The size comes from the keys, the colours from the color lines: r is index 4 and k is black,
// index 1, though r is declared first.
TEST(Reading, CluesOnlyAreReportedWithTheirLines) {
    const ExchangePuzzle p = readNon("width 4\nheight 2\n"
                                     "color r #ff0000 red\ncolor k #000000\n"
                                     "rows\n2r,1k\n1r,1r\n"
                                     "columns\n1r\n1r,1k\n0\n1k\n",
                                     "c.non");
    EXPECT_FALSE(p.hasPicture());
    EXPECT_EQ(lengths(p.rows), (std::vector<std::vector<int>>{{2, 1}, {1, 1}}));
    EXPECT_EQ(colours(p.rows), (std::vector<std::vector<int>>{{4, 1}, {4, 4}}));
    // Starts packed to the left: a gap only between blocks of one colour.
    EXPECT_EQ(p.rows[0].blocks[1].start, 2);
    // Here both blocks are red: the first takes cell 0, cell 1 is the gap, and the second starts
    // at 2.
    EXPECT_EQ(p.rows[1].blocks[1].start, 2);
    // The length of a line counts its cells, not those its blocks fill: this row has 4 cells while
    // its blocks take 3. For a column it is the height, 2.
    EXPECT_EQ(p.rows[0].length, 4);
    EXPECT_EQ(p.columns[0].length, 2);
    // A crossword is built from a picture, so clues alone are refused, with std::invalid_argument
    // rather than the FileError of the readers.
    EXPECT_THROW(crosswordOf(p), std::invalid_argument);
}

// The goal fills both cells, while the row clue says 1 and the second column 0. The clues are
// taken anew from the picture, so the row becomes 2, and the two disagreements share a single
// note.
TEST(Reading, CluesThatDisagreeWithThePictureAreToldAndThePictureWins) {
    const ExchangePuzzle p =
        readNon("width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal \"11\"\n", "d.non");
    EXPECT_EQ(p.picture, (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(lengths(p.rows), (std::vector<std::vector<int>>{{2}}));
    ASSERT_EQ(p.notes.size(), 1u);
    EXPECT_NE(p.notes[0].find("не совпадают"), std::string::npos);
}

// Saving and reading both choose the format by the extension, in upper, lower or mixed case.
TEST(Reading, FilesByExtension) {
    TempDir dir;
    Crossword cw = picture({"10", "11"});
    const ExchangePuzzle puzzle = exchangePuzzleOf(cw, "t");
    for (const char* name : {"a.xml", "b.NON", "c.Xml"}) {
        files::save(dir.file(name), puzzle);
        // The cells are compared with those of the original crossword, so the whole way through
        // the file is covered.
        EXPECT_EQ(readPuzzle(dir.file(name)).puzzle.picture, cw.cells()) << name;
    }
    // rfind with position 0 tests for a beginning: the result is 0 only if the text starts with
    // the given characters. It shows that the extension really decided what was written, which the
    // round trip alone would not.
    EXPECT_EQ(TempDir::read(dir.file("a.xml")).rfind("<?xml", 0), 0u);
    EXPECT_EQ(TempDir::read(dir.file("b.NON")).rfind("title", 0), 0u);
    // An unknown extension is no error for the lookup, which gives an empty optional; saving and
    // reading turn it into a FileError.
    EXPECT_EQ(fileFormatOf("x/y.txt"), std::nullopt);
    EXPECT_THROW(files::save(dir.file("d.txt"), puzzle), FileError);
    EXPECT_THROW(readPuzzle(dir.file("d.txt")).puzzle, FileError);
}
