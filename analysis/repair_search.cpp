/*
 * Searches for small sets of cell changes that let line logic finish the crossword, widening a
 * beam from single cells to pairs and triples. Search::search runs line logic on the original and
 * turns the unknown cells into candidates, a worker pool evaluates them, and the best unfinished
 * ones become the base for one more cell. Workers write to their own Candidate and read state that
 * search() filled beforehand; suggestions, counters and caches are updated on the calling thread
 * between batches. So values_, solvedByLogic_ and originalPasses_ have to be set before the first
 * evaluateAll.
 */
#include "repair_search.h"
#include "translate.h"

#include "crossword.h"
#include "sat_watch.h"
#include "solve_grid.h"
#include "solve_memory.h"
#include "uniqueness_check.h"
#include "watch.h"
#include "worker_pool.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace vek2 {

namespace {

using Changes = std::vector<CellChange>; // sorted by row, then column

// Keeping Changes in this order makes equal sets of changes give equal Key::places, which seen_
// and open_ rely on to recognise a set reached by different routes.
bool before(const CellChange& a, const CellChange& b) {
    return std::tie(a.y, a.x, a.colour) < std::tie(b.y, b.x, b.colour);
}

// Numbers replaced, added or removed between two clues (edit distance over
// the blocks, a block being its length and colour).
int clueDistance(const ClueLine& a, const ClueLine& b) {
    // Two rolling rows of the distance table are enough: row holds the distances for the first i -
    // 1 blocks of a, next is filled for the first i. For a = 3 2 and b = 3 1 2 in one colour, the
    // rows are 0 1 2 3, then 1 0 1 2, then 2 1 1 1, so the result is 1: one number added.
    const std::size_t n = a.blocks.size(), m = b.blocks.size();
    std::vector<int> row(m + 1), next(m + 1);
    for (std::size_t j = 0; j <= m; ++j)
        row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i) {
        next[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= m; ++j) {
            const ClueBlock &p = a.blocks[i - 1], &q = b.blocks[j - 1];
            const int same = p.length == q.length && p.colour == q.colour ? 0 : 1;
            // The three ways to reach this state: drop a block of a, add a block of b, or match
            // the two blocks, which costs 1 when their length or colour differs.
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + same});
        }
        std::swap(row, next);
    }
    // After the last swap the finished row is in row, not in next; with no blocks in a it is still
    // the initial 0..m, so the result is m.
    return row[m];
}

// The order of suggestions (and of candidates of one kind).
struct Key {
    // Smaller is better in each field, compared in this order. places comes last as a tie-breaker:
    // it names the cells and colours themselves, so two different sets of changes never compare
    // equal.
    int cells, clueChanges, offBorder, insideUnsolved;
    std::vector<std::tuple<int, int, int>> places;
    bool operator<(const Key& o) const {
        return std::tie(cells, clueChanges, offBorder, insideUnsolved, places) <
               std::tie(o.cells, o.clueChanges, o.offBorder, o.insideUnsolved, o.places);
    }
};

// One set of changes to try. A worker fills the evaluation fields of its own element, and they
// count for something only once done is true; a candidate cut short by a stop keeps done false and
// is neither collected nor extended.
struct Candidate {
    Changes changes;
    Key key;
    int tier = 0; // order of trying among single changes: ambiguous cells first
    // Filled by the evaluation.
    bool done = false;
    bool verified = false;
    // Cells line logic leaves open after the changes; partials ranks by it first, as a measure of
    // how close the changes come to a repair.
    long long unknown = 0;
    double foundSeconds = 0;
};

class Search {
public:
    // Keeps references to the arguments, which must outlive the search. The processor time is
    // sampled here and again in run(), so both have to happen on the same thread.
    Search(const Puzzle& puzzle, const RepairOptions& options, const AnalysisControl& control)
        : puzzle_(puzzle), options_(options), control_(control), watch_(control),
          cpuStart_(threadCpuSeconds()) {}

