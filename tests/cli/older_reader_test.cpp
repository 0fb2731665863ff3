// A .vek file with the puzzle's info, as this program writes it, read by the
// checker of the release before the info existed (commit b809054): its
// output, kept beside the file, must be what today's checker says of the
// same file. The info goes into attributes that reader skips.
#include "crossword_check.h"
#include "crossword_files.h"
#include "crossword_writer.h"
#include "picture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace vek2;

namespace {

const std::string kFolder = VEK2_INFO_FIXTURES;

// The picture, line marks and info of the fixture.
Crossword infoCrossword() {
    Crossword cw = picture({"0110", "1221", "0330", "4004"});
    cw.toggleMixed(true, 1);
    cw.toggleHidden(false, 0, 0);
    PuzzleInfo info;
    info.title = "Чашка & <блюдце>";
    info.author = "Анна «А.» Иванова";
    info.copyright = "2026 Vek2";
    info.description = "Две строки:\nвторая\tс табуляцией.";
    info.source = "Сборник 7";
    info.id = "12";
    cw.setInfo(info);
    return cw;
}

// Without the fields whose values change from run to run and those the
// older checker did not write.
nlohmann::json steady(const std::string& line) {
    nlohmann::json json = nlohmann::json::parse(line);
    for (const char* key : {"file", "seconds", "cpuSeconds", "fileCpuSeconds", "warnings"})
        json.erase(key);
    return json;
}

} // namespace

TEST(OlderReader, TheFixtureIsWhatTheWriterWritesToday) {
    Crossword cw = infoCrossword();
    EXPECT_EQ(vekText(cw, "cup"), TempDir::read(kFolder + "/cup.vek"))
        << "the writer changed: write tests/data/info/cup.vek anew and read it with the "
           "checker of b809054 (vek2-check --json --clues) into cup.b809054.json";
}

TEST(OlderReader, ReadsTheSamePuzzleAsToday) {
    // Today's reader gets everything back.
    Crossword back;
    files::load(back, kFolder + "/cup.vek");
    const Crossword original = infoCrossword();
    EXPECT_EQ(back.cells(), original.cells());
    EXPECT_TRUE(back.info() == original.info());
    EXPECT_TRUE(back.rows()[1].mixed);
    EXPECT_EQ(back.columns()[0].asterisk, std::vector<int>{0});

    // The older reader said the same of the file: size, clues with their
    // marks, the check and the solve.
    CheckOptions options;
    options.json = true;
    options.clues = true;
    std::ostringstream today;
    checkFile(kFolder + "/cup.vek", options, today);
    const std::string older = TempDir::read(kFolder + "/cup.b809054.json");
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(older.find("\"error\""), std::string::npos) << older;
    nlohmann::json now = steady(today.str()), then = steady(older);
    // The check's text is the one it was, with a code and the line it names.
    ASSERT_TRUE(now.at("check").is_object()) << now;
    EXPECT_EQ(now["check"]["code"], "solid-row");
    EXPECT_EQ(now["check"]["line"], 2);
    EXPECT_EQ(now["check"]["text"], then.at("check").get<std::string>() + " (строка 2)");
    now.erase("check");
    then.erase("check");
    EXPECT_EQ(now, then);
}

TEST(OlderReader, InfoStaysWithinWhatAnyReaderAllows) {
    // Control characters are left out, long texts cut at a character.
    Crossword cw = picture({"1"});
    PuzzleInfo info;
    info.author = std::string("a\x01") + "b";
    info.description = std::string(20000, 'x') + "я";
    cw.setInfo(info);
    TempDir dir;
    files::save(dir.file("long.vek"), cw);
    Crossword back;
    files::load(back, dir.file("long.vek"));
    EXPECT_EQ(back.info().author, "ab");
    EXPECT_EQ(back.info().description, std::string(16000, 'x'));
    // Without a title the name is the file's.
    EXPECT_EQ(back.info().title, "long");
}
