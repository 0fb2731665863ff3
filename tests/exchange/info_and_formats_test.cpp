// What the interchange files say about a puzzle (title, author, ...), files
// of several puzzles, a goal without clues, and the .cwd and .g formats
// against expectations written by hand from their descriptions.
#include "crossword_files.h"
#include "cwd_format.h"
#include "file_error.h"
#include "non_format.h"
#include "olsak_format.h"
#include "picture.h"
#include "temp_dir.h"
#include "webpbn_format.h"

#include <gtest/gtest.h>

using namespace vek2;

namespace {

// Checks what the exchange formats keep of a puzzle by turning small pictures into ExchangePuzzle
// values, writing them as text and reading them back or comparing them with literal text. The data
// goes from a Crossword through exchangePuzzleOf to a writer, and from a reader back to clues,
// picture, info and notes. Sets of puzzles and a goal without clues start from literal text
// instead. Expected strings are compared byte for byte, so a change of order or spacing in a
// writer shows up here.
PuzzleInfo fullInfo() {
    PuzzleInfo info;
    // The ampersand and angle brackets need escaping in XML, and the quotes in the author would
    // end a quoted .non value early.
    info.title = "Кот & <мышь>";
    info.author = "Анна \"А\" Иванова";
    info.copyright = "© 2026 Vek2";
    info.description = "Для начинающих";
    info.source = "Журнал 3";
    info.id = "417";
    return info;
}

} // namespace

TEST(PuzzleInfoFiles, RoundTripsThroughEachFormatAsFarAsItHoldsThem) {
    Crossword cw = picture({"0110", "1111"});
    cw.setInfo(fullInfo());
    // The name given here must not reach the result: the title is already set, and the comparisons
    // below fail if the name replaces it.
    const ExchangePuzzle out = exchangePuzzleOf(cw, "unused");
    // webpbn XML holds all six.
    const ExchangePuzzle xml = readWebpbn(webpbnXml(out), "t.xml");
    EXPECT_TRUE(xml.info == fullInfo());
    // .non holds the title, author, copyright and catalogue number; a
    // quote in a value goes as a reference, which its readers decode.
    const ExchangePuzzle non = readNon(nonText(out), "t.non");
    // Only these two fields are dropped, so losing any other one fails, and so does a .non file
    // that starts to carry them.
    PuzzleInfo expected = fullInfo();
    expected.description.clear();
    expected.source.clear();
    EXPECT_TRUE(non.info == expected) << non.info.author;
    // And the crossword made from a read file keeps it for its .vek file.
    EXPECT_TRUE(crosswordOf(xml).info() == fullInfo());
    // The written texts, by hand.
    const std::string nonFile = nonText(out);
    // Only the beginning is compared, up to the width. The ampersand is escaped as well as the
    // quote, since otherwise a literal &quot; in a title would come back as a quote; the angle
    // brackets stay as they are.
    EXPECT_EQ(nonFile.rfind("catalogue \"417\"\ntitle \"Кот &amp; <мышь>\"\n"
                            "by \"Анна &quot;А&quot; Иванова\"\n"
                            "copyright \"© 2026 Vek2\"\nwidth 4\n",
                            0),
              0u)
        << nonFile;
    const std::string xmlFile = webpbnXml(out);
    // Here the angle brackets are escaped and the quotes are not, because the values stand as
    // element text and not inside attributes.
    EXPECT_NE(xmlFile.find("<source>Журнал 3</source>\n<id>417</id>\n<title>Кот &amp; "
                           "&lt;мышь&gt;</title>\n<author>Анна \"А\" Иванова</author>\n"
                           "<copyright>© 2026 Vek2</copyright>\n<description>Для "
                           "начинающих</description>\n"),
              std::string::npos)
        << xmlFile;
}