    RepairResult run();

private:
    RepairResult search();
    // The cells line logic fixes (the chosen options); false when the run
    // was stopped. onCaller: on the calling thread, which polls the watch.
    bool logic(const Puzzle& p, std::vector<SolCell>& cells, bool onCaller = false);
    void evaluate(Candidate& c);
    bool verify(const Puzzle& changed) const;
    Key keyOf(const Changes& changes) const;
    std::uint8_t valueAt(const Changes& changes, int x, int y) const;
    // Candidates adding one change in `cells` (and their neighbours) to `base`.
    std::vector<Candidate> extensions(const Changes& base, const std::vector<std::size_t>& cells,
                                      const std::vector<std::uint8_t>* ambiguous) const;
    // Runs the candidates; false when stopped.
    bool evaluateAll(std::vector<Candidate>& candidates);
    void collect(const std::vector<Candidate>& candidates);
    bool dominated(const Changes& changes) const;
    std::vector<Candidate> partials(const std::vector<Candidate>& candidates, int beam) const;
    // The cells line logic leaves unknown after the changes (remembered);
    // none when stopped.
    const std::vector<std::size_t>* openCells(const Changes& changes);

    const Puzzle& puzzle_;
    const RepairOptions& options_;
    const AnalysisControl& control_;
    Watch watch_;
    double cpuStart_;
    // Shared stop flag for the worker side: runTasks receives it, and line logic off the calling
    // thread and the uniqueness check in verify listen to it. Nothing here resets it, so once it
    // is set the search winds down.
    std::atomic<bool> quit_{false};
    std::vector<std::uint8_t> values_;        // background and the colours in use
    std::vector<std::uint8_t> solvedByLogic_; // per cell, in the original
    bool originalPasses_ = false;
    // Sets of two or more changes already queued for evaluation, by position and colour.
    std::set<std::vector<std::tuple<int, int, int>>> seen_;
    // Results of openCells. A std::map keeps its elements in place, so pointers handed out earlier
    // survive later insertions.
    std::map<std::vector<std::tuple<int, int, int>>, std::vector<std::size_t>> open_;
    RepairResult result_;
};

// The picture as seen through the changes, without copying it. The linear scan is cheap because a
// set holds at most three cells.
std::uint8_t Search::valueAt(const Changes& changes, int x, int y) const {
    for (const CellChange& c : changes)
        if (c.x == x && c.y == y)
            return c.colour;
    return puzzle_.picture[static_cast<std::size_t>(x) +
                           static_cast<std::size_t>(puzzle_.width) * static_cast<std::size_t>(y)];
}

// Rebuilds the clues of the touched rows and columns and compares them with the original ones. It
// reads solvedByLogic_, so search() must have filled that first.
Key Search::keyOf(const Changes& changes) const {
    Key key{static_cast<int>(changes.size()), 0, 0, 0, {}};
    // Sets, so that two changes in the same row or column count that line's clue difference once.
    std::set<int> columns, rows;
    for (const CellChange& c : changes) {
        columns.insert(c.x);
        rows.insert(c.y);
        key.places.emplace_back(c.y, c.x, c.colour);
    }
    for (int x : columns)
        key.clueChanges += clueDistance(
            puzzle_.columns[static_cast<std::size_t>(x)],
            clueLineFrom(puzzle_.height, [&](int y) { return valueAt(changes, x, y); }));
    for (int y : rows)
        key.clueChanges += clueDistance(
            puzzle_.rows[static_cast<std::size_t>(y)],
            clueLineFrom(puzzle_.width, [&](int x) { return valueAt(changes, x, y); }));
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < puzzle_.width && y < puzzle_.height;
    };
    static const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (const CellChange& c : changes) {
        bool border = false, nearSolved = false;
        for (int d = 0; d < 4; ++d) {
            const int x = c.x + dx[d], y = c.y + dy[d];
            // Outside the field counts as background, so whitening a cell at the edge is a border
            // change. Neighbours are read with all changes applied: two adjacent cells painted the
            // same new colour support each other, while a lone cell of that colour adds 1 to
            // offBorder.
            const std::uint8_t v = inside(x, y) ? valueAt(changes, x, y) : 0;
            border = border || v == c.colour;
            nearSolved = nearSolved ||
                         (inside(x, y) && solvedByLogic_[static_cast<std::size_t>(x) +
                                                         static_cast<std::size_t>(puzzle_.width) *
                                                             static_cast<std::size_t>(y)]);
        }
        key.offBorder += border ? 0 : 1;
        key.insideUnsolved += nearSolved ? 0 : 1;
    }
    return key;
}

