// vek2-convert: arguments, exit status and messages, and every conversion
// path between the formats, through the same entry the program uses.
#include "crossword_files.h"
#include "picture.h"
#include "puzzle_convert.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace vek2;

namespace {

struct Outcome {
    ConvertStatus status;
    std::string out, err;
};

Outcome convert(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const ConvertStatus status = runConvert(args, out, err);
    return Outcome{status, out.str(), err.str()};
}

// Each string is a row and each digit a cell's colour, with 0 for empty. Returns the full path,
// ready to be passed to convert.
std::string savePicture(const TempDir& dir, const std::string& name,
                        const std::vector<std::string>& rows) {
    Crossword cw = picture(rows);
    files::save(dir.file(name), cw);
    return dir.file(name);
}

// Reads a result back through the program's own loader, so tests compare cells and marks and not
// the text of the file.
Crossword loadVek(const std::string& path) {
    Crossword cw;
    files::load(cw, path);
    return cw;
}

// 5 x 4 cells in two colours. No line has more than two blocks, which fixes the clue areas at 2 x
// 2 in the page sizes checked below.
const std::vector<std::string> kPicture = {"01100", "11011", "00100", "44040"};

} // namespace

TEST(PuzzleConvert, HelpUsageAndWrongArguments) {
    const Outcome help = convert({"--help"});
    EXPECT_EQ(help.status, kConvertDone);
    // rfind with position 0 can match only at the start, so this is a prefix test: the help must
    // begin with this line.
    EXPECT_EQ(help.out.rfind("Использование: vek2-convert [ПАРАМЕТР]... ВХОД ВЫХОД", 0), 0u);
    EXPECT_TRUE(help.err.empty());

    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // An option that takes a value takes the next argument whatever it is: after --cell-size,
    // "a.vek" is read as the size and reported as a bad number. As the last argument the option
    // has nothing to take and gets a message of its own.
    const Case cases[] = {
        {{"--bogus", "a.vek", "b.xml"}, "неизвестный параметр --bogus"},
        {{"a.vek"}, "нужны два файла"},
        {{"a.vek", "b.xml", "c.non"}, "нужны два файла"},
        {{"--cell-size", "a.vek", "b.png"}, "положительным числом, а не «a.vek»"},
        {{"--cell-size"}, "после --cell-size нужен размер клетки"},
        {{"--cell-size=-3", "a.vek", "b.png"}, "положительным числом"},
        {{"a.vek", "b.doc"}, "неизвестное расширение выходного файла «b.doc»"},
        {{"a.gif", "b.xml"}, "неизвестное расширение входного файла «a.gif»"},
        {{"--answer", "a.vek", "b.xml"}, "относятся только к .svg, .pdf и .png"},
    };
    for (const Case& c : cases) {
        const Outcome run = convert(c.args);
        EXPECT_EQ(run.status, kConvertFailed) << c.message;
        // Complaints go to the error stream alone; the help above, which was asked for, goes to
        // the output and leaves the error stream empty.
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Использование:"), std::string::npos) << run.err;
    }
}

