// .non files as the format describes them: keys the program has no use for
// kept for the way back, and the texts' HTML references decoded.
#include "exchange_test_support.h"
#include "non_format.h"

#include <gtest/gtest.h>

using namespace vek2;

namespace {

// A puzzle in the format's own words: a title with references, the licence
// and a key of another program, the clues of a 2 x 2 diagonal.
const char kDiagonal[] = "catalogue \"7\"\n"
                         "title \"Caf&eacute; &amp; b&#228;r &#x2014; &copy; 2027\"\n"
                         "by \"A. N. Other\"\n"
                         "license CC-BY-SA-4.0\n"
                         "width 2\n"
                         "height 2\n"
                         "\n"
                         "rows\n1\n1\n"
                         "columns\n1\n1\n"
                         "goal \"1001\"\n"
                         "saved \"0000\"\n";

} // namespace

TEST(NonKeys, ReferencesAreDecodedAndUnknownKeysComeBack) {
    const ExchangePuzzle puzzle = readNon(kDiagonal, "d.non");
    EXPECT_EQ(puzzle.info.title, "Café & bär — © 2027");
    EXPECT_EQ(puzzle.info.author, "A. N. Other");
    EXPECT_EQ(puzzle.keptNonLines,
              (std::vector<std::string>{"license CC-BY-SA-4.0", "saved \"0000\""}));
    const std::string written = nonText(puzzle);
    EXPECT_EQ(written, "catalogue \"7\"\n"
                       "title \"Café &amp; bär — © 2027\"\n"
                       "by \"A. N. Other\"\n"
                       "license CC-BY-SA-4.0\n"
                       "saved \"0000\"\n"
                       "width 2\n"
                       "height 2\n"
                       "\n"
                       "rows\n1\n1\n"
                       "\n"
                       "columns\n1\n1\n"
                       "\n"
                       "goal \"1001\"\n");
    // Read back, the same again: nothing is lost on a round trip.
    EXPECT_EQ(nonText(readNon(written, "again.non")), written);
}

TEST(NonKeys, AnUndefinedReferenceNamesItsLine) {
    struct Case {
        const char* title;
        bool refused;
    };
    const Case cases[] = {
        {"&nosuch;", true},     {"&#0;", true},      {"&#xD800;", true},
        {"Tom & Jerry", false}, {"a;b & c;", false}, {"&#169;", false},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string("width 1\nheight 1\ntitle \"") + c.title + "\"\nrows\n1\ncolumns\n1\n";
        if (!c.refused) {
            EXPECT_NO_THROW(readNon(text, "t.non")) << c.title;
            continue;
        }
        try {
            readNon(text, "t.non");
            ADD_FAILURE() << c.title << " was read";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("строка 3"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("не определена"), std::string::npos) << e.what();
        }
    }
}
