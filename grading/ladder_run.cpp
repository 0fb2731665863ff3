#include "ladder_run.h"

#include "clue_solution.h"
#include "colour_cross.h"
#include "consistency_error.h"
#include "contradiction_probe.h"
#include "deduction_grid.h"
#include "line_techniques.h"
#include "solve_environment.h"
#include "solve_memory.h"
#include "step_text.h"
#include "translate.h"
#include "uniqueness_check.h"

#include <algorithm>
#include <memory>

namespace vek2 {

namespace {

// A chain longer than this many rounds is no reasoning a reader follows;
// beyond it a cell is left to search.
int longestChain(const Puzzle& puzzle) {
    return puzzle.width + puzzle.height;
}

LineImplications implicationsFor(const Puzzle& puzzle, const DeductionGrid& grid) {
    std::vector<int> lengths;
    for (std::size_t id = 0; id < grid.lineCount(); ++id)
        lengths.push_back(grid.line(id).length());
    int highest = 1;
    for (const auto* lines : {&puzzle.columns, &puzzle.rows})
        for (const ClueLine& line : *lines)
            for (const ClueBlock& block : line.blocks)
                highest = std::max(highest, static_cast<int>(block.colour));
    return LineImplications(lengths, highest + 1);
}

// Two lines together: the cell's own lines in the first round, one line
// crossing them in the second.
constexpr int kTwoLinesRounds = 2;

// What a trial that found no contradiction read, so that it is not run
// again while all of that stays as it was.
struct TrialMemo {
    int value = -1;
    int rounds = -1; // the rounds it was given
    bool settled = false;
    std::vector<std::pair<std::size_t, unsigned long>> lines; // id, version

    bool holds(const DeductionGrid& grid, int maxRounds) const {
        if (rounds < 0 || (!settled && rounds < maxRounds))
            return false;
        for (const auto& read : lines)
            if (grid.line(read.first).version() != read.second)
                return false;
        return true;
    }
    void take(const DeductionGrid& grid, const std::vector<std::size_t>& read, bool wasSettled,
              int maxRounds) {
        settled = wasSettled;
        rounds = maxRounds;
        lines.clear();
        for (std::size_t id : read)
            lines.emplace_back(id, grid.line(id).version());
    }
};

class LadderRun {
public:
    LadderRun(const Puzzle& puzzle, const LadderSetup& setup)
        : puzzle_(puzzle), setup_(setup), solution_(puzzle.picture),
          clock_(setup.control.clock ? setup.control.clock : &steady_), start_(clock_->now()),
          grid_(puzzle, !puzzle.picture.empty(), [this] { return stopDue(); }),
          implications_(implicationsFor(puzzle, grid_)) {
        out_.rungs.assign(grid_.cellCount(), kUndecided);
        work_.assign(grid_.lineCount(), 1);
        noVariantsAt_.assign(grid_.lineCount(), ~0UL);
        uniqueKnown_ = setup.knownUnique && !solution_.empty();
    }

    LadderOutcome run() {
        climb();
        out_.cells = grid_.cells();
        if (out_.end == LadderEnd::solved)
            out_.grade = gradeOf(out_.counts);
        return std::move(out_);
    }

private:
    void climb() {
        if (!give())
            return;
        firstRung();
        for (;;) {
            if (halted_ || !closeLines())
                return;
            if (grid_.unknownCells() == 0) {
                out_.end = LadderEnd::solved;
                return;
            }
            if (wholeLines())
                continue;
            if (halted_)
                return;
            if (!uniqueKnown_ && !findSolution())
                return;
            if (probeRound(Rung::twoLines, kTwoLinesRounds) || (!halted_ && longChains()))
                continue;
            if (halted_ || !searchStep())
                return;
        }
    }

    void halt(LadderEnd end) {
        halted_ = true;
        out_.end = end;
    }

    bool stopAsked() {
        if (halted_)
            return true;
        if (stopDue()) {
            halt(LadderEnd::stopped);
            return true;
        }
        return false;
    }

    // The stop flag or the time limit says stop (also while the grid is
    // being built, which on the largest fields takes most of a second).
    bool stopDue() const {
        const LadderControl& control = setup_.control;
        return (control.stop && control.stop->load(std::memory_order_relaxed)) ||
               (control.timeLimit > 0 && clock_->now() - start_ >= control.timeLimit);
    }

    void count(std::size_t cell, Rung rung) {
        out_.rungs[cell] = static_cast<std::uint8_t>(rungIndex(rung));
        ++out_.counts[rungIndex(rung)];
    }

    void emit(Step&& step) {
        ++out_.steps;
        step.round = round_;
        if (setup_.steps && (!setup_.steps(std::move(step)) || setup_.firstStepOnly))
            halt(LadderEnd::ended);
    }

