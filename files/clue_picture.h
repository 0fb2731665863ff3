#pragma once
// The picture of a puzzle that comes with clues only, found by the complete
// solver (line logic first, the search only for what logic leaves), as
// every program opens such a puzzle.
#include "analysis_control.h"
#include "clue_solution.h"
#include "exchange_puzzle.h"
#include "file_error.h"

#include <string>
#include <vector>

namespace vek2 {

// Why a clue-only puzzle got no single picture, for the user: no picture
// fits (and whether merged colours may be the cause), several do, or the
// search was stopped (by the time limit, a stop, or its memory budget).
// `name` names the file. Empty for a unique picture.
std::string cluesVerdictMessage(const ClueSolution& solution, const ExchangePuzzle& puzzle,
                                const std::string& name);

// Clues that give no single picture where one is needed (the converter's
// status 1).
class NoSinglePicture : public FileError {
public:
    NoSinglePicture(const std::string& message, ClueSolution found)
        : FileError(message, "no-single-picture"), solution(std::move(found)),
          several(solution.verdict == Verdict::multiple) {}
    ClueSolution solution;
    bool several; // the clues allow several pictures: `any` would take one
};

// Gives a puzzle of clues only the picture of its clues: the only one, or
// with `any` any picture found (said in `notes`); a puzzle with its picture
// stays as it is. `name` names the file. Throws NoSinglePicture.
ClueSolution solveForPicture(ExchangePuzzle& puzzle, bool any, const std::string& name,
                             std::vector<std::string>& notes, const AnalysisControl& control = {});

} // namespace vek2
