#include "grade_report.h"

#include "crossword.h"
#include "field_file.h"
#include "formatted.h"
#include "json_writer.h"
#include "puzzle.h"
#include "translate.h"
#include "watch.h"

namespace vek2 {

namespace {

std::string gradeJson(const Grade& grade) {
    return JsonObject()
        .add("level", grade.level)
        .add("name", gradeName(grade.level))
        .add("key", gradeKey(grade.level))
        .add("rung", rungKey(grade.highest))
        .add("cells", grade.highestCells)
        .add("share", grade.share(), 4)
        .str();
}

std::string techniquesJson(const RungCounts& counts) {
    JsonObject json;
    for (std::size_t r = rungIndex(kFirstRung); r < kRungCount; ++r)
        json.add(rungKey(static_cast<Rung>(r)), counts[r]);
    return json.str();
}

std::string stepLine(const Step& step) {
    return std::string("(") + rungName(step.rung) + "): " + step.text;
}

} // namespace

GradeOutput reportGrade(const Crossword& crossword, const GradeRequest& request,
                        const LadderControl& control) {
    const double cpu = threadCpuSeconds();
    GradeOutput output;
    output.width = crossword.sizex();
    const Puzzle puzzle = puzzleOf(crossword);
    if (request.explain) {
        Explanation explanation = explainPuzzle(puzzle, control);
        output.report = std::move(explanation.report);
        output.steps = std::move(explanation.steps);
        output.explained = true;
    } else {
        output.report = gradePuzzle(puzzle, control);
    }
    if (request.hintField) {
        const Field field = fieldOf(*request.hintField, crossword.sizex(), crossword.sizey());
        Hint hint;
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

std::string stepJson(const Step& step, int width) {
    const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
    std::vector<std::string> cells, values;
    for (std::size_t k = 0; k < step.cells.size(); ++k) {
        cells.push_back("[" + std::to_string(step.cells[k] % w) + ", " +
                        std::to_string(step.cells[k] / w) + "]");
        values.push_back(std::to_string(step.values[k]));
    }
    JsonObject json;
    json.add("rung", static_cast<int>(rungIndex(step.rung)))
        .add("technique", rungKey(step.rung))
        .add(step.row ? "row" : "column", step.line)
        .addRaw("cells", jsonArray(cells))
        .addRaw("values", jsonArray(values))
        .add("round", static_cast<long long>(step.round));
    if (step.rung >= Rung::twoLines && step.rung <= Rung::longChain)
        json.add("rounds", step.rounds);
    return json.add("text", step.text).str();
}

void addGradeJson(JsonObject& json, const GradeOutput& output) {
    const GradeReport& report = output.report;
    if (report.graded()) {
        json.addRaw("grade", gradeJson(report.grade));
    } else {
        json.addNull("grade").add("gradeMessage", report.message);
    }
    json.addRaw("techniques", techniquesJson(report.counts))
        .add("gradeCpuSeconds", output.cpuSeconds, 3);
    if (output.explained) {
        std::vector<std::string> steps;
        steps.reserve(output.steps.size());
        for (const Step& step : output.steps)
            steps.push_back(stepJson(step, output.width));
        json.addRaw("steps", jsonArray(steps));
    }
    if (output.hint) {
        if (output.hint->kind == Hint::Kind::step) {
            json.addRaw("hint", stepJson(output.hint->step, output.width));
        } else {
            json.addNull("hint").add("hintMessage", output.hint->kind == Hint::Kind::solved
                                                        ? std::string(tr("Поле решено"))
                                                        : output.hint->message);
        }
    }
}

std::string gradeTextLines(const GradeOutput& output) {
    const GradeReport& report = output.report;
    std::string text;
    if (report.graded()) {
        const Grade& g = report.grade;
        text += formatted(tr("Оценка сложности: %s (%d из %d)"), gradeName(g.level), g.level,
                          kGradeLevels) +
                "\n";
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
