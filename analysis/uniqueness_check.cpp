#include "uniqueness_check.h"
#include "formatted.h"
#include "translate.h"

#include "backbone_chunks.h"
#include "open_cells.h"
#include "puzzle_encoding.h"
#include "sat_session.h"
#include "sat_watch.h"
#include "solve_grid.h"
#include "solve_memory.h"
#include "watch.h"
#include "window_search.h"

#include <algorithm>
#include <memory>

namespace vek2 {

namespace {

constexpr int kSatisfiable = 10;
constexpr int kUnsatisfiable = 20;

// The solver's memory per literal of the clauses: its clauses, watches and
// the variables' data, and what it learns while it searches (peak of the
// whole process over the literals, measured on random pictures of 150 x 150
// and 200 x 200 through 200 s of the map, where a field comes near the
// budget: 87 and 58; 60 x 60 and 100 x 100 with their complete maps, far
// below it: 86 to 107 with the process's own memory).
constexpr long long kBytesPerLiteral = 96;
// The work of the first turn of each search for another solution: conflicts
// of the call over all open cells, windows searched, cells asked one by one
// and the conflicts of each. Every turn that ends undecided is followed by
// one with four times the work (the cells get twice the conflicts each).
constexpr long long kFirstConflicts = 200;
constexpr long long kWindowsOfATurn = 16;
constexpr long long kFirstCells = 256;
constexpr long long kFirstCellConflicts = 20;
constexpr long long kRoundGrowth = 4;
// Literals of the whole field's encoding at the least per cell line logic
// left open.
constexpr long long kLeastLiteralsPerOpenCell = 2;
// Processor time the check's line logic may take before the search starts
// without the rest of it: a part for any field and one per cell (cauldron-512,
// 262,144 cells, takes 0.1 s).
constexpr double kLogicCpuBudget = 2;
constexpr double kLogicCpuPerCell = 2e-6;
// The map asks the open cells left after the windows in chunks of about
// this many neighbours, in tiles of this side.
constexpr long long kChunkCells = 8;
constexpr std::size_t kTileSide = 4;
// Conflicts of a call in a window near the picture.
constexpr long long kWindowConflicts = 1000;
// Windows searched before the whole field is encoded, up to this many open
// cells, and a whole turn of them beyond. Measured on random pictures of
// 10 x 10 to 50 x 50 that line logic does not finish: with several
// solutions, the median verdict took 25 ms when the whole field came first
// (up to 2500 open cells) and 1 ms with four windows first; the published
// puzzles with one solution take as long as before. On large fields the
// whole field costs far more than windows (random 4096 x 4096: the first
// four windows found nothing, the sixteen of a turn did).
constexpr long long kFirstWindows = 4;
constexpr long long kFewWindowsCells = 2500;

const char* const kNoPicture = N_("Ни одна картинка не подходит к этим цифрам!");
const char* const kTooLarge =
    N_("Кроссворд слишком велик для полной проверки: поиску нужно около %s МБ памяти, "
       "а можно не больше %s МБ.");

std::string megabytes(long long bytes) {
    return std::to_string((bytes + (1 << 20) - 1) >> 20);
}

class Check {
public:
    Check(const Puzzle& puzzle, const UniquenessOptions& options, const AnalysisControl& control,
          const UniquenessStages& stages)
        : puzzle_(puzzle), options_(options), control_(control), stages_(stages), watch_(control),
          cpuStart_(threadCpuSeconds()) {}
    ~Check() {
        // A stopped check returns at once; a large solver is freed meanwhile.
        if (result_.stopped)
            releaseLater(session_);
    }

    UniquenessResult run();

private:
    // Each step returns false when the check has its final result.
    bool establishKnown();
    bool prepareSearch();
    bool findOther();
    void ambiguityMap();

