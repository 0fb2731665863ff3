#pragma once
// The checker's part for --suggest: search repair suggestions for a loaded
// crossword and report them in text or as JSON keys.
#include "check_json.h"
#include "repair_search.h"

#include <string>

namespace vek2 {

class Crossword;

// wanted suggestions; trials and edges: the line logic that has to solve the
// repaired crossword.
RepairResult reportSuggestions(Crossword& crossword, int wanted, bool trials, bool edges,
                               const AnalysisControl& control);

// "suggestions": [{"cells": [[x, y, colour], ...]}, ...] (x the column, y the
// row, from 0 at the top left), "suggestSeconds" (wall clock),
// "suggestCpuSeconds", and "suggestMessage" when the search could not run.
void addSuggestionsJson(Json& json, const RepairResult& result);
std::string suggestionTextLines(const RepairResult& result);

} // namespace vek2
