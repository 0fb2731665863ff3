/*
 * Repairs a picture cell by cell until line logic solves it, then verifies the outcome. search()
 * checks the puzzle, measures the original and runs up to three rounds; each starts again from the
 * original, while result_ carries the best picture across them. Within a round candidates() picks
 * cells, worker threads try them through logic(), and the calling thread applies the winner with
 * change() and hands it to offer(). A solved round passes through prune(), verify() and keep() in
 * that order, each relying on what the one before left in current_ or grade_.
 */
#include "publishable_search.h"
#include "translate.h"

#include "crossword.h"
#include "grading.h"
#include "line_freedom.h"
#include "sat_watch.h"
#include "solve_grid.h"
#include "solve_memory.h"
#include "uniqueness_check.h"
#include "watch.h"
#include "worker_pool.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vek2 {

namespace {

// Candidates looked at per step in the first round: 48 up to 30 x 30,
// fewer on larger fields (where each costs more of the budget), never
// fewer than 24; and the growth from round to round.
constexpr std::size_t kMostFirstBreadth = 48;
constexpr std::size_t kLeastFirstBreadth = 24;
constexpr std::size_t kFirstBreadthCells = 48 * 900;
constexpr std::size_t kBreadthGrowth = 4;
constexpr int kRounds = 3;
constexpr long long kTryBudget = 36000;
constexpr long long kColourTryBudget30 = 24000; // at 30 x 30
constexpr long long kLeastTryBudget = 2000;
// Steps in a row that may leave as many open cells as before.
constexpr int kPlateauSteps = 3;

struct Candidate {
    std::size_t cell = 0;
    std::uint8_t value = 0;
    float cost = 0;
    long long open = -1; // after line logic; -1 while not evaluated or stopped
    double freedom = 0;
};

// What line logic leaves of a picture.
struct Outcome {
    long long open = -1; // cells; -1 when stopped
    double freedom = 0;  // fieldFreedom of the cells found
};

// Good for one search, as nothing resets its state. It keeps references to the puzzle, options and
// control, so those must outlive it.
class Search {
public:
    Search(const Puzzle& puzzle, const PublishableOptions& options, const AnalysisControl& control)
        : puzzle_(puzzle), options_(options), control_(control), watch_(control),
          cpuStart_(threadCpuSeconds()) {}

    PublishableResult run();

private:
    PublishableResult search();
    // One round from the original picture: true when it ended in a picture
    // line logic solves (the round's picture is then current_).
    bool round(std::size_t breadth, int maxChanges);
    // Cells line logic leaves open, or -1 when stopped. open: filled with
    // them when given. onCaller: polls the watch (calling thread only).
    Outcome logic(const Puzzle& p, std::vector<std::size_t>* open, bool onCaller);
    std::vector<Candidate> candidates(const std::vector<std::size_t>& open) const;
    std::vector<std::uint8_t> valuesFor(std::size_t cell) const;
    void change(std::size_t cell, std::uint8_t value);
    // Keeps the current picture when it is the best so far (while none is
    // publishable).
    void offer(long long open);
    // Takes back each change without which line logic still solves the
    // current picture; false when stopped.
    bool prune();
    // The current picture is publishable: the result.
    void keep();
    // The budget of pictures tried is spent (it then stays spent).
    bool spent();
    bool verify(const Puzzle& p);

