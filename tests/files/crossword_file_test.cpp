/*
 * Checks how a crossword is written to its XML text and read back: the exact bytes, the oddities
 * that are tolerated, the files that are refused, and the reading that ends on request. Most tests
 * build a small field from rows of digits or an XML text from root(), pass it through a temporary
 * folder and compare the model that comes back. Refusals are checked from both sides, as the error
 * must name the file and the model or the old file must stay as it was. The last two tests use a
 * field of 4096 x 2048 cells, because a stop is looked at between pieces of reading and between
 * groups of clue lines.
 */
#include "consistency_error.h"
#include "crossword_files.h"
#include "crossword_reader.h"
#include "crossword_writer.h"
#include "file_format.h"
#include "input_file.h"
#include "picture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <tuple>
#include <unistd.h>

namespace vek2 {

namespace {

// Written texts are compared byte by byte, so the declaration and its line break have to match the
// writer exactly.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// The writer puts this attribute in unchanged whatever the picture holds, the empty field
// included.
const std::string kColours = "usedcolors=\"0-11711154-142-204-65535-39168-16750848-12536832\"";

// The content follows the opening tag directly, with no line break, because the pixel text starts
// there.
std::string root(const std::string& attributes, const std::string& content) {
    return kHead + "<vek " + attributes + ">" + content + "</vek>\n";
}

// Each call overwrites the same t.vek. A refusal is not caught here, so it fails the calling test.
Crossword loadText(const TempDir& dir, const std::string& text) {
    Crossword cw;
    files::load(cw, dir.write("t.vek", text));
    return cw;
}

} // namespace

// Without line marks there is no lines section, and the rows "011" and "201" run together as
// 011201.
TEST(CrosswordFile, WritesTheExactLayout) {
    Crossword cw = picture({"011", "201"});
    EXPECT_EQ(
        vekText(cw, "cat"),
        root("version=\"2\" name=\"cat\" sizex=\"3\" sizey=\"2\" usedcolcount=\"2\" " + kColours,
             "011201"));

    // The first argument chooses rows (true) or columns (false). Marks are set as a whole, so the
    // half that should stay is copied from the line. Only the two marked lines get an entry,
    // columns before rows, and the positions {0, 2} are joined as "0-2".
    cw.setLineMarks(false, 2, LineMarks{true, cw.columns()[2].asterisk});
    cw.setLineMarks(true, 1, LineMarks{cw.rows()[1].mixed, {0, 2}});
    EXPECT_EQ(vekText(cw, "cat"),
              kHead +
                  "<vek version=\"2\" name=\"cat\" sizex=\"3\" sizey=\"2\" usedcolcount=\"2\" " +
                  kColours +
                  ">011201\n"
                  "  <lines>\n"
                  "    <line number=\"2\" isrow=\"0\" mixed=\"1\" asterisk=\"\"/>\n"
                  "    <line number=\"1\" isrow=\"1\" mixed=\"0\" asterisk=\"0-2\"/>\n"
                  "  </lines>\n"
                  "</vek>\n");

    // A field without cells becomes a self-closed element, and its usedcolcount is -1, not 0.
    Crossword empty;
    EXPECT_EQ(vekText(empty, "e"),
              kHead + "<vek version=\"2\" name=\"e\" sizex=\"0\" sizey=\"0\" usedcolcount=\"-1\" " +
                  kColours + "/>\n");
}

TEST(CrosswordFile, SaveAndLoadKeepCellsSizesAndLineAttributes) {
    TempDir dir;
    Crossword cw = picture({"0110", "2001", "0330"});
    cw.setLineMarks(false, 1, LineMarks{true, cw.columns()[1].asterisk});
    cw.setLineMarks(true, 2, LineMarks{cw.rows()[2].mixed, {0, 1}});
    // A solving run on show is no part of the file: the picture is written.
    cw.showSolving(std::vector<bool>(cw.cellCount(), false));
    // The name attribute comes from the file name without its extension, so round.vek is written
    // as name="round".
    const std::string path = dir.file("round.vek");
    files::save(path, cw);
    // Saving must not switch the view: the solving run is still on show afterwards.
    EXPECT_TRUE(cw.solvedShown());
    EXPECT_NE(TempDir::read(path).find("name=\"round\""), std::string::npos);

    Crossword back;
    files::load(back, path);
    EXPECT_EQ(back.sizex(), 4);
    EXPECT_EQ(back.sizey(), 3);
    EXPECT_EQ(back.cells(), cw.cells());
    // Loading builds the clue lines itself; no updateLines() is needed before the marks are read.
    EXPECT_TRUE(back.linesValid());
    EXPECT_TRUE(back.columns()[1].mixed);
    EXPECT_EQ(back.rows()[2].asterisk, (std::vector<int>{0, 1}));
    // Row 2001 has two blocks, and column 1, which reads 1, 0, 3, has two as well; both widths
    // agree with that.
    EXPECT_EQ(back.rowDigits(), 2);
    EXPECT_EQ(back.columnDigits(), 2);

    // Drawing afterwards keeps mixed, and the hidden numbers of the lines
    // whose numbers stayed; the drawn row loses them.
    back.setCell(0, 0, 1);
    // setCell() takes the column first, then the row. Cell (0, 0) touches only row 0 and column 0,
    // so the marks of column 1 and row 2 must outlive this rebuilding.
    back.updateLines();
    EXPECT_TRUE(back.columns()[1].mixed);
    EXPECT_EQ(back.rows()[2].asterisk, (std::vector<int>{0, 1}));
    // Row 2 turns from 0330 into 1330 and so gains a block. Its old positions would point at other
    // numbers, which is why they are dropped.
    back.setCell(0, 2, 1);
    back.updateLines();
    EXPECT_TRUE(back.rows()[2].asterisk.empty());

    Crossword empty;
    files::save(dir.file("empty.vek"), empty);
    // The target starts with one cell, so the zero sizes below show that loading replaced it.
    Crossword emptyBack = picture({"1"});
    files::load(emptyBack, dir.file("empty.vek"));
    EXPECT_EQ(emptyBack.sizex(), 0);
    EXPECT_EQ(emptyBack.cellCount(), 0u);
}

TEST(CrosswordFile, ReadsToleratedOddities) {
    TempDir dir;
    struct Case {
        std::string text;
        int sizex, sizey;
        std::vector<std::uint8_t> cells;
    };
    // Cells are expected row by row. Missing pixels are filled with 0, so "12" in a 2 x 2 field
    // gives 1, 2, 0, 0, and text after the last cell is ignored even when it holds letters.
    const Case cases[] = {
        {root("sizex=\"2\" sizey=\"2\"", ""), 2, 2, {0, 0, 0, 0}},   // no pixel text
        {root("sizex=\"2\" sizey=\"2\"", "12"), 2, 2, {1, 2, 0, 0}}, // short pixel text
        {root("sizex=\"2\" sizey=\"1\"", "12 trailing"), 2, 1, {1, 2}},
        {root("sizey=\"1\" sizex=\"2\"", "<!-- note -->21"), 2, 1, {2, 1}},
        // A comment or instruction inside the picture leaves the rest of it.
        {root("sizex=\"2\" sizey=\"2\"", "12<!-- note -->21"), 2, 2, {1, 2, 2, 1}},
        {root("sizex=\"2\" sizey=\"2\"", "1<?pi x?>2<!-- a --><!-- b -->3"), 2, 2, {1, 2, 3, 0}},
        {root("sizex=\"2\" sizey=\"1\"", "12<!-- end -->\n  <lines/>\n"), 2, 1, {1, 2}},
        {root("sizex=\"1\" sizey=\"1\"", "\n  <lines/>\n"), 1, 1, {0}}, // blank text is dropped
    };
    for (const Case& c : cases) {
        Crossword cw = loadText(dir, c.text);
        EXPECT_EQ(cw.sizex(), c.sizex) << c.text;
        EXPECT_EQ(cw.sizey(), c.sizey) << c.text;
        EXPECT_EQ(cw.cells(), c.cells) << c.text;
    }
}

TEST(CrosswordFile, LineAttributesSkipBadPiecesAndUnknownLines) {
    TempDir dir;
    // Splitting "1--x-0-" at the dashes leaves 1 and 0; the empty pieces and the x are skipped.
    // Row 7 does not exist in a field of two rows, so its entry has no effect.
    Crossword cw = loadText(
        dir, root("sizex=\"4\" sizey=\"2\"",
                  "10010110<lines><line number=\"1\" isrow=\"1\" mixed=\"1\" asterisk=\"1--x-0-\"/>"
                  "<line number=\"7\" isrow=\"1\" mixed=\"1\"/>"
                  "<whatever number=\"0\" mixed=\"yes\" asterisk=\"3\"/>"
                  "<line number=\"1\" isrow=\"1\" mixed=\"0\" asterisk=\"4\"/></lines>"));
    EXPECT_FALSE(cw.rows()[1].mixed); // the later entry wins
    // A later entry for the same line replaces mixed but adds its positions to those already
    // there: {1, 0} and then 4.
    EXPECT_EQ(cw.rows()[1].asterisk, (std::vector<int>{1, 0, 4}));
    // The element's name does not matter inside the section. An entry without isrow is a column,
    // and "yes" does not count as a set mixed.
    EXPECT_FALSE(cw.columns()[0].mixed);
    EXPECT_EQ(cw.columns()[0].asterisk, (std::vector<int>{3}));
}

TEST(CrosswordFile, RefusesBrokenFilesWithAMessageAndChangesNothing) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string text;
    };
    // 65537 cut to 16 bits would be 1, and its single pixel would then fit, so the size has to be
    // checked before it is narrowed. 4097 x 4096 is just one line beyond 4096 x 4096. The binary
    // text gives its length because it contains zero bytes.
    const Case cases[] = {
        {"empty file", ""},
        {"not XML", "this is not a crossword"},
        {"not well-formed", kHead + "<vek sizex=\"1\" sizey=\"1\">1"},
        {"only a declaration", kHead},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"pixel outside 0..8", root("sizex=\"2\" sizey=\"1\"", "19")},
        {"letter pixel", root("sizex=\"2\" sizey=\"1\"", "1g")},
        {"line break inside the picture", root("sizex=\"2\" sizey=\"2\"", "10\n01")},
        {"size not a number", root("sizex=\"abc\" sizey=\"2\"", "")},
        {"size beyond 16 bits", root("sizex=\"65537\" sizey=\"1\"", "1")},
        {"no size at all", root("", "123")},
        {"absurd size", root("sizex=\"65535\" sizey=\"65535\"", "")},
        {"too many cells", root("sizex=\"4097\" sizey=\"4096\"", "")},
    };
    for (const Case& c : cases) {
        // The model holds a picture beforehand, so the comparison after the failed load can show
        // that nothing was changed.
        Crossword cw = picture({"12"});
        try {
            files::load(cw, dir.write("broken.vek", c.text));
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("broken.vek"), std::string::npos) << c.what;
        }
        EXPECT_EQ(rowsOf(cw), (std::vector<std::string>{"12"})) << c.what;
    }

    Crossword cw;
    EXPECT_THROW(files::load(cw, dir.file("missing.vek")), FileError);
    // A folder given in place of a file must be refused with the same error type as a missing
    // file.
    EXPECT_THROW(files::load(cw, dir.path().string()), FileError);
}

