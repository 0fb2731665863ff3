// The web page played in a real browser, Debian's Chromium without a window:
// strokes of the mouse and of a finger as the browser's input events, the
// page's words read from its elements, and the screen photographed and
// compared with the field cell by cell.
#include "headless_browser.h"
#include "interface_language.h"
#include "puzzle_file.h"
#include "temp_dir.h"
#include "test_puzzles.h"
#include "web_page.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

using namespace vek2;
using vek2::test::HeadlessBrowser;
using vek2::test::puzzleFrom;

namespace {

struct Point {
    double x, y;
};

struct Pixel {
    int r, g, b;
    int darkest() const { return std::min({r, g, b}); }
};

// A screenshot's pixels.
class Screen {
public:
    explicit Screen(const std::string& png) : png_(png) {
        surface_.reset(cairo_image_surface_create_from_png_stream(
            [](void* self, unsigned char* data, unsigned int length) {
                auto* screen = static_cast<Screen*>(self);
                if (screen->read_ + length > screen->png_.size())
                    return CAIRO_STATUS_READ_ERROR;
                std::copy_n(screen->png_.data() + screen->read_, length, data);
                screen->read_ += length;
                return CAIRO_STATUS_SUCCESS;
            },
            this));
        if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("the screenshot is no PNG");
    }

    Pixel at(double x, double y) const {
        cairo_surface_t* s = surface_.get();
        const int ix = static_cast<int>(x);
        const int iy = static_cast<int>(y);
        const unsigned char* row =
            cairo_image_surface_get_data(s) + iy * cairo_image_surface_get_stride(s);
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[ix];
        return Pixel{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                     static_cast<int>(p & 255)};
    }

    // The darkest channel of any pixel in the square of side `size`
    // centred on (x, y): how dark the ink of a number there is.
    int darkestAround(double x, double y, double size) const {
        int darkest = 255;
        for (double dy = -size / 2; dy < size / 2; ++dy)
            for (double dx = -size / 2; dx < size / 2; ++dx)
                darkest = std::min(darkest, at(x + dx, y + dy).darkest());
        return darkest;
    }

private:
    std::string png_;
    std::size_t read_ = 0;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_{
        nullptr, cairo_surface_destroy};
};

class BrowserTest : public testing::Test {
protected:
    BrowserTest() : profile_(dir_.file("profile")) {
        std::filesystem::create_directories(profile_);
        browser_ = std::make_unique<HeadlessBrowser>(profile_);
    }

    void show(const std::string& page) { browser_->open(dir_.write("page.html", page)); }

    void showPuzzle(const Puzzle& puzzle, const std::string& title = "test") {
        PuzzleInfo info;
        info.title = title;
        show(webPage(puzzle, info));
    }

    std::string board(int b) const { return "window.vek2Boards[" + std::to_string(b) + "]"; }

    Point centre(int x, int y, int b = 0) {
        const nlohmann::json p = browser_->evaluate(board(b) + ".cellCentre(" + std::to_string(x) +
                                                    "," + std::to_string(y) + ")");
        return Point{p.at("x").get<double>(), p.at("y").get<double>()};
    }

    double cellSize(int b = 0) { return browser_->evaluate(board(b) + ".cell").get<double>(); }

    std::string text(const std::string& selector, int index = 0) {
        return browser_
            ->evaluate("document.querySelectorAll('" + selector + "')[" + std::to_string(index) +
                       "].textContent")
            .get<std::string>();
    }

    std::string status(int b = 0) { return text(".status", b); }

    std::vector<int> cells(int b = 0) {
        return browser_->evaluate(board(b) + ".picture()").get<std::vector<int>>();
    }

    // Clicks the element with the mouse, where it is on the screen.
    void press(const std::string& selector, int index = 0) {
        const nlohmann::json r =
            browser_->evaluate("(() => { const r = document.querySelectorAll('" + selector + "')[" +
                               std::to_string(index) +
                               "].getBoundingClientRect(); return {x: r.x + r.width / 2, "
                               "y: r.y + r.height / 2}; })()");
        browser_->click(r.at("x").get<double>(), r.at("y").get<double>());
    }

    void stroke(int x0, int y0, int x1, int y1, const std::string& button = "left", int b = 0) {
        const Point from = centre(x0, y0, b);
        const Point to = centre(x1, y1, b);
        browser_->drag(from.x, from.y, to.x, to.y, button);
    }

    // The picture row by row, one stroke for each run of one colour.
    struct Run {
        int y, first, last, colour;
    };
    static std::vector<Run> runsOf(const Puzzle& puzzle) {
        std::vector<Run> runs;
        for (int y = 0; y < puzzle.height; ++y)
            for (int x = 0; x < puzzle.width;) {
                const auto at = [&](int i) {
                    return puzzle.picture[static_cast<std::size_t>(i + puzzle.width * y)];
                };
                int end = x + 1;
                while (end < puzzle.width && at(end) == at(x))
                    ++end;
                if (at(x) != 0)
                    runs.push_back(Run{y, x, end - 1, at(x)});
                x = end;
            }
        return runs;
    }

