// vek2-convert with images and --publishable: every file it writes is read
// back by the checker, which must find it solved by line logic and unique;
// bad images and arguments get their message, and nothing is written.
#include "crossword_files.h"
#include "picture_conversion.h"
#include "picture_variant.h"
#include "png_picture.h"
#include "puzzle_convert.h"
#include "run_command.h"
#include "temp_dir.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

using namespace vek2;

namespace {

// Names are appended to this without a separator, so the macro has to end in a slash.
const std::string kImages = VEK2_TEST_IMAGES;

struct Outcome {
    ConvertStatus status;
    std::string out, err;
};

// Runs the converter inside the test process with string streams for its output and messages, so a
// case can check status and text together without a shell.
Outcome convert(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const ConvertStatus status = runConvert(args, out, err);
    return Outcome{status, out.str(), err.str()};
}

// The checker's verdict on a file, as its JSON line (its status also says
// whether the pre-publication check passed, which is not asked here).
std::string checked(const std::string& path) {
    // With `|| true` the shell command ends in success whatever the checker returned, so its JSON
    // line is kept. If run gives no value the report is empty, and each search in
    // expectPublishable then fails.
    return run(std::string("'") + VEK2_CHECK_PROGRAM + "' --json --unique --ignore-check '" + path +
               "' || true")
        .value_or("");
}

// Searches the raw text instead of parsing it, so it relies on the checker writing key and value
// with no space between them. All three must hold: solved, no cell left open, and a single
// solution.
void expectPublishable(const std::string& path) {
    const std::string report = checked(path);
    EXPECT_NE(report.find("\"solved\":true"), std::string::npos) << report;
    EXPECT_NE(report.find("\"unsolvedCells\":0,"), std::string::npos) << report;
    EXPECT_NE(report.find("\"unique\":true"), std::string::npos) << report;
}

// A PNG of w x h pixels, each coloured by `colour(x, y)` (0xRRGGBB).
template <typename Colour>
std::string writePng(const TempDir& dir, const std::string& name, int w, int h, Colour colour) {
    // In RGB24 each pixel takes a 32-bit word whose top byte is unused, so a 0xRRGGBB value can be
    // stored as it is.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    auto* data = cairo_image_surface_get_data(surface);
    // The stride is in bytes and may exceed w * 4, so a row is found by moving the byte pointer
    // first and casting to pixels afterwards.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = colour(x, y);
    // Cairo has to be told that the pixels were changed behind its back before it uses the surface
    // again.
    cairo_surface_mark_dirty(surface);
    const std::string path = dir.file(name);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return path;
}

// PNG stores its integers with the high byte first: 20000 is 0x4E20 and gives the bytes 00 00 4E
// 20. The braces build a string of exactly four characters, so the zero bytes are kept.
std::string bigEndian(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
}

const char* const kFixtures[] = {"applications-games.png", "face-smile.png", "filesave.png",
                                 "internet-web-browser.png", "joystick.png"};

} // namespace

TEST(PublishableConvert, EveryWrittenResultIsSolvedByLogicAndUnique) {
    TempDir dir;
    int changed = 0;
    for (const char* image : kFixtures)
        for (const char* variant : {"two-tone", "three-tone", "colour"})
            for (const char* size : {"20x20", "24x16"}) {
                // Image, variant and size all go into the name, so no run can pass on a file left
                // by another.
                const std::string out = dir.file(std::string(image) + variant + size + ".vek");
                const Outcome run = convert(
                    {"--publishable", "--size", size, "--variant", variant, kImages + image, out});
                ASSERT_EQ(run.status, kConvertDone) << image << ' ' << variant << ": " << run.err;
                // The message either says that the picture was publishable already or gives the
                // changes out of the total number of cells. The second character of the size tells
                // the two apart: "20x20" has 20 * 20 = 400 cells, "24x16" has 24 * 16 = 384.
                EXPECT_TRUE(run.err.find("уже публикуемый") != std::string::npos ||
                            run.err.find(" из " + std::to_string(size[1] == '0' ? 400 : 384)) !=
                                std::string::npos)
                    << run.err;
                changed += run.err.find("уже публикуемый") == std::string::npos ? 1 : 0;
                expectPublishable(out);
            }
    // There are 5 images * 3 variants * 2 sizes = 30 runs, so more than half must have been
    // changed. Without this the test could pass on pictures that needed no work.
    EXPECT_GT(changed, 15); // most needed changes
    // Other formats carry the same picture.
    const std::string xml = dir.file("web.xml");
    // The size is joined with an equals sign here, while the loop above passes it as a separate
    // argument; both forms have to work.
    ASSERT_EQ(convert({"--publishable", "--size=20x20", kImages + "joystick.png", xml}).status,
              kConvertDone);
    expectPublishable(xml);
}

// The level of the checker's grade in its JSON line; 0 when none.
int gradeLevel(const std::string& path) {
    const std::string report = run(std::string("'") + VEK2_CHECK_PROGRAM +
                                   "' --json --grade --ignore-check '" + path + "' || true")
                                   .value_or("");
    const std::string key = "\"grade\":{\"level\":";
    const std::size_t at = report.find(key);
    // Reads a single digit, which is enough for grades from 1 to 5: after the key, the character
    // '2' minus '0' gives 2. A null grade does not match the key and gives 0.
    return at == std::string::npos ? 0 : report[at + key.size()] - '0';
}

