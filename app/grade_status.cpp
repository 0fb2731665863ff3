/*
 * Turns a difficulty grade into text and folds a new report's grade into a copy of the crossword's
 * findings. A stored grade counts only while its revision equals the crossword's, and level 0
 * means there is none. The crossword is only read here, so a caller of findingsWithGrade has to
 * store the result itself.
 */
#include "grade_status.h"

#include "crossword.h"
#include "uniqueness_run.h"

#include <wx/intl.h>

namespace vek2 {

wxString gradeStatusText(const Crossword& crossword) {
    const PictureFindings& findings = crossword.findings();
    if (findings.revision != crossword.revision() || findings.grade.level == 0)
        return wxString();
    return wxString::FromUTF8(gradeName(findings.grade.level));
}

std::string printedGrade(const Crossword& crossword) {
    const PictureFindings& findings = crossword.findings();
    if (findings.revision == crossword.revision() && findings.grade.level > 0) {
        // Only the level is carried over; the other fields keep Grade's defaults.
        Grade known;
        known.level = findings.grade.level;
        return gradeLine(known);
    }
    // The grading runs inside this call, so the caller waits for it, and its result is not kept:
    // the next call grades again.
    LadderControl control;
    control.timeLimit = 1;
    const GradeReport report = gradePuzzle(uniquenessJobOf(crossword).puzzle, control);
    return report.graded() ? gradeLine(report.grade) : std::string();
}

wxString gradeReportLine(const GradeReport& report) {
    if (!report.graded())
        return wxString::Format(_(L"Оценка сложности: нет (%s)"),
                                wxString::FromUTF8(report.message));
    const Grade& g = report.grade;
    // The share is a fraction: 0.25 prints as 25.0 %.
    return wxString::Format(_(L"Оценка сложности: %s (%d из %d); высший приём: %s, %.1f %% клеток"),
                            wxString::FromUTF8(gradeName(g.level)), g.level, kGradeLevels,
                            wxString::FromUTF8(rungName(g.highest)), 100 * g.share());
}

std::optional<PictureFindings> findingsWithGrade(const Crossword& crossword, std::uint64_t revision,
                                                 const GradeReport& report) {
    if (crossword.revision() != revision || !report.graded())
        return std::nullopt;
    PictureFindings findings = crossword.findings();
    // Findings of another revision are dropped whole, lest their marks or verdict pass for this
    // picture's; findings of the same revision keep everything but the grade.
    if (findings.revision != revision) {
        findings = PictureFindings();
        findings.revision = revision;
    }
    findings.grade.level = report.grade.level;
    findings.grade.rung = static_cast<int>(rungIndex(report.grade.highest));
    findings.grade.share = report.grade.share();
    return findings;
}

} // namespace vek2
