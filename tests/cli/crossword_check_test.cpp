/*
 * Runs checkFile on small files made in a temporary folder and compares the status it returns and
 * the report it writes, as text or as a JSON line. A status of Refused covers both a failed
 * pre-publication check and a solve that logic cannot finish, while Unreadable means that no
 * crossword was obtained. After a failed check the solve, the uniqueness check and the search for
 * repairs run only with ignoreCheck, which does not lift the refusal. Reports are matched as exact
 * pieces, so the order of the JSON keys counts. Tests that reuse one stream must empty it before
 * the next call, or an earlier report could satisfy a later search.
 */
#include "crossword_check.h"
#include "crossword_files.h"
#include "picture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vek2 {

namespace {

// Each row is a string with one digit per cell, its colour, 0 being white. A name used again in
// the same folder replaces the earlier file, and the returned path goes straight to checkFile.
std::string savePicture(const TempDir& dir, const std::string& name,
                        const std::vector<std::string>& rows) {
    Crossword cw = picture(rows);
    files::save(dir.file(name), cw);
    return dir.file(name);
}

} // namespace

TEST(CrosswordCheck, ReportsAPassingFileInTextAndJson) {
    // A published puzzle that line logic solves.
    TempDir dir;
    const std::string path = savePicture(
        dir, "dancer.vek",
        {"01100", "01101", "00101", "01110", "10100", "10100", "00110", "01010", "01011", "11000"});
    std::ostringstream text;
    EXPECT_EQ(checkFile(path, {}, text).status, CheckStatus::Passed);
    // The text is compared whole, the time included, so the solve has to take less than a second.
    // "2 x 3" fits the most blocks in a row and in a column: row 2, 01101, has blocks of 2 and 1,
    // and column 2 has blocks of 2, 1 and 3.
    EXPECT_EQ(text.str(),
              path + "\nРазмер: 5 x 10\nЦифры: 2 x 3\nНачальная сложность: 4\nПроверка пройдена\n"
                     "Решение окончено успешно\nВремя решения: 00:00:00\nСложность решения: 1\n");

    std::ostringstream json;
    CheckOptions options;
    options.json = true;
    options.clues = true;
    EXPECT_EQ(checkFile(path, options, json).status, CheckStatus::Passed);
    const std::string line = json.str();
    // The prefix stops right before the value of "seconds", which differs from run to run; what
    // follows it is searched for separately.
    EXPECT_EQ(
        line.rfind("{\"file\":\"" + path +
                       "\",\"width\":5,\"height\":10,\"rowDigits\":2,\"columnDigits\":3,"
                       "\"initialDifficulty\":4,\"check\":null,\"solved\":true,\"stopped\":false,"
                       "\"difficulty\":1,\"seconds\":",
                   0),
        0u)
        << line;
    // Each block is a pair of length and colour. Column 1 reads 0000110001 from the top: two cells
    // and then one, both of colour 1, hence [2,1] and [1,1]. The columns are there only because
    // clues was set.
    EXPECT_NE(
        line.find("\"message\":null,\"unsolvedCells\":0,\"columns\":[{\"blocks\":[[2,1],[1,1]],"
                  "\"mixed\":false,\"asterisk\":[]}"),
        std::string::npos)
        << line;
    EXPECT_EQ(line.back(), '\n');
}

