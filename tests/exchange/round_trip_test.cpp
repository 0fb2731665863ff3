// Every published puzzle through both interchange formats and back keeps
// its picture and colours; the .non text is also read by a small reader of
// its own, written here without the program's code.
#include "exchange_test_support.h"
#include "non_format.h"
#include "palette.h"
#include "picture.h"
#include "webpbn_format.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <map>
#include <sstream>

using namespace vek2;

namespace {

// A .non reader in a few lines: keyword lines, the clue lines after "rows"
// and "columns", and the goal. Colour characters follow the counts.
struct IndependentNon {
    int width = 0, height = 0;
    std::vector<std::string> rows, columns; // clue lines as written
    std::string goal;
    std::map<char, std::string> colours; // character -> rgb
};

// Walks the text once. While a clue section is open, lines go to it unparsed, and left counts down
// to the return to keywords. The counts come from height and width, so those lines must stand
// before "rows" and "columns"; otherwise left starts at 0 and no clue is collected. Keywords not
// listed here are passed over.
IndependentNon parseIndependently(const std::string& text) {
    IndependentNon non;
    std::istringstream in(text);
    std::string line;
    std::vector<std::string>* section = nullptr;
    int left = 0;
    while (std::getline(in, line)) {
        // Blank lines are dropped before the section check, so one between clues does not use up a
        // place in left.
        if (line.empty())
            continue;
        // This has to come before the keyword parse: a clue such as "2,1" is no keyword and would
        // be lost there.
        if (section && left > 0) {
            section->push_back(line);
            --left;
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "width")
            words >> non.width;
        else if (keyword == "height")
            words >> non.height;
        else if (keyword == "rows")
            section = &non.rows, left = non.height;
        else if (keyword == "columns")
            section = &non.columns, left = non.width;
        else if (keyword == "goal")
            words >> std::quoted(non.goal);
        else if (keyword == "color") {
            char ch;
            std::string rgb;
            // Extraction into a char takes a single character after the blanks, so the colour
            // character and the RGB text are split with or without a space between them.
            words >> ch >> rgb;
            non.colours[ch] = rgb;
        }
    }
    return non;
}

// The clue line of a run of goal characters, as the format writes it.
std::string cluesOf(const std::string& cells, bool colour) {
    // Each turn of the loop takes one run of equal characters and jumps to its end. "1101" without
    // colour gives "2,1"; "aab0" with colour gives "2a,1b", since a change of character ends a run
    // even without an empty cell between. A line of zeros only gives "0", not an empty clue.
    std::string clue;
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t end = i;
        while (end < cells.size() && cells[end] == cells[i])
            ++end;
        if (cells[i] != '0')
            clue += (clue.empty() ? "" : ",") + std::to_string(end - i) +
                    (colour ? std::string(1, cells[i]) : "");
        i = end;
    }
    return clue.empty() ? "0" : clue;
}

} // namespace

TEST(RoundTrip, PublishedPuzzlesThroughXmlAndNonKeepPictureAndColours) {
    const std::vector<std::string> files = publishedPuzzles();
    // Without this check an empty folder would pass the test with nothing compared.
    ASSERT_FALSE(files.empty()) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    for (const std::string& file : files) {
        Crossword original = loadVek(file);
        const ExchangePuzzle out = exchangePuzzleOf(original, "t");

        const ExchangePuzzle xml = readWebpbn(webpbnXml(out), "t.xml");
        const ExchangePuzzle non = readNon(nonText(out), "t.non");
        for (const ExchangePuzzle* back : {&xml, &non}) {
            EXPECT_EQ(back->width, original.sizex()) << file;
            EXPECT_EQ(back->height, original.sizey()) << file;
            EXPECT_EQ(back->picture, original.cells()) << file;
            // The message is evaluated only when the expectation fails, that is when notes has an
            // entry, so front() is not called on an empty list.
            EXPECT_TRUE(back->notes.empty()) << file << ": " << back->notes.front();
            EXPECT_EQ(back->info.title, original.info().title);
            // The picture read back must also survive the step into a Crossword, which is what the
            // program works with.
            Crossword again = crosswordOf(*back);
            EXPECT_EQ(again.cells(), original.cells()) << file;
        }
    }
}