TEST(PuzzleConvert, UnreadableInputAndUnwritableOutput) {
    TempDir dir;
    const Outcome missing = convert({dir.file("нет.vek"), dir.file("b.xml")});
    EXPECT_EQ(missing.status, kConvertFailed);
    // The whole message is compared, so the program's name, the path in Cyrillic and the line end
    // are all fixed.
    EXPECT_EQ(missing.err, "vek2-convert: Файл «" + dir.file("нет.vek") + "» не найден.\n");

    // The x stands on the fourth line, after width, height and rows, where a clue number is due;
    // the message must point to that line.
    const std::string broken = dir.write("broken.non", "width 2\nheight 1\nrows\nx\n");
    const Outcome bad = convert({broken, dir.file("b.vek")});
    EXPECT_EQ(bad.status, kConvertFailed);
    EXPECT_NE(bad.err.find("«" + broken + "», строка 4:"), std::string::npos) << bad.err;

    const std::string vek = savePicture(dir, "a.vek", kPicture);
    // The folder no/such does not exist, so each writer meets the same failure. The formats are
    // tried one by one because each must report it, whichever code writes it.
    for (const char* out : {"no/such/b.xml", "no/such/b.non", "no/such/b.vek", "no/such/b.pdf",
                            "no/such/b.svg", "no/such/b.png"}) {
        const Outcome run = convert({vek, dir.file(out)});
        EXPECT_EQ(run.status, kConvertFailed) << out;
        EXPECT_NE(run.err.find("Не удалось записать файл"), std::string::npos) << run.err;
    }
    // A field without cells has nothing to convert.
    Crossword empty;
    files::save(dir.file("empty.vek"), empty);
    const Outcome nothing = convert({dir.file("empty.vek"), dir.file("empty.non")});
    EXPECT_EQ(nothing.status, kConvertFailed);
    EXPECT_NE(nothing.err.find("поле без клеток"), std::string::npos) << nothing.err;
    // Out-of-range cell sizes per format.
    EXPECT_EQ(convert({"--cell-size", "2.5", vek, dir.file("a.png")}).status, kConvertFailed);
    EXPECT_EQ(convert({"--cell-size", "500", vek, dir.file("a.pdf")}).status, kConvertFailed);
    // The smallest size depends on the format: the 2.5 refused for .png above is accepted for
    // .pdf.
    EXPECT_EQ(convert({"--cell-size", "2.5", vek, dir.file("a.pdf")}).status, kConvertDone);
}

TEST(PuzzleConvert, EveryFormatToEveryOther) {
    TempDir dir;
    const std::string vek = savePicture(dir, "start.vek", kPicture);
    const Crossword original = loadVek(vek);
    // .vek -> .xml -> .non -> .vek and .vek -> .non -> .xml -> .vek.
    const std::vector<std::vector<std::string>> chains = {{"start.vek", "a.xml", "a.non", "a.vek"},
                                                          {"start.vek", "b.non", "b.xml", "b.vek"}};
    // Each output is the next step's input, so a loss anywhere along the way shows in the last
    // file. Between them the two chains take .xml and .non in both orders.
    for (const auto& chain : chains) {
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            const Outcome run = convert({dir.file(chain[i]), dir.file(chain[i + 1])});
            EXPECT_EQ(run.status, kConvertDone) << chain[i] << " -> " << chain[i + 1] << run.err;
            EXPECT_TRUE(run.err.empty()) << run.err;
        }
        // The colours must survive as well: the fourth row of the picture uses colour 4, not 1.
        EXPECT_EQ(loadVek(dir.file(chain.back())).cells(), original.cells());
    }
    // The title of an interchange file is the input's name, made UTF-8.
    EXPECT_NE(TempDir::read(dir.file("a.xml")).find("<title>start</title>"), std::string::npos);
    EXPECT_EQ(TempDir::read(dir.file("b.non")).rfind("title \"start\"\n", 0), 0u);
    // Neither byte is valid UTF-8 here: 0xff never occurs in it, and 0xc3 opens a two-byte
    // character but is followed by a plain n. Each becomes one question mark in the title.
    const std::string odd = dir.file("odd\xff\xc3name.non");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before convert reads it.
    std::ofstream(odd) << "width 1\nheight 1\nrows\n1\ncolumns\n1\n";
    EXPECT_EQ(convert({odd, dir.file("odd.xml")}).status, kConvertDone);
    EXPECT_NE(TempDir::read(dir.file("odd.xml")).find("<title>odd??name</title>"),
              std::string::npos);
}

