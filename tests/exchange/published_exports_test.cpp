// Shared puzzles converted and checked against what was worked out by hand,
// and every XML export checked against the element structure by libxml2.
#include "exchange_test_support.h"
#include "non_format.h"
#include "picture.h"
#include "temp_dir.h"
#include "webpbn_format.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vek2;

namespace {

std::string puzzlePath(const std::string& name) {
    // The folder is a macro set by the build. The path is only put together here, whether the file
    // exists is for havePuzzle to tell.
    return std::string(VEK2_SAMPLE_PUZZLES) + "/" + name + ".vek";
}

// Tries to open the file, so that a missing puzzle folder stops a test with a message naming the
// folder instead of an error from loading.
bool havePuzzle(const std::string& name) {
    return std::ifstream(puzzlePath(name)).good();
}

} // namespace

TEST(PublishedExports, DancerAsNon) {
    ASSERT_TRUE(havePuzzle("webpbn-00001-dancer")) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    Crossword cw = loadVek(puzzlePath("webpbn-00001-dancer"));
    // The file's name is its title; the name given is for a crossword
    // without one.
    EXPECT_EQ(cw.info().title, "webpbn-00001-dancer");
    // Empties the title taken from the file name, so the "Dancer" passed below is used. Without
    // this step the first line would name the file.
    cw.setInfo({});
    // webpbn puzzle #1 as published: the clues of its rows and columns.
    EXPECT_EQ(nonText(exchangePuzzleOf(cw, "Dancer")),
              "title \"Dancer\"\n"
              "width 5\n"
              "height 10\n"
              "\n"
              "rows\n2\n2,1\n1,1\n3\n1,1\n1,1\n2\n1,1\n1,2\n2\n"
              "\n"
              "columns\n2,1\n2,1,3\n7\n1,3\n2,1\n"
              "\n"
              "goal \"01100011010010101110101001010000110010100101111000\"\n");
}

TEST(PublishedExports, ApplesAsXmlKeepsItsThreeColours) {
    ASSERT_TRUE(havePuzzle("pynogram-apples")) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    Crossword cw = loadVek(puzzlePath("pynogram-apples"));
    cw.setInfo({});
    const std::string xml = webpbnXml(exchangePuzzleOf(cw, "apples"));
    // Only the colours in use are declared, after the background. Each keeps its own character:
    // red is c and green is e, with d left out because yellow does not occur.
    EXPECT_NE(xml.find("<puzzle type=\"grid\" defaultcolor=\"black\" backgroundcolor=\"white\">\n"
                       "<title>apples</title>\n"
                       "<color name=\"white\" char=\".\">ffffff</color>\n"
                       "<color name=\"black\" char=\"X\">000000</color>\n"
                       "<color name=\"red\" char=\"c\">cc0000</color>\n"
                       "<color name=\"green\" char=\"e\">009900</color>\n"
                       "<clues type=\"columns\">\n"),
              std::string::npos)
        << xml;
    // The top row is one red block of eleven, the bottom one black of nine.
    const std::size_t rows = xml.find("<clues type=\"rows\">\n");
    // Has to stop the test on failure: the substr below counts from this position, and npos would
    // make it meaningless.
    ASSERT_NE(rows, std::string::npos);
    const std::string top = "<line><count color=\"red\">11</count></line>\n";
    // The 20 skipped characters are the length of the rows tag with its line break, so the
    // comparison starts at the first row.
    EXPECT_EQ(xml.substr(rows + 20, top.size()), top);
    EXPECT_NE(xml.find("<line><count>9</count></line>\n</clues>"), std::string::npos);
    // The same row in the picture: two empty cells, eleven red ones and two empty cells, 15 in
    // all.
    EXPECT_NE(xml.find("<solution type=\"goal\">\n<image>\n|..ccccccccccc..|\n"),
              std::string::npos);
}

TEST(PublishedExports, SmallColourPuzzleWrittenExactly) {
    // Red and yellow only: the first colour becomes the default.
    Crossword cw = picture({"440", "054"});
    // Red is the default, so its counts carry no color attribute and yellow ones do. In the second
    // column red and yellow touch without a gap and stay two counts. The title shows that the
    // given name is escaped as well.
    EXPECT_EQ(webpbnXml(exchangePuzzleOf(cw, "R&Y <1>")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<puzzleset>\n"
              "<puzzle type=\"grid\" defaultcolor=\"red\" backgroundcolor=\"white\">\n"
              "<title>R&amp;Y &lt;1&gt;</title>\n"
              "<color name=\"white\" char=\".\">ffffff</color>\n"
              "<color name=\"red\" char=\"c\">cc0000</color>\n"
              "<color name=\"yellow\" char=\"d\">ffff00</color>\n"
              "<clues type=\"columns\">\n"
              "<line><count>1</count></line>\n"
              "<line><count>1</count><count color=\"yellow\">1</count></line>\n"
              "<line><count>1</count></line>\n"
              "</clues>\n"
              "<clues type=\"rows\">\n"
              "<line><count>2</count></line>\n"
              "<line><count color=\"yellow\">1</count><count>1</count></line>\n"
              "</clues>\n"
              "<solution type=\"goal\">\n"
              "<image>\n"
              "|cc.|\n"
              "|.dc|\n"
              "</image>\n"
              "</solution>\n"
              "</puzzle>\n"
              "</puzzleset>\n");
    // An empty name leaves out the title line altogether. There is no default colour in this
    // output, so red numbers carry their letter too: the first row is 2c here but a plain 2 in the
    // XML. Empty cells are 0 in the goal, not a dot.
    EXPECT_EQ(nonText(exchangePuzzleOf(cw, "")), "width 3\nheight 2\n\n"
                                                 "color c #cc0000 red\ncolor d #ffff00 yellow\n\n"
                                                 "rows\n2c\n1d,1c\n\n"
                                                 "columns\n1c\n1c,1d\n1c\n\n"
                                                 "goal \"cc00dc\"\n");
}

TEST(PublishedExports, EveryXmlExportHasTheElementStructure) {
    const std::vector<std::string> files = publishedPuzzles();
    // publishedPuzzles returns an empty list if the folder is missing. Without this check the loop
    // would run over nothing and the test would pass.
    ASSERT_FALSE(files.empty()) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    // Without the tool each command would fail, and the last expectation, which wants a failure,
    // would hold for the wrong reason.
    ASSERT_EQ(std::system("command -v xmllint >/dev/null 2>&1"), 0)
        << "xmllint (libxml2-utils) is not installed";
    TempDir dir;
    for (const std::string& file : files) {
        Crossword cw = loadVek(file);
        // The same file is overwritten for each puzzle, which is why a failure below names the
        // source puzzle and not this path.
        const std::string path = dir.write("export.xml", webpbnXml(exchangePuzzleOf(cw, "t")));
        // libxml2 checks well-formedness and the elements against the DTD,
        // without the network.
        const std::string command = "xmllint --noout --nonet --dtdvalid '" +
                                    std::string(VEK2_EXCHANGE_DTD) + "' '" + path + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << file;
    }
    // The check itself refuses a wrong structure.
    const std::string bad = dir.write("bad.xml", "<puzzleset><puzzle><clues type=\"rows\"/>"
                                                 "</puzzle></puzzleset>");
    // The text is well-formed XML, so only the comparison with the DTD can object to it. Its
    // output is thrown away because an error is what is expected.
    const std::string command = "xmllint --noout --nonet --dtdvalid '" +
                                std::string(VEK2_EXCHANGE_DTD) + "' '" + bad + "' 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}