    // The line runs into a contradiction: no placement of its numbers fits
    // the cells it knows.
    void contradiction(std::size_t id) {
        halt(LadderEnd::noSolution);
        out_.message = lineContradictionText(grid_.isRow(id), static_cast<int>(grid_.numberOf(id)),
                                             grid_.clue(id));
    }

    // Runs a technique on a line (after it read its news, unless the round
    // works against the cells as it found them) and writes what it set into
    // the board, counted at the rung and told; false when the line ran into
    // a contradiction (the run is then over).
    enum class News { read, leave };
    template <class Technique>
    bool apply(Rung rung, std::size_t id, Technique technique, News news = News::read) {
        SolLineBase& line = grid_.line(id);
        set_.clear();
        decided_.clear();
        const unsigned long overwrites = line.overwrites();
        try {
            if (news == News::read && !grid_.deliverNews(id))
                throw ConsistencyError("a known cell written over");
            technique(line, set_);
        } catch (const ConsistencyError&) {
            // With a picture the lines hold every deduction against it, so
            // this is a line whose cells the clues do not allow.
            contradiction(id);
            return false;
        }
        if (line.overwrites() != overwrites || !grid_.takeChanges(id, set_, &decided_) ||
            (!hasUnknownCells(line) && !knownLineFits(grid_.clue(id), line))) {
            contradiction(id);
            return false;
        }
        if (!decided_.empty())
            recordLine(rung, id);
        return !halted_;
    }

    // The cells the line just decided, counted at the rung and told.
    void recordLine(Rung rung, std::size_t id) {
        for (std::size_t cell : decided_)
            count(cell, rung);
        if (!setup_.steps) {
            ++out_.steps;
            return;
        }
        const bool row = grid_.isRow(id);
        const auto along = [&](std::size_t cell) {
            return row ? grid_.columnOf(cell) : grid_.rowOf(cell);
        };
        std::sort(decided_.begin(), decided_.end(),
                  [&](std::size_t a, std::size_t b) { return along(a) < along(b); });
        Step step;
        step.rung = rung;
        step.row = row;
        step.line = static_cast<int>(grid_.numberOf(id));
        step.cells = decided_;
        std::vector<int> positions;
        for (std::size_t cell : decided_) {
            step.values.push_back(grid_.cell(cell));
            positions.push_back(static_cast<int>(along(cell)));
        }
        step.text = lineStepText(rung, grid_.line(id), grid_.clue(id), positions, step.values,
                                 grid_.colourPuzzle());
        emit(std::move(step));
    }

    // The cells known before the run.
    bool give() {
        if (!setup_.given)
            return true;
        const std::vector<SolCell>& given = *setup_.given;
        for (std::size_t i = 0; i < given.size() && i < grid_.cellCount(); ++i) {
            if (isUnknown(given[i]))
                continue;
            if (!solution_.empty() && given[i] != static_cast<SolCell>(solution_[i])) {
                halt(LadderEnd::noSolution);
                out_.message = wrongCellText(static_cast<int>(grid_.columnOf(i)),
                                             static_cast<int>(grid_.rowOf(i)));
                return false;
            }
            grid_.decide(i, given[i]);
            count(i, Rung::given);
        }
        return true;
    }

    // Simple overlap, on every line before it reads any cell.
    void firstRung() {
        ++round_;
        for (std::size_t id = 0; id < grid_.lineCount(); ++id) {
            // The line reads nothing before: the overlap is the clue's alone.
            if (!apply(
                    Rung::simpleOverlap, id,
                    [&](SolLineBase& line, std::vector<int>& set) { simpleOverlap(line, set); },
                    News::leave))
                return;
        }
    }

    // Overlap and edges on every line with news, in passes, the lines with
    // the fewest starts left first, until no line learns anything.
    bool closeLines() {
        std::vector<std::pair<int, std::size_t>> order;
        for (;;) {
            order.clear();
            for (std::size_t id = 0; id < grid_.lineCount(); ++id)
                if (work_[id] || grid_.hasNews(id))
                    order.emplace_back(grid_.line(id).orderKey(), id);
            if (order.empty())
                return true;
            ++round_;
            std::sort(order.begin(), order.end());
            for (const auto& entry : order) {
                const std::size_t id = entry.second;
                if (!work_[id] && !grid_.hasNews(id))
                    continue;
                if (stopAsked())
                    return false;
                work_[id] = 0;
                if (!apply(Rung::overlapAndEdges, id, overlapAndEdges))
                    return false;
            }
        }
    }

