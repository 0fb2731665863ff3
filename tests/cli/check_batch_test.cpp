// The checker's batch (several files on several threads, reports in input
// order, a stop that keeps what was written), its strict numbers and the
// reader's repairs in its reports.
#include "check_batch.h"
#include "command_numbers.h"
#include "crossword_files.h"
#include "picture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <atomic>
#include <cmath>
#include <sstream>

namespace vek2 {

namespace {

const std::string kPuzzles = VEK2_SAMPLE_PUZZLES;

// The report with every time in it replaced by '#', the one thing that
// differs between two runs of the same files.
std::string withoutTimes(const std::string& report) {
    // Copies the report piece by piece: the text up to a time's value, then '#', then it resumes
    // at whatever ends the value. So `"seconds":0.12,"message"` becomes `"seconds":#,"message"`,
    // and all that stands around the times is still compared.
    std::string out;
    std::size_t at = 0;
    for (;;) {
        // The first letter is left out so that one search finds "seconds" as well as keys like
        // "uniqueSeconds" and "verdictCpuSeconds", where it is a capital.
        std::size_t key = report.find("econds\":", at);
        const std::size_t clock = report.find("Время", at);
        if (key == std::string::npos && clock == std::string::npos)
            break;
        std::size_t from;
        // A mark that was not found is npos, the largest value there is, so this comparison picks
        // the nearer mark even when only one of the two is left.
        if (clock < key) {
            // In the text report the value follows the label's ": ". Without one, the rest of the
            // report is copied and the next turn ends the loop.
            from = report.find(": ", clock);
            from = from == std::string::npos ? report.size() : from + 2;
        } else {
            // Past the colon and the space, if there is one.
            from = key + 8;
            from += from < report.size() && report[from] == ' ' ? 1 : 0;
        }
        out += report.substr(at, from - at) + "#";
        at = from;
        // A JSON value ends at ',' or '}', a text one at the line's end. The end mark itself is
        // kept, so a missing separator would still show up as a difference.
        while (at < report.size() && report[at] != ',' && report[at] != '\n' && report[at] != '}')
            ++at;
    }
    return out + report.substr(at);
}

// Sets the batch's stop flag when the batch flushes its first report, as
// Ctrl+C would right after it.
class StopOnFirstFlush : public std::stringbuf {
public:
    // Only a reference is kept, so the flag must outlive the buffer.
    explicit StopOnFirstFlush(std::atomic<bool>& stop) : stop_(stop) {}

protected:
    // A stream's flush ends up here, after the report's characters have gone into the buffer. The
    // flag is therefore raised with the first report already whole.
    int sync() override {
        stop_.store(true);
        return std::stringbuf::sync();
    }

private:
    std::atomic<bool>& stop_;
};

} // namespace

TEST(CheckBatch, SeveralThreadsReportAsOneDoes) {
    // The run on one thread is the reference for the others. The list mixes solvable puzzles with
    // a damaged file and a missing one in the middle, so a failure must keep its place in the
    // output too.
    TempDir dir;
    Crossword two = picture({"10", "01"});
    files::save(dir.file("two.vek"), two);
    const std::vector<CheckItem> files = {
        {kPuzzles + "/webpbn-00001-dancer.vek", {}},
        {dir.file("two.vek"), {}},
        {dir.write("broken.vek", "<vek"), {}},
        {kPuzzles + "/webpbn-00023-edge.vek", {}},
        {dir.file("missing.vek"), {}},
        {kPuzzles + "/qnonograms-tiger.vek", {}},
        {kPuzzles + "/jwilk-038-bike.vek", {}},
    };
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "text");
        CheckOptions options;
        options.json = json;
        options.unique = true;
        options.suggest = 1;
        options.ignoreCheck = true;
        std::ostringstream one;
        const BatchOutcome sequential = checkBatch(files, options, 1, one);
        // Two unreadable files among seven are enough to make the whole batch unreadable, though
        // others pass.
        EXPECT_EQ(sequential.status, CheckStatus::Unreadable);
        EXPECT_FALSE(sequential.interrupted);
        // 16 is more threads than there are files, which must neither hang nor repeat a report.
        for (const int jobs : {2, 3, 16}) {
            std::ostringstream many;
            const BatchOutcome parallel = checkBatch(files, options, jobs, many);
            EXPECT_EQ(parallel.status, sequential.status) << jobs;
            EXPECT_FALSE(parallel.interrupted);
            EXPECT_EQ(withoutTimes(many.str()), withoutTimes(one.str())) << jobs;
        }
    }
}