    bool lineLogic();
    // The literal "cell i holds its picture value" of the whole field's
    // encoding.
    int same(std::size_t i) const { return session_->encoding().literal(i, puzzle_.picture[i]); }
    // Solves with the clause "some cell of the open ones differs from the
    // picture" for this call only.
    int solveDiffering(long long conflicts);
    // Asks the open cells one by one whether they can differ, at most
    // `conflicts` each: a cell that cannot keeps its value in the solver,
    // one that can is taken with the solution's other cells. In the verdict
    // stage it ends at the first solution. Returns false when stopped.
    // At most `cells` cells, from `cursor` (counting down, round the list).
    bool cellByCell(long long conflicts, bool untilFound, long long cells, std::size_t& cursor);
    // Sets the phases of the map's search.
    void phasesAwayFromPicture();
    void preferDifferingCells();
    // The solver's model, or a window's, shows other values in these cells.
    void takeModel();
    void takeOther(const OtherSolution& other);
    void markAmbiguous(std::size_t i);
    void decideSame(std::size_t i);
    void compactOpen();
    bool mapStopped();
    bool windowTurn(long long windows);
    void declareMultiple();
    void tooLargeToSearch();
    void stoppedWhileEncoding();

    void reportVerdict();
    void reportMap(bool last);
    void finish();
    void stoppedAt(AnalysisStage stage);
    void stoppedInMap();

