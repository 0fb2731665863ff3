// The checker's grade, explanation and hint: the explanation in JSON is
// replayed step by step to the picture, the text names the grade and the
// cells per technique, and a reader's field that contradicts the clues or is
// no field gets a message.
#include "crossword_check.h"
#include "crossword_files.h"
#include "picture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace vek2 {

namespace {

std::string published(const std::string& name) {
    return std::string(VEK2_SAMPLE_PUZZLES) + "/" + name + ".vek";
}

// Takes the options by value, so JSON is switched on without touching the caller's copy. The
// output must be one JSON document: parse throws on anything else.
nlohmann::json checkJson(const std::string& path, CheckOptions options) {
    options.json = true;
    std::ostringstream out;
    checkFile(path, options, out);
    return nlohmann::json::parse(out.str());
}

std::string checkText(const std::string& path, const CheckOptions& options) {
    std::ostringstream out;
    checkFile(path, options, out);
    return out.str();
}

} // namespace

TEST(GradeCheck, TheExplanationReplaysToThePicture) {
    // Line logic alone, two lines together, search.
    for (const char* name : {"webpbn-00001-dancer", "webpbn-00023-edge", "webpbn-06574-forever",
                             "webpbn-color-00047"}) {
        SCOPED_TRACE(name);
        CheckOptions options;
        options.explain = true;
        const nlohmann::json report = checkJson(published(name), options);
        const Crossword cw = files::open(published(name)).crossword;
        const int w = cw.sizex();
        // -1 marks a cell that no step has decided yet; real cell values start at 0, so the two
        // cannot be confused.
        std::vector<int> field(cw.cellCount(), -1);
        long long counted = 0;
        for (const nlohmann::json& step : report.at("steps")) {
            const nlohmann::json& cells = step.at("cells");
            ASSERT_EQ(cells.size(), step.at("values").size());
            // On two booleans != is an exclusive or: a step that names both a row and a column, or
            // neither, fails.
            ASSERT_TRUE(step.contains("row") != step.contains("column"));
            ASSERT_FALSE(step.at("text").get<std::string>().empty());
            for (std::size_t k = 0; k < cells.size(); ++k) {
                // A cell is a pair of column and row, both from 0, and the field lies row by row:
                // in a puzzle 5 wide the pair [1, 2] is index 1 + 5 * 2 = 11.
                const std::size_t at = cells[k][0].get<std::size_t>() +
                                       static_cast<std::size_t>(w) * cells[k][1].get<std::size_t>();
                ASSERT_EQ(field[at], -1) << "decided twice";
                field[at] = step.at("values")[k].get<int>();
            }
            counted += static_cast<long long>(cells.size());
        }
        // A cell that no step reached still holds -1 and fails here, so the steps must cover the
        // empty cells too.
        for (std::size_t i = 0; i < field.size(); ++i)
            ASSERT_EQ(field[i], cw.cells()[i]) << i;
        long long perTechnique = 0;
        for (const auto& entry : report.at("techniques").items())
            perTechnique += entry.value().get<long long>();
        EXPECT_EQ(perTechnique, counted);
        EXPECT_EQ(counted, static_cast<long long>(cw.cellCount()));
        EXPECT_GE(report.at("grade").at("level").get<int>(), 1);
    }
}

TEST(GradeCheck, TextNamesTheGradeAndTheCellsPerTechnique) {
    CheckOptions options;
    options.grade = true;
    const std::string text = checkText(published("webpbn-00023-edge"), options);
    // The numbers hang together: 84 + 26 = 110 cells in all, and 26 of 110 is 23.6 %. The highest
    // technique is the last in the list with a count above zero.
    EXPECT_NE(text.find("Оценка сложности: Трудный (3 из 5)\n"
                        "Высший приём: Две линии вместе, клеток: 26 (23.6 %)\n"
                        "Клеток по приёмам: Простое наложение 0, Наложение и края 84, Вся "
                        "логика строки 0, Две линии вместе 26, Длинная цепочка 0, Перебор 0\n"),
              std::string::npos)
        << text;
    // Knotty has empty lines, which the check before publishing refuses.
    options.solve = false;
    options.ignoreCheck = true;
    // options.grade is still set from above, so the null grade answers a request and must come
    // with its reason.
    const nlohmann::json report = checkJson(published("webpbn-knotty"), options);
    EXPECT_TRUE(report.at("grade").is_null());
    EXPECT_EQ(report.at("gradeMessage"), "Решений несколько: сложность не оценивается");
}

TEST(GradeCheck, AHintFromAReadersField) {
    TempDir dir;
    const std::string path = dir.file("cup.vek");
    // Column 2 reads 1, 1, 1, 0, 1 from the top: its clue 3 1 takes 3 + 1 + 1 = 5 cells, the full
    // height.
    files::save(path, picture({"01110", "11011", "01110", "00100", "01110"}));
    struct Case {
        const char* field;
        const char* says;
    };
    // Row 4 has the clue 1, with its cell in column 3. Two separate filled cells, #.#, break the
    // clue itself; a single one in cell 5 fits the clue and is caught only against the solution. A
    // field may stop short of the fifth row, but a sixth cell in a row is too many.
    const Case cases[] = {
        {"", "Подсказка (Простое наложение): В столбце 2 "},
        {".###.\n##.##\n.###.\n..#..\n.###.\n", "Подсказка: поле решено"},
        {"?????\n?????\n?????\n#.#??\n", "Подсказка: В строке 4 противоречие: числа 1 не "
                                         "укладываются в известные клетки."},
        {"?????\n?????\n?????\n????#\n",
         "Подсказка: В строке 4 противоречие: клетка 5 не сходится с решением."},
        {"??x??\n", "Подсказка: В поле непонятный знак «x» (строка 1, клетка 3)"},
        {"??????\n", "Подсказка: В поле больше клеток, чем в кроссворде 5 x 5 (строка 1)"},
    };
    for (const Case& c : cases) {
        CheckOptions options;
        options.hintField = c.field;
        const std::string text = checkText(path, options);
        EXPECT_NE(text.find(c.says), std::string::npos) << c.field << "\n" << text;
    }
    // In JSON the hint is a step.
    CheckOptions options;
    options.hintField = std::string("");
    const nlohmann::json report = checkJson(path, options);
    EXPECT_EQ(report.at("hint").at("technique"), "simple-overlap");
    // JSON counts lines from 0, so 1 here is the column that the text calls 2.
    EXPECT_EQ(report.at("hint").at("column"), 1);
}

} // namespace vek2
