// Files that do not parse: a message naming the file and the line, in
// bounded time and memory also for hostile input.
#include "crossword_files.h"
#include "file_error.h"
#include "non_format.h"
#include "temp_dir.h"
#include "webpbn_format.h"

#include <gtest/gtest.h>

using namespace vek2;

namespace {

// Feeds broken text to the .non and webpbn readers and checks that each refusal is a FileError
// with the expected wording. Most inputs sit in tables of Case, which expectRefused runs through
// one of the two readers, comparing file name, line and reason. Oversized fields and numbers are
// tested only for being refused, and the last test turns to the file system: missing files,
// folders in place of files, and saving over something that exists. Line numbers count from 1, so
// adding a line break to an input moves the expected number.
struct Case {
    const char* text;
    long line;
    const char* reason; // a part of the message after the line
};

// Passes only when the reader throws a FileError whose message begins with the exact file name and
// line and contains the reason somewhere. An exception of another type is not caught here and
// fails the test by itself.
void expectRefused(const Case& c, bool xml) {
    const std::string name = xml ? "плохой.xml" : "плохой.non";
    try {
        xml ? readWebpbn(c.text, name) : readNon(c.text, name);
        ADD_FAILURE() << "accepted: " << c.text;
        return;
    } catch (const FileError& e) {
        const std::string message = e.what();
        const std::string prefix = "Файл «" + name + "», строка " + std::to_string(c.line) + ": ";
        EXPECT_EQ(message.rfind(prefix, 0), 0u) << message << "\n" << c.text;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message << "\n" << c.text;
    }
}

// Clues of a field of one cell, taking exactly two lines; the line numbers expected for the texts
// built around them depend on that.
const char kClues[] = "<clues type=\"columns\"><line><count>1</count></line></clues>\n"
                      "<clues type=\"rows\"><line><count>1</count></line></clues>\n";

} // namespace

TEST(Malformed, WebpbnMessagesNameFileAndLine) {
    const std::string clues = kClues;
    const std::string longImage = "<puzzleset><puzzle>\n" + clues +
                                  "<solution><image>\n|X|\n|X|\n</image></solution>\n"
                                  "</puzzle></puzzleset>";
    const std::string badChar = "<puzzleset><puzzle>\n" + clues +
                                "<solution>\n<image>\n|Q|\n</image></solution>\n"
                                "</puzzle></puzzleset>";
    const std::string unknownColour =
        "<puzzleset><puzzle>\n<clues type=\"columns\">\n<line>\n<count color=\"red\">1</count>"
        "</line></clues>\n<clues type=\"rows\"><line><count>1</count></line></clues>\n"
        "</puzzle></puzzleset>";
    // Case keeps bare pointers, so the strings built above must outlive this table. Several texts
    // stop in the middle, without closing tags; they must still be refused for the reason given,
    // at the element that is wrong, and not for the missing end.
    const Case cases[] = {
        {"<puzzleset>\n<puzzle>\n<clues type=\"rows\">\n</puzzle>", 4, "ошибка XML"},
        {"", 1, "ошибка XML"},
        {"not xml at all", 1, "ошибка XML"},
        {"<vek sizex=\"1\"/>", 1, "нет элемента puzzle"},
        {"<puzzleset>\n<puzzle>\n<clues type=\"rows\"/>\n</puzzle>\n</puzzleset>", 2,
         "нет чисел столбцов или строк"},
        {"<puzzleset><puzzle type=\"triddler\">", 1, "не поддерживаются"},
        {"<puzzleset><puzzle>\n<clues type=\"columns\"><line>\n<count>x</count>", 3,
         "ожидалось число"},
        {"<puzzleset><puzzle>\n<clues type=\"diagonals\">", 2, "columns или rows"},
        {"<puzzleset><puzzle>\n\n<color name=\"a\">12345</color>", 3, "не шестнадцатеричными"},
        {"<puzzleset><puzzle>\n<color name=\"a\" char=\"ab\">123</color>", 2, "знак цвета"},
        {unknownColour.c_str(), 4, "неизвестный цвет «red»"},
        {longImage.c_str(), 6, "больше строк"},
        {badChar.c_str(), 6, "неизвестный знак «Q»"},
        {"<puzzleset><puzzle>\n<clues type=\"columns\"><line><count>2</count></line></clues>\n"
         "<clues type=\"rows\"><line><count>1</count></line></clues>\n</puzzle></puzzleset>",
         2, "числа столбца 1 не помещаются в 1 клеток"},
        // Entity expansion would let a small file take gigabytes.
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE p [\n<!ENTITY a \"aaaaaaaaaa\">\n"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n<puzzleset>&b;</puzzleset>",
         3, "ENTITY"},
    };
    for (const Case& c : cases)
        expectRefused(c, true);
}

