// Damaged files that the reader repairs quietly, as stored files rely on it,
// now say so: each repair becomes one sentence, and a sound file has none.
#include "crossword_files.h"
#include "crossword_reader.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The picture digits must follow the tag directly, so content is inserted without any white space
// of its own.
std::string file(int width, int height, const std::string& content) {
    return kHead + "<vek sizex=\"" + std::to_string(width) + "\" sizey=\"" +
           std::to_string(height) + "\">" + content + "</vek>\n";
}

// One text instead of a list makes a failed comparison show whole sentences. An empty list gives
// an empty text, which is what a sound file must produce.
std::string joined(const std::vector<std::string>& repairs) {
    std::string all;
    for (const std::string& r : repairs)
        all += r + "\n";
    return all;
}

} // namespace

TEST(ReadRepairs, EachRepairOfADamagedFileIsSaid) {
    // Lines are numbered from 0, so this is the second row, the last one a 2 x 2 field has.
    const std::string line = "<line number=\"1\" isrow=\"1\" mixed=\"1\" asterisk=\"\"/>";
    struct Case {
        const char* what;
        std::string text;
        std::string cells;                // as read, row by row
        std::vector<std::string> repairs; // the sentences, in order
    };
    // The counts can be traced by hand. In "100111 1" the first four digits fill the field and
    // three remain, as the blank and the line break are not counted. Number 2 is already outside
    // two columns, so it and row 7 make two skipped entries, and the first in file order is named.
    // After a picture only one of two sections is read; without a picture both are. Sentences come
    // in a fixed order: picture, sections, lines.
    const Case cases[] = {
        {"sound, with its lines section",
         file(2, 2, "1001\n  <lines>" + line + "</lines>\n"),
         "1001",
         {}},
        {"sound, without one", file(2, 2, "1001"), "1001", {}},
        {"an empty field", file(0, 0, ""), "", {}},
        {"picture short by one",
         file(2, 2, "100"),
         "1000",
         {"Рисунок в файле короче поля: клеток без значения 1 из 4, они оставлены белыми."}},
        {"no picture at all",
         file(2, 2, ""),
         "0000",
         {"Рисунок в файле короче поля: клеток без значения 4 из 4, они оставлены белыми."}},
        {"picture long by three",
         file(2, 2, "100111 1\n"),
         "1001",
         {"Рисунок в файле длиннее поля: лишние знаки (3) пропущены."}},
        {"a second lines section",
         file(2, 2, "1001<lines>" + line + "</lines><lines/>"),
         "1001",
         {"Разделов <lines> в файле 2 вместо одного: прочитано 1, пропущено 1."}},
        {"two sections and no picture",
         file(2, 2, "<lines/><lines>" + line + "</lines>"),
         "0000",
         {"Рисунок в файле короче поля: клеток без значения 4 из 4, они оставлены белыми.",
          "Разделов <lines> в файле 2 вместо одного: прочитано 2, пропущено 0."}},
        {"a row beyond the field",
         file(2, 2,
              "1001<lines><line number=\"7\" isrow=\"1\" mixed=\"1\"/>"
              "<line number=\"2\" isrow=\"0\" mixed=\"1\"/>" +
                  line + "</lines>"),
         "1001",
         {"Записи о линиях вне поля пропущены: 2 (первая — строка с номером 7)."}},
        {"everything at once",
         file(2, 2, "10011<lines><line number=\"9\"/></lines><lines/>"),
         "1001",
         {"Рисунок в файле длиннее поля: лишние знаки (1) пропущены.",
          "Разделов <lines> в файле 2 вместо одного: прочитано 1, пропущено 1.",
          "Записи о линиях вне поля пропущены: 1 (первая — столбец с номером 9)."}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The explicit string_view selects the reading from memory; the name is only passed along
        // with it.
        const ReadCrossword read = readCrosswordFile(std::string_view(c.text), "t.vek");
        // Cells become digits again, so that they can be compared with the pixel text of the case.
        std::string cells;
        for (std::uint8_t v : read.crossword.cells())
            cells.push_back(static_cast<char>('0' + v));
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(joined(read.repairs), joined(c.repairs));
        // Reading a file says the same, and reads the same as before.
        Crossword cw;
        // load() returns the sentences and open() carries them in its result. Both must agree with
        // the reading from memory. The open() below reads the file written here, so this step has
        // to come first.
        const std::vector<std::string> said = files::load(cw, dir.write("t.vek", c.text));
        EXPECT_EQ(joined(said), joined(c.repairs));
        EXPECT_EQ(cw.cells(), read.crossword.cells());
        EXPECT_EQ(joined(files::open(dir.file("t.vek")).repairs), joined(c.repairs));
    }
    // The row named in the file gets its attribute even in a damaged one.
    const ReadCrossword read = readCrosswordFile(
        std::string_view(file(2, 2, "1001<lines>" + line + "</lines><lines/>")), "t.vek");
    // The mark comes from the first section, which is read although the second one is skipped.
    EXPECT_TRUE(read.crossword.rows()[1].mixed);
}

} // namespace vek2