    const Puzzle& puzzle_;
    const PublishableOptions& options_;
    const AnalysisControl& control_;
    Watch watch_;
    double cpuStart_;
    long long tryBudget_ = 0;
    int grade_ = 0; // of the picture verified last
    std::atomic<bool> quit_{false};
    std::vector<std::uint8_t> values_; // background and the colours in use
    bool colourPicture_ = false;
    bool originalPasses_ = false;
    // The round's picture, its crossword and the cells changed in it.
    Puzzle current_;
    std::vector<std::uint8_t> changed_;
    int changes_ = 0;
    PublishableResult result_;
    long long bestOpen_ = -1;
};

// Appends to open rather than replacing it, so a caller that reuses the vector must clear it
// first. Workers pass onCaller as false and get a watch on quit_ of their own, as watch_ is polled
// by the calling thread alone.
Outcome Search::logic(const Puzzle& p, std::vector<std::size_t>* open, bool onCaller) {
    AnalysisControl control;
    control.stop = &quit_;
    Watch quitWatch(control);
    SolveGrid grid(p.columns, p.rows, p.picture);
    LogicRefresher refresher(grid, onCaller ? watch_ : quitWatch, onCaller);
    grid.solve(&refresher, false, false);
    // A solve cut short also leaves unknown cells, so it must not be counted: the empty Outcome
    // has open at -1, which callers tell apart from 0, solved.
    if (grid.stopFlagSet() || quit_.load() || (onCaller && watch_.expired()))
        return {};
    Outcome out;
    out.open = 0;
    const std::vector<SolCell>& cells = grid.cells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (isUnknown(cells[i])) {
            ++out.open;
            if (open)
                open->push_back(i);
        }
    if (out.open > 0)
        out.freedom = fieldFreedom(p.columns, p.rows, cells);
    return out;
}

std::vector<std::uint8_t> Search::valuesFor(std::size_t cell) const {
    const FieldView field{current_.picture.data(), current_.width, current_.height};
    const int x = static_cast<int>(cell % static_cast<std::size_t>(current_.width));
    const int y = static_cast<int>(cell / static_cast<std::size_t>(current_.width));
    const std::uint8_t now = field.at(x, y);
    std::vector<std::uint8_t> out;
    if (!colourPicture_) {
        for (std::uint8_t v : values_)
            if (v != now)
                out.push_back(v);
        return out;
    }
    // Background comes first, then the neighbours, each value once: a cell of 3 between 3, 5, 5
    // and 0 may become 0 or 5. At the edge this asks for coordinates such as -1, so it relies on
    // FieldView::at answering outside the field.
    for (std::uint8_t v : {std::uint8_t{0}, field.at(x - 1, y), field.at(x + 1, y),
                           field.at(x, y - 1), field.at(x, y + 1)})
        if (v != now && std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(v);
    return out;
}

std::vector<Candidate> Search::candidates(const std::vector<std::size_t>& open) const {
    const std::size_t w = static_cast<std::size_t>(current_.width);
    const std::size_t n = current_.cellCount();
    // 0: not looked at, 1: next to an open cell, 2: open.
    std::vector<std::uint8_t> near(n, 0);
    for (std::size_t i : open) {
        const std::size_t x = i % w;
        near[i] = 2;
        // At an edge the missing neighbour is replaced by the cell itself, and max() keeps a 2
        // from being lowered to 1 by an open neighbour.
        for (std::size_t j :
             {x > 0 ? i - 1 : i, x + 1 < w ? i + 1 : i, i >= w ? i - w : i, i + w < n ? i + w : i})
            near[j] = std::max<std::uint8_t>(near[j], 1);
    }
    const FieldView field{current_.picture.data(), current_.width, current_.height};
    std::vector<Candidate> out;
    for (std::size_t i = 0; i < n; ++i) {
        // A cell is changed at most once per round, so steps cannot undo each other or go back and
        // forth.
        if (!near[i] || changed_[i])
            continue;
        const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
        for (std::uint8_t v : valuesFor(i)) {
            if (originalPasses_ && emptiesLine(field, x, y, v))
                continue;
            Candidate c;
            c.cell = i;
            c.value = v;
            c.cost = shapeCost(field, x, y, v, options_.shapes) + (near[i] == 2 ? 0.0f : 0.3f);
            if (options_.imageCosts)
                c.cost += options_.imageCosts->at(i, v);
            out.push_back(c);
        }
    }
    // round() cuts this list to its breadth, so the cheapest must come first; the stable sort
    // leaves equal costs in cell order, which keeps the cut the same from run to run.
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    return out;
}

void Search::change(std::size_t cell, std::uint8_t value) {
    const std::vector<CellChange> one{
        CellChange{static_cast<int>(cell % static_cast<std::size_t>(current_.width)),
                   static_cast<int>(cell / static_cast<std::size_t>(current_.width)), value}};
    current_ = applyChanges(current_, one);
    changed_[cell] = changed_[cell] ? 0 : 1;
    changes_ = 0;
    for (std::size_t i = 0; i < changed_.size(); ++i)
        changes_ += current_.picture[i] != puzzle_.picture[i] ? 1 : 0;
}

// Fewer open cells win, and with equal ones fewer changes: 4 open with 9 changes beats 5 open with
// 2. A stopped run (-1) is ignored. The scan by index puts the changes in order by row, then
// column.
void Search::offer(long long open) {
    if (open < 0 || result_.publishable)
        return;
    const int changes = changes_;
    const bool better = bestOpen_ < 0 || open < bestOpen_ ||
                        (open == bestOpen_ && changes < static_cast<int>(result_.changes.size()));
    if (!better)
        return;
    bestOpen_ = open;
    result_.picture = current_.picture;
    result_.openCells = open;
    result_.changes.clear();
    const std::size_t w = static_cast<std::size_t>(puzzle_.width);
    for (std::size_t i = 0; i < current_.picture.size(); ++i)
        if (current_.picture[i] != puzzle_.picture[i])
            result_.changes.push_back(
                CellChange{static_cast<int>(i % w), static_cast<int>(i / w), current_.picture[i]});
}

bool Search::round(std::size_t breadth, int maxChanges) {
    current_ = puzzle_;
    changed_.assign(puzzle_.cellCount(), 0);
    changes_ = 0;
    std::vector<std::size_t> open;
    Outcome now = logic(current_, &open, true);
    // What is left: the open cells and, to tell steps apart where as many
    // stay open, the freedom of the lines.
    const auto measure = [](long long o, double f) { return static_cast<double>(o) + f; };
    int plateau = 0;
    // The budget is looked at between steps only, so tried can end above it by less than one
    // step's breadth.
    while (now.open > 0 && changes_ < maxChanges && !spent()) {
        std::vector<Candidate> all = candidates(open);
        if (all.empty())
            return false;
        if (all.size() > breadth)
            all.resize(breadth);
        watch_.setStage(AnalysisStage::repairSearch, static_cast<long long>(all.size()));
        // Each task writes only its own entry of all and tries its change on a copy of current_,
        // which must stay unchanged until the tasks are done.
        runTasks(all.size(), options_.threads, watch_, quit_, [&](std::size_t k) {
            const std::vector<CellChange> one{
                CellChange{static_cast<int>(all[k].cell % static_cast<std::size_t>(current_.width)),
                           static_cast<int>(all[k].cell / static_cast<std::size_t>(current_.width)),
                           all[k].value}};
            const Outcome o = logic(applyChanges(current_, one), nullptr, false);
            all[k].open = o.open;
            all[k].freedom = o.freedom;
            watch_.addDone(1);
        });
        if (quit_.load() || watch_.poll())
            return false;
        for (const Candidate& c : all)
            result_.tried += c.open >= 0 ? 1 : 0;
        // Less left open against the cost of the change: a cost of one
        // weighs a tenth of the best gain of the step.
        const double level = measure(now.open, now.freedom);
        double bestGain = 0;
        for (const Candidate& c : all)
            if (c.open >= 0)
                bestGain = std::max(bestGain, level - measure(c.open, c.freedom));
        // Leaving freedom aside, with 40 open and a best gain of 30 the weight is 3: a change
        // leaving 10 at cost 0.5 scores 11.5 and beats one leaving 12 at cost 0.1, 12.3. Gains
        // below 10 keep the weight at 1.
        const double weight = std::max(1.0, 0.1 * bestGain);
        const auto score = [&](const Candidate& c) {
            return measure(c.open, c.freedom) + weight * static_cast<double>(c.cost);
        };
        const Candidate* best = nullptr;
        for (const Candidate& c : all)
            if (c.open >= 0 && (!best || score(c) < score(*best)))
                best = &c;
        if (!best)
            return false;
        // A step without gain is still taken up to three times in a row; the fourth ends the round
        // before it is applied.
        plateau = measure(best->open, best->freedom) < level ? 0 : plateau + 1;
        if (plateau > kPlateauSteps)
            return false;
        change(best->cell, best->value);
        open.clear();
        // The winner is solved once more because the workers did not collect its open cells, which
        // the next candidates() needs. When this run is stopped, open is -1, the loop ends and the
        // round returns false.
        now = logic(current_, &open, true);
        offer(now.open);
    }
    return now.open == 0;
}

// tryBudget_ must be set before the first call: with its initial 0 the budget would count as spent
// at once and stay so.
bool Search::spent() {
    if (!result_.budgetSpent)
        result_.budgetSpent = result_.tried >= tryBudget_;
    return result_.budgetSpent;
}

// One pass in cell order, each test made on the picture as already reduced. Of two changes that
// can stand in for each other the first is taken back and the second then stays. These runs are
// not added to tried.
bool Search::prune() {
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < changed_.size(); ++i)
        if (current_.picture[i] != puzzle_.picture[i])
            cells.push_back(i);
    const std::size_t w = static_cast<std::size_t>(puzzle_.width);
    for (std::size_t i : cells) {
        const std::vector<CellChange> back{
            CellChange{static_cast<int>(i % w), static_cast<int>(i / w), puzzle_.picture[i]}};
        Puzzle without = applyChanges(current_, back);
        const Outcome o = logic(without, nullptr, true);
        if (o.open < 0)
            return false;
        if (o.open == 0) {
            current_ = std::move(without);
            changed_[i] = 0;
        }
    }
    changes_ = 0;
    for (std::size_t i = 0; i < changed_.size(); ++i)
        changes_ += current_.picture[i] != puzzle_.picture[i] ? 1 : 0;
    return true;
}

// Expects current_ to have passed verify() just before, which also sets grade_ when a limit is
// asked for. A later picture replaces an earlier one only with fewer changes.
void Search::keep() {
    if (result_.publishable && changes_ >= static_cast<int>(result_.changes.size()))
        return;
    result_.publishable = true;
    result_.aboveGrade = false;
    result_.grade = options_.maxGrade > 0 ? grade_ : 0;
    result_.openCells = 0;
    bestOpen_ = 0;
    result_.picture = current_.picture;
    result_.changes.clear();
    const std::size_t w = static_cast<std::size_t>(puzzle_.width);
    for (std::size_t i = 0; i < current_.picture.size(); ++i)
        if (current_.picture[i] != puzzle_.picture[i])
            result_.changes.push_back(
                CellChange{static_cast<int>(i % w), static_cast<int>(i / w), current_.picture[i]});
}

// The editor's check applies only when the original passed it, since the search is not meant to
// mend other faults. A stopped run of line logic gives -1, not 0, and so fails as well.
bool Search::verify(const Puzzle& p) {
    if (originalPasses_) {
        Crossword cw;
        cw.setPicture(p.width, p.height, p.picture);
        if (!cw.checkCrossword().empty())
            return false;
    }
    if (logic(p, nullptr, true).open != 0)
        return false;
    AnalysisControl control;
    control.stop = &quit_;
    UniquenessOptions options;
    // logic() has just solved this picture, so line logic need not be repeated here; only the
    // verdict is read, so no map is asked for.
    options.lineLogicFirst = false;
    options.ambiguityMap = false;
    if (checkUniqueness(p, options, control).verdict != Verdict::unique)
        return false;
    if (options_.maxGrade <= 0)
        return true;
    LadderControl ladder;
    ladder.stop = &quit_;
    const GradeReport report = gradePuzzle(p, ladder);
    // A picture without a grade gets 0 but still fails, since graded() is tested beside the limit;
    // 0 alone would pass every limit.
    grade_ = report.graded() ? report.grade.level : 0;
    if (report.graded() && grade_ <= options_.maxGrade)
        return true;
    result_.aboveGrade = report.graded();
    return false;
}

PublishableResult Search::search() {
    watch_.setStage(AnalysisStage::lineLogic);
    const std::string shape = puzzleShapeError(puzzle_);
    if (!shape.empty() || puzzle_.cellCount() == 0) {
        result_.message = shape.empty() ? tr("Поле пустое!") : shape;
        return result_;
    }
    const std::size_t need = solveMemoryNeed(puzzle_.columns, puzzle_.rows);
    if (need > kSolveMemoryBudget) {
        result_.message = solveMemoryRefusal(need);
        return result_;
    }
    for (std::uint8_t v : puzzle_.picture)
        if (std::find(values_.begin(), values_.end(), v) == values_.end())
            values_.push_back(v);
    // Tested before background is added below, so that one colour alone is refused. A picture of 3
    // and 5 becomes 0, 3, 5 and counts as a colour picture; one of 0 and 1 does not.
    if (values_.size() < 2) {
        result_.message = tr("Картинка в один цвет: из неё не сделать кроссворд.");
        return result_;
    }
    if (std::find(values_.begin(), values_.end(), 0) == values_.end())
        values_.push_back(0);
    std::sort(values_.begin(), values_.end());
    colourPicture_ = values_.size() > 2;
    {
        Crossword cw;
        cw.setPicture(puzzle_.width, puzzle_.height, puzzle_.picture);
        originalPasses_ = cw.checkCrossword().empty();
    }
    // offer() copies from current_, so it must hold the original first; that offer makes the
    // unchanged picture the one to beat.
    current_ = puzzle_;
    changes_ = 0;
    result_.openAtStart = logic(puzzle_, nullptr, true).open;
    if (result_.openAtStart < 0) {
        result_.stopped = true;
        return result_;
    }
    offer(result_.openAtStart);
    if (result_.openAtStart == 0) {
        result_.alreadyPublishable = result_.publishable = verify(puzzle_);
        result_.grade = result_.publishable && options_.maxGrade > 0 ? grade_ : 0;
        return result_;
    }
    const int maxChanges = options_.maxChanges > 0
                               ? options_.maxChanges
                               : std::max(1, static_cast<int>(puzzle_.cellCount() / 20));
    tryBudget_ = options_.tryBudget;
    // In colour, 50 x 50 gives 24,000 * 900 / 2,500 = 8,640; 10 x 10 is held at 36,000, and 120 x
    // 120 is raised from 1,500 to 2,000.
    if (tryBudget_ <= 0)
        tryBudget_ =
            colourPicture_
                ? std::clamp(kColourTryBudget30 * 900 / static_cast<long long>(puzzle_.cellCount()),
                             kLeastTryBudget, kTryBudget)
                : kTryBudget;
    // A round that needs more changes than this goes on to a wider one.
    const int aim = std::max(1, static_cast<int>(puzzle_.cellCount() * 3 / 100));
    // 40 x 40 gives 43,200 / 1,600 = 27 candidates, while 50 x 50 gives 17, which is raised to 24.
    // At 30 x 30 the rounds look at up to 48, 192 and 768 per step.
    std::size_t breadth =
        std::clamp(kFirstBreadthCells / std::max<std::size_t>(1, puzzle_.cellCount()),
                   kLeastFirstBreadth, kMostFirstBreadth);
    int limit = maxChanges;
    for (int r = 0; r < kRounds && !quit_.load() && !spent(); ++r, breadth *= kBreadthGrowth) {
        ++result_.rounds;
        // Pruning comes before verification so that the picture verified is the one kept. A
        // failure goes on to the next, wider round with the same limit, unless the watch has
        // expired.
        if (!round(breadth, limit) || !prune() || !verify(current_)) {
            if (watch_.expired())
                break;
            continue;
        }
        keep();
        if (changes_ <= aim)
            break;
        // Here changes_ is above aim, which is at least 1, so the limit stays at 1 or more.
        limit = changes_ - 1;
    }
    return result_;
}

} // namespace

// The flags are set here so that each return of search() gets them. A publishable result is not
// marked stopped, even when the watch cut a later round short.
PublishableResult Search::run() {
    PublishableResult result = search();
    result.stopped = result.stopped || (!result.publishable && (quit_.load() || watch_.expired()));
    result.timedOut = watch_.timedOut();
    result.seconds = watch_.seconds();
    // Both readings of threadCpuSeconds() must come from one thread, so the object has to be built
    // and run on the same one; the helpers' time is added.
    result.cpuSeconds = threadCpuSeconds() - cpuStart_ + watch_.helperCpu();
    return result;
}

PublishableResult makePublishable(const Puzzle& puzzle, const PublishableOptions& options,
                                  const AnalysisControl& control) {
    Search search(puzzle, options, control);
    return search.run();
}

Puzzle puzzleOfPicture(int width, int height, std::vector<std::uint8_t> picture) {
    Crossword crossword;
    crossword.setPicture(width, height, std::move(picture));
    // Brings the lines up to date with the picture just set, so that the puzzle's clues belong to
    // it.
    crossword.updateLines();
    return puzzleOf(crossword);
}

} // namespace vek2