    // The whole line's logic on every line, each against its own cells as
    // the round found them; in a colour puzzle first the colours both lines
    // of a cell allow.
    bool wholeLines() {
        ++round_;
        const long long before = grid_.unknownCells();
        if (grid_.colourPuzzle() && !grid_.hasMixedLines()) {
            std::vector<std::size_t> narrowed;
            try {
                narrowed = crossColours(grid_);
            } catch (const ConsistencyError&) {
                // A line lost every start of a block: some line is wrong,
                // and its own logic names it.
            }
            for (std::size_t id : narrowed)
                if (!apply(Rung::wholeLine, id, overlapAndEdges, News::leave))
                    return false;
        }
        for (std::size_t id = 0; id < grid_.lineCount(); ++id) {
            const SolLineBase& line = grid_.line(id);
            if (noVariantsAt_[id] == line.version() || !hasUnknownCells(line))
                continue;
            if (stopAsked())
                return false;
            if (!apply(Rung::wholeLine, id, wholeLine, News::leave))
                return false;
            noVariantsAt_[id] = grid_.line(id).version();
        }
        return grid_.unknownCells() != before;
    }

    // The deeper rungs try the other values of a cell: they need the one
    // solution, and that there is no other.
    bool findSolution() {
        AnalysisControl control;
        control.stop = setup_.control.stop;
        control.clock = clock_;
        if (setup_.control.timeLimit > 0) {
            control.timeLimit = setup_.control.timeLimit - (clock_->now() - start_);
            if (control.timeLimit <= 0) {
                halt(LadderEnd::stopped);
                return false;
            }
        }
        UniquenessResult check;
        if (solution_.empty()) {
            const ClueSolution found =
                solveClues(puzzle_.width, puzzle_.height, puzzle_.columns, puzzle_.rows, control);
            check = found.check;
            check.verdict = found.verdict;
            solution_ = found.picture;
        } else {
            UniquenessOptions options;
            options.ambiguityMap = false;
            // What the run decided from the clues alone spares the check
            // its own line logic; a reader's cells are no such thing.
            if (!setup_.given)
                options.known = &grid_.cells();
            check = checkUniqueness(puzzle_, options, control);
        }
        switch (check.verdict) {
        case Verdict::unique:
            uniqueKnown_ = true;
            return true;
        case Verdict::multiple:
            halt(LadderEnd::several);
            out_.message = tr("Решений несколько: сложность не оценивается");
            return false;
        case Verdict::none:
            halt(LadderEnd::noSolution);
            out_.message = uniquenessText(check);
            return false;
        case Verdict::unknown:
            break;
        }
        halt(check.stopped || check.message.empty() ? LadderEnd::stopped : LadderEnd::refused);
        out_.message = uniquenessText(check);
        return false;
    }

    // Chains of growing length, the shortest first: a reader finds a short
    // contradiction before a long one, and a trial cut short costs little.
    bool longChains() {
        const int longest = longestChain(puzzle_);
        for (int rounds = 2 * kTwoLinesRounds;; rounds *= 2) {
            if (probeRound(Rung::longChain, std::min(rounds, longest)))
                return true;
            if (halted_ || rounds >= longest)
                return false;
        }
    }

    TrialMemo& memoOf(std::size_t cell, int value) {
        std::vector<TrialMemo>& memos = memos_[cell];
        for (TrialMemo& memo : memos)
            if (memo.value == value)
                return memo;
        memos.emplace_back();
        memos.back().value = value;
        return memos.back();
    }

    // The values a cell may still take other than the solution's.
    unsigned wrongValues(std::size_t cell, const std::vector<std::uint16_t>& choices) const {
        const unsigned right = 1u << solution_[cell];
        const unsigned possible = choices.empty() ? 0b11u : choices[cell];
        return possible & ~right & ~static_cast<unsigned>(excluded_[cell]);
    }