bool Search::logic(const Puzzle& p, std::vector<SolCell>& cells, bool onCaller) {
    AnalysisControl control;
    control.stop = &quit_;
    // watch_ is polled from the calling thread, so a worker gets a watch of its own that sees
    // nothing but quit_.
    Watch quitWatch(control);
    SolveGrid grid(p.columns, p.rows, p.picture);
    LogicRefresher refresher(grid, onCaller ? watch_ : quitWatch, onCaller);
    grid.solve(&refresher, options_.allowTrials, options_.allowEdgeTests);
    // An interrupted solve may leave cells unknown that logic would have fixed. Returning false
    // keeps such a partial grid from being read as a result.
    if (grid.stopFlagSet() || quit_.load() || (onCaller && watch_.expired()))
        return false;
    cells = grid.takeCells();
    return true;
}

bool Search::verify(const Puzzle& changed) const {
    // The pre-publication check is required just when the original passed it; otherwise a fault
    // the picture already had would reject every repair.
    if (originalPasses_) {
        Crossword cw;
        cw.setPicture(changed.width, changed.height, changed.picture);
        if (!cw.checkCrossword().empty())
            return false;
    }
    // The complete solver alone, so that the verdict does not rest on the
    // line logic that has just solved it.
    AnalysisControl control;
    control.stop = &quit_;
    UniquenessOptions options;
    options.lineLogicFirst = false;
    options.ambiguityMap = false;
    return checkUniqueness(changed, options, control).verdict == Verdict::unique;
}

// Runs on a pool thread. Line logic comes first, and verify with its complete solver is reached
// when no cell is left unknown.
void Search::evaluate(Candidate& c) {
    const Puzzle changed = applyChanges(puzzle_, c.changes);
    std::vector<SolCell> cells;
    if (!logic(changed, cells))
        return;
    c.unknown = std::count_if(cells.begin(), cells.end(), isUnknown);
    if (c.unknown == 0) {
        c.verified = verify(changed);
        // A stop during verify can make a good change look refuted, so done stays false and the
        // verdict is not used.
        if (quit_.load())
            return;
        c.foundSeconds = watch_.seconds();
    }
    c.done = true;
}

// True when an accepted suggestion is contained in these changes. Its extra cells would be
// needless: once A alone is a repair, A with B is not tried.
bool Search::dominated(const Changes& changes) const {
    for (const RepairSuggestion& s : result_.suggestions)
        if (std::all_of(s.changes.begin(), s.changes.end(), [&](const CellChange& a) {
                return std::find(changes.begin(), changes.end(), a) != changes.end();
            }))
            return true;
    return false;
}