TEST(CrosswordCheck, SolvingOptionsAndUnfinishedSolutions) {
    TempDir dir;
    CheckOptions json;
    json.json = true;
    std::ostringstream out;
    // Two solutions: logic cannot finish it, which counts as refused.
    EXPECT_EQ(checkFile(savePicture(dir, "two.vek", {"10", "01"}), json, out).status,
              CheckStatus::Refused);
    // Each row and column has the clue 1, and both diagonals fit, so logic settles none of the
    // four cells. The solve ended by itself and was not stopped.
    EXPECT_NE(out.str().find("\"solved\":false,\"stopped\":false,\"difficulty\":1"),
              std::string::npos);
    EXPECT_NE(out.str().find("\"unsolvedCells\":4"), std::string::npos);

    // Refused by the check: solved only on request.
    out.str("");
    // Row 1 and column 2 are solid, which the check refuses although logic solves the picture
    // easily.
    const std::string solid = savePicture(dir, "solid.vek", {"11", "01"});
    EXPECT_EQ(checkFile(solid, json, out).status, CheckStatus::Refused);
    // The key is absent, not false: no solve took place.
    EXPECT_EQ(out.str().find("\"solved\""), std::string::npos);
    out.str("");
    json.ignoreCheck = true;
    // Solved in full and still refused, since ignoreCheck only lets the work go on and the failed
    // check keeps deciding the status.
    EXPECT_EQ(checkFile(solid, json, out).status, CheckStatus::Refused);
    EXPECT_NE(out.str().find("\"solved\":true"), std::string::npos);
}

TEST(CrosswordCheck, StatusTellsRefusedFromUnreadable) {
    TempDir dir;
    CheckOptions json;
    json.json = true;
    std::ostringstream out;
    EXPECT_EQ(checkFile(savePicture(dir, "solid.vek", {"11", "01"}), json, out).status,
              CheckStatus::Refused);
    EXPECT_NE(out.str().find("\"check\":{\"code\":\"solid-column\""), std::string::npos);

    out.str("");
    const std::string broken = dir.write("broken.vek", "<vek");
    EXPECT_EQ(checkFile(broken, json, out).status, CheckStatus::Unreadable);
    // An unreadable file's line has the error right after the name, with no size or check in
    // between.
    EXPECT_EQ(out.str().rfind("{\"file\":\"" + broken + "\",\"error\":{\"code\":", 0), 0u);

    out.str("");
    // Default options, so the error is expected in the text report, in words.
    EXPECT_EQ(checkFile(dir.write("cat.png", "x"), {}, out).status, CheckStatus::Unreadable);
    EXPECT_NE(out.str().find("Неизвестное расширение файла!"), std::string::npos);
}

TEST(CrosswordCheck, UniqueAddsTheVerdictTheMapSizeAndTheOtherSolution) {
    TempDir dir;
    CheckOptions options;
    options.json = true;
    options.unique = true;
    std::ostringstream out;
    // Two solutions: the other diagonal; the status stays that of solving.
    EXPECT_EQ(checkFile(savePicture(dir, "two.vek", {"10", "01"}), options, out).status,
              CheckStatus::Refused);
    // Clues of 1 everywhere also allow the opposite diagonal, given row by row as "01" and "10".
    // It differs from the file's picture in all four cells, so all four are ambiguous.
    EXPECT_NE(out.str().find("\"unsolvedCells\":4,\"unique\":false,\"mapComplete\":true,"
                             "\"ambiguousCells\":4,\"ambiguous\":[[0,0],[1,0],[0,1],"
                             "[1,1]],\"otherSolution\":[\"01\",\"10\"],\"uniqueSeconds\":"),
              std::string::npos)
        << out.str();

    out.str("");
    // The same diagonal in two colours is unique: colour 1 belongs to row 1 and column 1, colour 2
    // to row 2 and column 2, and they cannot trade places.
    const std::string colours = savePicture(dir, "colours.vek", {"10", "02"});
    EXPECT_EQ(checkFile(colours, options, out).status, CheckStatus::Passed);
    EXPECT_NE(out.str().find("\"unique\":true,\"mapComplete\":true,\"ambiguousCells\":0,"
                             "\"ambiguous\":[],\"otherSolution\":null,\"uniqueSeconds\":"),
              std::string::npos)
        << out.str();

    // Text: the verdict after the solving report.
    options.json = false;
    out.str("");
    checkFile(savePicture(dir, "two.vek", {"10", "01"}), options, out);
    EXPECT_NE(out.str().find("Сложность решения: 1\n"
                             "Единственность: Решений несколько; неоднозначных клеток: 4\n"
                             "Время проверки единственности: "),
              std::string::npos)
        << out.str();

    // Refused by the pre-publication check: not checked unless asked.
    out.str("");
    options.json = true;
    const std::string solid = savePicture(dir, "solid.vek", {"11", "01"});
    checkFile(solid, options, out);
    // Asking for uniqueness does not override a failed check: the key is missing altogether until
    // ignoreCheck is set.
    EXPECT_EQ(out.str().find("\"unique\""), std::string::npos);
    out.str("");
    options.ignoreCheck = true;
    checkFile(solid, options, out);
    EXPECT_NE(out.str().find("\"unique\":true"), std::string::npos);
}