TEST(PuzzleSets, EveryPuzzleOfASetOrPackInOrder) {
    const std::string set = R"(<?xml version="1.0"?>
<puzzleset>
<puzzle><title>Один</title>
<clues type="columns"><line><count>1</count></line></clues>
<clues type="rows"><line><count>1</count></line></clues></puzzle>
<puzzle><title>Два</title><author>Б</author>
<clues type="columns"><line><count>2</count></line></clues>
<clues type="rows"><line><count>1</count></line><line><count>1</count></line></clues></puzzle>
</puzzleset>)";
    const std::vector<ExchangePuzzle> xml = readWebpbnSet(set, "s.xml");
    ASSERT_EQ(xml.size(), 2u);
    EXPECT_EQ(xml[0].info.title, "Один");
    EXPECT_EQ(xml[1].info.title, "Два");
    EXPECT_EQ(xml[1].info.author, "Б");
    // No size is written in the set; the height follows from the two line elements of the row
    // clues.
    EXPECT_EQ(xml[1].height, 2);
    // The first alone, with a note that there are more.
    const ExchangePuzzle first = readWebpbn(set, "s.xml");
    EXPECT_EQ(first.info.title, "Один");
    ASSERT_EQ(first.notes.size(), 1u);
    EXPECT_NE(first.notes[0].find("2 кроссворда;"), std::string::npos);

    // The second puzzle begins at a title, the third directly at a width after the goal of the
    // second, with neither a blank line nor a title between them.
    const std::string pack = "title \"A\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n\n"
                             "title \"B\"\nby \"Б\"\nwidth 2\nheight 1\nrows\n2\ncolumns\n1\n1\n"
                             "goal \"11\"\n"
                             "width 1\nheight 1\nrows\n0\ncolumns\n0\n";
    const std::vector<ExchangePuzzle> non = readNonPack(pack, "p.non");
    ASSERT_EQ(non.size(), 3u);
    EXPECT_EQ(non[0].info.title, "A");
    EXPECT_FALSE(non[0].hasPicture());
    EXPECT_EQ(non[1].info.author, "Б");
    EXPECT_EQ(non[1].picture, (std::vector<std::uint8_t>{1, 1}));
    // The third puzzle gives no title, so an empty one shows that nothing carries over from the
    // puzzle before it.
    EXPECT_EQ(non[2].info.title, "");
    EXPECT_TRUE(non[2].rows[0].blocks.empty());
    // A broken puzzle anywhere in the set is named by its line.
    EXPECT_THROW(readNonPack(pack + "width 1\nheight 1\nrows\n5\ncolumns\n0\n", "p.non"),
                 FileError);
}

TEST(PuzzleSets, AGoalWithoutCluesGetsTheCluesOfItsPicture) {
    const ExchangePuzzle p = readWebpbn(R"(<puzzleset><puzzle>
<color name="red" char="r">cc0000</color>
<solution type="goal"><image>
|.XX|
|rr.|
</image></solution></puzzle></puzzleset>)",
                                        "g.xml");
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    // Cells run row by row: .XX gives 0, 1, 1 and rr. gives 4, 4, 0. X and the dot work without
    // being declared, while r gets its value 4 from the colour cc0000.
    EXPECT_EQ(p.picture, (std::vector<std::uint8_t>{0, 1, 1, 4, 4, 0}));
    ASSERT_EQ(p.rows.size(), 2u);
    ASSERT_EQ(p.rows[1].blocks.size(), 1u);
    EXPECT_EQ(p.rows[1].blocks[0].length, 2);
    EXPECT_EQ(p.rows[1].blocks[0].colour, 4);
    EXPECT_TRUE(p.notes.empty());
    // Without clues and without a picture there is nothing to read.
    EXPECT_THROW(readWebpbn("<puzzleset><puzzle><title>x</title></puzzle></puzzleset>", "e.xml"),
                 FileError);
    // The image has one line, but no cells between its bars, so it yields no field either.
    EXPECT_THROW(readWebpbn("<puzzleset><puzzle><solution><image>||</image></solution>"
                            "</puzzle></puzzleset>",
                            "e.xml"),
                 FileError);
}

