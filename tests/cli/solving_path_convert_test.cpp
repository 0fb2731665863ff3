// vek2-convert --steps: the solution as a page of frames in every format it
// draws, or as an animated SVG; clues with several pictures have no path,
// and the options that do not go with it are refused.
#include "crossword_files.h"
#include "picture.h"
#include "puzzle_convert.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vek2 {

namespace {

// Drives the converter in process through runConvert and judges it by the returned status, the
// text on its error stream and the files left in a temporary directory. One test sends a puzzle
// with a drawable path to four outputs and looks at their opening bytes and a few marks inside.
// The other gives clues with two pictures, then option mixes that must be refused. What runConvert
// prints to its ordinary output is dropped.
struct Outcome {
    ConvertStatus status;
    std::string err;
};

Outcome convert(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const ConvertStatus status = runConvert(args, out, err);
    return Outcome{status, err.str()};
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(SolvingPathConvert, ThePathInEveryFormat) {
    TempDir dir;
    const std::string cup = dir.file("cup.vek");
    files::save(cup, picture({"01110", "11011", "01110", "00100", "01110"}));
    struct Case {
        const char* file;
        std::vector<std::string> options;
        std::string starts;
    };
    const Case cases[] = {
        {"path.png", {}, "\x89PNG"},
        {"path.pdf", {"--title"}, "%PDF"},
        {"path.svg", {"--frames", "3"}, "<?xml"},
        {"moving.svg", {"--animate"}, "<?xml"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--steps"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(cup);
        args.push_back(dir.file(c.file));
        const Outcome outcome = convert(args);
        EXPECT_EQ(outcome.status, kConvertDone) << c.file << outcome.err;
        // A search from the end limited to position 0 can match only at the start, so this is a
        // prefix test; a missing or empty file fails it too.
        EXPECT_EQ(contents(dir.file(c.file)).rfind(c.starts, 0), 0u) << c.file;
    }
    // Three frames asked: three captions.
    const std::string svg = contents(dir.file("path.svg"));
    long captions = 0;
    // Stepping one byte past a hit keeps the same caption from being counted twice.
    for (std::size_t at = svg.find("Шаг"); at != std::string::npos; at = svg.find("Шаг", at + 1))
        ++captions;
    EXPECT_EQ(captions, 3);
    EXPECT_NE(contents(dir.file("moving.svg")).find("<set "), std::string::npos);
}

TEST(SolvingPathConvert, NoPathAndWrongOptions) {
    TempDir dir;
    const std::string two = dir.file("two.vek");
    // Each row and column has a single 1, so the mirrored picture 01/10 fits the same clues.
    files::save(two, picture({"10", "01"}));
    const Outcome several = convert({"--steps", two, dir.file("p.png")});
    EXPECT_EQ(several.status, kConvertNoPicture);
    EXPECT_NE(several.err.find("Решений несколько: сложность не оценивается"), std::string::npos);
    // All five use the ambiguous puzzle, yet must end in kConvertFailed, so a bad command has to
    // be told apart from a puzzle without a path.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--steps", two, dir.file("p.html")},
          std::vector<std::string>{"--steps", "--answer", two, dir.file("p.pdf")},
          std::vector<std::string>{"--frames", "3", two, dir.file("p.png")},
          std::vector<std::string>{"--steps", "--frames", "0", two, dir.file("p.png")},
          std::vector<std::string>{"--steps", "--animate", two, dir.file("p.png")}})
        EXPECT_EQ(convert(args).status, kConvertFailed) << args[1];
}

} // namespace vek2