TEST(PublishableConvert, AGradeIsKeptOrSaidToBeOutOfReach) {
    TempDir dir;
    int checked = 0;
    for (const char* image : kFixtures)
        for (int grade : {1, 2}) {
            const std::string out = dir.file(std::string(image) + std::to_string(grade) + ".vek");
            const Outcome run = convert({"--publishable", "--size", "20x20", "--grade",
                                         std::to_string(grade), kImages + image, out});
            // A refusal is a valid outcome, but it must name the grade asked for and leave no file
            // behind.
            if (run.status == kConvertNotPublishable) {
                EXPECT_NE(run.err.find("со сложностью не выше «" +
                                       std::string(grade == 1 ? "Лёгкий" : "Средний") + "»"),
                          std::string::npos)
                    << run.err;
                EXPECT_FALSE(std::filesystem::exists(out));
                continue;
            }
            ASSERT_EQ(run.status, kConvertDone) << run.err;
            expectPublishable(out);
            const int level = gradeLevel(out);
            // Level 0 means that the checker gave no grade, so the lower bound keeps a missing
            // grade from passing as an easy one.
            EXPECT_GE(level, 1) << image;
            EXPECT_LE(level, grade) << image;
            ++checked;
        }
    // Of the 5 * 2 = 10 runs at least half must end in a file, or refusals alone would satisfy the
    // loop.
    EXPECT_GE(checked, 5); // every picture logic solves is "Средний" at most
}

TEST(PublishableConvert, ACrosswordIsMadePublishableKeepingItsMarks) {
    TempDir dir;
    // Four 2 x 2 squares with a diagonal each: every one could be the other.
    Crossword cw;
    cw.newField(12, 12);
    // The squares start at (0, 0), (3, 3), (6, 6) and (9, 9), with an empty line between
    // neighbours. Swapping the two filled cells of a square to its other diagonal leaves the clues
    // as they were, so the puzzle has several solutions.
    for (int k = 0; k < 4; ++k) {
        cw.setCell(3 * k, 3 * k, 1);
        cw.setCell(3 * k + 1, 3 * k + 1, 1);
    }
    // Gives row 0 a second block, so the row marked as mixed below has the clue 1 1.
    cw.setCell(11, 0, 1);
    cw.updateLines();
    cw.toggleMixed(true, 0);
    const std::string in = dir.file("diagonals.vek");
    files::save(in, cw);
    const std::string out = dir.file("out.vek");
    const Outcome run = convert({"--publishable", "--max-changes", "12", in, out});
    ASSERT_EQ(run.status, kConvertDone) << run.err;
    EXPECT_NE(run.err.find("из 144"), std::string::npos) << run.err;
    expectPublishable(out);
    Crossword result;
    files::load(result, out);
    EXPECT_TRUE(result.rows()[0].mixed);
    int differ = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            differ += result.cell(x, y) != cw.cell(x, y) ? 1 : 0;
    // Each of the four squares needs at least one changed cell to lose its second solution.
    EXPECT_GE(differ, 4);
    // The number in the message must be the number of cells that really differ. Only the stem of
    // the Russian word is matched, because its ending depends on the number.
    EXPECT_NE(run.err.find(std::to_string(differ) + " клет"), std::string::npos) << run.err;
}

TEST(PublishableConvert, WithoutPublishableAnImageIsThePlainConversion) {
    TempDir dir;
    const std::string out = dir.file("plain.vek");
    const std::string image = kImages + "face-smile.png";
    const Outcome run = convert({"--size", "30x20", "--variant", "colour", image, out});
    ASSERT_EQ(run.status, kConvertDone) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    // The expected field is built by calling the conversion steps directly, in the order read, lay
    // on white, convert, pick the variant. The program must add nothing of its own when
    // --publishable is absent.
    RgbPicture picture = readPngPicture(image);
    // An empty alpha means that there is no transparency to remove; otherwise the colours are
    // blended in place before the conversion reads them.
    if (!picture.alpha.empty())
        layOnWhite(picture.rgb.data(), picture.alpha.data(), picture.alpha.size());
    const std::vector<std::uint8_t> expected =
        variantField(convertPicture(PixelView{picture.rgb.data(), picture.width, picture.height},
                                    30, 20, ConversionSettings{}),
                     PictureVariant::colour);
    Crossword cw;
    files::load(cw, out);
    ASSERT_EQ(cw.sizex(), 30);
    ASSERT_EQ(cw.sizey(), 20);
    EXPECT_EQ(cw.cells(), expected);
    EXPECT_EQ(cw.info().title, "face-smile");
}

