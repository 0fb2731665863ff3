// .non files written by hand the way the format's two descriptions write
// them (the first: "0" for a line without blocks, blank lines ignored,
// "rows N" for the height; the later one: a blank line for a line without
// blocks, colour characters with or without "color" lines, keys in any
// order, packs divided by "===="), each read as the description means it,
// and what the writer makes of it read back the same.
#include "exchange_test_support.h"
#include "file_format.h"
#include "non_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vek2;

namespace {

// A line's blocks as the format writes them, each with its palette index
// when it is not black: "1,2" or "1(4),2".
std::string shown(const ClueLine& line) {
    std::string out;
    for (const ClueBlock& b : line.blocks) {
        // The comma depends on `out` being non-empty, which holds from the second block on because
        // each block adds at least one digit: lengths 1 and 2 give "1,2".
        out += (out.empty() ? "" : ",") + std::to_string(b.length);
        // Black is palette index 1 and stays unmarked, so a black 1 followed by a 1 of index 4
        // shows as "1,1(4)".
        if (b.colour != 1)
            out += "(" + std::to_string(b.colour) + ")";
    }
    return out;
}

// A line without blocks becomes "" and keeps its place, so a blank line that the reader drops or
// shifts changes the vector and fails the comparison.
std::vector<std::string> shown(const std::vector<ClueLine>& lines) {
    std::vector<std::string> out;
    for (const ClueLine& line : lines)
        out.push_back(shown(line));
    return out;
}

// Each cell becomes one digit, which works while palette indices stay below 10: cells 4 and 8 give
// "48". A puzzle without cells gives "", the value the table below holds for clues only.
std::string shownPicture(const ExchangePuzzle& puzzle) {
    std::string out;
    for (std::uint8_t v : puzzle.picture)
        out += static_cast<char>('0' + v);
    return out;
}

// One text and what reading it must give. The expected lines use the notation of the helpers
// above, so "" stands for a line without blocks; `what` labels the failures of its case.
struct Described {
    const char* what;
    const char* text;
    std::vector<std::string> rows, columns;
    const char* picture; // palette indices, "" for clues only
};

// Whether a blank line counts depends on how many lines the section still needs. With height 6,
// six lines of numbers already fill the rows, so the blank one merely groups them. With height 3
// and the rows 2, blank, 1 there are two lines of numbers, and the blank one is the missing third.
const Described kDescribed[] = {
    {"the first description's own layout: blank lines between keys, 0 for an empty line",
     "width 3\nheight 2\n\nrows\n1,1\n0\n\ncolumns\n1\n0\n1\n",
     {"1,1", ""},
     {"1", "", "1"},
     ""},
    {"rows N and columns N give the size",
     "columns 2\nrows 2\nrows\n1\n1\ncolumns\n1\n1\ngoal \"1001\"\n",
     {"1", "1"},
     {"1", "1"},
     "1001"},
    {"blank lines inside a full section group lines and are ignored",
     "width 1\nheight 6\nrows\n1\n1\n1\n1\n1\n\n1\ncolumns\n6\n",
     {"1", "1", "1", "1", "1", "1"},
     {"6"},
     ""},
    {"a blank line for a line without blocks",
     "width 2\nheight 3\nrows\n2\n\n1\ncolumns\n1\n2\n",
     {"2", "", "1"},
     {"1", "2"},
     ""},
    {"the first line blank, and a blank line after the section that parts it from the next key",
     "width 2\nheight 3\nrows\n\n2\n1\n\ncolumns\n1\n2\n",
     {"", "2", "1"},
     {"1", "2"},
     ""},
    {"the last lines blank at the end of the file",
     "width 3\nheight 1\nrows\n1\ncolumns\n1\n\n\n",
     {"1"},
     {"1", "", ""},
     ""},
    {"comment lines are not lines of a section",
     "width 2\nheight 2\nrows\n# top\n1\n1\ncolumns\n1\n1\n",
     {"1", "1"},
     {"1", "1"},
     ""},
    {"Windows line ends",
     "width 1\r\nheight 2\r\nrows\r\n1\r\n\r\ncolumns\r\n1\r\n",
     {"1", ""},
     {"1"},
     ""},
    {"declared colours: a count without a character has the first one",
     "width 2\nheight 1\ncolor r #ff0000 red\ncolor b #0000ff blue\nrows\n1,1b\ncolumns\n1r\n1b\n"
     "goal \"rb\"\n",
     {"1(4),1(8)"},
     {"1(4)", "1(8)"},
     "48"},
    {"colour lines after the clues: no order of keys but the size first",
     "width 2\nheight 1\nrows\n1a,1b\ncolumns\n1a\n1b\ncolor b #0000ff\ncolor a #ff0000\n",
     {"1(4),1(8)"},
     {"1(4)", "1(8)"},
     ""},
    {"colour characters without colour lines: black, then red, blue, ... in order of first use",
     "width 3\nheight 1\nrows\n1q,1z,1q\ncolumns\n1q\n1z\n1q\ngoal \"qzq\"\n",
     {"1,1(4),1"},
     {"1", "1(4)", "1"},
     "141"},
    {"without colour lines black stays for counts without a character and 1 in the goal",
     "width 3\nheight 1\nrows\n1,1a,1\ncolumns\n1\n1a\n1\ngoal \"1a1\"\n",
     {"1,1(4),1"},
     {"1", "1(4)", "1"},
     "141"},
    {"a goal over several lines, with . for the background",
     "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\ngoal \"1.\n.1\"\n",
     {"1", "1"},
     {"1", "1"},
     "1001"},
};

} // namespace