TEST(PuzzleConvert, PagesFromEveryInput) {
    TempDir dir;
    const std::string vek = savePicture(dir, "p.vek", kPicture);
    // Made with an assertion because the loop takes this file as its second input: a puzzle that
    // arrives as clues must give the same pages as one with a picture.
    ASSERT_EQ(convert({vek, dir.file("p.non")}).status, kConvertDone);
    for (const std::string& input : {vek, dir.file("p.non")}) {
        // Without --book, --title stands alone: the argument after it is still the input file.
        ASSERT_EQ(convert({"--answer", "--title", input, dir.file("p.pdf")}).status, kConvertDone);
        EXPECT_EQ(TempDir::read(dir.file("p.pdf")).rfind("%PDF-", 0), 0u);
        ASSERT_EQ(convert({input, dir.file("p.svg")}).status, kConvertDone);
        EXPECT_NE(TempDir::read(dir.file("p.svg")).find("<svg"), std::string::npos);
        // PNG: 5 x 4 cells, clue areas of 2 x 2, a cell of margin each side.
        ASSERT_EQ(convert({"--cell-size", "10", input, dir.file("p.png")}).status, kConvertDone);
        const std::string png = TempDir::read(dir.file("p.png"));
        // Width and height take bytes 16 to 23, after the 8-byte signature and the chunk's length
        // and type. The check on the size keeps the reads below inside the string.
        ASSERT_GT(png.size(), 24u);
        // Joins four bytes, high byte first. The casts matter: where char is signed, a byte above
        // 127 would turn negative and spoil the sum of bits.
        const auto big = [&](std::size_t at) {
            return (static_cast<unsigned char>(png[at]) << 24) |
                   (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) |
                   static_cast<unsigned char>(png[at + 3]);
        };
        // The left clue area, the field and the two margins make 9 cells, so 90 pixels at 10 per
        // cell; the height is 8 cells, or 80.
        EXPECT_EQ(big(16), (2 + 5 + 2) * 10u); // IHDR width
        EXPECT_EQ(big(20), (2 + 4 + 2) * 10u); // IHDR height
    }
}

// --print-grade puts the grade's line under the title (the page grows by
// it); a puzzle without a grade gets the page without it and a warning.
TEST(PuzzleConvert, TheGradeIsPrintedWhenAsked) {
    TempDir dir;
    // Takes the first height attribute in the text, which is the page's own. The 8 skips
    // `height="`, and stod stops at the first character that is not part of the number.
    const auto svgHeight = [](const std::string& svg) {
        const std::size_t at = svg.find("height=\"");
        return at == std::string::npos ? 0.0 : std::stod(svg.substr(at + 8));
    };
    // The macro and the name are joined as adjacent literals, which needs the macro to expand to a
    // string literal.
    const std::string bike = VEK2_SAMPLE_PUZZLES "/jwilk-038-bike.vek";
    ASSERT_EQ(convert({bike, dir.file("plain.svg")}).status, kConvertDone);
    const Outcome graded = convert({"--print-grade", bike, dir.file("graded.svg")});
    ASSERT_EQ(graded.status, kConvertDone) << graded.err;
    EXPECT_TRUE(graded.err.empty()) << graded.err;
    EXPECT_GT(svgHeight(TempDir::read(dir.file("graded.svg"))),
              svgHeight(TempDir::read(dir.file("plain.svg"))));

    // Every row and column has the clue 1, so the other diagonal fits as well, and a puzzle with
    // two solutions gets no grade.
    const std::string twoWays = savePicture(dir, "two.vek", {"10", "01"});
    ASSERT_EQ(convert({twoWays, dir.file("two-plain.svg")}).status, kConvertDone);
    const Outcome none = convert({"--print-grade", twoWays, dir.file("two.svg")});
    ASSERT_EQ(none.status, kConvertDone) << none.err;
    EXPECT_NE(none.err.find("оценки сложности на странице нет"), std::string::npos) << none.err;
    // Both pages come from the same input and differ only in the option, so they must match byte
    // for byte: no gap may be left where the grade would have been.
    EXPECT_EQ(TempDir::read(dir.file("two.svg")), TempDir::read(dir.file("two-plain.svg")));
}

