/*
 * Loads one crossword, checks its clues and, as the options ask, solves it, tests whether its
 * solution is unique and looks for repairs. checkFile leads the way: a file that cannot be loaded
 * ends at once, and a failed check keeps the later runs from starting unless ignoreCheck is set.
 * Each run leaves an optional that stays empty if it was not made, and the output, text or one
 * JSON line, writes only those that are filled. Solving shares one clock between the run and its
 * time limit.
 */
#include "crossword_check.h"
#include "formatted.h"
#include "translate.h"

#include "clock.h"
#include "crossword.h"
#include "crossword_file.h"
#include "json_writer.h"
#include "puzzle_file.h"
#include "solve_run.h"
#include "suggestion_report.h"
#include "uniqueness_report.h"

#include <iostream>

namespace vek2 {

namespace {

// Builds the array from the inside out: a block of length 3 and colour 1 becomes "[3, 1]", the
// blocks of a line form one array, and the lines follow in their own order. The pieces are JSON
// already, so they go in with addRaw; add would quote them as text.
std::string cluesJson(const std::vector<ClueLine>& lines) {
    std::vector<std::string> items;
    items.reserve(lines.size());
    for (const ClueLine& line : lines) {
        std::vector<std::string> blocks;
        for (const ClueBlock& b : line.blocks)
            blocks.push_back("[" + std::to_string(b.length) + ", " + std::to_string(b.colour) +
                             "]");
        std::vector<std::string> asterisk;
        for (int a : line.asterisk)
            asterisk.push_back(std::to_string(a));
        items.push_back(JsonObject()
                            .addRaw("blocks", jsonArray(blocks))
                            .add("mixed", line.mixed)
                            .addRaw("asterisk", jsonArray(asterisk))
                            .str());
    }
    return jsonArray(items);
}

// Stops the run once the time limit has passed, as the Skip button would.
class TimeLimit : public Refreshable {
public:
    // The time counts from construction, so the object is made right before the run. A limit of 0
    // or less never stops anything. The grid and the clock are held by reference and must outlive
    // it.
    TimeLimit(SolveGrid& grid, const Clock& clock, double limit)
        : grid_(grid), clock_(clock), deadline_(clock.now() + limit), active_(limit > 0) {}
    // The clock is read only when refresh is called, so a run may go past its limit by the time
    // between two calls.
    void refresh() override {
        if (active_ && clock_.now() >= deadline_)
            grid_.stop = true;
    }

private:
    SolveGrid& grid_;
    const Clock& clock_;
    double deadline_;
    bool active_;
};

SolveOutcome solveCrossword(const Crossword& cw, const CheckOptions& options) {
    // Declared first because clock may refer to it, and both the run and the limit use that clock
    // to the end.
    const SteadyClock steady;
    const Clock& clock = options.clock ? *options.clock : steady;
    SolveEnvironment environment;
    environment.clock = &clock;
    SolveRun run(cw.columns(), cw.rows(), cw.cells(), environment);
    TimeLimit limit(run.grid(), clock, options.timeLimit);
    return run.run(&limit, options.trials, options.edges);
}

} // namespace

CheckStatus checkFile(const std::string& fileName, const CheckOptions& options, std::ostream& out) {
    // A puzzle of a set is named by its number.
    const std::string path =
        options.puzzleIndex ? fileName + " #" + std::to_string(*options.puzzleIndex + 1) : fileName;
    Crossword cw;
    std::string error;
    if (!isPuzzlePath(fileName)) {
        error = tr("Неизвестное расширение файла!");
    } else {
        try {
            std::vector<std::string> notes;
            // The same limit is handed to loading and to each run below, not what is left of it,
            // so one file may take longer than the limit in all.
            cw = loadCrossword(fileName, options.puzzleIndex, options.timeLimit, notes);
            // Notes go to the error stream, so that out keeps to one JSON object per file.
            for (const std::string& note : notes)
                std::cerr << "vek2-check: " << note << '\n';
        } catch (const PuzzleFileError& e) {
            error = e.what();
        }
    }
    if (!error.empty()) {
        if (options.json)
            out << JsonObject().add("file", path).add("error", error).str() << '\n';
        else
            out << path << '\n' << formatted(tr("Ошибка: %s"), error.c_str()) << '\n';
        return CheckStatus::Unreadable;
    }

    // An empty text means that the check passed; otherwise it is the reason for refusal.
    const std::string check = cw.checkCrossword();
    std::optional<SolveOutcome> solving;
    if (options.solve && (check.empty() || options.ignoreCheck))
        solving = solveCrossword(cw, options);
    std::optional<UniquenessReport> uniqueness;
    if (options.unique && (check.empty() || options.ignoreCheck))
        uniqueness = reportUniqueness(cw, options.timeLimit);
    std::optional<vek2::RepairResult> suggestions;
    if (options.suggest > 0 && (check.empty() || options.ignoreCheck))
        suggestions = reportSuggestions(cw, options.suggest, options.trials, options.edges,
                                        options.timeLimit);

    if (options.json) {
        JsonObject json;
        json.add("file", path)
            .add("width", cw.sizex())
            .add("height", cw.sizey())
            .add("rowDigits", cw.rowDigits())
            .add("columnDigits", cw.columnDigits())
            .add("initialDifficulty", cw.initialDifficulty())
            .add("check", check);
        // Without a run its keys are left out, while a run without a message writes null, so a
        // reader can tell the two apart.
        if (solving) {
            json.add("solved", solving->success)
                .add("stopped", solving->stopped())
                .add("difficulty", solving->count)
                .add("seconds", solving->seconds, 3);
            if (solving->message)
                json.add("message", *solving->message);
            else
                json.addNull("message");
            json.add("unsolvedCells", solving->unsolvedCells);
        }
        if (uniqueness)
            addUniquenessJson(json, *uniqueness);
        if (suggestions)
            addSuggestionsJson(json, *suggestions);
        if (options.clues)
            json.addRaw("columns", cluesJson(cw.columns())).addRaw("rows", cluesJson(cw.rows()));
        out << json.str() << '\n';
    } else {
        out << path << '\n'
            << formatted(tr("Размер: %d x %d"), cw.sizex(), cw.sizey()) << '\n'
            << formatted(tr("Цифры: %d x %d"), cw.rowDigits(), cw.columnDigits()) << '\n'
            << formatted(tr("Начальная сложность: %d"), cw.initialDifficulty()) << '\n'
            << (check.empty() ? std::string(tr("Проверка пройдена")) : check) << '\n';
        if (solving) {
            if (solving->message)
                out << "Message: " << *solving->message << '\n';
            out << solving->report << '\n'
                << formatted(tr("Сложность решения: %d"), solving->count) << '\n';
        }
        if (uniqueness)
            out << uniquenessTextLines(*uniqueness);
        if (suggestions)
            out << suggestionTextLines(*suggestions);
    }
    // A failed check decides the status even if ignoreCheck let the puzzle be solved.
    if (!check.empty())
        return CheckStatus::Refused;
    // With solving switched off the passed check is enough. Uniqueness and suggestions are
    // reported but do not change the status.
    return !solving || solving->success ? CheckStatus::Passed : CheckStatus::Refused;
}

} // namespace vek2