TEST(CrosswordFile, AFailedSaveLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string path = dir.write("keep.vek", "old content");
    Crossword bad = picture({"12"});
    // setCell() accepts the 9, and only saving finds that it lies outside 0..8. That has to happen
    // before the old file is touched.
    bad.setCell(0, 0, 9);
    EXPECT_THROW(files::save(path, bad), ConsistencyError);
    EXPECT_EQ(TempDir::read(path), "old content");

    Crossword good = picture({"12"});
    EXPECT_THROW(files::save(dir.file("no/such/folder/x.vek"), good), FileError);

    if (geteuid() != 0) { // root writes anywhere
        // Only the folder loses its write permission. The old file can still be read, so its
        // content can be compared after the failed save.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
        EXPECT_THROW(files::save(path, good), FileError);
        EXPECT_EQ(TempDir::read(path), "old content");
    }
}

TEST(CrosswordFile, TheExtensionNamesTheFormatInAnyCase) {
    // Only the last extension of the file name counts: x.tar.vek is accepted, cat.vek.bak is not.
    // A dot in a folder name and a bare "vek" give no format.
    const std::pair<const char*, std::optional<FileFormat>> cases[] = {
        {"/a/b/cat.vek", FileFormat::Vek},  {"x.tar.vek", FileFormat::Vek},
        {"/a/b/cat.VEK", FileFormat::Vek},  {"/a/b/cat.Vek", FileFormat::Vek},
        {"set.XML", FileFormat::WebpbnXml}, {"p.Non", FileFormat::Non},
        {"c.CWD", FileFormat::Cwd},         {"o.G", FileFormat::OlsakG},
        {"page.PDF", FileFormat::Pdf},      {"/a/b/cat.png", FileFormat::Png},
        {"/a/b.vek/cat", std::nullopt},     {"vek", std::nullopt},
        {"/a/b/cat.vek.bak", std::nullopt}, {"/a/b/cat.", std::nullopt},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(fileFormatOf(path), format) << path;
}

// The picture text reads the same whatever markup, comment or oddity comes
// before or after it: an empty comment in front of it changes nothing.
TEST(CrosswordFile, APictureReadsTheSameWithACommentBeforeIt) {
    TempDir dir;
    const std::string lines = "<lines><line number=\"1\" isrow=\"1\" mixed=\"1\" asterisk=\"1\"/>"
                              "<line number=\"0\" isrow=\"0\" asterisk=\"2-1\"/></lines>";
    const std::string tag = "<vek sizex=\"2\" sizey=\"2\">";
    // The picture is kept apart from the text around it so that a comment can be put exactly in
    // front of its first digit.
    struct Case {
        const char* what;
        std::string before, picture, after; // the file is before + picture + after
    };
    const Case cases[] = {
        {"plain", kHead + tag, "1001", lines + "</vek>"},
        {"no declaration", tag, "1001", "</vek>"},
        {"byte order mark", "\xEF\xBB\xBF" + kHead + tag, "0110", lines + "</vek>"},
        {"single quotes", "<?xml version='1.0' encoding='utf-8'?>" + tag, "11", "</vek>"},
        {"other encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + tag, "1001",
         "</vek>"},
        {"comment and instruction first", kHead + "<!-- a > b --><?pi x?>\n" + tag, "1001",
         lines + "</vek>"},
        {"'>' in an attribute", kHead + "<vek note=\"a>b\" sizex='2' sizey=\"2\">", "1101",
         "</vek>"},
        {"document type", kHead + "<!DOCTYPE vek>" + tag, "1001", "</vek>"},
        {"section after", kHead + tag, "10", "<![CDATA[01]]></vek>"},
        {"entity after", kHead + tag, "10", "&#48;1</vek>"},
        {"text after a child", kHead + tag, "10", "<b/>01" + lines + "</vek>"},
        {"short", kHead + tag, "1", "</vek>"},
        {"digit 9", kHead + tag, "1901", "</vek>"},
        {"letter", kHead + tag, "10z1", "</vek>"},
        {"broken after", kHead + tag, "1001", "<lines></vek>"},
        {"unclosed", kHead + tag, "1001", "</vek"},
        {"no tag after", kHead + tag, "1001", ""},
    };
    // Turns one reading into a comparable value. After a refusal the fresh model is still empty,
    // so two refused texts compare equal.
    const auto read = [&](const std::string& text) {
        Crossword cw;
        std::string message;
        try {
            files::load(cw, dir.write("same.vek", text));
        } catch (const FileError& e) {
            message = e.what();
        }
        std::string attributes;
        // Columns come first, then rows, each line ending in a semicolon. The marks in lines above
        // give "-2,1,;-;-;m1,;" for a 2 x 2 field.
        for (const auto* group : {&cw.columns(), &cw.rows()})
            for (const ClueLine& line : *group) {
                attributes += line.mixed ? "m" : "-";
                for (int a : line.asterisk)
                    attributes += std::to_string(a) + ",";
                attributes += ";";
            }
        // A refusal names the place, which the comment moves: only whether
        // the file is refused must be the same.
        return std::make_tuple(cw.sizex(), cw.sizey(), cw.cells(), attributes, message.empty());
    };
    for (const Case& c : cases) {
        const std::string file = c.before + c.picture + c.after;
        EXPECT_EQ(read(file), read(c.before + "<!---->" + c.picture + c.after)) << c.what;
    }
}

} // namespace vek2

