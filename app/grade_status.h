#pragma once
// The difficulty grade in the window: the status bar's field beside the
// verdict, the line the solving report ends with, and the findings that
// keep a grade for the revision it was made for.
#include "grading.h"
#include "picture_findings.h"

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vek2 {

class Crossword;

// "Средний" and the like while the findings of the picture on show have a
// grade; empty otherwise.
wxString gradeStatusText(const Crossword& crossword);

// The report's line: the grade with its highest technique, or why there is
// none.
wxString gradeReportLine(const GradeReport& report);

// The grade's line for a printed page ("Оценка сложности: Трудный (3 из
// 5)"): the grade the check while drawing or a solve found for the picture
// as it is, or else one graded now within a second; empty when there is
// none (several pictures, the second ran out).
std::string printedGrade(const Crossword& crossword);

// The crossword's findings with the report's grade, for the revision the
// grade was made for; none when the crossword is at another revision now,
// or the report has no grade.
std::optional<PictureFindings> findingsWithGrade(const Crossword& crossword, std::uint64_t revision,
                                                 const GradeReport& report);

} // namespace vek2
