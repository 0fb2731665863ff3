/*
 * Grades one crossword and renders the result as JSON keys or as text lines. reportGrade does all
 * the solving work and collects it in a GradeOutput; addGradeJson and gradeTextLines only read
 * that, so they can be called in any order after it. The field width travels with the result
 * because a step holds its cells as single numbers, which the JSON turns into coordinates.
 */
#include "grade_report.h"

#include "check_json.h"
#include "crossword.h"
#include "field_file.h"
#include "formatted.h"
#include "puzzle.h"
#include "translate.h"
#include "watch.h"

#include <cmath>

namespace vek2 {

namespace {

// The share is a fraction rounded to four decimals: 0.123456 becomes 1235 / 10000 = 0.1235. The
// text report prints the unrounded share as a percentage instead.
Json gradeJson(const Grade& grade) {
    return Json{
        {"level", grade.level},         {"name", gradeName(grade.level)},
        {"key", gradeKey(grade.level)}, {"rung", rungKey(grade.highest)},
        {"cells", grade.highestCells},  {"share", std::round(grade.share() * 10000) / 10000}};
}

// Techniques with a count of zero are written too, so the set of keys is the same for every
// puzzle.
Json techniquesJson(const RungCounts& counts) {
    Json json = Json::object();
    for (std::size_t r = rungIndex(kFirstRung); r < kRungCount; ++r)
        json[rungKey(static_cast<Rung>(r))] = counts[r];
    return json;
}

// Used for the numbered steps and for the hint, so both read alike in the text report.
std::string stepLine(const Step& step) {
    return std::string("(") + rungName(step.rung) + "): " + step.text;
}

} // namespace

GradeOutput reportGrade(const Crossword& crossword, const GradeRequest& request,
                        const LadderControl& control) {
    // Measured around the conversion, the grading and the hint together, so a requested hint adds
    // to the reported time.
    const double cpu = threadCpuSeconds();
    GradeOutput output;
    output.width = crossword.sizex();
    const Puzzle puzzle = puzzleOf(crossword);
    // The explanation brings its own grade report along with the steps, so the puzzle is not
    // graded a second time.
    if (request.explain) {
        Explanation explanation = explainPuzzle(puzzle, control);
        output.report = std::move(explanation.report);
        output.steps = std::move(explanation.steps);
        output.explained = true;
    } else {
        output.report = gradePuzzle(puzzle, control);
    }
    // This has to follow the grading, because nextHint is told whether the puzzle got a grade.
    if (request.hintField) {
        const Field field = fieldOf(*request.hintField, crossword.sizex(), crossword.sizey());
        Hint hint;
        // A field text that does not parse becomes a contradiction carrying the parser's message.
        // The writers then need no separate error path, and the grade is still reported.
        if (!field.error.empty()) {
            hint.kind = Hint::Kind::contradiction;
            hint.message = field.error;
        } else {
            // A graded puzzle has the one solution.
            hint = nextHint(puzzle, field.cells, control, output.report.graded());
        }
        output.hint = std::move(hint);
    }
    output.cpuSeconds = threadCpuSeconds() - cpu;
    return output;
}

// The cells and values of a step run in parallel: entry k of one belongs to entry k of the other,
// so values must be at least as long as cells.
Json stepJson(const Step& step, int width) {
    Json cells = Json::array(), values = Json::array();
    for (std::size_t k = 0; k < step.cells.size(); ++k) {
        cells.push_back(jsonCell(step.cells[k], width));
        values.push_back(step.values[k]);
    }
    Json json{{"rung", static_cast<int>(rungIndex(step.rung))},
              {"technique", rungKey(step.rung)},
              {step.row ? "row" : "column", step.line},
              {"cells", std::move(cells)},
              {"values", std::move(values)},
              {"round", static_cast<long long>(step.round)}};
    // This compares positions in the Rung enumeration, so a rung inserted between these two would
    // get the key as well.
    if (step.rung >= Rung::twoLines && step.rung <= Rung::longChain)
        json["rounds"] = step.rounds;
    json["text"] = step.text;
    return json;
}

void addGradeJson(Json& json, const GradeOutput& output) {
    const GradeReport& report = output.report;
    if (report.graded()) {
        json["grade"] = gradeJson(report.grade);
    } else {
        json["grade"] = nullptr;
        json["gradeMessage"] = report.message;
    }
    // Written for an ungraded puzzle too, next to the null grade.
    json["techniques"] = techniquesJson(report.counts);
    json["gradeCpuSeconds"] = jsonSeconds(output.cpuSeconds);
    // Tests the flag and not the list: an explanation without steps gives an empty array, while a
    // run without explain has no such key.
    if (output.explained) {
        Json steps = Json::array();
        for (const Step& step : output.steps)
            steps.push_back(stepJson(step, output.width));
        json["steps"] = std::move(steps);
    }
    if (output.hint) {
        if (output.hint->kind == Hint::Kind::step) {
            json["hint"] = stepJson(output.hint->step, output.width);
        } else {
            // Both a solved field and a failed hint give null; only hintMessage tells them apart.
            json["hint"] = nullptr;
            json["hintMessage"] = output.hint->kind == Hint::Kind::solved
                                      ? std::string(tr("Поле решено"))
                                      : output.hint->message;
        }
    }
}

std::string gradeTextLines(const GradeOutput& output) {
    const GradeReport& report = output.report;
    std::string text;
    if (report.graded()) {
        const Grade& g = report.grade;
        text += gradeLine(g) + "\n";
        text += formatted(tr("Высший приём: %s, клеток: %lld (%.1f %%)"), rungName(g.highest),
                          g.highestCells, 100 * g.share()) +
                "\n";
    } else {
        text += formatted(tr("Оценка сложности: нет (%s)"), report.message.c_str()) + "\n";
    }
    std::string counts;
    for (std::size_t r = rungIndex(kFirstRung); r < kRungCount; ++r) {
        if (!counts.empty())
            counts += ", ";
        counts +=
            std::string(rungName(static_cast<Rung>(r))) + " " + std::to_string(report.counts[r]);
    }
    text += formatted(tr("Клеток по приёмам: %s"), counts.c_str()) + "\n";
    // Without explain the list is empty and nothing is printed. Numbering starts at 1 here, while
    // the JSON array leaves the number to the position.
    for (std::size_t s = 0; s < output.steps.size(); ++s)
        text += formatted(tr("Шаг %zu %s"), s + 1, stepLine(output.steps[s]).c_str()) + "\n";
    if (output.hint) {
        const Hint& hint = *output.hint;
        if (hint.kind == Hint::Kind::step)
            text += formatted(tr("Подсказка %s"), stepLine(hint.step).c_str()) + "\n";
        else if (hint.kind == Hint::Kind::solved)
            text += std::string(tr("Подсказка: поле решено")) + "\n";
        else
            text += formatted(tr("Подсказка: %s"), hint.message.c_str()) + "\n";
    }
    return text;
}

} // namespace vek2
