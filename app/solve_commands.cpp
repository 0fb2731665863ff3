#include "solve_commands.h"

#include "analysis_progress.h"
#include "clock.h"
#include "command_ids.h"
#include "crossword.h"
#include "grade_status.h"
#include "job_window.h"
#include "live_verdict_commands.h"
#include "message_box.h"
#include "puzzle.h"
#include "settings.h"
#include "solve_report.h"
#include "translate.h"
#include "uniqueness_message.h"
#include "vek2_doc.h"
#include "vek2_solve.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

namespace vek2 {

namespace {

// Only marked for extraction here, because no catalogue is loaded when this constant is
// initialised; wxGetTranslation() looks it up when the box is shown.
const wchar_t kUniquenessCaption[] = wxTRANSLATE(L"Проверка единственности");

long iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::error:
        return wxICON_ERROR;
    case MessageKind::warning:
        return wxICON_WARNING;
    case MessageKind::information:
        break;
    }
    return wxICON_INFORMATION;
}

} // namespace

SolveCommands::SolveCommands(const WindowParts& parts, VerdictMemory& verdicts)
    : parts_(parts), verdicts_(verdicts) {
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { solve(); }, idOf(CommandId::Solve));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { solveOption(event.GetId()); },
        idOf(CommandId::SolveWithTrials), idOf(CommandId::SolveWithEdgeTests));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { checkUniqueness(); },
        idOf(CommandId::CheckUniqueness));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { showOtherSolution(); },
        idOf(CommandId::ShowOtherSolution));
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = parts_.current.currentDocument();
            event.Enable(doc && !doc->crossword().cells().empty());
        },
        idOf(CommandId::CheckUniqueness));
    // The other solution of a uniqueness check, or the one the check while
    // drawing found for the picture as it stands.
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = parts_.current.currentDocument();
            const PictureFindings* f = doc ? &doc->crossword().findings() : nullptr;
            event.Enable(doc && (f->hasOtherSolution() || liveOtherSolution(*doc)));
            event.Check(f && f->hasOtherSolution() && f->otherShown);
        },
        idOf(CommandId::ShowOtherSolution));
    enableWithField(parts_, {idOf(CommandId::Solve)});
}

// The text after each tab is the shortcut key, so translations must keep it. F7 is also the key
// that checkUniqueness() passes to its message.
void SolveCommands::appendAnalysisItems(wxMenu& menu) {
    menu.AppendSeparator();
    menu.Append(idOf(CommandId::CheckUniqueness), _(L"Проверить единственность\tF6"));
    menu.AppendCheckItem(idOf(CommandId::ShowOtherSolution), _(L"Показать другое решение\tF7"));
}

void SolveCommands::solve() {
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc)
        return;
    const std::string problem = doc->crossword().checkCrossword();
    if (!problem.empty()) {
        showMessage(wxString::FromUTF8(problem), _(L"Решение кроссворда"), wxOK | wxICON_ERROR,
                    &parts_.window);
        return;
    }
    // The solving run shows the picture's cells, not the other solution,
    // and at first none of them.
    doc->setOtherShown(false);
    doc->showSolving(std::vector<bool>(doc->crossword().cellCount(), false));
    const bool trials = parts_.settings.solveWithTrials();
    const bool edges = parts_.settings.solveWithEdgeTests();
    parts_.jobs.run<Solved>(
        JobSettings{_(L"Идет решение")},
        [clues = SolveClues(doc->crossword()), puzzle = puzzleOf(doc->crossword()),
         revision = doc->crossword().revision(), trials, edges, doc](JobContext& context) mutable {
            // The work paces itself by the steady clock: the window's clock
            // is the window's thread's alone.
            Vek2Solve run(std::move(clues), context, nullptr,
                          [doc](std::vector<bool> mask) { doc->showSolving(std::move(mask)); });
            Solved solved{run.run(trials, edges), {}, revision};
            // The grade a person reads comes with the report; a run that
            // reached the picture has proved it the only one.
            if (!solved.outcome.stopped() && !context.stopRequested()) {
                context.report(JobProgress{tr("Оценка сложности")});
                LadderControl control;
                control.stop = &context.stopFlag();
                solved.grade = gradePuzzle(puzzle, control, solved.outcome.success);
            }
            return solved;
        },
        [this, doc](Solved solved) { this->solved(*doc, solved); });
}

void SolveCommands::solved(Vek2Doc& doc, const Solved& solved) {
    const SolveOutcome& outcome = solved.outcome;
    if (std::optional<PictureFindings> graded =
            findingsWithGrade(doc.crossword(), solved.revision, solved.grade))
        doc.showFindings(std::move(*graded));
    doc.setDifficulty(outcome.count);
    if (!outcome.stopped() && !outcome.message)
        doc.setLastSolve(outcome.success ? PictureFindings::Solve::solved
                                         : PictureFindings::Solve::unsolved);
    // The difficulty and the cells found are shown before the report.
    parts_.signals.statusChanged();
    // The error that ended the run comes first, in its own box.
    if (outcome.message)
        showMessage(wxString::FromUTF8(*outcome.message), "Message", wxOK | wxCENTRE,
                    &parts_.window);
    // The report, then what the run took or what it left, then the grade.
    std::string report = outcome.report;
    if (const std::string detail = solveDetailText(outcome, parts_.settings.solveWithTrials());
        !detail.empty())
        report += "\n" + detail;
    wxString shown = wxString::FromUTF8(report);
    if (solved.grade.end != LadderEnd::stopped)
        shown += "\n" + gradeReportLine(solved.grade);
    showMessage(shown, _(L"Решение кроссворда"),
                wxOK | (outcome.success ? wxICON_INFORMATION : wxICON_ERROR), &parts_.window);
    doc.endSolving();
}

