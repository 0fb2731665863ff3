#include "uniqueness_check.h"
#include "formatted.h"
#include "translate.h"

#include "puzzle_encoding.h"
#include "sat_session.h"
#include "sat_watch.h"
#include "solve_grid.h"
#include "watch.h"

#include <algorithm>
#include <memory>

namespace vek2 {

namespace {

constexpr int kSatisfiable = 10;
constexpr int kUnsatisfiable = 20;

const char* const kNoPicture = N_("Ни одна картинка не подходит к этим цифрам!");
const char* const kTooLarge = N_("Кроссворд слишком велик для полной проверки!");

class Check {
public:
    Check(const Puzzle& puzzle, const UniquenessOptions& options, const AnalysisControl& control)
        : puzzle_(puzzle), options_(options), watch_(control) {}
    ~Check() {
        // A stopped check returns at once; a large solver is freed meanwhile.
        if (result_.stopped)
            releaseLater(session_);
    }

    UniquenessResult run();

private:
    bool lineLogic(std::vector<SolCell>& known);
    void finish();
    void stoppedAt(AnalysisStage stage);
    void stoppedInMap();
    // Solves with the clause "some cell of `cells` differs from the picture"
    // for this call only.
    int solveDiffering(const std::vector<std::size_t>& cells);
    void preferDiffering();
    // Marks the cells where the solver's model differs from the picture.
    void takeModel();
    void ambiguityMap();

