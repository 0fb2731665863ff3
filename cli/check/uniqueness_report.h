#pragma once
// The checker's part for --unique: run the uniqueness check on a loaded
// crossword and report it in text or as JSON keys.
#include "check_json.h"
#include "sol_cell.h"
#include "uniqueness_check.h"

#include <string>
#include <vector>

namespace vek2 {

class Crossword;

struct UniquenessReport {
    vek2::UniquenessResult result;
    int width = 0;
};

// known: the cells a solving run of line logic fixed, or none. map: also the
// ambiguity map, else the verdict alone.
UniquenessReport reportUniqueness(Crossword& crossword, const std::vector<SolCell>* known, bool map,
                                  const AnalysisControl& control);

// "unique" (true, false, null when not known), "mapComplete", "ambiguousCells"
// (the count, null unless the map is complete) and "ambiguous" (the cells as
// [x, y], with it), "otherSolution" (rows of palette digits, or null; kept
// when only the map was cut short), "uniqueSeconds" (wall clock),
// "uniqueCpuSeconds", the same until the verdict was known
// ("verdictSeconds", "verdictCpuSeconds"), and "uniqueMessage" when the
// check has one.
void addUniquenessJson(Json& json, const UniquenessReport& report);
// Two lines: the verdict and the time the check took.
std::string uniquenessTextLines(const UniquenessReport& report);

} // namespace vek2