// Clues and picture are compared, not the text, since different layouts can mean the same puzzle.
// The second reading starts from the writer's text, so a case passes when both the hand-written
// and the written form give the expected values.
TEST(NonDocumentation, HandWrittenFilesReadAsTheFormatMeansThem) {
    for (const Described& d : kDescribed) {
        SCOPED_TRACE(d.what);
        const ExchangePuzzle puzzle = readNon(d.text, "d.non");
        EXPECT_EQ(shown(puzzle.rows), d.rows);
        EXPECT_EQ(shown(puzzle.columns), d.columns);
        EXPECT_EQ(shownPicture(puzzle), d.picture);
        // What the writer makes of it means the same to the reader.
        const ExchangePuzzle again = readNon(nonText(puzzle), "again.non");
        // The written text joins the failure message because a difference here can come from the
        // writer as well as from the reader.
        EXPECT_EQ(shown(again.rows), d.rows) << nonText(puzzle);
        EXPECT_EQ(shown(again.columns), d.columns);
        EXPECT_EQ(shownPicture(again), d.picture);
    }
}

// No count here lacks a character, so black is free for «a», the first one used, and «b» gets red.
// In the table's "1,1a,1" the bare counts hold black, and there «a» gets red.
TEST(NonDocumentation, ColoursThatNoLineDeclaresAreNamedInANote) {
    const ExchangePuzzle puzzle =
        readNon("width 2\nheight 1\nrows\n1a,1b\ncolumns\n1a\n1b\n", "d.non");
    // An ASSERT, since the next check indexes the first note and must not run on an empty list.
    ASSERT_EQ(puzzle.notes.size(), 1u);
    EXPECT_EQ(puzzle.notes[0],
              "В файле нет строк color, цвета выбраны программой: «a» чёрный, «b» красный.");
}

TEST(NonDocumentation, TextsKeepTheirQuotesAndAmpersandsOnTheWayBack) {
    ExchangePuzzle puzzle = readNon("width 1\nheight 1\nrows\n1\ncolumns\n1\n", "t.non");
    puzzle.info.title = "\"&copy;\" & Co";
    const std::string written = nonText(puzzle);
    EXPECT_NE(written.find("title \"&quot;&amp;copy;&quot; &amp; Co\"\n"), std::string::npos)
        << written;
    EXPECT_EQ(readNon(written, "t.non").info.title, "\"&copy;\" & Co");
}