TEST(CwdFormat, WrittenAndReadAsDescribed) {
    // 3 rows of 4: "1101", "0000", "1111".
    Crossword cw = picture({"1101", "0000", "1111"});
    const ExchangePuzzle out = exchangePuzzleOf(cw, "t");
    // The height comes before the width, then the rows, a blank line and the columns. Column 0
    // reads 1, 0, 1 from top to bottom and becomes "1 1"; column 2 reads 0, 0, 1 and becomes "1";
    // the empty middle row is written as 0.
    EXPECT_EQ(cwdText(out), "3\n4\n"
                            "2 1\n0\n4\n"
                            "\n"
                            "1 1\n1 1\n1\n1 1\n");
    const ExchangePuzzle back = readCwd(cwdText(out), "t.cwd");
    EXPECT_EQ(back.width, 4);
    EXPECT_EQ(back.height, 3);
    // The format holds clues alone, so the picture is lost and the round trip can be judged only
    // by comparing clues.
    EXPECT_FALSE(back.hasPicture());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(sameClues(back.rows[i], cw.rows()[i])) << i;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(sameClues(back.columns[i], cw.columns()[i])) << i;
    // Written by other programs: CR LF, blank lines before, an empty line as
    // an empty row.
    const ExchangePuzzle other = readCwd("\r\n2\r\n2\r\n1 \r\n\r\n\r\n1\r\n0\r\n", "o.cwd");
    EXPECT_EQ(other.rows[0].blocks.size(), 1u);
    EXPECT_TRUE(other.rows[1].blocks.empty());
    EXPECT_TRUE(other.columns[1].blocks.empty());

    struct Bad {
        const char* text;
        const char* message;
    };
    // Blocks need a gap between them: 1 1 1 takes 3 + 2 = 5 cells and the row has 2. The two cases
    // before the last differ by one line, a column too few and a column too many.
    const Bad bad[] = {
        {"", "строка 1"},
        {"2\nx\n", "ожидалась ширина поля, а не «x»"},
        {"1\n2\n3\n\n1\n1\n", "не помещаются"},
        {"1\n2\n1 1 1\n\n1\n1\n", "не помещаются"},
        {"1\n1\n1\n\n", "не хватает линий"},
        {"1\n1\n1\n\n1\n1\n", "лишние строки"},
        {"0\n1\n", "нет клеток"},
    };
    for (const Bad& b : bad) {
        try {
            readCwd(b.text, "b.cwd");
            // Reached only if the reader accepted the text, since a refusal leaves the try block
            // on the line above.
            ADD_FAILURE() << b.text;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
    // Colours are not for .cwd.
    Crossword colour = picture({"14"});
    EXPECT_THROW(cwdText(exchangePuzzleOf(colour, "c")), FileError);
}

TEST(OlsakFormat, ColourAndBlackAndWhiteCluesAsDescribed) {
    Crossword mono = picture({"110", "011"});
    // Without colours there is neither a colour table nor a letter after the numbers.
    EXPECT_EQ(olsakText(exchangePuzzleOf(mono, "m")), "# m\n"
                                                      ": rows\n2\n2\n"
                                                      ": columns\n1\n2\n1\n");
    Crossword colour = picture({"140", "004"});
    // Colour 1 is written as a and colour 4 as d. The row 140 gives "1a 1d" although its cells
    // touch, because blocks of different colours need no gap.
    EXPECT_EQ(olsakText(exchangePuzzleOf(colour, "c")), "# c\n"
                                                        "#d\n"
                                                        "   0:    #ffffff   white\n"
                                                        "   a:X   #000000   black\n"
                                                        "   d:+   #cc0000   red\n"
                                                        ": rows\n1a 1d\n1d\n"
                                                        ": columns\n1a\n1d\n1d\n");
    // Written through the file road, refused on the way in.
    TempDir dir;
    files::save(dir.file("m.g"), exchangePuzzleOf(mono, "m"));
    EXPECT_EQ(TempDir::read(dir.file("m.g")).rfind("# m\n", 0), 0u);
    EXPECT_THROW(readPuzzle(dir.file("m.g")).puzzle, FileError);
}
