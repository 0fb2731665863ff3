/*
 * Checks one crossword and writes its report as JSON or as text. The public check functions differ
 * in how the crossword is obtained: each hands a reader to checkRead, which runs the reading, the
 * check before publishing, solving, uniqueness, suggestions and the grade in that order, as far as
 * the options ask for them. One Deadline covers them all, so a stage gets the time the earlier
 * ones left. Cells found by line logic pass from solving to the uniqueness check. If the stop flag
 * is set after reading or after the last stage, no report is written.
 */
#include "crossword_check.h"
#include "formatted.h"
#include "translate.h"

#include "check_json.h"
#include "clock.h"
#include "crossword_files.h"
#include "crossword_reader.h"
#include "file_error.h"
#include "grade_report.h"
#include "solve_report.h"
#include "solve_run.h"
#include "suggestion_report.h"
#include "uniqueness_report.h"
#include "watch.h"

#include <functional>
#include <iostream>

namespace vek2 {

namespace {

// A line with 3 cells of colour 1 and 2 of colour 2 has "blocks" [[3,1],[2,2]]. The lists start as
// Json::array() because a default Json would print as null, not [], when nothing is added.
Json cluesJson(const std::vector<ClueLine>& lines) {
    Json items = Json::array();
    for (const ClueLine& line : lines) {
        Json blocks = Json::array();
        for (const ClueBlock& b : line.blocks)
            blocks.push_back(Json::array({b.length, b.colour}));
        Json asterisk = Json::array();
        for (int a : line.asterisk)
            asterisk.push_back(a);
        items.push_back(Json{{"blocks", std::move(blocks)},
                             {"mixed", line.mixed},
                             {"asterisk", std::move(asterisk)}});
    }
    return items;
}

// The file's time limit, shared by its stages: each gets what is left.
class Deadline {
public:
    // The end is fixed at construction: with a limit of 10 seconds, a stage that starts after 4
    // has 6 left. A limit of 0 or less means none. The clock is kept by reference and must outlive
    // this object.
    Deadline(const Clock& clock, double limit)
        : clock_(clock), end_(clock.now() + limit), active_(limit > 0) {}
    bool active() const { return active_; }
    bool passed() const { return active_ && clock_.now() >= end_; }
    // For a stage's own limit, where 0 means none: never 0 once passed.
    double left() const { return active_ ? std::max(end_ - clock_.now(), 1e-9) : 0; }
    // The clock's time of the end, for a stage that prepares its work
    // before it starts its own watch; 0: none.
    double endsAt() const { return active_ ? end_ : 0; }

private:
    const Clock& clock_;
    // Looked at only while active_ is true.
    double end_;
    bool active_;
};

// Stops the run once the time limit has passed or the batch is stopped, as
// the Skip button would.
class TimeLimit : public Refreshable {
public:
    TimeLimit(SolveGrid& grid, const Deadline& deadline, const std::atomic<bool>* stop)
        : grid_(grid), deadline_(deadline), stop_(stop) {}
    // Without a stop flag (null) the time limit is the one reason to stop.
    void refresh() override {
        if (deadline_.passed() || (stop_ && stop_->load()))
            grid_.requestStop();
    }

private:
    SolveGrid& grid_;
    const Deadline& deadline_;
    const std::atomic<bool>* stop_;
};

struct Solving {
    SolveOutcome outcome;
    // Processor time of the thread that solves, the building of the solver included.
    double cpuSeconds = 0;
    // The cells the run fixed, when it used line logic alone (what the
    // uniqueness check would fix first).
    std::vector<SolCell> logicCells;
};

// A run that the limit stopped before it was built: every cell unsolved.
Solving stoppedBeforeSolving(const Crossword& cw) {
    Solving solving;
    // The same -1 goes into the report text below, so that the number and the text agree.
    solving.outcome.count = -1;
    solving.outcome.cells = static_cast<long long>(cw.cells().size());
    solving.outcome.unsolvedCells = solving.outcome.cells;
    solving.outcome.report = solveReportText(-1, false, 0);
    return solving;
}

Solving solveCrossword(const Crossword& cw, const CheckOptions& options, const Clock& clock,
                       const Deadline& deadline) {
    // Building the solver's lines of the largest fields takes a quarter of
    // a second: a run the limit would stop at once is not built, and the
    // building stops at the limit too.
    if (deadline.passed())
        return stoppedBeforeSolving(cw);
    // Taken before the solver is built, so that the building counts even when it is cut short.
    const double cpu = threadCpuSeconds();
    SolveEnvironment environment;
    environment.clock = &clock;
    // Captures the deadline and the options by reference; both outlive the run, which is local to
    // the try block.
    environment.stopBuilding = [&] {
        return deadline.passed() || (options.stop && options.stop->load());
    };
    try {
        SolveRun run(cw.columns(), cw.rows(), cw.cells(), environment);
        // Holds a reference to the run's grid, so it is declared after the run and destroyed
        // before it.
        TimeLimit limit(run.grid(), deadline, options.stop);
        Solving solving;
        solving.outcome = run.run(&limit, options.trials, options.edges);
        // Kept only if the uniqueness check will follow and the run neither stopped nor was
        // allowed trials or edges: cells found with their help are not the result of line logic
        // alone.
        if (options.unique && !options.trials && !options.edges && !solving.outcome.stopped())
            solving.logicCells = run.grid().takeCells();
        solving.cpuSeconds = threadCpuSeconds() - cpu;
        return solving;
    } catch (const SolveBuildStopped&) {
        // Nothing of the run is left once its building has stopped, but the time spent on it is
        // still reported.
        Solving solving = stoppedBeforeSolving(cw);
        solving.cpuSeconds = threadCpuSeconds() - cpu;
        return solving;
    }
}

// The time left is measured at this call, so the control should be made right before its stage
// starts. Without a limit both timeLimit and endsAt are 0.
AnalysisControl controlFor(const CheckOptions& options, const Clock& clock,
                           const Deadline& deadline) {
    AnalysisControl control;
    control.timeLimit = deadline.left();
    control.endsAt = deadline.endsAt();
    control.stop = options.stop;
    control.clock = &clock;
    return control;
}

} // namespace

namespace {

// What the checker keeps of an open: the crossword, and the repairs, notes and
// what the search found as its warnings; or why it could not be opened.
template <typename Open> LoadedCrossword checkerOpen(Open open) {
    // Turns the errors caught below into fields: the crossword then stays empty, which is how
    // checkRead recognises a failure, and error and errorCode say why. Exceptions of other types
    // pass through to the caller.
    LoadedCrossword loaded;
    try {
        files::Opened opened = open();
        loaded.crossword = std::move(opened.crossword);
        for (std::string& repair : opened.repairs)
            loaded.warnings.push_back(ReadingWarning{"repaired", std::move(repair)});
        for (std::string& note : opened.notes)
            loaded.warnings.push_back(ReadingWarning{"note", std::move(note)});
        if (!opened.cluesNote.empty())
            loaded.warnings.push_back(ReadingWarning{"clue-search", opened.cluesNote});
    } catch (const ReadingStopped& e) {
        loaded.error = e.what();
        loaded.errorCode = e.code();
        // Tells a reading cut short from a file that cannot be read: checkRead answers Refused for
        // the first and Unreadable for the second.
        loaded.stopped = true;
    } catch (const FileError& e) {
        loaded.error = e.what();
        loaded.errorCode = e.code();
    }
    return loaded;
}

} // namespace

// Takes the puzzle by value and moves it on, so the caller's own copy is left as it was.
LoadedCrossword loadForCheck(LoadedPuzzle puzzle, const std::string& path, double timeLimit,
                             const std::atomic<bool>* stop) {
    AnalysisControl search;
    search.timeLimit = timeLimit;
    search.stop = stop;
    return checkerOpen([&] { return files::open(std::move(puzzle), path, search); });
}

LoadedCrossword loadForCheck(const std::string& path, std::optional<int> puzzleIndex,
                             double timeLimit, const std::atomic<bool>* stop) {
    const std::optional<FileFormat> format = fileFormatOf(path);
    // A name whose format is unknown or holds no puzzle is refused before files::open is called,
    // in the same fields that checkerOpen fills for a failed open.
    if (!format || !isPuzzleFormat(*format)) {
        LoadedCrossword loaded;
        loaded.error = tr("Неизвестное расширение файла!");
        loaded.errorCode = "unknown-format";
        return loaded;
    }
    files::OpenOptions options;
    options.index = puzzleIndex;
    options.search.timeLimit = timeLimit;
    options.search.stop = stop;
    return checkerOpen([&] { return files::open(path, options); });
}

namespace {

// The checks of one crossword; read: what its reading gave, within the
// time that is left.
FileCheck checkRead(const std::string& fileName, const CheckOptions& options, std::ostream& out,
                    std::ostream& err,
                    const std::function<LoadedCrossword(double timeLimit)>& read) {
    // A puzzle of a set is named by its number.
    const std::string path =
        options.puzzleIndex ? fileName + " #" + std::to_string(*options.puzzleIndex + 1) : fileName;
    // A local rather than a temporary, because the clock reference, the deadline and the stages
    // use it to the end of the function.
    const SteadyClock steady;
    const Clock& clock = options.clock ? *options.clock : steady;
    // Made before the reading, so that the time spent there counts against the limit too.
    const Deadline deadline(clock, options.timeLimit);
    const double cpuStart = threadCpuSeconds();
    LoadedCrossword loaded = read(deadline.left());
    // The true marks the check as interrupted; checkBatch drops such a result before it looks at
    // the status.
    if (options.stop && options.stop->load())
        return {CheckStatus::Passed, true};
    if (!loaded.crossword) {
        // As JSON the error takes the report's place in out; as text it goes to err, and out gets
        // nothing for this file.
        if (options.json)
            out << jsonLine(
                       Json{{"file", path}, {"error", errorJson(loaded.errorCode, loaded.error)}})
                << '\n';
        else
            err << path << ": " << formatted(tr("Ошибка: %s"), loaded.error.c_str()) << '\n';
        // A file not read to its end in the time given is not a damaged one.
        return {loaded.stopped ? CheckStatus::Refused : CheckStatus::Unreadable, false};
    }
    Crossword& cw = *loaded.crossword;

    const PublicationProblem problem = cw.publicationProblem();
    const std::string check = problem.message;
    // A crossword that fails the check goes no further unless ignoreCheck is set, and even then
    // its final status is Refused.
    const bool work = check.empty() || options.ignoreCheck;
    // Processor time of the helper threads of the analyses, beside this one's.
    double helperCpu = 0;
    std::optional<Solving> solving;
    if (options.solve && work)
        solving = solveCrossword(cw, options, clock, deadline);
    // A stage that would start after the time limit is not started at all:
    // even preparing its work takes a while on the largest fields.
    std::optional<UniquenessReport> uniqueness;
    if (options.unique && work && deadline.passed()) {
        // Filled in by hand as a check that ran out of time in its first stage, so that the
        // reports below can treat it like any other result.
        uniqueness = UniquenessReport{};
        uniqueness->width = cw.sizex();
        uniqueness->result.stopped = uniqueness->result.timedOut = true;
        uniqueness->result.stage = AnalysisStage::lineLogic;
    } else if (options.unique && work) {
        const double before = threadCpuSeconds();
        // Null when solving did not run or kept no cells; the uniqueness check then gets no head
        // start.
        const std::vector<SolCell>* known =
            solving && !solving->logicCells.empty() ? &solving->logicCells : nullptr;
        uniqueness = reportUniqueness(cw, known, !options.uniqueVerdictOnly,
                                      controlFor(options, clock, deadline));
        // The analysis counts all its threads, while cpuStart already covers this one. If it
        // reports 5 seconds and this thread spent 2 of them, 3 are added for the helpers.
        helperCpu += uniqueness->result.cpuSeconds - (threadCpuSeconds() - before);
    }
    std::optional<RepairResult> suggestions;
    if (options.suggest > 0 && work && deadline.passed()) {
        suggestions = RepairResult{};
        // Reported as timed out, which differs from leaving suggestions empty: that would drop the
        // stage from the report altogether.
        suggestions->stopped = suggestions->timedOut = true;
    } else if (options.suggest > 0 && work) {
        const double before = threadCpuSeconds();
        suggestions = reportSuggestions(cw, options.suggest, options.trials, options.edges,
                                        controlFor(options, clock, deadline));
        // Adds the helpers' share alone, by the same subtraction as for uniqueness.
        helperCpu += suggestions->cpuSeconds - (threadCpuSeconds() - before);
    }
    std::optional<GradeOutput> graded;
    // Any one of the three options is enough: an explanation or a hint needs the grading to run
    // even if the grade itself was not asked for.
    if ((options.grade || options.explain || options.hintField) && work) {
        GradeRequest request;
        request.explain = options.explain;
        request.hintField = options.hintField;
        LadderControl control;
        control.stop = options.stop;
        control.clock = &clock;
        // Once the limit has passed, left() gives a tiny positive number and not 0, so this stage
        // does not take a spent limit for no limit.
        control.timeLimit = deadline.left();
        graded = reportGrade(cw, request, control);
    }
    // A stop during any stage may have left its result incomplete, so the whole report is given up
    // before the first line is written.
    if (options.stop && options.stop->load())
        return {CheckStatus::Passed, true};
    // The helpers' share is a difference of separate measurements and can fall slightly below zero
    // when there were none; it must not reduce this thread's own time.
    const double cpuSeconds = threadCpuSeconds() - cpuStart + std::max(helperCpu, 0.0);

    if (options.json) {
        Json json{{"file", path},
                  {"width", cw.sizex()},
                  {"height", cw.sizey()},
                  {"rowDigits", cw.rowDigits()},
                  {"columnDigits", cw.columnDigits()},
                  {"initialDifficulty", cw.initialDifficulty()},
                  {"check", checkJson(cw, problem)}};
        // The keys of a stage are present only if it has a result, so a program reading them must
        // expect them to be absent when the stage was not asked for or the check held it back.
        if (solving) {
            const SolveOutcome& s = solving->outcome;
            json["solved"] = s.success;
            json["stopped"] = s.stopped();
            json["difficulty"] = s.count;
            json["seconds"] = jsonSeconds(s.seconds);
            json["cpuSeconds"] = jsonSeconds(solving->cpuSeconds);
            json["message"] = s.message ? Json(*s.message) : Json(nullptr);
            json["unsolvedCells"] = s.unsolvedCells;
        }
        if (uniqueness)
            addUniquenessJson(json, *uniqueness);
        if (suggestions)
            addSuggestionsJson(json, *suggestions);
        if (graded)
            addGradeJson(json, *graded);
        if (options.clues) {
            json["columns"] = cluesJson(cw.columns());
            json["rows"] = cluesJson(cw.rows());
        }
        // Present even with no warnings, as [].
        Json warnings = Json::array();
        for (const ReadingWarning& w : loaded.warnings)
            warnings.push_back(warningJson(w));
        json["warnings"] = std::move(warnings);
        json["fileCpuSeconds"] = jsonSeconds(cpuSeconds);
        out << jsonLine(json) << '\n';
    } else {
        // Warnings go to err with the path in front, since there they stand apart from the report
        // they belong to.
        for (const ReadingWarning& w : loaded.warnings)
            err << path << ": " << formatted(tr("Предупреждение: %s"), w.text.c_str()) << '\n';
        out << path << '\n';
        out << formatted(tr("Размер: %d x %d"), cw.sizex(), cw.sizey()) << '\n'
            << formatted(tr("Цифры: %d x %d"), cw.rowDigits(), cw.columnDigits()) << '\n'
            << formatted(tr("Начальная сложность: %d"), cw.initialDifficulty())
            << '\n'
            // The refusal names the line it is about.
            << (check.empty() ? std::string(tr("Проверка пройдена")) : problemText(problem))
            << '\n';
        if (solving) {
            const SolveOutcome& s = solving->outcome;
            if (s.message)
                out << "Message: " << *s.message << '\n';
            out << s.report << '\n' << formatted(tr("Сложность решения: %d"), s.count) << '\n';
        }
        if (uniqueness)
            out << uniquenessTextLines(*uniqueness);
        if (suggestions)
            out << suggestionTextLines(*suggestions);
        if (graded)
            out << gradeTextLines(*graded);
    }
    // Comes before the look at the solution: with ignoreCheck a refused crossword may well be
    // solved, and it still counts as refused.
    if (!check.empty())
        return {CheckStatus::Refused, false};
    // If no solving was asked for, passing the check is enough; otherwise the run must have
    // succeeded. Uniqueness, suggestions and the grade appear in the report but do not change the
    // status.
    return {!solving || solving->outcome.success ? CheckStatus::Passed : CheckStatus::Refused,
            false};
}

} // namespace

FileCheck checkFile(const std::string& path, const CheckOptions& options, std::ostream& out,
                    std::ostream& err) {
    // checkRead calls the reader before it returns, so capturing the arguments by reference is
    // enough. The limit it passes is what is left of options.timeLimit.
    return checkRead(path, options, out, err, [&](double timeLimit) {
        return loadForCheck(path, options.puzzleIndex, timeLimit, options.stop);
    });
}

FileCheck checkUnread(const std::string& path, const FileError& error, const CheckOptions& options,
                      std::ostream& out, std::ostream& err) {
    // Nothing is read here, so the time limit is ignored. The crossword stays empty, which leads
    // checkRead to its error report with the message and code of the earlier failure.
    return checkRead(path, options, out, err, [&](double) {
        LoadedCrossword failed;
        failed.error = error.what();
        failed.errorCode = error.code();
        return failed;
    });
}

FileCheck checkFile(const std::string& path, const LoadedPuzzle& puzzle,
                    const CheckOptions& options, std::ostream& out, std::ostream& err) {
    return checkRead(path, options, out, err, [&](double timeLimit) {
        // Passing the constant puzzle by value copies it. The set it comes from may be in use by
        // other items on other threads, so it must not be moved from or changed.
        return loadForCheck(puzzle, path, timeLimit, options.stop);
    });
}

} // namespace vek2