void SolveCommands::solveOption(int id) {
    const bool on = parts_.window.GetMenuBar()->IsChecked(id);
    if (id == idOf(CommandId::SolveWithTrials))
        parts_.settings.setSolveWithTrials(on);
    else
        parts_.settings.setSolveWithEdgeTests(on);
}

void SolveCommands::checkUniqueness() {
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc || doc->crossword().cells().empty())
        return;
    const Crossword& cw = doc->crossword();
    // A new check starts from the picture; what the last solve said, and
    // the grade, stay.
    auto findings = std::make_shared<PictureFindings>();
    findings->revision = cw.revision();
    findings->lastSolve = cw.findings().lastSolve;
    findings->grade = cw.findings().grade;
    doc->showFindings(*findings);

    UniquenessJob job = uniquenessJobOf(cw);
    // The check while drawing may have answered this picture already.
    if (const UniquenessResult* known = verdicts_.finalResult(job.revision)) {
        checked(*doc, *known, *findings);
        return;
    }
    const std::uint64_t revision = job.revision;
    parts_.jobs.run<UniquenessResult>(
        JobSettings{_(L"Идет проверка единственности")},
        [check = verdicts_.check(), job = std::move(job), doc, findings](JobContext& context) {
            // Once there are several solutions the field shows the other
            // cells as they are found, and a stop (Skip, Escape) ends only
            // that search.
            bool several = false;
            UniquenessStages stages;
            stages.verdict = [&](const UniquenessResult& verdict) {
                if (verdict.verdict != Verdict::multiple ||
                    verdict.ambiguous.size() != job.puzzle.cellCount())
                    return;
                several = true;
                context.post(
                    [doc, findings, ambiguous = verdict.ambiguous, other = verdict.otherSolution] {
                        findings->ambiguous = ambiguous;
                        findings->otherSolution = other;
                        doc->showFindings(*findings);
                    });
            };
            stages.map = [&](const MapGrowth& growth) {
                if (!several || growth.cells.empty())
                    return;
                context.post([doc, findings, grown = growth.cells] {
                    for (std::size_t cell : grown)
                        if (cell < findings->ambiguous.size())
                            findings->ambiguous[cell] = 1;
                    doc->showFindings(*findings);
                });
            };
            const auto stageText = [&several](const AnalysisProgress& progress) {
                if (several && progress.stage == AnalysisStage::ambiguityMap)
                    return wxString::Format(
                        _(L"Решений несколько. Неоднозначные клетки: проверено %lld из %lld"),
                        progress.done, progress.total);
                return progressText(progress);
            };
            return check(job, JobWindow::analysisControl(context, 0, stageText), stages);
        },
        [this, doc, findings, revision](UniquenessResult result) {
            // The check while drawing need not work this picture out again.
            verdicts_.answered(revision, result);
            checked(*doc, result, *findings);
        });
}

void SolveCommands::checked(Vek2Doc& doc, const UniquenessResult& result,
                            PictureFindings findings) {
    if (result.verdict == Verdict::multiple &&
        result.ambiguous.size() == doc.crossword().cellCount()) {
        findings.ambiguous = result.ambiguous;
        findings.otherSolution = result.otherSolution;
    }
    // The marks are on the field before the box tells about them.
    doc.showFindings(findings);
    showMessage(wxString::FromUTF8(uniquenessMessage(result, findings.lastSolve, "F7")),
                wxGetTranslation(kUniquenessCaption), wxOK | iconOf(uniquenessMessageKind(result)),
                &parts_.window);
}

bool SolveCommands::liveOtherSolution(const Vek2Doc& doc) {
    const Crossword& cw = doc.crossword();
    return cw.liveVerdictCurrent() && cw.liveVerdict().state == LiveVerdict::State::ambiguous &&
           cw.liveVerdict().otherSolution.size() == cw.cellCount();
}

void SolveCommands::showOtherSolution() {
    Vek2Doc* doc = parts_.current.currentDocument();
    if (!doc)
        return;
    // The check while drawing knows one already: it becomes the findings,
    // with the cells it found ambiguous so far.
    if (!doc->crossword().findings().hasOtherSolution() && liveOtherSolution(*doc)) {
        const Crossword& cw = doc->crossword();
        PictureFindings findings = cw.findings();
        findings.revision = cw.revision();
        findings.otherSolution = cw.liveVerdict().otherSolution;
        findings.ambiguous = cw.liveVerdict().ambiguous;
        doc->showFindings(std::move(findings));
    }
    doc->toggleOtherSolution();
}

} // namespace vek2