TEST(CheckBatch, ASetIsReadOnceForAllItsPuzzles) {
    TempDir dir;
    // Three puzzles of one row and two columns each, with different pictures.
    std::string set = "<puzzleset>";
    for (const char* row : {"|X.|", "|XX|", "|.X|"})
        set += std::string("<puzzle><solution><image>") + row + "</image></solution></puzzle>";
    const std::string path = dir.write("three.xml", set + "</puzzleset>");
    const std::vector<CheckItem> items = checkItemsOf(path);
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The index counts from 0, while the report counts from 1: the item with index 2 is
        // reported as "#3" below.
        EXPECT_EQ(items[i].index, static_cast<int>(i));
        EXPECT_EQ(items[i].set, items[0].set);
    }
    // The file is gone: its puzzles are checked from what was read.
    std::filesystem::remove(path);
    CheckOptions options;
    options.json = true;
    options.clues = true;
    std::ostringstream out;
    // Only Unreadable is ruled out. These tiny pictures have solid rows and empty columns, so a
    // refusal by the check is expected and says nothing about reading.
    EXPECT_NE(checkBatch(items, options, 2, out).status, CheckStatus::Unreadable);
    const std::string report = out.str();
    // One line for each puzzle, none lost or doubled by the two threads.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 3) << report;
    EXPECT_NE(report.find("\"file\":\"" + path + " #3\""), std::string::npos) << report;
    EXPECT_EQ(report.find("\"error\""), std::string::npos) << report;

    // A file of one puzzle and one that cannot be read are one item each.
    EXPECT_EQ(checkItemsOf(dir.write("one.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\n")).size(),
              1u);
    EXPECT_EQ(checkItemsOf(dir.file("missing.xml")).size(), 1u);
}

TEST(CheckBatch, AStoppedBatchKeepsTheReportsWrittenBeforeTheStop) {
    // The first file is done at once; the others would take minutes.
    const std::vector<CheckItem> files = {
        {kPuzzles + "/webpbn-00001-dancer.vek", {}},
        {kPuzzles + "/webpbn-knotty.vek", {}},
        {kPuzzles + "/webpbn-knotty.vek", {}},
        {kPuzzles + "/webpbn-knotty.vek", {}},
    };
    CheckOptions options;
    options.json = true;
    options.unique = true;
    options.ignoreCheck = true;
    for (const int jobs : {1, 2}) {
        SCOPED_TRACE(jobs);
        // A new flag for each round, since the buffer leaves it raised. The options point at this
        // local, so they must be given the new address before each batch.
        std::atomic<bool> stop{false};
        options.stop = &stop;
        StopOnFirstFlush buffer(stop);
        std::ostream out(&buffer);
        const BatchOutcome outcome = checkBatch(files, options, jobs, out);
        EXPECT_TRUE(outcome.interrupted);
        // The status comes from the one finished report, and the dancer passes. The files that
        // were cut short do not turn it into a refusal.
        EXPECT_EQ(outcome.status, CheckStatus::Passed);
        const std::string written = buffer.str();
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(written.rfind("{\"file\":\"" + files[0].file + "\"", 0), 0u) << written;
        // A single newline means one whole line and no part of a report for a stopped file.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
    }
}