    const Puzzle& puzzle_;
    const UniquenessOptions& options_;
    const AnalysisControl& control_;
    const UniquenessStages& stages_;
    Watch watch_;
    double cpuStart_;
    std::vector<SolCell> known_;
    bool knownGiven_ = false; // known_ came from the caller
    std::unique_ptr<WindowSearch> windows_;
    std::shared_ptr<SatSession> session_; // none: too large to search as a whole
    long long neededBytes_ = 0;           // of a search too large
    OpenCells open_;                      // cells not decided yet
    long long mapTotal_ = 0;
    std::vector<std::size_t> newlyAmbiguous_;
    double lastMapReport_ = 0;
    bool foundOther_ = false;
    UniquenessResult result_;
};

UniquenessResult Check::run() {
    result_.stage = AnalysisStage::lineLogic;
    const std::string shape = puzzleShapeError(puzzle_);
    if (!shape.empty()) {
        result_.verdict = Verdict::none;
        result_.message = shape;
        reportVerdict();
        finish();
        return result_;
    }
    const std::size_t n = puzzle_.cellCount();
    result_.ambiguous.assign(n, 0);
    const std::optional<bool> fits = pictureFitsClues(puzzle_, [this] { return watch_.poll(); });
    if (!fits) {
        stoppedAt(AnalysisStage::lineLogic);
        return result_;
    }
    result_.pictureFits = *fits;
    if (!establishKnown())
        return result_;
    // Each step from here walks the whole field once at least (a tenth of a
    // second at 4096 x 4096): none starts after the time limit.
    if (watch_.poll()) {
        stoppedAt(AnalysisStage::otherSolution);
        return result_;
    }
    open_ = OpenCells(known_);
    // Near the picture first, a few windows: in noise pictures another
    // solution is found here before the whole field would even be encoded,
    // and a puzzle with one solution pays little for them.
    if (result_.pictureFits && options_.windowSide > 0) {
        watch_.setStage(AnalysisStage::otherSolution);
        windows_ = std::make_unique<WindowSearch>(puzzle_, known_, options_.windowSide);
        windowTurn(open_.count() > kFewWindowsCells ? kWindowsOfATurn : kFirstWindows);
        if (!foundOther_ && watch_.stopSeen()) {
            stoppedAt(AnalysisStage::otherSolution);
            return result_;
        }
    }
    if (foundOther_) {
        declareMultiple();
        if (options_.ambiguityMap && prepareSearch())
            ambiguityMap();
    } else if (prepareSearch() && findOther() && options_.ambiguityMap) {
        ambiguityMap();
    }
    finish();
    return result_;
}

bool Check::windowTurn(long long windows) {
    return windows_ && !windows_->finished() &&
           windows_->next(open_.flags(), watch_, false, kWindowConflicts, windows,
                          [&](const OtherSolution& other) { takeOther(other); });
}

void Check::declareMultiple() {
    result_.verdict = Verdict::multiple;
    compactOpen();
    mapTotal_ = open_.count() + result_.ambiguousCount;
    reportVerdict();
}

bool Check::establishKnown() {
    const std::size_t n = puzzle_.cellCount();
    if (options_.known && options_.known->size() == n) {
        // Established from the clues alone, they hold in every solution,
        // whether the picture is one or not.
        known_ = *options_.known;
        knownGiven_ = true;
    } else if (result_.pictureFits && options_.lineLogicFirst && n > 0) {
        if (!lineLogic())
            return false;
    } else {
        known_.assign(n, kUnknown);
    }
    result_.logicUnknownCells = std::count_if(known_.begin(), known_.end(), isUnknown);
    if (result_.logicUnknownCells > 0)
        return true;
    // Every cell is fixed by the clues (or there is none): one picture.
    result_.verdict = Verdict::unique;
    result_.solvedByLogic = n > 0 || options_.lineLogicFirst;
    result_.mapComplete = true;
    reportVerdict();
    finish();
    return false;
}

bool Check::lineLogic() {
    watch_.setStage(AnalysisStage::lineLogic);
    if (solveMemoryNeed(puzzle_.columns, puzzle_.rows) > kSolveMemoryBudget) {
        // Line logic whose grid would not fit the solver's budget is left
        // out: the search near the picture may still find another
        // solution, and the whole search keeps to its own budget.
        known_.assign(puzzle_.cellCount(), kUnknown);
        return true;
    }
    const double cpu = threadCpuSeconds();
    SolveGrid grid(puzzle_.columns, puzzle_.rows, puzzle_.picture);
    // The check's clock paces the solver's looks too, so that a clock that
    // counts its readings sees the same looks in every run.
    SolveEnvironment environment;
    environment.clock = control_.clock;
    grid.setEnvironment(environment);
    // Line logic only spares the search work, and the walk over the
    // arrangements of mixed lines can take minutes (random 47 x 40 with a
    // fifth of the lines mixed: over 60 s, where the search alone gives the
    // verdict in 3 ms): past its budget it stops, and the search starts
    // from the cells fixed so far.
    const double budget =
        kLogicCpuBudget + kLogicCpuPerCell * static_cast<double>(puzzle_.cellCount());
    LogicRefresher refresher(grid, watch_, true, budget);
    // A consistency error (a colour crossword with a mixed line) ends the
    // run; what was fixed before it stays true.
    grid.solve(&refresher, false, false);
    result_.logicCpuSeconds = threadCpuSeconds() - cpu;
    if (watch_.stopSeen() || (grid.stopFlagSet() && !refresher.budgetSpent())) {
        stoppedAt(AnalysisStage::lineLogic);
        return false;
    }
    known_ = grid.takeCells();
    return true;
}

bool Check::prepareSearch() {
    watch_.setStage(AnalysisStage::encoding);
    const std::size_t n = puzzle_.cellCount();
    // What the check holds beside the clauses: the crossword (here and at
    // the caller), the known cells and the solver's table of cells.
    long long lineBytes = 0;
    for (const auto* lines : {&puzzle_.columns, &puzzle_.rows})
        for (const ClueLine& line : *lines)
            lineBytes +=
                static_cast<long long>(sizeof(ClueLine) + line.blocks.size() * sizeof(ClueBlock) +
                                       line.asterisk.size() * sizeof(int));
    const long long beside =
        2 * (lineBytes + static_cast<long long>(n)) + static_cast<long long>(n) * (1 + 4 + 1);
    const long long literalLimit =
        std::max<long long>(0, options_.memoryBudget - beside) / kBytesPerLiteral;
    PuzzleEncoding::Settings settings;
    // Known cells hold the picture's values when the picture fits; the
    // caller's hold in every solution.
    settings.skipKnownLines = result_.pictureFits || knownGiven_;
    settings.literalLimit = literalLimit;

    // The bound walks every block of every line (a field of 4096 x 4096 in
    // random colours: 0.1 s): taken once, and not after the time limit.
    if (watch_.poll()) {
        stoppedWhileEncoding();
        return false;
    }
    const long long bound = literalBound(puzzle_);
    bool fits = bound <= literalLimit;
    if (literalLimit == 0) {
        // The crossword alone takes the budget: no clause fits (and a limit
        // of 0 would mean none to the encoding).
        neededBytes_ = beside + bound / 4 * kBytesPerLiteral;
    } else if (!fits && kLeastLiteralsPerOpenCell * open_.count() > literalLimit) {
        // Every open cell is in a clause of its row and one of its column:
        // so many cannot fit, and counting them would take the time and
        // the memory of the field's table of cells (4096 x 4096: 3 s,
        // 300 MB). The bound is close to the count for fields of open cells.
        neededBytes_ = beside + bound * kBytesPerLiteral;
    } else if (!fits) {
        // Counted first without a solver, so that a search too large for
        // the budget never takes the memory.
        const PuzzleEncoding count(puzzle_, known_, nullptr, watch_, settings);
        switch (count.outcome()) {
        case PuzzleEncoding::Outcome::stopped:
            stoppedWhileEncoding();
            return false;
        case PuzzleEncoding::Outcome::tooLarge: {
            // Counted up to the limit: the rest estimated in proportion to
            // the bounds of the lines counted and of all.
            const double share = static_cast<double>(std::max(count.encodedBound(), 1LL)) /
                                 static_cast<double>(std::max(bound, 1LL));
            const double whole = static_cast<double>(count.literals()) / std::min(share, 1.0);
            neededBytes_ = beside + static_cast<long long>(whole) * kBytesPerLiteral;
            break;
        }
        case PuzzleEncoding::Outcome::contradiction:
        case PuzzleEncoding::Outcome::ready:
            fits = true;
            break;
        }
    }
    if (fits) {
        session_ = std::make_shared<SatSession>();
        session_->encode(puzzle_, known_, watch_, settings);
        const PuzzleEncoding& encoding = session_->encoding();
        result_.clauses = encoding.clauses();
        result_.literals = encoding.literals();
        result_.variables = encoding.variables();
        switch (encoding.outcome()) {
        case PuzzleEncoding::Outcome::ready:
            break;
        case PuzzleEncoding::Outcome::contradiction:
            if (foundOther_)
                break; // cannot be: the picture fits
            result_.verdict = Verdict::none;
            result_.message = tr(kNoPicture);
            reportVerdict();
            finish();
            return false;
        case PuzzleEncoding::Outcome::tooLarge:
            neededBytes_ = beside + encoding.literals() * kBytesPerLiteral;
            session_.reset();
            break;
        case PuzzleEncoding::Outcome::stopped:
            stoppedWhileEncoding();
            return false;
        }
    }
    if (!session_) {
        neededBytes_ = std::max(neededBytes_, options_.memoryBudget + 1);
        return true;
    }
    // Cells the encoding settled (one value left by the colours of their
    // lines) hold the picture's value in every solution.
    for (std::size_t i : open_.list()) {
        if (!open_.isOpen(i))
            continue;
        const int s = same(i);
        if (s == kFalseLit)
            markAmbiguous(i); // never the picture's value: differs in every solution
        else if (s == kTrueLit)
            decideSame(i);
    }
    compactOpen();
    return true;
}

void Check::stoppedWhileEncoding() {
    if (foundOther_) {
        result_.mapComplete = false;
        stoppedInMap();
    } else {
        stoppedAt(AnalysisStage::encoding);
    }
}

bool Check::findOther() {
    watch_.setStage(AnalysisStage::otherSolution);
    if (!result_.pictureFits) {
        // Any picture at all? It is another one.
        if (!session_) {
            tooLargeToSearch();
            return false;
        }
        ++result_.solverCalls;
        const int any = solveWatched(session_, watch_);
        if (any == kUnsatisfiable) {
            result_.verdict = Verdict::none;
            result_.message = tr(kNoPicture);
            reportVerdict();
            finish();
            return false;
        }
        if (any != kSatisfiable) {
            stoppedAt(AnalysisStage::otherSolution);
            return false;
        }
        takeModel();
        declareMultiple();
        return true;
    }
    // Three searches by turns, each with four times the work of its last
    // turn, so that the one that suits the picture decides soon: the whole
    // field at once (most published puzzles), windows near the picture
    // (local swaps, as in noise pictures), and cell by cell (each cell that
    // cannot differ is fixed in the solver, which settles others: stripes).
    // Their work is counted in windows and conflicts, not time, so the
    // outcome does not depend on the machine.
    long long windowCount = kWindowsOfATurn;
    long long cellCount = kFirstCells;
    long long cellConflicts = kFirstCellConflicts;
    long long conflicts = kFirstConflicts;
    std::size_t cursor = open_.list().size();
    while (!foundOther_ && open_.count() > 0 && !watch_.stopSeen()) {
        if (session_) {
            const int answer = solveDiffering(conflicts);
            if (answer == kUnsatisfiable) {
                open_.closeAll();
                break;
            }
            if (answer == kSatisfiable) {
                takeModel();
                break;
            }
        }
        if (windowTurn(windowCount) || watch_.stopSeen())
            break;
        if (!session_) {
            if (windows_ && !windows_->finished()) {
                windowCount *= kRoundGrowth;
                continue;
            }
            // Nothing near the picture, and no room for the whole.
            tooLargeToSearch();
            return false;
        }
        if (!cellByCell(cellConflicts, true, cellCount, cursor) || foundOther_ ||
            open_.count() == 0)
            break;
        windowCount *= kRoundGrowth;
        cellCount *= kRoundGrowth;
        cellConflicts *= 2;
        conflicts *= kRoundGrowth;
    }
    if (foundOther_) {
        declareMultiple();
        return true;
    }
    if (open_.count() > 0) {
        stoppedAt(AnalysisStage::otherSolution);
        return false;
    }
    result_.verdict = Verdict::unique;
    result_.mapComplete = true;
    reportVerdict();
    finish();
    return false;
}

void Check::tooLargeToSearch() {
    result_.message = formatted(tr(kTooLarge), megabytes(neededBytes_).c_str(),
                                megabytes(options_.memoryBudget).c_str());
    result_.stage = AnalysisStage::encoding;
    result_.undecidedCells = open_.count();
    reportVerdict();
    finish();
}

void Check::ambiguityMap() {
    // Every solution found takes all its differing cells off the list at
    // once. Near the picture first (windows), then over the whole field:
    // "some open cell differs" while that finds solutions, and chunks of
    // neighbouring cells when it takes long, with more conflicts each round.
    // A cell that cannot differ keeps its value in the solver, which helps
    // the next calls.
    watch_.setStage(AnalysisStage::ambiguityMap, mapTotal_);
    watch_.setDone(mapTotal_ - open_.count());
    watch_.alsoStopOn(stages_.stopMap);
    lastMapReport_ = watch_.seconds();
    if (result_.pictureFits && options_.windowSide > 0 && open_.count() > 0) {
        WindowSearch windows(puzzle_, known_, options_.windowSide);
        while (!windows.finished() && open_.count() > 0 && !mapStopped()) {
            windows.next(open_.flags(), watch_, true, kWindowConflicts, windows.windows(),
                         [&](const OtherSolution& other) { takeOther(other); });
            reportMap(false);
        }
        compactOpen();
    }
    if (session_)
        open_.orderByTiles(static_cast<std::size_t>(puzzle_.width), kTileSide);
    const BackboneQuestions questions{[this](std::size_t i) { return same(i); },
                                      [this] { takeModel(); },
                                      [this] {
                                          ++result_.solverCalls;
                                          reportMap(false);
                                      }};
    long long conflicts = kFirstConflicts;
    if (session_ && open_.count() > 0)
        phasesAwayFromPicture();
    while (open_.count() > 0 && session_ && !mapStopped()) {
        const int answer = solveDiffering(conflicts);
        if (answer == kSatisfiable) {
            takeModel();
            compactOpen();
            reportMap(false);
            continue;
        }
        if (answer == kUnsatisfiable) {
            open_.closeAll();
            break;
        }
        if (mapStopped())
            break;
        const long long chunks = std::max(1LL, (open_.count() + kChunkCells - 1) / kChunkCells);
        const long long each = std::max(kFirstCellConflicts, conflicts / chunks);
        if (!decideInChunks(session_, watch_, open_, questions, each, result_.mapChunks))
            break;
        compactOpen();
        reportMap(false);
        conflicts *= kRoundGrowth;
    }
    result_.mapComplete = open_.count() == 0;
    result_.undecidedCells = open_.count();
    if (!result_.mapComplete && watch_.stopSeen())
        stoppedInMap();
    else if (!result_.mapComplete && !session_)
        result_.message = formatted(tr(kTooLarge), megabytes(neededBytes_).c_str(),
                                    megabytes(options_.memoryBudget).c_str());
    reportMap(true);
}

int Check::solveDiffering(long long conflicts) {
    bool asked = false;
    for (std::size_t i : open_.list())
        if (open_.isOpen(i)) {
            session_->solver().constrain(-same(i));
            asked = true;
        }
    if (!asked)
        return kUnsatisfiable;
    session_->solver().constrain(0);
    ++result_.solverCalls;
    return solveWatched(session_, watch_, conflicts);
}

bool Check::cellByCell(long long conflicts, bool untilFound, long long cells, std::size_t& cursor) {
    const std::vector<std::size_t>& list = open_.list();
    for (long long asked = 0; asked < cells && open_.count() > 0 && !list.empty();) {
        if (cursor == 0 || cursor > list.size())
            cursor = list.size();
        const std::size_t i = list[--cursor];
        if (!open_.isOpen(i))
            continue;
        const int s = same(i);
        if (session_->solver().fixed(s) > 0) {
            decideSame(i);
            continue;
        }
        session_->solver().assume(-s);
        ++result_.solverCalls;
        ++asked;
        const int answer = solveWatched(session_, watch_, conflicts);
        if (answer == kUnsatisfiable) {
            session_->solver().add(s);
            session_->solver().add(0);
            decideSame(i);
        } else if (answer == kSatisfiable) {
            takeModel();
            if (untilFound)
                return true;
        } else if (watch_.stopSeen() || mapStopped()) {
            return false;
        }
        if (!untilFound)
            reportMap(false);
    }
    return true;
}

void Check::phasesAwayFromPicture() {
    // Every decision first tries the value a variable does not have in the
    // picture: another solution is found sooner and differs in more cells
    // at once, and refutations come sooner too. The cells alone are not
    // enough: the ladders of the block starts then lean one way in every
    // line (random 60 x 60, seeds 1 to 10: the ten maps in 12.9 s of
    // processor time instead of 15.7 s, the slowest 4.8 s instead of 6.7 s;
    // at 100 x 100 as often better as worse). The
    // picture's own values come from one call with every cell assumed at
    // them, which propagation alone answers.
    CaDiCaL::Solver& solver = session_->solver();
    const PuzzleEncoding& encoding = session_->encoding();
    if (result_.pictureFits) {
        for (std::size_t i = 0; i < puzzle_.cellCount(); ++i) {
            const int s = encoding.settled(i) ? kTrueLit : same(i);
            if (s != kTrueLit && s != kFalseLit)
                solver.assume(s);
        }
        ++result_.solverCalls;
        if (solveWatched(session_, watch_) == kSatisfiable) {
            const int variables = solver.vars();
            for (int v = 1; v <= variables; ++v)
                solver.phase(solver.val(v) > 0 ? -v : v);
            return;
        }
    }
    preferDifferingCells();
}

void Check::preferDifferingCells() {
    for (std::size_t i : open_.list())
        if (open_.isOpen(i))
            session_->solver().phase(-same(i));
}

void Check::takeModel() {
    const PuzzleEncoding& encoding = session_->encoding();
    if (!foundOther_) {
        foundOther_ = true;
        result_.otherSolution.resize(puzzle_.cellCount());
        for (std::size_t i = 0; i < result_.otherSolution.size(); ++i)
            result_.otherSolution[i] = encoding.modelValue(i);
    }
    for (std::size_t i : open_.list())
        if (open_.isOpen(i) && encoding.modelValue(i) != puzzle_.picture[i])
            markAmbiguous(i);
}

void Check::takeOther(const OtherSolution& other) {
    if (!foundOther_) {
        foundOther_ = true;
        result_.otherSolution = puzzle_.picture;
        for (std::size_t k = 0; k < other.cells.size(); ++k)
            result_.otherSolution[other.cells[k]] = other.values[k];
    }
    for (std::size_t i : other.cells)
        if (open_.isOpen(i))
            markAmbiguous(i);
}

void Check::markAmbiguous(std::size_t i) {
    if (result_.ambiguous[i])
        return;
    result_.ambiguous[i] = 1;
    ++result_.ambiguousCount;
    newlyAmbiguous_.push_back(i);
    open_.close(i);
}

void Check::decideSame(std::size_t i) {
    open_.close(i);
}

void Check::compactOpen() {
    open_.compact();
}

bool Check::mapStopped() {
    return watch_.poll();
}

void Check::reportVerdict() {
    result_.verdictSeconds = watch_.seconds();
    result_.verdictCpuSeconds = threadCpuSeconds() - cpuStart_ + watch_.helperCpu();
    newlyAmbiguous_.clear();
    if (stages_.verdict) {
        UniquenessResult now = result_;
        now.seconds = result_.verdictSeconds;
        if (now.verdict == Verdict::multiple)
            now.stage = AnalysisStage::ambiguityMap;
        now.cpuSeconds = result_.verdictCpuSeconds;
        stages_.verdict(now);
    }
}

void Check::reportMap(bool last) {
    watch_.setDone(mapTotal_ - open_.count());
    if (!stages_.map)
        return;
    const double now = watch_.seconds();
    if (!last && (newlyAmbiguous_.empty() || now - lastMapReport_ < control_.progressInterval))
        return;
    lastMapReport_ = now;
    MapGrowth growth;
    growth.cells = std::move(newlyAmbiguous_);
    newlyAmbiguous_.clear();
    std::sort(growth.cells.begin(), growth.cells.end());
    growth.decided = mapTotal_ - open_.count();
    growth.total = mapTotal_;
    stages_.map(growth);
}

void Check::stoppedInMap() {
    result_.stopped = true;
    result_.timedOut = watch_.timedOut();
    result_.stage = AnalysisStage::ambiguityMap;
    result_.undecidedCells = open_.count();
}

void Check::stoppedAt(AnalysisStage stage) {
    result_.verdict = Verdict::unknown;
    result_.stopped = true;
    result_.timedOut = watch_.timedOut();
    result_.stage = stage;
    result_.undecidedCells = static_cast<long long>(puzzle_.cellCount());
    result_.ambiguous.assign(puzzle_.cellCount(), 0);
    result_.ambiguousCount = 0;
    result_.otherSolution.clear();
    reportVerdict();
    finish();
}

void Check::finish() {
    if (!result_.stopped && (result_.message.empty() || result_.verdict == Verdict::multiple))
        result_.stage = AnalysisStage::done;
    result_.seconds = watch_.seconds();
    result_.cpuSeconds = threadCpuSeconds() - cpuStart_ + watch_.helperCpu();
}

} // namespace

UniquenessResult checkUniqueness(const Puzzle& puzzle, const UniquenessOptions& options,
                                 const AnalysisControl& control, const UniquenessStages& stages) {
    Check check(puzzle, options, control, stages);
    return check.run();
}

std::string uniquenessText(const UniquenessResult& result) {
    switch (result.verdict) {
    case Verdict::unique:
        return tr("Решение единственное");
    case Verdict::multiple:
        if (!result.mapComplete && !result.stopped && result.message.empty())
            return formatted(tr("Решений несколько; неоднозначных клеток не меньше %s (карта "
                                "неоднозначных клеток не строилась)"),
                             std::to_string(result.ambiguousCount).c_str());
        if (!result.mapComplete && !result.stopped && !result.message.empty())
            return formatted(tr("Решений несколько; неоднозначных клеток не меньше %s (для "
                                "полной карты кроссворд слишком велик)"),
                             std::to_string(result.ambiguousCount).c_str());
        if (!result.mapComplete)
            return formatted(
                tr("Решений несколько; неоднозначных клеток не меньше %s (проверка прервана)"),
                std::to_string(result.ambiguousCount).c_str());
        return formatted(tr("Решений несколько; неоднозначных клеток: %s"),
                         std::to_string(result.ambiguousCount).c_str());
    case Verdict::none:
        return result.message;
    case Verdict::unknown:
        break;
    }
    if (!result.message.empty())
        return result.message;
    return result.timedOut ? tr("Проверка единственности остановлена по времени")
                           : tr("Проверка единственности прервана");
}

} // namespace vek2
