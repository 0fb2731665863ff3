#pragma once
// The checker's part for --suggest: search repair suggestions for a loaded
// crossword and report them in text or as JSON keys.
#include "repair_search.h"

#include <string>

namespace vek2 {

class Crossword;
class JsonObject;

// wanted suggestions; trials and edges: the line logic that has to solve the
// repaired crossword; timeLimit in seconds, 0: none.
vek2::RepairResult reportSuggestions(Crossword& crossword, int wanted, bool trials, bool edges,
                                     double timeLimit);

// "suggestions": [{"cells": [[x, y, colour], ...]}, ...] (x the column, y the
// row, from 0 at the top left) and "suggestSeconds".
void addSuggestionsJson(JsonObject& json, const vek2::RepairResult& result);
std::string suggestionTextLines(const vek2::RepairResult& result);

} // namespace vek2
