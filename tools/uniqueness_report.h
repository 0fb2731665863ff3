#pragma once
// The checker's part for --unique: run the uniqueness check on a loaded
// crossword and report it in text or as JSON keys.
#include "uniqueness_check.h"

#include <string>

namespace vek2 {

class Crossword;
class JsonObject;

struct UniquenessReport {
    vek2::UniquenessResult result;
    int width = 0;
};

// timeLimit in seconds, 0: none.
UniquenessReport reportUniqueness(Crossword& crossword, double timeLimit);

// "unique" (true, false, null when not known), "ambiguousCells" (null unless
// the map is complete), "otherSolution" (rows of palette digits, or null),
// "uniqueSeconds", and "uniqueMessage" when the check has one.
void addUniquenessJson(JsonObject& json, const UniquenessReport& report);
// Two lines: the verdict and the time the check took.
std::string uniquenessTextLines(const UniquenessReport& report);

} // namespace vek2