TEST(CrosswordCheck, TheVerdictAloneStopsBeforeTheMapAndSaysWhenItWasKnown) {
    TempDir dir;
    CheckOptions options;
    options.json = true;
    options.unique = true;
    options.uniqueVerdictOnly = true;
    std::ostringstream out;
    // Three diagonals of one colour: any permutation, the other solution's
    // cells are known, the rest of the map is not looked for.
    checkFile(savePicture(dir, "three.vek", {"100", "010", "001"}), options, out);
    const std::string json = out.str();
    // The count is null because an unfinished map has no final number, and the list of ambiguous
    // cells is left out: "otherSolution" follows at once.
    EXPECT_NE(json.find("\"unique\":false,\"mapComplete\":false,\"ambiguousCells\":null,"
                        "\"otherSolution\":["),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"verdictSeconds\":"), std::string::npos) << json;
    EXPECT_NE(json.find("\"verdictCpuSeconds\":"), std::string::npos) << json;
    // The early end was asked for, so it is not explained as if something had cut the check short.
    EXPECT_EQ(json.find("uniqueMessage"), std::string::npos) << json;

    // The whole check gives the same fields, the verdict's no later than
    // the whole check's end.
    options.uniqueVerdictOnly = false;
    out.str("");
    checkFile(savePicture(dir, "three.vek", {"100", "010", "001"}), options, out);
    // The clues allow all six permutations of the diagonal. Each cell is filled in some of them
    // and white in others, so the full map has all 9 cells.
    EXPECT_NE(out.str().find("\"mapComplete\":true,\"ambiguousCells\":9"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("\"verdictCpuSeconds\":"), std::string::npos) << out.str();

    // Text: the verdict says that the map was not made.
    options.json = false;
    options.uniqueVerdictOnly = true;
    out.str("");
    checkFile(savePicture(dir, "two.vek", {"10", "01"}), options, out);
    // Without the map the number is a lower bound. The two known solutions already differ in 4
    // cells, hence "не меньше 4".
    EXPECT_NE(out.str().find("Единственность: Решений несколько; неоднозначных клеток не меньше 4 "
                             "(карта неоднозначных клеток не строилась)\n"),
              std::string::npos)
        << out.str();
}

TEST(CrosswordCheck, TheTimeLimitBoundsTheUniquenessCheck) {
    TempDir dir;
    // Noise: line logic leaves most of it to the search.
    std::vector<std::string> rows;
    // A fixed seed and wrapping unsigned arithmetic give the same noise on each run.
    unsigned seed = 6;
    for (int y = 0; y < 30; ++y) {
        std::string row;
        for (int x = 0; x < 30; ++x) {
            seed = seed * 1103515245u + 12345u;
            // Takes the higher bits, as the low bits of such a generator repeat after a short
            // period. About 55 cells in 100 are filled.
            row.push_back((seed >> 16) % 100 < 55 ? '1' : '0');
        }
        rows.push_back(row);
    }
    CheckOptions options;
    options.json = true;
    options.unique = true;
    options.ignoreCheck = true;
    // A billionth of a second is over before any real work, so the outcome does not depend on the
    // machine's speed.
    options.timeLimit = 1e-9;
    std::ostringstream out;
    checkFile(savePicture(dir, "noise.vek", rows), options, out);
    // Null is the third answer beside true and false: time ran out before a verdict, so neither a
    // second solution nor its absence may be claimed.
    EXPECT_NE(out.str().find("\"unique\":null,\"mapComplete\":false,\"ambiguousCells\":null,"
                             "\"otherSolution\":null"),
              std::string::npos)
        << out.str();
}