// A transparent background is the white paper the picture lies on: an icon
// of a black square on nothing converts to a black square on white, not to
// a black field (the file stores black under what is transparent).
TEST(PublishableConvert, ATransparentBackgroundIsWhite) {
    TempDir dir;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Opaque black covers pixels 10 to 29 both ways, and the rest is 0, which is black with zero
    // alpha. At 20 x 20 a cell takes 2 x 2 pixels, so the square lands on cells 5 to 14: (10, 10)
    // lies inside it, both corners outside.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
                x >= 10 && x < 30 && y >= 10 && y < 30 ? 0xff000000u : 0u;
    cairo_surface_mark_dirty(surface);
    const std::string png = dir.file("square.png");
    cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    const std::string out = dir.file("square.vek");
    const Outcome run = convert({"--size", "20x20", png, out});
    ASSERT_EQ(run.status, kConvertDone) << run.err;
    Crossword cw;
    files::load(cw, out);
    ASSERT_EQ(cw.sizex(), 20);
    EXPECT_EQ(cw.cell(0, 0), 0);
    EXPECT_EQ(cw.cell(19, 19), 0);
    EXPECT_NE(cw.cell(10, 10), 0);
}

TEST(PublishableConvert, BadImagesAreRefusedAndNothingIsWritten) {
    TempDir dir;
    const std::string grey =
        writePng(dir, "grey.png", 100, 100, [](int, int) { return 0x969696u; });
    // 15 pixels cannot fill 20 columns, although the height of 40 is enough for 20 rows: one short
    // side is reason to refuse.
    const std::string small =
        writePng(dir, "small.png", 15, 40, [](int x, int) { return x % 2 ? 0xffffffu : 0u; });
    // The fixed seed gives the same noise on every run, so the refusal does not depend on chance.
    std::mt19937 random(36);
    const std::string noise =
        writePng(dir, "noise.png", 60, 60, [&](int, int) { return random() % 2 ? 0xffffffu : 0u; });
    const std::string broken = dir.write("broken.png", "\x89PNG\r\n\x1a\n not really");
    // Only the signature and the start of the IHDR chunk are written: a length of 13, which is 4
    // for the width, 4 for the height and 5 more bytes. No pixel data follows, so the message with
    // the size has to come from the header alone.
    const std::string huge =
        dir.write("huge.png", std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" +
                                  bigEndian(20000) + bigEndian(30000) + std::string(5, '\0'));
    struct Case {
        std::vector<std::string> args;
        ConvertStatus status;
        const char* message;
    };
    const Case cases[] = {
        {{"--publishable", "--size", "20x20", grey},
         kConvertNotPublishable,
         "grey.png»: Картинка в один цвет"},
        {{"--publishable", "--size", "20x20", small},
         kConvertFailed,
         "small.png» меньше поля: 15 x 40 точек на 20 x 20 клеток."},
        {{"--publishable", "--max-changes", "2", "--size", "40x40", noise},
         kConvertNotPublishable,
         "noise.png» не удалось сделать публикуемым"},
        {{"--publishable", broken},
         kConvertFailed,
         "Не удалось прочитать рисунок из файла «broken.png»."},
        {{huge}, kConvertFailed, "Рисунок в файле «huge.png» слишком велик: 20000 x 30000 точек"},
        {{"--publishable", dir.file("absent.png")},
         kConvertFailed,
         "Не удалось прочитать рисунок из файла «absent.png»."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The cases share one output name, which works because each of them must leave the file
        // absent.
        const std::string out = dir.file("out.vek");
        args.push_back(out);
        const Outcome run = convert(args);
        EXPECT_EQ(run.status, c.status) << c.message << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.message;
    }
}

TEST(PublishableConvert, WrongArgumentsGetTheUsage) {
    const std::string image = kImages + "joystick.png";
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The limits are tried just outside: 10 below the smallest side of 11, 221 above the largest
    // of 220, and 0 and 6 around the grades 1 to 5. The output names are relative, but a refused
    // run writes nothing.
    const Case cases[] = {
        {{"--size", "10x20", image, "a.vek"}, "каждая сторона от 11 до 220 клеток, а не «10x20»"},
        {{"--size", "20x221", image, "a.vek"}, "а не «20x221»"},
        {{"--size", "twenty", image, "a.vek"}, "а не «twenty»"},
        {{"--variant", "sepia", image, "a.vek"}, "вариант — two-tone, three-tone или colour"},
        {{"--publishable", "--max-changes", "0", image, "a.vek"}, "число изменений"},
        {{"--max-changes", "3", image, "a.vek"},
         "--max-changes и --grade относятся только к --publishable"},
        {{"--grade", "2", image, "a.vek"},
         "--max-changes и --grade относятся только к --publishable"},
        {{"--publishable", "--grade", "6", image, "a.vek"}, "сложность — целое число от 1 до 5"},
        {{"--publishable", "--grade", "0", image, "a.vek"}, "сложность — целое число от 1 до 5"},
        {{"--size", "20x20", "a.vek", "b.vek"}, "--size и --variant относятся только к рисунку"},
        {{"a.gif", "b.vek"}, "неизвестное расширение входного файла «a.gif»"},
    };
    for (const Case& c : cases) {
        const Outcome run = convert(c.args);
        EXPECT_EQ(run.status, kConvertFailed) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Использование:"), std::string::npos) << run.err;
    }
}