TEST(NonDocumentation, APackIsDividedByFourEqualSigns) {
    EXPECT_EQ(fileFormatOf("set.nonpack"), FileFormat::Non);
    EXPECT_EQ(fileFormatOf("SET.NONPACK"), FileFormat::Non);
    // The two puzzles differ in title and width, so the checks below notice keys that end up in
    // the wrong puzzle.
    const std::string one = "title \"A\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n";
    const std::string two = "title \"B\"\nwidth 2\nheight 1\nrows\n2\ncolumns\n1\n1\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // Dividers at the ends and blank lines around them must not produce empty puzzles: the count
    // stays 2 in each case. In the undivided text the second "title" is the first key to come
    // again, and there the second puzzle starts.
    const Case cases[] = {
        {"divided", one + "====\n" + two},
        {"divided, with blank lines and dividers at both ends",
         "====\n" + one + "\n====\n\n" + two + "====\n"},
        // Before dividers a pack was read by a key given again.
        {"not divided", one + two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ExchangePuzzle> pack = readNonPack(c.text, "p.nonpack");
        ASSERT_EQ(pack.size(), 2u);
        EXPECT_EQ(pack[0].info.title, "A");
        EXPECT_EQ(pack[1].info.title, "B");
        EXPECT_EQ(pack[1].width, 2);
    }
    // Each puzzle of a pack has colours of its own.
    const std::vector<ExchangePuzzle> coloured = readNonPack(
        "width 1\nheight 1\ncolor r #ff0000\nrows\n1r\ncolumns\n1r\n====\n" + one, "p.nonpack");
    // The first puzzle declares only r, which becomes palette index 4; the second declares
    // nothing, so its bare count is black, index 1. Were the declaration carried over the divider,
    // that count would take the first declared colour and read as 4.
    ASSERT_EQ(coloured.size(), 2u);
    EXPECT_EQ(coloured[0].rows[0].blocks[0].colour, 4);
    EXPECT_EQ(coloured[1].rows[0].blocks[0].colour, 1);
}

TEST(NonDocumentation, WhatTheFormatDoesNotAllowNamesItsLine) {
    struct Case {
        const char* what;
        const char* text;
        long line;
        const char* reason;
    };
    const Case cases[] = {
        {"a blank line that is neither a line nor a separator",
         "width 1\nheight 3\nrows\n1\n\n\n1\ncolumns\n1\n", 5,
         "пустая строка в разделе rows: в нём 2 строк с числами и 4 строк с пустыми, а линий 3"},
        {"too few lines, blank ones counted", "width 1\nheight 3\nrows\n1\n\ncolumns\n1\n", 6,
         "в разделе rows 2 строк чисел вместо 3"},
        {"a character no colour line declares",
         "width 1\nheight 1\ncolor r #ff0000\nrows\n1b\ncolumns\n1r\n", 5, "неизвестный цвет «b»"},
        {"more colours without colour lines than the palette holds",
         "width 9\nheight "
         "1\nrows\n1a,1b,1c,1d,1e,1f,1g,1h,1i\ncolumns\n1a\n1b\n1c\n1d\n1e\n1f\n1g\n"
         "1h\n1i\n",
         4, "больше 8 цветов: «i» уже не из палитры"},
        {"a puzzle of a pack cut short by the divider", "width 1\nheight 1\nrows\n1\n====\n", 5,
         "нужны width, height, rows и columns"},
        {"an undefined reference", "title \"&nope;\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n", 1,
         "ссылка HTML «&nope;» не определена"},
        {"a digit in the goal that is no colour",
         "width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal \"2\"\n", 7, "неизвестный знак «2»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The pack reader takes the single puzzles too, so one call serves the whole table,
            // including the case that needs a divider.
            readNonPack(c.text, "bad.non");
            // Reached when nothing was thrown; without it a text that is wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("строка " + std::to_string(c.line) + ":"), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}