TEST(CrosswordCheck, SuggestListsRepairsThatMakeTheFileUniqueAndSolved) {
    TempDir dir;
    CheckOptions options;
    options.json = true;
    options.suggest = 2;
    std::ostringstream out;
    // An empty column: refused by the check, so searched only on request.
    const std::string path = savePicture(dir, "wide.vek", {"100", "010"});
    options.ignoreCheck = true;
    // The status is that of the file as it stands, with its empty third column. A repair that was
    // found does not improve it.
    EXPECT_EQ(checkFile(path, options, out).status, CheckStatus::Refused);
    const std::string line = out.str();
    const std::size_t at = line.find("\"suggestions\":[{\"cells\":[[");
    ASSERT_NE(at, std::string::npos) << line;
    // Searched from the suggestions onwards, so the time has to come after them.
    EXPECT_NE(line.find("\"suggestSeconds\":", at), std::string::npos);

    // The first suggestion, applied, makes the file unique and solved.
    const std::size_t open = line.find("[[", at) + 2;
    // Reads the first cell of the first suggestion as x, y and colour; a space in the format also
    // matches no space at all. Just this one cell is applied below, so the test relies on the
    // first suggestion changing a single cell.
    int x = -1, y = -1, colour = -1;
    ASSERT_EQ(std::sscanf(line.c_str() + open, "%d, %d, %d", &x, &y, &colour), 3);
    Crossword cw;
    files::load(cw, path);
    cw.setCell(x, y, static_cast<std::uint8_t>(colour));
    files::save(dir.file("fixed.vek"), cw);
    out.str("");
    CheckOptions unique;
    unique.json = true;
    unique.unique = true;
    // The repaired picture may still displease the check, for instance with a solid line. Without
    // this the two keys looked for below could be missing.
    unique.ignoreCheck = true;
    checkFile(dir.file("fixed.vek"), unique, out);
    EXPECT_NE(out.str().find("\"solved\":true"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"unique\":true"), std::string::npos) << out.str();

    // Text, and a crossword that needs no repair.
    options.json = false;
    out.str("");
    checkFile(savePicture(dir, "fine.vek", {"10", "02"}), options, out);
    EXPECT_NE(out.str().find("Правка не нужна: решение единственное и находится логикой\n"
                             "Время поиска правки: "),
              std::string::npos)
        << out.str();
}

