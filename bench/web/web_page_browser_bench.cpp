// How a page of a large field behaves in Debian's Chromium: the page of a
// SIDE x SIDE field of noise (4096 by default: the largest field the program
// opens, with about a quarter of its cells as numbers) is loaded, scrolled to
// the field and played with strokes of the mouse; the figures are the page's
// own clock around its handlers and the browser's counters of its main
// thread (Performance.getMetrics: TaskDuration, ScriptDuration) and its heap.
//   web_page_browser_bench [SIDE]
#include "field_of_noise.h"
#include "headless_browser.h"
#include "web_page.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

using namespace vek2;
using vek2::test::HeadlessBrowser;

namespace {

std::map<std::string, double> metrics(HeadlessBrowser& browser) {
    std::map<std::string, double> out;
    const nlohmann::json answer = browser.page("Performance.getMetrics");
    for (const nlohmann::json& m : answer.at("metrics"))
        out[m.at("name").get<std::string>()] = m.at("value").get<double>();
    return out;
}

// The page's own timing of a board's handler: every call's milliseconds.
void timeHandler(HeadlessBrowser& browser, const std::string& name) {
    browser.evaluate("(() => { const b = window.vek2Boards[0]; const f = b." + name +
                     "; window.vek2Times = window.vek2Times || {}; const t = "
                     "window.vek2Times['" +
                     name + "'] = []; b." + name +
                     " = function () { const s = performance.now(); const r = f.apply(this, "
                     "arguments); t.push(performance.now() - s); return r; }; })()");
}

void report(HeadlessBrowser& browser, const std::string& name) {
    std::vector<double> t =
        browser.evaluate("window.vek2Times['" + name + "'].splice(0)").get<std::vector<double>>();
    if (t.empty())
        return;
    std::sort(t.begin(), t.end());
    std::printf("  %-10s calls %4zu  median %7.2f ms  max %7.2f ms\n", name.c_str(), t.size(),
                t[t.size() / 2], t.back());
}

struct Point {
    double x, y;
};

Point centre(HeadlessBrowser& browser, int x, int y) {
    const nlohmann::json p = browser.evaluate("window.vek2Boards[0].cellCentre(" +
                                              std::to_string(x) + "," + std::to_string(y) + ")");
    return Point{p.at("x").get<double>(), p.at("y").get<double>()};
}

void mouse(HeadlessBrowser& browser, const char* type, Point p, int buttons) {
    browser.page("Input.dispatchMouseEvent", {{"type", type},
                                              {"x", p.x},
                                              {"y", p.y},
                                              {"button", "left"},
                                              {"buttons", buttons},
                                              {"clickCount", 1}});
}

// A stroke from cell (x, y) over `cells` cells across or down, one pointer
// move per cell, as a hand drags.
void stroke(HeadlessBrowser& browser, int x, int y, int cells, bool across) {
    mouse(browser, "mousePressed", centre(browser, x, y), 1);
    for (int k = 1; k <= cells; ++k)
        mouse(browser, "mouseMoved", centre(browser, across ? x + k : x, across ? y : y + k), 1);
    mouse(browser, "mouseReleased", centre(browser, across ? x + cells : x, across ? y : y + cells),
          0);
}

void frame(HeadlessBrowser& browser) {
    browser.evaluate("new Promise(r => requestAnimationFrame(() => r(0)))");
}

} // namespace

int main(int argc, char** argv) {
    const int side = argc > 1 ? std::atoi(argv[1]) : 4096;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vek2-web-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "profile");
    const Puzzle puzzle = fieldOfNoise(side, side);
    const std::string page = webPage(puzzle, PuzzleInfo{});
    const std::string path = (dir / "page.html").string();
    std::ofstream(path, std::ios::binary) << page;
    std::size_t numbers = 0;
    for (const auto* lines : {&puzzle.columns, &puzzle.rows})
        for (const ClueLine& l : *lines)
            numbers += l.blocks.size();
    std::printf("field %d x %d: %zu numbers, page %.1f MB\n", side, side, numbers,
                static_cast<double>(page.size()) / 1e6);
    {
        HeadlessBrowser browser((dir / "profile").string());
        browser.page("Performance.enable");
        const auto start = std::chrono::steady_clock::now();
        browser.open(path);
        frame(browser);
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const auto loaded = metrics(browser);
        std::printf("load to first drawing: %.0f ms wall; main thread: tasks %.0f ms, script "
                    "%.0f ms, layout %.0f ms; JS heap %.0f MB\n",
                    wall, loaded.at("TaskDuration") * 1000, loaded.at("ScriptDuration") * 1000,
                    loaded.at("LayoutDuration") * 1000,
                    browser.page("Runtime.getHeapUsage").at("usedSize").get<double>() / 1e6);

        // To the field's corner past the clues, as a reader scrolls.
        browser.evaluate("(() => { const b = window.vek2Boards[0]; b.board.scrollLeft = b.dx * "
                         "b.cell; b.board.scrollTop = b.dy * b.cell; })()");
        frame(browser);
        for (const char* name : {"strokeTo", "draw", "release", "undo"})
            timeHandler(browser, name);
        const auto before = metrics(browser);
        const int events = 2 * (40 + 2);
        stroke(browser, 0, 0, 40, true);
        stroke(browser, 0, 1, 40, false);
        frame(browser);
        const auto after = metrics(browser);
        std::printf("two strokes of 40 cells (%d input events): main thread tasks %.1f ms, "
                    "%.2f ms per event\n",
                    events, (after.at("TaskDuration") - before.at("TaskDuration")) * 1000,
                    (after.at("TaskDuration") - before.at("TaskDuration")) * 1000 / events);
        report(browser, "strokeTo");
        report(browser, "release");
        report(browser, "draw");
        browser.controlKey("z", "KeyZ", 90);
        browser.controlKey("z", "KeyZ", 90);
        frame(browser);
        report(browser, "undo");
        // Scrolling far into the field redraws only what is in view.
        browser.evaluate("(() => { const b = window.vek2Boards[0]; b.board.scrollLeft += 20000; "
                         "b.board.scrollTop += 20000; })()");
        frame(browser);
        report(browser, "draw");
    }
    std::filesystem::remove_all(dir);
    return 0;
}