namespace vek2 {

TEST(CrosswordFile, AStopEndsTheReadingOfALargeFileOnly) {
    TempDir dir;
    // 8 MB of picture: read in several pieces, with a look at the stop
    // between them.
    const std::string large = dir.write(
        "large.vek", root("sizex=\"4096\" sizey=\"2048\"", std::string(4096 * 2048, '1')));
    // The small file is read without a look at the stop, so it opens even while the stop is set.
    const std::string small = dir.write("small.vek", root("sizex=\"2\" sizey=\"1\"", "10"));
    std::atomic<bool> stop{true};
    files::OpenOptions options;
    // The options keep the address of the flag, so it must outlive every open() that uses them,
    // and clearing it later acts on the same options.
    options.search.stop = &stop;
    try {
        files::open(large, options);
        ADD_FAILURE() << "the stop was not seen";
    } catch (const ReadingStopped& e) {
        EXPECT_NE(std::string(e.what()).find("не дочитан"), std::string::npos) << e.what();
    }
    EXPECT_EQ(files::open(small, options).crossword.sizex(), 2);
    stop = false;
    EXPECT_EQ(files::open(large, options).crossword.sizey(), 2048);
}

} // namespace vek2

namespace vek2 {

// The clue lines of a large field are built after the last piece is read
// (a tenth of a second at 4096 x 4096): the building looks at the stop too,
// every few lines, and the last look, in the rows, still ends the reading.
TEST(CrosswordFile, BuildingTheCluesOfALargeFileLooksAtTheStop) {
    TempDir dir;
    const std::string large = dir.write(
        "large.vek", root("sizex=\"4096\" sizey=\"2048\"", std::string(4096 * 2048, '1')));
    int looks = 0;
    {
        // The first run counts the looks and never stops, since the comma expression always yields
        // false.
        InputFile file(large, large);
        readCrosswordFile(file, large, [&] { return ++looks, false; });
    }
    // A few pieces, then 4096 columns and 2048 rows, a look every 64.
    EXPECT_GE(looks, 4096 / 64 + 2048 / 64);
    // The rows take 2048 / 64 = 32 looks at the end. Counting 32 back from the last one lands in
    // the columns; the second value is the last look of all.
    for (const int stopAt : {looks - 2048 / 64, looks}) {
        int seen = 0;
        InputFile file(large, large);
        EXPECT_THROW(readCrosswordFile(file, large, [&] { return ++seen == stopAt; }),
                     ReadingStopped)
            << stopAt;
        // Equality shows that the reading ended at that very look and did not ask again.
        EXPECT_EQ(seen, stopAt);
    }
}

} // namespace vek2
