/*
 * Grades a puzzle, explains its solution or finds a reader's next step, each by a climb of the
 * same ladder. The three first refuse a malformed shape, then start the clock, drop a picture that
 * does not fit the clues and hand the climb only the time that is left. The outcome becomes a
 * report at the end, while steps arrive one by one through a callback during the climb. A hint
 * also judges the reader's cells before it climbs, because the ladder starts from them.
 */
#include "grading.h"

#include "clock.h"
#include "consistency_error.h"
#include "deduction_grid.h"
#include "formatted.h"
#include "line_techniques.h"
#include "puzzle.h"
#include "step_text.h"
#include "translate.h"

namespace vek2 {

namespace {

// The control's stop and time limit from the moment the grading began: the
// look at the picture before the climb takes its share of the limit (most
// of a second on the largest fields).
class GradingClock {
public:
    // clock_ may point at this object's own steady_, and control_ is a reference: a copy would
    // read the first object's clock, and the caller's control must outlive both.
    explicit GradingClock(const LadderControl& control)
        : control_(control), clock_(control.clock ? control.clock : &steady_),
          began_(clock_->now()) {}
    bool stopDue() const {
        return (control_.stop && control_.stop->load(std::memory_order_relaxed)) ||
               (control_.timeLimit > 0 && clock_->now() - began_ >= control_.timeLimit);
    }
    // The control for the climb, with what is left of the limit; none when
    // it is spent.
    std::optional<LadderControl> rest() const {
        LadderControl rest = control_;
        if (control_.timeLimit > 0) {
            rest.timeLimit = control_.timeLimit - (clock_->now() - began_);
            // A limit of 0 means no limit, so a spent one must not reach the climb. With a limit
            // of 10 and 0.8 used the climb gets 9.2; with 10 used it does not start.
            if (rest.timeLimit <= 0)
                return std::nullopt;
        }
        return rest;
    }

private:
    const LadderControl& control_;
    SteadyClock steady_;
    const Clock* clock_;
    double began_;
};

// The puzzle as the ladder takes it: a picture that does not fit the clues
// is no solution of them, and the clues are solved alone. None: stopped.
std::optional<Puzzle> asClimbed(const Puzzle& puzzle, const GradingClock& clock) {
    Puzzle climbed = puzzle;
    if (!climbed.picture.empty()) {
        const std::optional<bool> fits =
            pictureFitsClues(climbed, [&clock] { return clock.stopDue(); });
        if (!fits)
            return std::nullopt;
        // Without a picture the ladder works with self-checks off, ignores knownUnique and solves
        // the clues itself once it needs the deeper rungs. Only the copy is cleared, so the caller
        // keeps its picture.
        if (!*fits)
            climbed.picture.clear();
    }
    return climbed;
}

GradeReport reportOf(LadderOutcome&& out) {
    GradeReport report;
    report.end = out.end;
    report.grade = out.grade;
    report.counts = out.counts;
    report.rungs = std::move(out.rungs);
    report.message = std::move(out.message);
    return report;
}

// The shape is checked before anything is built: lines that do not match
// the field are no puzzle at all.
std::optional<GradeReport> refusedShape(const Puzzle& puzzle) {
    Puzzle shaped = puzzle;
    // A puzzle with no picture is checked with a blank one of the field's size. Negative sides
    // count as 0 here, since the cast to an unsigned type would turn them into a huge size.
    if (shaped.picture.empty())
        shaped.picture.assign(static_cast<std::size_t>(std::max(puzzle.width, 0)) *
                                  static_cast<std::size_t>(std::max(puzzle.height, 0)),
                              0);
    const std::string error = puzzleShapeError(shaped);
    if (error.empty())
        return std::nullopt;
    GradeReport report;
    report.end = LadderEnd::noSolution;
    report.message = error;
    return report;
}

} // namespace

GradeReport gradePuzzle(const Puzzle& puzzle, const LadderControl& control, bool knownUnique) {
    if (std::optional<GradeReport> refused = refusedShape(puzzle))
        return *refused;
    const GradingClock clock(control);
    const std::optional<Puzzle> climbed = asClimbed(puzzle, clock);
    const std::optional<LadderControl> rest = clock.rest();
    if (!climbed || !rest)
        return GradeReport{}; // stopped
    LadderSetup setup;
    setup.control = *rest;
    setup.knownUnique = knownUnique;
    return reportOf(climbLadder(*climbed, setup));
}

Explanation explainPuzzle(const Puzzle& puzzle, const LadderControl& control, bool knownUnique) {
    Explanation explanation;
    if (std::optional<GradeReport> refused = refusedShape(puzzle)) {
        explanation.report = *refused;
        return explanation;
    }
    const GradingClock clock(control);
    const std::optional<Puzzle> climbed = asClimbed(puzzle, clock);
    const std::optional<LadderControl> rest = clock.rest();
    if (!climbed || !rest)
        return explanation; // stopped
    LadderSetup setup;
    setup.control = *rest;
    setup.knownUnique = knownUnique;
    // Returning true keeps the climb going. The steps land in the explanation as they are found,
    // so a run that ends early still leaves those before the end.
    setup.steps = [&](Step&& step) {
        explanation.steps.push_back(std::move(step));
        return true;
    };
    explanation.report = reportOf(climbLadder(*climbed, setup));
    return explanation;
}

std::optional<std::string> lineContradiction(const Puzzle& puzzle,
                                             const std::vector<SolCell>& field) {
    DeductionGrid grid(puzzle, false);
    for (std::size_t i = 0; i < field.size() && i < grid.cellCount(); ++i)
        if (!isUnknown(field[i]))
            grid.decide(i, field[i]);
    std::vector<int> set;
    // What a line deduces is never passed on with takeChanges, so each line is judged by the
    // field's cells and its own clue alone. The ids run columns first, so a column that fails is
    // named before a row.
    for (std::size_t id = 0; id < grid.lineCount(); ++id) {
        SolLineBase& line = grid.line(id);
        bool fits = grid.deliverNews(id);
        try {
            // The comma expression runs both techniques for their effect on the line and yields
            // true; a line already refuted by its news skips them, and a throw counts as a misfit.
            fits = fits && (overlapAndEdges(line, set), wholeLine(line, set), true);
        } catch (const ConsistencyError&) {
            fits = false;
        }
        // The grid is fresh, so a single overwrite means a contradiction. A line with no unknown
        // cells is also compared with its clue in full.
        fits = fits && line.overwrites() == 0 &&
               (hasUnknownCells(line) || knownLineFits(grid.clue(id), line));
        if (!fits)
            return lineContradictionText(grid.isRow(id), static_cast<int>(grid.numberOf(id)),
                                         grid.clue(id));
    }
    return std::nullopt;
}

Hint nextHint(const Puzzle& puzzle, const std::vector<SolCell>& field, const LadderControl& control,
              bool knownUnique) {
    Hint hint;
    if (std::optional<GradeReport> refused = refusedShape(puzzle)) {
        hint.kind = Hint::Kind::none;
        hint.message = refused->message;
        return hint;
    }
    if (field.size() !=
        static_cast<std::size_t>(puzzle.width) * static_cast<std::size_t>(puzzle.height)) {
        hint.kind = Hint::Kind::contradiction;
        hint.message = tr("Поле не того размера, что кроссворд");
        return hint;
    }
    // A field that agrees with the picture contradicts no line; one that
    // does not is named by the first line that its own numbers refute, or
    // else by its first wrong cell.
    const GradingClock clock(control);
    const std::optional<Puzzle> climbedOrNone = asClimbed(puzzle, clock);
    const std::optional<LadderControl> rest = clock.rest();
    if (!climbedOrNone || !rest)
        return hint; // stopped
    const Puzzle& climbed = *climbedOrNone;
    // One pass learns both whether the field is full and which wrong cell comes first; with no
    // picture there is nothing to compare, and wrongCell stays empty.
    bool complete = true;
    std::optional<std::size_t> wrongCell;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (isUnknown(field[i]))
            complete = false;
        else if (!wrongCell && !climbed.picture.empty() &&
                 field[i] != static_cast<SolCell>(climbed.picture[i]))
            wrongCell = i;
    }
    if (wrongCell || climbed.picture.empty()) {
        if (std::optional<std::string> wrong = lineContradiction(puzzle, field)) {
            hint.kind = Hint::Kind::contradiction;
            hint.message = *wrong;
            return hint;
        }
    }
    if (wrongCell) {
        const std::size_t w = static_cast<std::size_t>(puzzle.width);
        hint.kind = Hint::Kind::contradiction;
        // Cells are stored row by row: with a width of 10, cell 23 is column 3 of row 2, both from
        // 0.
        hint.message =
            wrongCellText(static_cast<int>(*wrongCell % w), static_cast<int>(*wrongCell / w));
        return hint;
    }
    // A full field that gets here is a solution: it either equals the fitting picture or has
    // passed the clue of every line. Whether other solutions exist is not asked.
    if (complete) {
        hint.kind = Hint::Kind::solved;
        return hint;
    }
    LadderSetup setup;
    setup.given = &field;
    setup.control = *rest;
    setup.knownUnique = knownUnique;
    setup.firstStepOnly = true;
    // Taking a step ends the climb with LadderEnd::ended, which the switch below would report as
    // none. This flag, not the outcome, therefore tells that a step was found.
    bool found = false;
    setup.steps = [&](Step&& step) {
        hint.step = std::move(step);
        found = true;
        return false;
    };
    LadderOutcome out = climbLadder(climbed, setup);
    if (found) {
        hint.kind = Hint::Kind::step;
        return hint;
    }
    hint.message = std::move(out.message);
    // Lines that each fit alone can still clash where they cross, so the climb may find a
    // contradiction that lineContradiction did not. Several solutions or a refusal for size fall
    // to the default, with the ladder's message.
    switch (out.end) {
    case LadderEnd::stopped:
        hint.kind = Hint::Kind::stopped;
        break;
    case LadderEnd::noSolution:
        hint.kind = Hint::Kind::contradiction;
        break;
    default:
        hint.kind = Hint::Kind::none;
        break;
    }
    return hint;
}

} // namespace vek2