TEST(PuzzleConvert, CluesOnlyAndLosses) {
    TempDir dir;
    // Four clues of 1 on a 2 x 2 field: either diagonal satisfies them.
    const std::string clues = dir.write("c.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n");
    // Blank pages and other interchange files need no picture ...
    EXPECT_EQ(convert({clues, dir.file("c.pdf")}).status, kConvertDone);
    EXPECT_EQ(convert({clues, dir.file("c.xml")}).status, kConvertDone);
    EXPECT_EQ(TempDir::read(dir.file("c.xml")).find("<solution"), std::string::npos);
    // ... a .vek file and an answer do: these clues allow two pictures.
    const Outcome vek = convert({clues, dir.file("c.vek")});
    EXPECT_EQ(vek.status, kConvertNoPicture);
    EXPECT_NE(vek.err.find("допускают несколько картинок"), std::string::npos) << vek.err;
    // The refusal comes before any output, so not even an empty file may remain.
    EXPECT_FALSE(std::filesystem::exists(dir.file("c.vek")));
    EXPECT_EQ(convert({"--answer", clues, dir.file("c.png")}).status, kConvertNoPicture);

    // Mixed lines and hidden numbers are said to be lost.
    Crossword cw = picture(kPicture);
    // The row becomes mixed while the asterisks it had are passed back; the next line does the
    // reverse and hides the first number of column 0, keeping its mixed flag. Each line thus
    // carries one kind of loss, and each kind needs its own warning.
    cw.setLineMarks(true, 1, LineMarks{true, cw.rows()[1].asterisk});
    cw.setLineMarks(false, 0, LineMarks{cw.columns()[0].mixed, {0}});
    files::save(dir.file("m.vek"), cw);
    const Outcome lossy = convert({dir.file("m.vek"), dir.file("m.non")});
    EXPECT_EQ(lossy.status, kConvertDone);
    EXPECT_NE(lossy.err.find("вразброс"), std::string::npos) << lossy.err;
    EXPECT_NE(lossy.err.find("скрытые числа"), std::string::npos) << lossy.err;
    // .vek to .vek keeps them.
    EXPECT_EQ(convert({dir.file("m.vek"), dir.file("m2.vek")}).status, kConvertDone);
    // Checks the mark on the row; the cells alone would look the same without it.
    EXPECT_TRUE(loadVek(dir.file("m2.vek")).rows()[1].mixed);

    // Merged colours are told but do not fail.
    const std::string reds =
        dir.write("r.xml", "<puzzleset><puzzle><color name=\"a\" char=\"a\">f00</color>"
                           "<color name=\"b\" char=\"b\">e00</color>"
                           "<clues type=\"columns\"><line><count color=\"a\">1</count></line>"
                           "<line><count color=\"b\">1</count></line></clues>"
                           "<clues type=\"rows\"><line><count color=\"a\">1</count>"
                           "<count color=\"b\">1</count></line></clues>"
                           "<solution><image>|ab|</image></solution></puzzle></puzzleset>");
    const Outcome merged = convert({reds, dir.file("r.vek")});
    EXPECT_EQ(merged.status, kConvertDone);
    EXPECT_NE(merged.err.find("стали одним цветом палитры"), std::string::npos) << merged.err;
    // The shades f00 and e00 are two colours in the source but both come out as palette colour 4.
    EXPECT_EQ(loadVek(dir.file("r.vek")).cells(), (std::vector<std::uint8_t>{4, 4}));
}