    // Tries the other values of every unknown cell, each against the cells
    // as the round found them; a cell all of whose other values run into a
    // contradiction within maxRounds is decided.
    bool probeRound(Rung rung, int maxRounds) {
        ++round_;
        // Per cell, made when a rung first tries values.
        if (memos_.empty()) {
            memos_.resize(grid_.cellCount());
            excluded_.assign(grid_.cellCount(), 0);
        }
        struct Found {
            std::size_t cell;
            ContradictionProbe::Result why;
        };
        std::vector<Found> found;
        {
            ContradictionProbe probe(grid_, implications_);
            std::vector<std::uint16_t> choices;
            if (grid_.colourPuzzle() && !grid_.hasMixedLines())
                choices = colourChoices(grid_);
            for (std::size_t cell = 0; cell < grid_.cellCount(); ++cell) {
                if (!isUnknown(grid_.cell(cell)))
                    continue;
                if (stopAsked())
                    return false;
                bool all = true;
                ContradictionProbe::Result why;
                for (unsigned rest = wrongValues(cell, choices); rest; rest &= rest - 1) {
                    const int value = __builtin_ctz(rest);
                    TrialMemo& memo = memoOf(cell, value);
                    if (setup_.reuseTrials && memo.holds(grid_, maxRounds)) {
                        all = false;
                        continue;
                    }
                    const ContradictionProbe::Result r =
                        probe.run(cell, static_cast<SolCell>(value), maxRounds);
                    if (!r.refuted) {
                        memo.take(grid_, probe.linesRead(), r.settled, maxRounds);
                        all = false;
                        continue;
                    }
                    excluded_[cell] = static_cast<std::uint16_t>(excluded_[cell] | 1u << value);
                    if (r.rounds >= why.rounds)
                        why = r;
                }
                if (all) {
                    found.push_back(Found{cell, why});
                    if (setup_.firstStepOnly)
                        break;
                }
            }
        }
        for (const Found& f : found) {
            const SolCell value = static_cast<SolCell>(solution_[f.cell]);
            grid_.decide(f.cell, value);
            count(f.cell, rung);
            if (!setup_.steps) {
                ++out_.steps;
                continue;
            }
            Step step;
            step.rung = rung;
            step.row = grid_.isRow(f.why.line);
            step.line = static_cast<int>(grid_.numberOf(f.why.line));
            step.cells = {f.cell};
            step.values = {value};
            step.rounds = f.why.rounds;
            const int x = static_cast<int>(grid_.columnOf(f.cell)),
                      y = static_cast<int>(grid_.rowOf(f.cell));
            if (f.why.conflict) {
                const std::size_t row = step.row ? f.why.line : f.why.crossing;
                const std::size_t column = step.row ? f.why.crossing : f.why.line;
                step.text = conflictStepText(
                    rung, x, y, value, static_cast<int>(grid_.numberOf(column)),
                    static_cast<int>(grid_.numberOf(row)), step.rounds, grid_.colourPuzzle());
            } else {
                step.text = probeStepText(rung, x, y, value, step.row, step.line, step.rounds,
                                          grid_.colourPuzzle());
            }
            emit(std::move(step));
            if (halted_)
                return false;
        }
        return !found.empty();
    }

    // Search: the first unknown cell of the line with the fewest unknown
    // cells takes the solution's value, which the check proved the only one.
    bool searchStep() {
        ++round_;
        std::size_t best = grid_.lineCount();
        long fewest = 0;
        for (std::size_t id = 0; id < grid_.lineCount(); ++id) {
            const std::vector<SolCell>& cells = grid_.line(id).cells();
            const long unknown = std::count_if(cells.begin(), cells.end(), isUnknown);
            if (unknown > 0 && (best == grid_.lineCount() || unknown < fewest)) {
                best = id;
                fewest = unknown;
            }
        }
        if (best == grid_.lineCount())
            return false;
        const SolLineBase& line = grid_.line(best);
        int at = 0;
        while (!isUnknown(line.cells()[static_cast<std::size_t>(at)]))
            ++at;
        const std::size_t cell = grid_.cellIndex(best, at);
        const SolCell value = static_cast<SolCell>(solution_[cell]);
        grid_.decide(cell, value);
        count(cell, Rung::search);
        if (!setup_.steps) {
            ++out_.steps;
            return true;
        }
        Step step;
        step.rung = Rung::search;
        step.row = true;
        step.line = static_cast<int>(grid_.rowOf(cell));
        step.cells = {cell};
        step.values = {value};
        step.text = searchStepText(static_cast<int>(grid_.columnOf(cell)), step.line, value,
                                   grid_.colourPuzzle());
        emit(std::move(step));
        return !halted_;
    }

    const Puzzle& puzzle_;
    const LadderSetup& setup_;
    std::vector<std::uint8_t> solution_; // empty until found
    SteadyClock steady_;
    const Clock* clock_;
    double start_;
    DeductionGrid grid_;
    LineImplications implications_;
    long round_ = 0;
    LadderOutcome out_;
    bool halted_ = false;
    bool uniqueKnown_ = false;
    std::vector<std::uint8_t> work_;
    std::vector<unsigned long> noVariantsAt_;
    std::vector<std::uint16_t> excluded_;
    std::vector<std::vector<TrialMemo>> memos_; // by cell
    std::vector<int> set_;                      // what the line just set
    std::vector<std::size_t> decided_;          // the cells that were new to the board
};

} // namespace

LadderOutcome climbLadder(const Puzzle& puzzle, const LadderSetup& setup) {
    const std::size_t need = solveMemoryNeed(puzzle.columns, puzzle.rows);
    if (need > kSolveMemoryBudget) {
        LadderOutcome out;
        out.end = LadderEnd::refused;
        out.message = solveMemoryRefusal(need);
        return out;
    }
    try {
        return LadderRun(puzzle, setup).run();
    } catch (const SolveBuildStopped&) {
        return LadderOutcome{}; // stopped
    }
}

} // namespace vek2