TEST(Malformed, NonMessagesNameFileAndLine) {
    const Case cases[] = {
        {"width 2\nheight x\n", 2, "ожидалось число"},
        {"width 2\nrows\n1\n", 2, "(width и height)"},
        {"width 3\nheight 1\nrows\n1,1,1,1\n", 4, "чисел больше, чем клеток в линии (3)"},
        {"width 1\nheight 2\nrows\n1\n", 4, "1 строк чисел вместо 2"},
        {"width 1\nheight 2\nrows\n1\ncolumns\n1\n", 5, "1 строк чисел вместо 2"},
        {"width 2\nheight 1\nrows\n1,x\n", 4, "ожидалось число, а не «x»"},
        {"width 2\nheight 1\ncolor b #0000ff\nrows\n1r\ncolumns\n1r\n0\n", 5,
         "неизвестный цвет «r»"},
        {"width 2\nheight 1\nrows\n2,1\ncolumns\n1\n1\n", 4,
         "числа строки 1 не помещаются в 2 клеток"},
        {"width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal \"1\"\n", 8, "1 клеток вместо 2"},
        {"width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal \"12\"\n", 8, "неизвестный знак «2»"},
        {"width 2\nheight 1\n\n\nrows\n1\n", 6, "нужны width, height, rows и columns"},
        {"", 1, "нужны width, height, rows и columns"},
        {"width 100000\n", 1, "слишком велико"},
        {"width 5000\nheight 5000\nrows\n", 3, "слишком велико"},
        {"width 0\nheight 3\nrows\n0\n0\n0\ncolumns\n", 3, "нет клеток"},
        {"width 1\nheight 1\ncolor r red\nrows\n1r\n", 3, "знаком и значением RGB"},
        {"width 1\nheight 1\ncolor r #ff0000\ncolor r #00ff00\n", 4, "задан дважды"},
        {"width 1\nheight 1\n1,2\n", 3, "вне разделов"},
        // A size given again after what was read of the size before.
        {"width 2\nheight 1\nrows\n1\nheight 2\ncolumns\n1\n0\n", 5, "размер поля задан после"},
        {"width 2\nheight 1\ngoal \"10\"\nwidth 1\n", 4, "размер поля задан после"},
    };
    for (const Case& c : cases)
        expectRefused(c, false);
}

TEST(Malformed, HostileSizesAreRefusedBeforeAnythingLarge) {
    // A field beyond the editor's limits is refused from its size alone.
    std::string wide = "<puzzleset><puzzle><clues type=\"columns\">";
    // Empty line elements cost few bytes, yet each one adds a column.
    for (int i = 0; i < 70000; ++i)
        wide += "<line/>";
    wide += "</clues><clues type=\"rows\"><line/></clues></puzzle></puzzleset>";
    EXPECT_THROW(readWebpbn(wide, "wide.xml"), FileError);
    // 65535 × 65535 is 4,294,836,225 cells, more than a signed 32-bit number holds, while the goal
    // supplies just one.
    EXPECT_THROW(readNon("width 65535\nheight 65535\ngoal \"0\"\n", "huge.non"), FileError);
    // Numbers beyond any line.
    EXPECT_THROW(readNon("width 1\nheight 1\nrows\n99999999999\n", "n.non"), FileError);
}

TEST(Malformed, FilesThatCannotBeReadOrWritten) {
    TempDir dir;
    try {
        readPuzzle(dir.file("нет.xml")).puzzle;
        ADD_FAILURE();
    } catch (const FileError& e) {
        // The whole message is compared, since a file that is not there has no line to name.
        EXPECT_EQ(std::string(e.what()), "Файл «" + dir.file("нет.xml") + "» не найден.");
    }
    // The name has a known extension but belongs to a folder, so the refusal cannot come from an
    // unknown format.
    std::filesystem::create_directory(dir.file("folder.non"));
    EXPECT_THROW(readPuzzle(dir.file("folder.non")).puzzle, FileError);

    ExchangePuzzle puzzle;
    puzzle.width = puzzle.height = 1;
    // One column and one row without blocks make the smallest complete puzzle, so the saves below
    // can fail only because of their target.
    puzzle.columns.resize(1);
    puzzle.rows.resize(1);
    EXPECT_THROW(files::save(dir.file("no/such/folder/x.non"), puzzle), FileError);
    // A target that cannot be replaced: nothing is left behind.
    EXPECT_THROW(files::save(dir.file("folder.non"), puzzle), FileError);
    // The single entry allowed is folder.non itself. A leftover temporary file would raise the
    // count, and so would a folder "no" created for the first save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A file that is there is replaced whole.
    const std::string target = dir.write("old.non", "old");
    files::save(target, puzzle);
    // Comparing the full text shows that nothing of the old contents remains.
    EXPECT_EQ(TempDir::read(target), nonText(puzzle));
}