TEST(PuzzleConvert, EveryCommandLineRoad) {
    TempDir dir;
    // A unique puzzle of clues only: an L.
    const std::string unique = dir.write("l.non", "width 2\nheight 2\nrows\n1\n2\ncolumns\n2\n1\n");
    // Two pictures: the diagonals.
    const std::string twoWays =
        dir.write("x.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n");
    // The row asks for two filled cells while both columns ask for none, so no picture can satisfy
    // the clues.
    const std::string none = dir.write("n.non", "width 2\nheight 1\nrows\n2\ncolumns\n0\n0\n");
    // Two puzzles in one file. Only the second has an author, so finding the author in the output
    // proves that --index 2 took the right one.
    const std::string set = dir.write(
        "set.xml", "<puzzleset><puzzle><title>A</title><solution><image>|X.|</image></solution>"
                   "</puzzle><puzzle><title>B</title><author>Б</author><solution><image>|XX|"
                   "</image></solution></puzzle></puzzleset>");
    // The same pair in the pack format, where a line of ==== separates the puzzles.
    const std::string pack = dir.write(
        "set.nonpack", "title \"A\"\nwidth 2\nheight 1\nrows\n1\ncolumns\n1\n0\n====\n"
                       "title \"B\"\nby \"Б\"\nwidth 2\nheight 1\nrows\n2\ncolumns\n1\n1\n");
    const std::string vek = savePicture(dir, "p.vek", kPicture);
    struct Case {
        std::vector<std::string> args;
        ConvertStatus status;
        const char* output;   // a file that must exist afterwards, or ""
        const char* contains; // in it, or in the messages when the run fails
    };
    // The cases run in this order in one folder. x.vek is first refused for its two pictures and
    // then written with --any; l.vek, x.vek and c.xml are read again after the loop, so a new case
    // must not write over them.
    const Case cases[] = {
        {{unique, dir.file("l.vek")}, kConvertDone, "l.vek", "sizex=\"2\""},
        {{"--answer", unique, dir.file("l.png")}, kConvertDone, "l.png", "PNG"},
        {{twoWays, dir.file("x.vek")}, kConvertNoPicture, "", "--any"},
        {{"--any", twoWays, dir.file("x.vek")}, kConvertDone, "x.vek", "sizex=\"2\""},
        {{none, dir.file("n.vek")}, kConvertNoPicture, "", "ни одна картинка не подходит"},
        {{"--clues-only", vek, dir.file("c.xml")}, kConvertDone, "c.xml", "<clues"},
        {{"--clues-only", vek, dir.file("c.vek")}, kConvertFailed, "", "--clues-only"},
        {{"--index", "2", set, dir.file("b.non")}, kConvertDone, "b.non", "by \"Б\""},
        {{"--index", "3", set, dir.file("c.non")}, kConvertFailed, "", "нет кроссворда номер 3"},
        {{"--index", "2", pack, dir.file("p2.non")}, kConvertDone, "p2.non", "by \"Б\""},
        {{"--index", "3", pack, dir.file("p3.non")}, kConvertFailed, "", "нет кроссворда номер 3"},
        {{"--index", "0", set, dir.file("c.non")}, kConvertFailed, "", "номер кроссворда"},
        {{set, dir.file("a.non")}, kConvertDone, "a.non", "title \"A\""},
        {{vek, dir.file("p.cwd")}, kConvertFailed, "", ".cwd"}, // a colour picture
        {{"--paper", "a5", vek, dir.file("p.pdf")}, kConvertFailed, "", "a4, letter, a3"},
        {{"--paper", "a4", vek, dir.file("p.svg")}, kConvertFailed, "", "только к .pdf"},
        {{"--margin", "1", vek, dir.file("p.pdf")}, kConvertFailed, "", "от 5 до 50"},
        {{"--paper", "letter", "--margin", "20", vek, dir.file("p.pdf")},
         kConvertDone,
         "p.pdf",
         "%PDF"},
        {{"--book", dir.file("b.pdf"), "--answer", "--title", "Книга", vek, set, unique},
         kConvertDone,
         "b.pdf",
         "%PDF"},
        {{"--book", dir.file("b.pdf"), "--answer", twoWays}, kConvertNoPicture, "", "--any"},
        {{"--book", dir.file("b.svg"), vek}, kConvertFailed, "", "файл .pdf"},
        {{"--book", dir.file("b.pdf")}, kConvertFailed, "", "входные файлы"},
    };
    for (const Case& c : cases) {
        std::string line;
        // The joined arguments go into the failure messages, since the cases have no names.
        for (const std::string& a : c.args)
            line += a + " ";
        const Outcome run = convert(c.args);
        EXPECT_EQ(run.status, c.status) << line << run.err;
        if (*c.output) {
            const std::string text = TempDir::read(dir.file(c.output));
            // Some outputs are binary and long, so a failure shows only their first 200 bytes. For
            // PNG and PDF the text looked for is part of the format's signature.
            EXPECT_NE(text.find(c.contains), std::string::npos) << line << text.substr(0, 200);
        } else {
            EXPECT_NE(run.err.find(c.contains), std::string::npos) << line << run.err;
        }
    }
    // The unique clues gave their picture, the ambiguous one of theirs.
    EXPECT_EQ(loadVek(dir.file("l.vek")).cells(), (std::vector<std::uint8_t>{1, 0, 1, 1}));
    // Which of the two pictures --any picks is left open; it only has to be one that fits the
    // clues.
    const std::vector<std::uint8_t> x = loadVek(dir.file("x.vek")).cells();
    EXPECT_TRUE(x == (std::vector<std::uint8_t>{1, 0, 0, 1}) ||
                x == (std::vector<std::uint8_t>{0, 1, 1, 0}));
    // The input of that case had a picture, so its absence here is the work of --clues-only.
    EXPECT_EQ(TempDir::read(dir.file("c.xml")).find("<solution"), std::string::npos);
    // .vek to .vek keeps the file's name as its title.
    ASSERT_EQ(convert({vek, dir.file("renamed.vek")}).status, kConvertDone);
    EXPECT_EQ(loadVek(dir.file("renamed.vek")).info().title, "p");
}