TEST(CrosswordCheck, ReadsInterchangeFilesAsTheEditorDoes) {
    TempDir dir;
    std::ostringstream out;
    // Clues only: the picture comes from the complete solver.
    const std::string clues = dir.write("l.non", "width 2\nheight 2\nrows\n1\n2\ncolumns\n2\n1\n");
    // Row clues 1, 2 and column clues 2, 1 leave one picture, 10 over 11. Its solid second row may
    // be refused, so the test asks only that the file was read.
    EXPECT_NE(checkFile(clues, {}, out).status, CheckStatus::Unreadable) << out.str();
    EXPECT_NE(out.str().find("Размер: 2 x 2"), std::string::npos) << out.str();
    // A set: each puzzle by its number.
    const std::string set =
        dir.write("s.xml", "<puzzleset><puzzle><solution><image>|X.|</image></solution></puzzle>"
                           "<puzzle><solution><image>|XX|</image></solution></puzzle></puzzleset>");
    CheckOptions second;
    // The index counts from 0 and the report from 1, so index 1 appears as "#2".
    second.puzzleIndex = 1;
    second.json = true;
    second.clues = true;
    out.str("");
    checkFile(set, second, out);
    EXPECT_EQ(out.str().rfind("{\"file\":\"" + set + " #2\"", 0), 0u) << out.str();
    // Two cells of colour 1 in one row can come only from the second puzzle; the first, |X.|,
    // would give [[1,1]].
    EXPECT_NE(out.str().find("[[2,1]]"), std::string::npos) << out.str();
    // A .non pack is a set too, its puzzles divided by "====".
    const std::string pack =
        dir.write("s.nonpack", "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\n====\n"
                               "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n");
    out.str("");
    // The same options pick the second puzzle of the pack. Its row clue 2 gives [[2,1]] again,
    // where the first puzzle has 1.
    checkFile(pack, second, out);
    EXPECT_EQ(out.str().rfind("{\"file\":\"" + pack + " #2\"", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("[[2,1]]"), std::string::npos) << out.str();
    // No picture fits: the file cannot be read as a crossword.
    out.str("");
    // The row wants one filled cell and the column none, in a field of a single cell, so the clues
    // contradict each other.
    EXPECT_EQ(
        checkFile(dir.write("n.non", "width 1\nheight 1\nrows\n1\ncolumns\n0\n"), {}, out).status,
        CheckStatus::Unreadable);
    EXPECT_NE(out.str().find("ни одна картинка не подходит"), std::string::npos) << out.str();
}

TEST(CrosswordCheck, ExtensionsInCapitalsAreRead) {
    TempDir dir;
    for (const char* name : {"CAT.VEK", "Cat.Vek"}) {
        std::ostringstream out;
        // Refused is the good outcome here: the file was read, and the two diagonals then defeat
        // logic. A name that was not recognised would give Unreadable.
        EXPECT_EQ(checkFile(savePicture(dir, name, {"10", "01"}), {}, out).status,
                  CheckStatus::Refused)
            << out.str();
        EXPECT_NE(out.str().find("Размер: 2 x 2"), std::string::npos) << out.str();
    }
    std::ostringstream out;
    EXPECT_NE(
        checkFile(dir.write("L.NON", "width 2\nheight 2\nrows\n1\n2\ncolumns\n2\n1\n"), {}, out)
            .status,
        CheckStatus::Unreadable)
        << out.str();
}

TEST(CrosswordCheck, AStoppedSearchForAPictureSaysWhy) {
    TempDir dir;
    std::vector<std::string> rows;
    unsigned seed = 11;
    for (int y = 0; y < 40; ++y) {
        std::string row;
        for (int x = 0; x < 40; ++x) {
            seed = seed * 1103515245u + 12345u;
            row.push_back((seed >> 16) % 100 < 50 ? '1' : '0');
        }
        rows.push_back(row);
    }
    // With the clues alone in the file, the reader has to search for the picture itself, and a 40
    // x 40 field of noise gives that search something to do.
    files::SaveOptions cluesOnly;
    cluesOnly.cluesOnly = true;
    const std::string path = dir.file("noise.non");
    files::save(path, picture(rows), FileFormat::Non, cluesOnly);
    CheckOptions options;
    options.timeLimit = 1e-9;
    std::ostringstream out;
    // The limit also covers the search made while reading. It ended with no picture, so there is
    // no crossword to refuse and the file counts as unreadable.
    EXPECT_EQ(checkFile(path, options, out).status, CheckStatus::Unreadable) << out.str();
    EXPECT_NE(out.str().find("прерван: кончилось время, отведённое на поиск"), std::string::npos)
        << out.str();
}

} // namespace vek2

namespace vek2 {

// A solve that would start after the time limit is not built at all (the
// solver's lines of the largest fields take longer than the limit): it
// stands as stopped, every cell unsolved, and the file is refused, not
// unreadable.
TEST(CrosswordCheck, ASolveDueAfterTheTimeLimitStandsAsStopped) {
    TempDir dir;
    CheckOptions options;
    options.json = true;
    // Row 2 and column 1 are solid, so without this the check would end the run before any solve
    // was due.
    options.ignoreCheck = true;
    options.timeLimit = 1e-9;
    std::ostringstream out;
    EXPECT_EQ(checkFile(savePicture(dir, "l.vek", {"10", "11"}), options, out).status,
              CheckStatus::Refused);
    // Logic could solve this picture, so "solved" is false only because of the limit. The
    // difficulty of -1 marks a solve that gave none.
    EXPECT_NE(out.str().find("\"solved\":false,\"stopped\":true,\"difficulty\":-1"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("\"unsolvedCells\":4"), std::string::npos) << out.str();
}

} // namespace vek2