std::vector<Candidate> Search::extensions(const Changes& base,
                                          const std::vector<std::size_t>& cells,
                                          const std::vector<std::uint8_t>* ambiguous) const {
    const std::size_t w = static_cast<std::size_t>(puzzle_.width);
    const std::size_t n = puzzle_.cellCount();
    // The cells and their four neighbours, each once, in index order.
    std::vector<std::uint8_t> near(n, 0), tier(n, 2);
    for (std::size_t i : cells) {
        // The x tests keep a neighbour from wrapping into the adjacent row; the tests on y and on
        // n keep it inside the first and last rows.
        const std::size_t x = i % w, y = i / w;
        near[i] = 1;
        if (x > 0)
            near[i - 1] = 1;
        if (x + 1 < w)
            near[i + 1] = 1;
        if (y > 0)
            near[i - w] = 1;
        if (i + w < n)
            near[i + w] = 1;
    }
    if (ambiguous)
        for (std::size_t i = 0; i < n; ++i)
            if ((*ambiguous)[i]) {
                // Tier 0 is an ambiguous cell, 1 its neighbour, 2 the rest. At the field's edge
                // the missing neighbour is replaced by i itself and skipped below, and the minimum
                // keeps a neighbour that is ambiguous itself at 0.
                tier[i] = 0;
                const std::size_t x = i % w;
                for (std::size_t j : {x > 0 ? i - 1 : i, x + 1 < w ? i + 1 : i, i >= w ? i - w : i,
                                      i + w < n ? i + w : i})
                    if (j != i)
                        tier[j] = std::min<std::uint8_t>(tier[j], 1);
            }
    std::vector<Candidate> out;
    for (std::size_t i = 0; i < n; ++i) {
        if (!near[i])
            continue;
        const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
        // A cell already in base is not changed twice, so the number of changes always equals the
        // number of changed cells.
        if (std::any_of(base.begin(), base.end(),
                        [&](const CellChange& c) { return c.x == x && c.y == y; }))
            continue;
        const std::uint8_t now = valueAt(base, x, y);
        for (std::uint8_t v : values_) {
            if (v == now)
                continue;
            Candidate c;
            c.changes = base;
            c.changes.push_back(CellChange{x, y, v});
            std::sort(c.changes.begin(), c.changes.end(), before);
            if (dominated(c.changes))
                continue;
            c.key = keyOf(c.changes);
            c.tier = tier[i];
            out.push_back(std::move(c));
        }
    }
    // No two candidates here share their places, so the order is total and does not depend on the
    // sort's treatment of ties. Without an ambiguity map the tiers are all 2 and the key alone
    // decides.
    std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.tier, a.key) < std::tie(b.tier, b.key);
    });
    return out;
}

bool Search::evaluateAll(std::vector<Candidate>& candidates) {
    watch_.setStage(AnalysisStage::repairSearch, static_cast<long long>(candidates.size()));
    runTasks(candidates.size(), options_.threads, watch_, quit_, [&](std::size_t i) {
        evaluate(candidates[i]);
        watch_.addDone(1);
    });
    // Counting and collecting wait until the tasks are over and go by index, so the order of
    // suggestions does not depend on which worker finished first.
    for (const Candidate& c : candidates)
        result_.tried += c.done ? 1 : 0;
    collect(candidates);
    return !quit_.load();
}

void Search::collect(const std::vector<Candidate>& candidates) {
    for (const Candidate& c : candidates) {
        if (!c.done || !c.verified)
            continue;
        RepairSuggestion s;
        s.changes = c.changes;
        s.clueChanges = c.key.clueChanges;
        s.offBorder = c.key.offBorder;
        s.insideUnsolved = c.key.insideUnsolved;
        s.foundSeconds = c.foundSeconds;
        result_.suggestions.push_back(std::move(s));
    }
    watch_.setFound(static_cast<int>(result_.suggestions.size()));
}

// The evaluated changes that leave the fewest unknown cells, best first.
std::vector<Candidate> Search::partials(const std::vector<Candidate>& candidates, int beam) const {
    std::vector<const Candidate*> kept;
    for (const Candidate& c : candidates)
        if (c.done && !c.verified)
            kept.push_back(&c);
    // Pointers are sorted so that just the chosen candidates are copied. Rejected changes that
    // leave no unknown cell are kept too, but extensions gets no cells to start from and yields
    // nothing for them.
    std::sort(kept.begin(), kept.end(), [](const Candidate* a, const Candidate* b) {
        return std::tie(a->unknown, a->key) < std::tie(b->unknown, b->key);
    });
    std::vector<Candidate> out;
    for (std::size_t k = 0; k < kept.size() && static_cast<int>(k) < beam; ++k)
        out.push_back(*kept[k]);
    return out;
}