TEST(CheckBatch, RepairsOfADamagedFileAreReportedAsWarnings) {
    TempDir dir;
    // A 2 x 2 field needs four cells and "100" gives three, so one is filled in white. The second
    // <lines/> is one section too many. That makes two separate repairs.
    const std::string damaged = dir.write(
        "short.vek", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vek sizex=\"2\" sizey=\"2\">100"
                     "<lines/><lines/></vek>\n");
    const std::string sentences[] = {
        "Рисунок в файле короче поля: клеток без значения 1 из 4, они оставлены белыми.",
        "Разделов <lines> в файле 2 вместо одного: прочитано 1, пропущено 1."};
    CheckOptions options;
    options.json = true;
    std::ostringstream json;
    checkFile(damaged, options, json);
    // The JSON is matched as one piece, which fixes the order of the two warnings and allows no
    // third. The text report is only searched for each sentence.
    EXPECT_NE(json.str().find("\"warnings\":[{\"code\":\"repaired\",\"text\":\"" + sentences[0] +
                              "\"},{\"code\":\"repaired\",\"text\":\"" + sentences[1] + "\"}]"),
              std::string::npos)
        << json.str();

    options.json = false;
    std::ostringstream text;
    checkFile(damaged, options, text);
    for (const std::string& sentence : sentences)
        EXPECT_NE(text.str().find(sentence), std::string::npos) << text.str();

    // For a sound file the key stays, with an empty array, so a program can read it without asking
    // whether it is there.
    std::ostringstream sound;
    options.json = true;
    checkFile(kPuzzles + "/webpbn-00001-dancer.vek", options, sound);
    EXPECT_NE(sound.str().find("\"warnings\":[]"), std::string::npos) << sound.str();
}

TEST(CommandNumbers, OnlyPlainDecimalNumbersAreSeconds) {
    // Zero can stand for "refused" in this table because zero seconds is itself an argument that
    // is refused.
    const struct {
        const char* text;
        double seconds; // 0: refused
    } cases[] = {
        {"2", 2},        {"0.5", 0.5}, {"2.", 2},   {".25", 0.25}, {"0010", 10},
        {"", 0},         {".", 0},     {"0", 0},    {"0.000", 0},  {"-1", 0},
        {"+1", 0},       {"1e3", 0},   {"1E-3", 0}, {"inf", 0},    {"INF", 0},
        {"infinity", 0}, {"nan", 0},   {"NaN", 0},  {"0x10", 0},   {"0x1p-3", 0},
        {"1.2.3", 0},    {" 1", 0},    {"1 ", 0},   {"1,5", 0},    {"2s", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> seconds = secondsArgument(c.text);
        if (c.seconds == 0) {
            // The value is read only when the expectation fails, and then there is one.
            EXPECT_FALSE(seconds.has_value()) << *seconds;
        } else {
            ASSERT_TRUE(seconds.has_value());
            EXPECT_EQ(*seconds, c.seconds);
        }
    }
    // Beyond what a double holds, and below its normal numbers: refused,
    // not infinite or denormal.
    EXPECT_FALSE(secondsArgument(("1" + std::string(400, '0')).c_str()).has_value());
    // 320 zeros and a 1 make 1e-321, below the smallest normal double of about 2.2e-308. With 300
    // zeros it is 1e-301, still a normal number, so smallness alone is no reason to refuse.
    EXPECT_FALSE(secondsArgument(("0." + std::string(320, '0') + "1").c_str()).has_value());
    EXPECT_TRUE(secondsArgument(("0." + std::string(300, '0') + "1").c_str()).has_value());

    EXPECT_EQ(wholeNumberArgument("12"), 12);
    // Zero is a valid whole number, unlike zero seconds above.
    EXPECT_EQ(wholeNumberArgument("0"), 0);
    for (const char* text : {"", "-1", "+1", "1.0", "0x2", "1e2", " 3", "99999999999999999999999"})
        EXPECT_FALSE(wholeNumberArgument(text).has_value()) << text;
}

} // namespace vek2
