/*
 * Runs checkFile on small files in a temporary directory and compares both the status it returns
 * and what it writes to the stream. The cases are a picture that passes, one that is refused, and
 * two files that cannot be read. Pictures are given as rows of digits and saved first, so
 * checkFile works from a real file.
 */
#include "crossword_check.h"
#include "crossword_file.h"
#include "picture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <sstream>

namespace {

std::string savePicture(const TempDir& dir, const std::string& name,
                        const std::vector<std::string>& rows) {
    Crossword cw = picture(rows);
    Save(cw, dir.file(name));
    return dir.file(name);
}

} // namespace

TEST(CrosswordCheck, ReportsAPassingFileInTextAndJson) {
    TempDir dir;
    // A diagonal: both rows and both columns hold one block of one cell, hence the 1 x 1 in the
    // text and the same clue entry four times in the JSON.
    const std::string path = savePicture(dir, "ok.vek", {"10", "01"});
    std::ostringstream text;
    EXPECT_EQ(checkFile(path, {}, text), kCheckPassed);
    EXPECT_EQ(text.str(),
              path + "\nРазмер: 2 x 2\nЦифры: 1 x 1\nНачальная сложность: 5\nПроверка пройдена\n");

    std::ostringstream json;
    CheckOptions options;
    options.json = true;
    options.clues = true;
    EXPECT_EQ(checkFile(path, options, json), kCheckPassed);
    EXPECT_EQ(json.str(),
              "{\"file\": \"" + path +
                  "\", \"width\": 2, \"height\": 2, \"rowDigits\": 1, \"columnDigits\": 1, "
                  "\"initialDifficulty\": 5, \"check\": \"\", "
                  "\"columns\": [{\"blocks\": [[1, 1]], \"mixed\": false, \"asterisk\": []}, "
                  "{\"blocks\": [[1, 1]], \"mixed\": false, \"asterisk\": []}], "
                  "\"rows\": [{\"blocks\": [[1, 1]], \"mixed\": false, \"asterisk\": []}, "
                  "{\"blocks\": [[1, 1]], \"mixed\": false, \"asterisk\": []}]}\n");
}

TEST(CrosswordCheck, StatusTellsRefusedFromUnreadable) {
    TempDir dir;
    CheckOptions json;
    json.json = true;
    std::ostringstream out;
    // The second column is filled in both rows, and so is the first row; the expected message
    // names the column.
    EXPECT_EQ(checkFile(savePicture(dir, "solid.vek", {"11", "01"}), json, out), kCheckRefused);
    EXPECT_NE(out.str().find("\"check\": \"Сплошной столбец!\""), std::string::npos);

    // Empties the stream, so the next checks see only the output of their own call.
    out.str("");
    const std::string broken = dir.write("broken.vek", "<vek");
    EXPECT_EQ(checkFile(broken, json, out), kCheckUnreadable);
    // rfind from position 0 matches only at the start, so this fixes how the object begins and
    // leaves the wording of the error open.
    EXPECT_EQ(out.str().rfind("{\"file\": \"" + broken + "\", \"error\": \"", 0), 0u);

    out.str("");
    // The message expected here is about the file's extension, not about its one-byte content.
    EXPECT_EQ(checkFile(dir.write("cat.png", "x"), {}, out), kCheckUnreadable);
    EXPECT_NE(out.str().find("Неизвестное расширение файла!"), std::string::npos);
}