    // Plays runs [from, to) of the picture (all by default), choosing the
    // colour on the palette first in a colour puzzle.
    void play(const Puzzle& puzzle, std::size_t from = 0, std::size_t to = SIZE_MAX, int b = 0) {
        const std::vector<Run> runs = runsOf(puzzle);
        const bool colours =
            browser_->evaluate("document.querySelectorAll('.swatch').length").get<int>() > 0;
        int chosen = 0;
        for (std::size_t i = from; i < std::min(to, runs.size()); ++i) {
            const Run& r = runs[i];
            if (colours && r.colour != chosen) {
                press(".swatch[data-tool=\"" + std::to_string(r.colour) + "\"]", b);
                chosen = r.colour;
            }
            stroke(r.first, r.y, r.last, r.y, "left", b);
        }
    }

    static Puzzle published(const std::string& name) {
        return readPuzzle(std::string(VEK2_SAMPLE_PUZZLES) + "/" + name).puzzle;
    }

    TempDir dir_;
    std::string profile_;
    std::unique_ptr<HeadlessBrowser> browser_;
};

TEST_F(BrowserTest, APublishedPuzzlePlayedToSolved) {
    const Puzzle bike = published("jwilk-038-bike.vek");
    showPuzzle(bike);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(text(".timer"), "Время: 00:00");
    // A right stroke over the whole first row crosses its empty cells only.
    stroke(0, 0, bike.width - 1, 0, "right");
    const std::size_t runs = runsOf(bike).size();
    play(bike, 0, runs - 1);
    EXPECT_EQ(status(), "");
    press(".check");
    EXPECT_EQ(status().rfind("Ещё не решено: не сходится линий — ", 0), 0u) << status();
    play(bike, runs - 1);
    EXPECT_EQ(status(), "Решено!");

    const std::vector<int> field = cells();
    const Screen screen(browser_->screenshot());
    for (int y = 0; y < bike.height; ++y)
        for (int x = 0; x < bike.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(x + bike.width * y);
            const Point c = centre(x, y);
            const Pixel p = screen.at(c.x, c.y);
            if (bike.picture[i] == 1) {
                EXPECT_EQ(field[i], 1) << x << "," << y;
                EXPECT_LT(p.r + p.g + p.b, 60) << x << "," << y;
            } else if (y == 0) {
                // The middle of a cross is its grey ink.
                EXPECT_EQ(field[i], 255) << x;
                EXPECT_TRUE(p.darkest() > 60 && p.darkest() < 200) << x << ": " << p.r;
            } else {
                EXPECT_EQ(field[i], 0) << x << "," << y;
                EXPECT_GT(p.darkest(), 230) << x << "," << y;
            }
        }
}

TEST_F(BrowserTest, AWrongPictureIsNotAcceptedUntilItIsUndone) {
    const Puzzle bike = published("jwilk-038-bike.vek");
    showPuzzle(bike);
    play(bike);
    ASSERT_EQ(status(), "Решено!");
    // One cell more: its row and column no longer fit.
    int spare = 0;
    while (bike.picture[static_cast<std::size_t>(spare)] != 0)
        ++spare;
    stroke(spare, 0, spare, 0);
    EXPECT_EQ(status(), "");
    press(".check");
    EXPECT_EQ(status(), "Ещё не решено: не сходится линий — 2.");
    press(".undo");
    EXPECT_EQ(status(), "Решено!");
    // Ctrl+Z takes back the last stroke of the picture.
    browser_->controlKey("z", "KeyZ", 90);
    EXPECT_EQ(status(), "");
    press(".check");
    EXPECT_NE(status(), "Решено!");
}

TEST_F(BrowserTest, AnotherPictureThatFitsTheCluesIsSolved) {
    // The page is made from one diagonal; the other fits the same clues.
    showPuzzle(puzzleFrom({"100", "010", "001"}));
    play(puzzleFrom({"001", "010", "100"}));
    EXPECT_EQ(status(), "Решено!");
}

TEST_F(BrowserTest, ACluesLineGreysOutOnceItsCellsFitIt) {
    const Puzzle puzzle = puzzleFrom({"11011", "10001", "11111"});
    showPuzzle(puzzle);
    stroke(0, 0, 1, 0);
    stroke(3, 0, 4, 0);
    const Screen screen(browser_->screenshot());
    const double c = cellSize();
    // The number next to the field of the first row (done) and of the second.
    const Point done = centre(-1, 0);
    const Point open = centre(-1, 1);
    EXPECT_GT(screen.darkestAround(done.x, done.y, c * 0.8), 110);
    EXPECT_LT(screen.darkestAround(open.x, open.y, c * 0.8), 60);
    // A column's number (above the last column: 2 of "1 1 1"... not done).
    const Point column = centre(4, -1);
    EXPECT_LT(screen.darkestAround(column.x, column.y, c * 0.8), 60);
}

TEST_F(BrowserTest, AColourPuzzleIsPlayedWithItsPalette) {
    const Puzzle apples = published("pynogram-apples.vek");
    showPuzzle(apples);
    ASSERT_EQ(browser_->evaluate("document.querySelectorAll('.swatch').length").get<int>(), 3);
    play(apples);
    EXPECT_EQ(status(), "Решено!");
    const Screen screen(browser_->screenshot());
    const std::vector<std::array<int, 3>> palette = {
        {255, 255, 255}, {0, 0, 0},   {178, 178, 178}, {142, 0, 0}, {204, 0, 0},
        {255, 255, 0},   {0, 153, 0}, {0, 153, 255},   {0, 76, 191}};
    for (int y = 0; y < apples.height; ++y)
        for (int x = 0; x < apples.width; ++x) {
            const Point c = centre(x, y);
            const Pixel p = screen.at(c.x, c.y);
            const auto& want =
                palette[apples.picture[static_cast<std::size_t>(x + apples.width * y)]];
            EXPECT_EQ((std::array<int, 3>{p.r, p.g, p.b}), want) << x << "," << y;
        }
}

TEST_F(BrowserTest, AFingerFillsAndErases) {
    showPuzzle(puzzleFrom({"111", "000", "001"}));
    const Point a = centre(0, 0);
    const Point b = centre(2, 0);
    browser_->touchDrag(a.x, a.y, b.x, b.y);
    EXPECT_EQ(cells(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0}));
    // A stroke that starts on a filled cell erases the filled cells it passes.
    const Point m = centre(1, 0);
    browser_->touchDrag(m.x, m.y, b.x, b.y);
    EXPECT_EQ(cells(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The cross tool marks with a finger what a right click marks.
    press(".cross");
    const Point down = centre(0, 2);
    browser_->touchDrag(down.x, down.y, down.x, down.y);
    EXPECT_EQ(cells()[6], 255);
}

TEST_F(BrowserTest, ADragOnTheCluesMovesTheViewOfALargeField) {
    std::vector<std::string> rows(120, std::string(120, '0'));
    for (int i = 0; i < 120; ++i)
        rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = '1';
    showPuzzle(puzzleFrom(rows));
    const auto scroll = [&] {
        return browser_
            ->evaluate("[" + board(0) + ".board.scrollLeft, " + board(0) + ".board.scrollTop]")
            .get<std::vector<double>>();
    };
    ASSERT_EQ(scroll(), (std::vector<double>{0, 0}));
    // A finger on the row clues, dragged up and to the left.
    const Point clue = centre(-1, 5);
    browser_->touchDrag(clue.x, clue.y, clue.x - 300, clue.y - 200);
    EXPECT_EQ(scroll(), (std::vector<double>{300, 200}));
    EXPECT_EQ(cells(), std::vector<int>(120 * 120, 0));
    // The same with the mouse, back.
    const Point moved = centre(-1, 20);
    browser_->drag(moved.x, moved.y, moved.x + 100, moved.y + 50);
    EXPECT_EQ(scroll(), (std::vector<double>{200, 150}));
}

TEST_F(BrowserTest, TheTimerRunsFromTheFirstStroke) {
    showPuzzle(puzzleFrom({"11", "01"}));
    stroke(0, 0, 0, 0);
    // The page updates its clock once a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (text(".timer") == "Время: 00:00" && std::chrono::steady_clock::now() < deadline)
        browser_->evaluate("new Promise(r => requestAnimationFrame(r))");
    EXPECT_EQ(text(".timer"), "Время: 00:01");
}

TEST_F(BrowserTest, EachPuzzleOfABookIsPlayedOnItsOwn) {
    const Puzzle first = puzzleFrom({"10", "01"});
    const Puzzle second = puzzleFrom({"110", "011"});
    PuzzleInfo a, b;
    a.title = "a";
    b.title = "b";
    show(webBook({WebPuzzle{first, a}, WebPuzzle{second, b}}, "book"));
    browser_->evaluate("document.getElementById('puzzle-2').scrollIntoView()");
    play(second, 0, SIZE_MAX, 1);
    EXPECT_EQ(status(1), "Решено!");
    EXPECT_EQ(status(0), "");
    EXPECT_EQ(cells(0), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(BrowserTest, AnEnglishPageSpeaksEnglish) {
    speak(InterfaceLanguage::English, VEK2_BUILD_LOCALEDIR);
    const Puzzle puzzle = puzzleFrom({"10", "11"});
    showPuzzle(puzzle);
    speak(InterfaceLanguage::Russian, VEK2_BUILD_LOCALEDIR);
    EXPECT_EQ(browser_->evaluate("document.documentElement.lang").get<std::string>(), "en");
    EXPECT_EQ(text(".check"), "Check");
    play(puzzle);
    EXPECT_EQ(status(), "Solved!");
}

} // namespace