TEST(PuzzleConvert, WritingOverASymbolicLinkKeepsTheLinkInEveryFormat) {
    TempDir dir;
    const std::string vek = savePicture(dir, "p.vek", kPicture);
    // The targets get a folder of their own, so that listing it shows anything a write leaves
    // behind; the links and inputs stay outside.
    std::filesystem::create_directory(dir.path() / "kept");
    for (const char* extension :
         {".vek", ".xml", ".non", ".cwd", ".g", ".pdf", ".svg", ".png", ".html"}) {
        // The picture has colours: .cwd holds black and white only.
        const std::string input =
            std::string(extension) == ".cwd" ? savePicture(dir, "mono.vek", {"0110", "1001"}) : vek;
        const std::string target = (dir.path() / "kept" / (std::string("t") + extension)).string();
        const std::string link = dir.file(std::string("link") + extension);
        // The target starts with known contents, so a run that reports success without writing is
        // noticed.
        std::ofstream(target) << "old";
        std::filesystem::create_symlink(target, link);
        const Outcome run = convert({input, link});
        EXPECT_EQ(run.status, kConvertDone) << extension << ": " << run.err;
        // Renaming a new file over the link would replace it with a plain file and leave the
        // target old. The link must still be a link, still point to the same path, and the new
        // contents must be found at the target.
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << extension;
        EXPECT_EQ(std::filesystem::read_symlink(link), target) << extension;
        const std::string written = TempDir::read(target);
        EXPECT_NE(written, "old") << extension;
        EXPECT_GT(written.size(), 10u) << extension;
        // Nothing of the write is left beside the target.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "kept"))
            EXPECT_EQ(entry.path().string(), target) << extension;
        // The next extension has a target of its own in the same folder, and the listing above
        // accepts one file only.
        std::filesystem::remove(target);
    }
}

TEST(PuzzleConvert, ExtensionsInCapitalsAreTheSameFormats) {
    TempDir dir;
    // The capitals are tried on both sides: this file is saved and read as .VEK, written as .XML
    // and read again, and the last output mixes the cases as .Vek.
    const std::string upper = savePicture(dir, "CAT.VEK", kPicture);
    const Outcome toXml = convert({upper, dir.file("CAT.XML")});
    EXPECT_EQ(toXml.status, kConvertDone) << toXml.err;
    EXPECT_NE(TempDir::read(dir.file("CAT.XML")).find("<puzzleset>"), std::string::npos);
    const Outcome back = convert({dir.file("CAT.XML"), dir.file("BACK.Vek")});
    EXPECT_EQ(back.status, kConvertDone) << back.err;
    // Compared with a picture built afresh, not with the first file, so a loss in saving CAT.VEK
    // would show as well.
    EXPECT_EQ(loadVek(dir.file("BACK.Vek")).cells(), picture(kPicture).cells());
}