TEST(RoundTrip, IndependentReaderAgreesWithEveryNonExport) {
    const std::vector<std::string> files = publishedPuzzles();
    ASSERT_FALSE(files.empty()) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    for (const std::string& file : files) {
        Crossword cw = loadVek(file);
        const IndependentNon non = parseIndependently(nonText(exchangePuzzleOf(cw, "t")));
        // Size mismatches stop the test here, because the loops below index goal, rows and columns
        // by the crossword's own dimensions.
        ASSERT_EQ(non.width, cw.sizex()) << file;
        ASSERT_EQ(non.height, cw.sizey()) << file;
        ASSERT_EQ(non.goal.size(), cw.cells().size()) << file;
        ASSERT_EQ(non.rows.size(), static_cast<std::size_t>(cw.sizey())) << file;
        ASSERT_EQ(non.columns.size(), static_cast<std::size_t>(cw.sizex())) << file;
        // Without colour lines the goal is expected to hold just '0' and '1', and the clues to
        // carry no colour characters.
        const bool colour = !non.colours.empty();
        for (std::size_t i = 0; i < cw.cells().size(); ++i) {
            const char ch = non.goal[i];
            const std::uint8_t v = cw.cells()[i];
            if (v == 0) {
                EXPECT_EQ(ch, '0');
            } else if (!colour) {
                EXPECT_EQ(ch, '1');
            } else {
                // The declared RGB of the character is the cell's colour.
                const Rgb rgb = paletteColour(v);
                // "#rrggbb" is seven characters, and the eighth holds the terminator.
                char hex[8];
                std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
                // Asserted first, since at() throws for a character that was not declared.
                ASSERT_EQ(non.colours.count(ch), 1u) << file;
                EXPECT_EQ(non.colours.at(ch), hex) << file;
            }
        }
        // The clues follow from the goal.
        const std::size_t w = static_cast<std::size_t>(cw.sizex());
        // The goal holds the rows one after another: with w = 4, row 1 is the four characters from
        // index 4.
        for (std::size_t y = 0; y < non.rows.size(); ++y)
            EXPECT_EQ(non.rows[y], cluesOf(non.goal.substr(y * w, w), colour))
                << file << " row " << y;
        // A column has to be gathered cell by cell, w characters apart in the goal.
        for (std::size_t x = 0; x < w; ++x) {
            std::string column;
            for (std::size_t y = 0; y < non.rows.size(); ++y)
                column += non.goal[y * w + x];
            EXPECT_EQ(non.columns[x], cluesOf(column, colour)) << file << " column " << x;
        }
    }
}

// Row 0 is marked as mixed and column 1 gets its first number hidden. Both formats must return the
// same cells, with these marks gone.
TEST(RoundTrip, MixedAndHiddenNumbersAreTheDocumentedLoss) {
    Crossword cw = picture({"1101", "0110", "1011"});
    cw.setLineMarks(true, 0, LineMarks{true, cw.rows()[0].asterisk});
    cw.setLineMarks(false, 1, LineMarks{cw.columns()[1].mixed, {0}});
    const ExchangePuzzle out = exchangePuzzleOf(cw, "");
    for (const std::string& text : {webpbnXml(out), nonText(out)}) {
        // The XML text begins with '<' and the .non text does not, which is enough to pick the
        // matching reader.
        const ExchangePuzzle back = text[0] == '<' ? readWebpbn(text, "t") : readNon(text, "t");
        EXPECT_EQ(back.picture, cw.cells());
        // The picture survives; the line attributes do not, and the real
        // numbers were written in line order.
        EXPECT_FALSE(back.rows[0].mixed);
        EXPECT_TRUE(back.columns[1].asterisk.empty());
        // Row 0 is "1101", so its numbers are 2 and 1 in that order, although the line was marked
        // as mixed.
        EXPECT_EQ(back.rows[0].blocks.size(), 2u);
        EXPECT_EQ(back.rows[0].blocks[0].length, 2);
        EXPECT_EQ(back.rows[0].blocks[1].length, 1);
    }
}
