#pragma once
// The checker's part for --grade, --explain and --hint: the difficulty a
// person understands, the solution step by step, the next step from a
// reader's field; reported in text or as JSON keys.
#include "analysis_control.h"
#include "check_json.h"
#include "grading.h"

#include <optional>
#include <string>
#include <vector>

namespace vek2 {

class Crossword;

struct GradeRequest {
    bool explain = false; // every step of the solution
    // The reader's field for a hint (the text of the field file), if asked.
    std::optional<std::string> hintField;
};

struct GradeOutput {
    GradeReport report;
    std::vector<Step> steps; // with explain
    bool explained = false;
    std::optional<Hint> hint;
    int width = 0;
    double cpuSeconds = 0; // the thread's processor time of the grade
};

GradeOutput reportGrade(const Crossword& crossword, const GradeRequest& request,
                        const LadderControl& control);

// "grade" ({"level", "name", "key", "rung", "cells", "share"}, or null with
// "gradeMessage"), "techniques" (cells per rung by key), "gradeCpuSeconds";
// with explain "steps", with a hint "hint" (a step, or null with
// "hintMessage").
void addGradeJson(Json& json, const GradeOutput& output);
std::string gradeTextLines(const GradeOutput& output);

// A step as JSON: "rung", "technique", "row" or "column", "cells" ([x, y]
// from 0), "values", "round", "rounds" for a tried value, "text".
Json stepJson(const Step& step, int width);

} // namespace vek2