const std::vector<std::size_t>* Search::openCells(const Changes& changes) {
    const Key key = keyOf(changes);
    const auto known = open_.find(key.places);
    if (known != open_.end())
        return &known->second;
    std::vector<SolCell> left;
    // Runs on the calling thread between batches, hence with watch_. A stopped run is not cached,
    // because its list would be too long.
    if (!logic(applyChanges(puzzle_, changes), left, true))
        return nullptr;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (isUnknown(left[i]))
            open.push_back(i);
    return &(open_[key.places] = std::move(open));
}

RepairResult Search::search() {
    watch_.setStage(AnalysisStage::lineLogic);
    const std::string shape = puzzleShapeError(puzzle_);
    if (!shape.empty() || puzzle_.cellCount() == 0) {
        result_.message = shape.empty() ? tr("Поле пустое!") : shape;
        result_.seconds = watch_.seconds();
        return result_;
    }
    // Every candidate is solved by line logic: clues whose solver would
    // not fit its budget are refused before anything is built.
    const std::size_t need = solveMemoryNeed(puzzle_.columns, puzzle_.rows);
    if (need > kSolveMemoryBudget) {
        result_.message = solveMemoryRefusal(need);
        result_.seconds = watch_.seconds();
        return result_;
    }
    const std::size_t n = puzzle_.cellCount();
    std::vector<SolCell> cells;
    if (!logic(puzzle_, cells, true) || watch_.poll()) {
        result_.stopped = true;
        result_.timedOut = watch_.timedOut();
        result_.seconds = watch_.seconds();
        return result_;
    }
    std::vector<std::size_t> unknown;
    solvedByLogic_.assign(n, 0);
    // Splits the original into cells to start from and cells keyOf treats as solved; the second
    // list stays that of the original even when pairs and triples are ranked.
    for (std::size_t i = 0; i < n; ++i) {
        if (isUnknown(cells[i]))
            unknown.push_back(i);
        else
            solvedByLogic_[i] = 1;
    }
    if (unknown.empty()) {
        result_.alreadyFine = true;
        result_.seconds = watch_.seconds();
        return result_;
    }
    {
        Crossword cw;
        cw.setPicture(puzzle_.width, puzzle_.height, puzzle_.picture);
        originalPasses_ = cw.checkCrossword().empty();
    }
    // Background is always on offer, even if the picture has none; other colours are limited to
    // those the picture uses. A picture of 2 and 1 gives 0, 1, 2.
    values_.push_back(0);
    for (std::uint8_t v : puzzle_.picture)
        if (std::find(values_.begin(), values_.end(), v) == values_.end())
            values_.push_back(v);
    std::sort(values_.begin(), values_.end());

    // The ambiguous cells of the original only order the first candidates,
    // so their map gets a share of the time and is used as far as it got.
    watch_.setStage(AnalysisStage::ambiguityMap);
    AnalysisControl mapControl;
    // With a limit of 30 s and the default share of 0.2 the map gets 6 s; without a limit it gets
    // 2 s. Its progress callback polls watch_, so a stop of the whole search also ends the map.
    mapControl.timeLimit = control_.timeLimit > 0 ? options_.mapShare * control_.timeLimit : 2.0;
    mapControl.progress = [&](const AnalysisProgress&) { return watch_.poll(); };
    mapControl.progressInterval = 0.02;
    const std::vector<std::uint8_t> ambiguous = checkUniqueness(puzzle_, {}, mapControl).ambiguous;
    if (watch_.poll()) {
        result_.stopped = true;
        result_.timedOut = watch_.timedOut();
        result_.seconds = watch_.seconds();
        return result_;
    }

    // evaluated[k]: every candidate of k cells tried so far.
    const int maxCells = std::max(1, std::min(options_.maxCells, 3));
    // Indexed by the number of changed cells; entry 0 stays empty. Results are kept across rounds,
    // so a wider beam can choose from all earlier ones.
    std::vector<std::vector<Candidate>> evaluated(static_cast<std::size_t>(maxCells) + 1);
    evaluated[1] = extensions({}, unknown, &ambiguous);
    bool going = evaluateAll(evaluated[1]);
    // Rounds with a wider beam while suggestions are missing: the next
    // partial repairs, and more second cells for each.
    int beam = options_.beamWidth, perPartial = options_.extensionsPerPartial;
    // With the defaults the beam goes 6, 24, 96 and the extensions per partial 400, 800, 1600.
    // Pairs grow from singles and triples from pairs, and triples are skipped once pairs have
    // supplied enough suggestions.
    for (int round = 0; round < 3 && going && maxCells > 1 &&
                        static_cast<int>(result_.suggestions.size()) < options_.wanted;
         ++round, beam *= 4, perPartial *= 2) {
        bool grew = false;
        for (int cellsNow = 2; going && cellsNow <= maxCells &&
                               static_cast<int>(result_.suggestions.size()) < options_.wanted;
             ++cellsNow) {
            std::vector<Candidate> level;
            for (const Candidate& p :
                 partials(evaluated[static_cast<std::size_t>(cellsNow) - 1], beam)) {
                const std::vector<std::size_t>* open = openCells(p.changes);
                if (!open) {
                    going = false;
                    break;
                }
                std::vector<Candidate> more = extensions(p.changes, *open, nullptr);
                int taken = 0;
                for (Candidate& c : more) {
                    if (taken >= perPartial)
                        break;
                    // The pair A, B is reached from A and from B, and a later round meets its
                    // earlier extensions again. Duplicates are passed over before taken is raised,
                    // so the quota goes to new sets.
                    if (!seen_.insert(c.key.places).second)
                        continue;
                    level.push_back(std::move(c));
                    ++taken;
                }
            }
            if (!going)
                break;
            grew = grew || !level.empty();
            going = evaluateAll(level);
            // Moved over after evaluateAll, so the results go along and partials can rank these
            // candidates for the next level or round.
            std::vector<Candidate>& all = evaluated[static_cast<std::size_t>(cellsNow)];
            all.insert(all.end(), std::make_move_iterator(level.begin()),
                       std::make_move_iterator(level.end()));
        }
        // No level of this round produced a new set, so the search ends here without trying a
        // wider beam.
        if (!grew)
            break;
    }
    // Suggestions arrive batch by batch and by tier, and the tiers depend on how far the timed map
    // got. Sorting by the same criteria as Key removes that influence; foundSeconds is left out
    // because it varies between runs.
    std::sort(result_.suggestions.begin(), result_.suggestions.end(),
              [](const RepairSuggestion& a, const RepairSuggestion& b) {
                  const auto key = [](const RepairSuggestion& s) {
                      std::vector<std::tuple<int, int, int>> places;
                      for (const CellChange& c : s.changes)
                          places.emplace_back(c.y, c.x, c.colour);
                      return std::make_tuple(s.changes.size(), s.clueChanges, s.offBorder,
                                             s.insideUnsolved, places);
                  };
                  return key(a) < key(b);
              });
    // The maximum guards the conversion to an unsigned size: a negative wanted gives an empty
    // list.
    if (static_cast<int>(result_.suggestions.size()) > options_.wanted)
        result_.suggestions.resize(static_cast<std::size_t>(std::max(options_.wanted, 0)));
    result_.stopped = quit_.load() || watch_.expired();
    result_.timedOut = watch_.timedOut();
    result_.seconds = watch_.seconds();
    return result_;
}

} // namespace

RepairResult suggestRepairs(const Puzzle& puzzle, const RepairOptions& options,
                            const AnalysisControl& control) {
    Search search(puzzle, options, control);
    return search.run();
}

// Wraps search() so that its early returns also get the processor time: that of the calling thread
// since construction plus what the watch gathered from helpers.
RepairResult Search::run() {
    RepairResult result = search();
    result.cpuSeconds = threadCpuSeconds() - cpuStart_ + watch_.helperCpu();
    return result;
}

} // namespace vek2