    const Puzzle& puzzle_;
    const UniquenessOptions& options_;
    Watch watch_;
    std::shared_ptr<SatSession> session_;
    std::vector<std::size_t> open_; // cells not known to agree in every solution
    UniquenessResult result_;
};

UniquenessResult Check::run() {
    result_.stage = AnalysisStage::lineLogic;
    const std::string shape = puzzleShapeError(puzzle_);
    if (!shape.empty()) {
        result_.verdict = Verdict::none;
        result_.message = shape;
        finish();
        return result_;
    }
    const std::size_t n = puzzle_.cellCount();
    result_.ambiguous.assign(n, 0);
    result_.pictureFits = pictureFitsClues(puzzle_);

    std::vector<SolCell> known(n, kUnknown);
    if (result_.pictureFits && options_.lineLogicFirst) {
        if (!lineLogic(known))
            return result_;
        if (result_.logicUnknownCells == 0) {
            result_.verdict = Verdict::unique;
            result_.solvedByLogic = true;
            result_.mapComplete = true;
            finish();
            return result_;
        }
    } else {
        result_.logicUnknownCells = static_cast<long long>(n);
    }

    watch_.setStage(AnalysisStage::encoding);
    session_ = std::make_shared<SatSession>();
    session_->encode(puzzle_, known, watch_, options_.literalBudget);
    result_.clauses = session_->encoding().clauses();
    result_.literals = session_->encoding().literals();
    result_.variables = session_->encoding().variables();
    switch (session_->encoding().outcome()) {
    case PuzzleEncoding::Outcome::ready:
        break;
    case PuzzleEncoding::Outcome::contradiction:
        result_.verdict = Verdict::none;
        result_.message = tr(kNoPicture);
        finish();
        return result_;
    case PuzzleEncoding::Outcome::tooLarge:
        result_.verdict = Verdict::unknown;
        result_.stage = AnalysisStage::encoding;
        result_.message = tr(kTooLarge);
        finish();
        return result_;
    case PuzzleEncoding::Outcome::stopped:
        stoppedAt(AnalysisStage::encoding);
        return result_;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!session_->encoding().settled(i) ||
            session_->encoding().literal(i, puzzle_.picture[i]) != kTrueLit)
            open_.push_back(i);

    watch_.setStage(AnalysisStage::otherSolution);
    if (watch_.poll()) {
        stoppedAt(AnalysisStage::otherSolution);
        return result_;
    }
    if (!result_.pictureFits) {
        // Is there any picture at all?
        ++result_.solverCalls;
        const int any = solveWatched(session_, watch_);
        if (any == kUnsatisfiable) {
            result_.verdict = Verdict::none;
            result_.message = tr(kNoPicture);
            finish();
            return result_;
        }
        if (any != kSatisfiable) {
            stoppedAt(AnalysisStage::otherSolution);
            return result_;
        }
    }
    preferDiffering();
    const int other = result_.pictureFits ? solveDiffering(open_) : kSatisfiable;
    if (other == kUnsatisfiable) {
        result_.verdict = Verdict::unique;
        result_.mapComplete = true;
        finish();
        return result_;
    }
    if (other != kSatisfiable) {
        stoppedAt(AnalysisStage::otherSolution);
        return result_;
    }
    result_.verdict = Verdict::multiple;
    result_.otherSolution = session_->encoding().model();
    takeModel();
    if (options_.ambiguityMap)
        ambiguityMap();
    finish();
    return result_;
}

bool Check::lineLogic(std::vector<SolCell>& known) {
    watch_.setStage(AnalysisStage::lineLogic);
    SolveGrid grid(puzzle_.columns, puzzle_.rows, puzzle_.picture);
    LogicRefresher refresher(grid, watch_, true);
    // A consistency error (a colour crossword with a mixed line) ends the
    // run; what was fixed before it stays true.
    grid.solve(&refresher, false, false);
    if (grid.stop) {
        stoppedAt(AnalysisStage::lineLogic);
        return false;
    }
    known = grid.cells;
    result_.logicUnknownCells = std::count_if(known.begin(), known.end(), isUnknown);
    return true;
}

int Check::solveDiffering(const std::vector<std::size_t>& cells) {
    // A cell that cannot hold its picture value differs in every solution.
    bool alwaysDiffers = false;
    for (std::size_t i : cells)
        alwaysDiffers =
            alwaysDiffers || session_->encoding().literal(i, puzzle_.picture[i]) == kFalseLit;
    if (!alwaysDiffers) {
        if (cells.empty())
            return kUnsatisfiable;
        for (std::size_t i : cells) {
            const int same = session_->encoding().literal(i, puzzle_.picture[i]);
            if (same != kTrueLit)
                session_->solver().constrain(-same);
        }
        session_->solver().constrain(0);
    }
    ++result_.solverCalls;
    return solveWatched(session_, watch_);
}

void Check::preferDiffering() {
    // Decisions first try the values that differ from the picture: another
    // solution is found sooner (measured on noise pictures), and differs
    // in more cells at once.
    for (std::size_t i : open_) {
        const int same = session_->encoding().literal(i, puzzle_.picture[i]);
        if (same != kTrueLit && same != kFalseLit)
            session_->solver().phase(-same);
    }
}

void Check::takeModel() {
    std::size_t kept = 0;
    for (std::size_t i : open_) {
        if (session_->encoding().modelValue(i) != puzzle_.picture[i]) {
            result_.ambiguous[i] = 1;
            ++result_.ambiguousCount;
        } else {
            open_[kept++] = i;
        }
    }
    open_.resize(kept);
}

void Check::ambiguityMap() {
    // Every further solution that differs from the picture somewhere among
    // the open cells takes all its differing cells off the list at once; the
    // solver prefers the values that differ. When no solution differs in
    // any open cell, all of them agree in every solution.
    const long long total = static_cast<long long>(open_.size()) + result_.ambiguousCount;
    watch_.setStage(AnalysisStage::ambiguityMap, total);
    watch_.setDone(result_.ambiguousCount);
    for (;;) {
        if (open_.empty()) {
            result_.mapComplete = true;
            return;
        }
        if (watch_.poll()) {
            stoppedInMap();
            return;
        }
        preferDiffering();
        const int answer = solveDiffering(open_);
        if (answer == kUnsatisfiable) {
            open_.clear();
            result_.mapComplete = true;
            return;
        }
        if (answer != kSatisfiable) {
            stoppedInMap();
            return;
        }
        const std::size_t before = open_.size();
        takeModel();
        if (open_.size() == before) {
            // The model broke the clause it was given: never loop on it.
            result_.stage = AnalysisStage::ambiguityMap;
            result_.undecidedCells = static_cast<long long>(open_.size());
            return;
        }
        watch_.setDone(total - static_cast<long long>(open_.size()));
    }
}

void Check::stoppedInMap() {
    result_.stopped = true;
    result_.timedOut = watch_.timedOut();
    result_.stage = AnalysisStage::ambiguityMap;
    result_.undecidedCells = static_cast<long long>(open_.size());
}

void Check::stoppedAt(AnalysisStage stage) {
    result_.verdict = Verdict::unknown;
    result_.stopped = true;
    result_.timedOut = watch_.timedOut();
    result_.stage = stage;
    result_.undecidedCells = static_cast<long long>(puzzle_.cellCount());
    result_.seconds = watch_.seconds();
}

void Check::finish() {
    if (!result_.stopped && result_.message.empty())
        result_.stage = AnalysisStage::done;
    result_.seconds = watch_.seconds();
}

} // namespace

UniquenessResult checkUniqueness(const Puzzle& puzzle, const UniquenessOptions& options,
                                 const AnalysisControl& control) {
    Check check(puzzle, options, control);
    return check.run();
}

std::string uniquenessText(const UniquenessResult& result) {
    switch (result.verdict) {
    case Verdict::unique:
        return tr("Решение единственное");
    case Verdict::multiple:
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
