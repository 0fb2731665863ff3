// The checker's JSON as programs read it: the stable codes beside the texts,
// null for a pass, and a valid line whatever the file's name.
#include "crossword_check.h"
#include "crossword_files.h"
#include "picture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace vek2 {

namespace {

// Parsing throws on anything but one valid JSON value, so each test that uses this also checks the
// line's syntax. The status is dropped: the report of a refused or unreadable file is read the
// same way as that of a good one.
nlohmann::json reportOf(const std::string& path) {
    CheckOptions options;
    options.json = true;
    std::ostringstream out;
    checkFile(path, options, out);
    return nlohmann::json::parse(out.str());
}

} // namespace

TEST(CheckJson, TheCheckGivesItsCodeAndTheLineAsTheWindowNamesIt) {
    struct Case {
        std::vector<std::string> rows;
        nlohmann::json code; // null: passes
        // Counts from 1; null when the objection concerns no single line, as with close colours.
        nlohmann::json line;
        std::string text;
    };
    // The order of the checks shows in the first two cases. In {"11", "01"} row 1 is solid as well
    // as column 2, and in {"10", "00"} row 2 is empty as well as column 2, yet the column is named
    // both times. The row cases have sound columns, or the row would not be reached.
    const Case cases[] = {
        {{"11", "01"}, "solid-column", 2, "Сплошной столбец! (столбец 2)"},
        {{"10", "00"}, "empty-column", 2, "Пустой столбец! (столбец 2)"},
        {{"111", "010", "100"}, "solid-row", 1, "Сплошная строка! (строка 1)"},
        {{"10", "00", "01"}, "empty-row", 2, "Пустая строка! (строка 2)"},
        {{"30", "04"}, "close-colours", nullptr, "Использованы близкие цвета!"},
        {{"10", "01"}, nullptr, nullptr, ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.file("p.vek");
        files::save(path, picture(c.rows));
        // Throws when the key is absent, so a passing file must carry an explicit null and not
        // just leave the key out.
        const nlohmann::json check = reportOf(path).at("check");
        const std::string shown = testing::PrintToString(c.rows);
        if (c.code.is_null()) {
            EXPECT_TRUE(check.is_null()) << shown << check;
            continue;
        }
        EXPECT_EQ(check.at("code"), c.code) << shown;
        EXPECT_EQ(check.at("line"), c.line) << shown;
        EXPECT_EQ(check.at("text"), c.text) << shown;
    }
}

TEST(CheckJson, ErrorsAndWarningsHaveCodes) {
    TempDir dir;
    struct Case {
        std::string path;
        std::string code;
    };
    // Four ways to fail, three codes. In the last case a second "width" begins another puzzle in a
    // plain .non file, which is malformed, not a set.
    const Case cases[] = {
        {dir.file("missing.vek"), "not-found"},
        {dir.write("broken.vek", "<vek"), "malformed"},
        {dir.write("cat.png", "x"), "unknown-format"},
        {dir.write("set.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\nwidth 1\n"), "malformed"},
    };
    for (const Case& c : cases) {
        const nlohmann::json report = reportOf(c.path);
        EXPECT_EQ(report.at("error").at("code"), c.code) << report;
        // The code is fixed exactly; the text is meant for people and need only be there.
        EXPECT_FALSE(report.at("error").at("text").get<std::string>().empty()) << report;
    }
    const nlohmann::json damaged =
        reportOf(dir.write("short.vek", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<vek sizex=\"2\" sizey=\"2\">100<lines/></vek>\n"));
    // An assertion that ends the test, because the lines below index the first warning and must
    // not run on an empty array. The file has a single <lines/>, so the missing cell is the only
    // repair.
    ASSERT_EQ(damaged.at("warnings").size(), 1u) << damaged;
    EXPECT_EQ(damaged["warnings"][0].at("code"), "repaired");
    EXPECT_NE(damaged["warnings"][0].at("text").get<std::string>().find("короче поля"),
              std::string::npos);
}

TEST(CheckJson, ANameThatIsNoUtf8StaysAValidLine) {
    TempDir dir;
    // The byte 0xff occurs nowhere in UTF-8, so the name cannot go into JSON as it is. The file
    // system has to accept such a name for the test to run.
    const std::string path = dir.file("a\xff.vek");
    files::save(path, picture({"10", "01"}));
    CheckOptions options;
    options.json = true;
    std::ostringstream out;
    checkFile(path, options, out);
    const nlohmann::json report = nlohmann::json::parse(out.str()); // throws when invalid
    // The bad byte comes out as U+FFFD, the bytes ef bf bd, and the rest of the name is untouched.
    // The reported name therefore no longer opens the file.
    EXPECT_EQ(report.at("file"), dir.file("a\xef\xbf\xbd.vek"));
    EXPECT_TRUE(report.at("check").is_null());
}

} // namespace vek2
