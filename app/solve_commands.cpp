/*
 * Binds the solving and checking commands to the frame's menu and carries their results to the
 * document. The findings kept by the document link the commands: solve() records its outcome
 * there, checkUniqueness() carries that outcome into fresh findings and adds the ambiguous cells
 * and the other solution, and the toggle command is enabled only while another solution is
 * present. A check first looks for an answer from the check while drawing and starts runCheck()
 * only when there is none. Results are put on the field before the box reporting them opens, since
 * the box holds up the command until it is dismissed.
 */
#include "solve_commands.h"

#include "analysis_progress.h"
#include "command_ids.h"
#include "crossword.h"
#include "live_verdict_commands.h"
#include "long_run.h"
#include "message_box.h"
#include "puzzle.h"
#include "uniqueness_message.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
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

// The handlers capture this and are not unbound here, so the object must live as long as the frame
// can send these events.
SolveCommands::SolveCommands(Vek2Frm& frame) : frame_(frame) {
    frame_.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { solve(); }, idOf(CommandId::Solve));
    // This binds a whole range of ids. The two options must stay adjacent and in this order in
    // CommandId: an id placed between them would also come here, and solveOption() would treat it
    // as the edge-test option.
    frame_.Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { solveOption(event.GetId()); },
        idOf(CommandId::SolveWithTrials), idOf(CommandId::SolveWithEdgeTests));
    frame_.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { checkUniqueness(); },
        idOf(CommandId::CheckUniqueness));
    frame_.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { showOtherSolution(); },
        idOf(CommandId::ShowOtherSolution));
    frame_.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = frame_.currentDocument();
            event.Enable(doc && !doc->crossword().cells().empty());
        },
        idOf(CommandId::CheckUniqueness));
    // The tick is set from the document each time, overriding the toggle the toolkit makes on a
    // click. It also needs another solution to exist, so otherShown alone does not tick the item.
    frame_.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = frame_.currentDocument();
            const PictureFindings* f = doc ? &doc->crossword().findings() : nullptr;
            event.Enable(f && f->hasOtherSolution());
            event.Check(f && f->hasOtherSolution() && f->otherShown);
        },
        idOf(CommandId::ShowOtherSolution));
}

// The text after each tab is the shortcut key, so translations must keep it. F7 is also the key
// that checkUniqueness() passes to its message.
void SolveCommands::appendAnalysisItems(wxMenu& menu) {
    menu.AppendSeparator();
    menu.Append(idOf(CommandId::CheckUniqueness), _(L"Проверить единственность\tF6"));
    menu.AppendCheckItem(idOf(CommandId::ShowOtherSolution), _(L"Показать другое решение\tF7"));
}

// Past the document test, both a refused puzzle and a finished run reach endSolving() at the
// bottom, after their boxes; an early return in between would skip it.
void SolveCommands::solve() {
    Vek2Doc* doc = frame_.documentWithField();
    if (!doc)
        return;
    const std::string problem = doc->crossword().checkCrossword();
    if (!problem.empty()) {
        showMessage(wxString::FromUTF8(problem), _(L"Решение кроссворда"), wxOK | wxICON_ERROR,
                    &frame_);
    } else {
        // The solving run shows the picture's cells, not the other solution.
        doc->setOtherShown(false);
        const RunWindow window = frame_.runWindow();
        LongRun run(window, LongRunSettings{_(L"Идет решение")});
        const SolveOutcome outcome = solveCrossword(*doc, run, window, frame_.solveWithTrials(),
                                                    frame_.solveWithEdgeTests());
        frame_.runEnded(run);
        // A run that was stopped or ended with an error settles nothing about the puzzle, so it
        // records neither solved nor unsolved.
        if (!outcome.stopped() && !outcome.message)
            doc->setLastSolve(outcome.success ? PictureFindings::Solve::solved
                                              : PictureFindings::Solve::unsolved);
        // The difficulty and the cells found are shown before the report.
        frame_.updateStatus();
        frame_.canvas()->Update();
        // The error that ended the run comes first, in its own box.
        if (outcome.message)
            showMessage(wxString::FromUTF8(*outcome.message), "Message", wxOK | wxCENTRE, &frame_);
        showMessage(wxString::FromUTF8(outcome.report), _(L"Решение кроссворда"),
                    wxOK | (outcome.success ? wxICON_INFORMATION : wxICON_ERROR), &frame_);
    }
    doc->endSolving();
}

void SolveCommands::solveOption(int id) {
    // The toolkit flips a check item before it sends the menu event, so this reads the new state.
    const bool on = frame_.GetMenuBar()->IsChecked(id);
    if (id == idOf(CommandId::SolveWithTrials))
        frame_.settings().setSolveWithTrials(on);
    else
        frame_.settings().setSolveWithEdgeTests(on);
}

void SolveCommands::checkUniqueness() {
    Vek2Doc* doc = frame_.documentWithField();
    if (!doc || doc->crossword().cells().empty())
        return;
    const Crossword& cw = doc->crossword();
    // A new check starts from the picture; what the last solve said stays.
    PictureFindings findings;
    findings.revision = cw.revision();
    findings.lastSolve = cw.findings().lastSolve;
    doc->showFindings(findings);
    // Repainted at once, so that marks from an earlier check are gone before a long run begins.
    frame_.canvas()->Update();

    // The job holds the puzzle together with its revision, and that revision is the key for both
    // looking up and storing an answer below.
    const UniquenessJob job = uniquenessJobOf(cw);
    UniquenessResult result;
    // The check while drawing may have answered this picture already.
    if (const UniquenessResult* known = frame_.liveVerdict().finalResult(job.revision))
        result = *known;
    else {
        // runCheck() changes its own copy of the findings, so the marks it showed on the way are
        // missing from this one and are added from the result below.
        result = runCheck(*doc, job, findings);
        // The check while drawing need not work this picture out again.
        frame_.liveVerdict().answered(job.revision, result);
    }
    // The map is used only when it has one entry per cell, 300 for a field of 20 by 15. Otherwise
    // the field stays unmarked, though the box still reports the verdict.
    if (result.verdict == Verdict::multiple && result.ambiguous.size() == cw.cellCount()) {
        findings.ambiguous = result.ambiguous;
        findings.otherSolution = result.otherSolution;
    }
    // The marks are on the field before the box tells about them.
    doc->showFindings(findings);
    frame_.canvas()->Update();
    showMessage(wxString::FromUTF8(uniquenessMessage(result, findings.lastSolve, "F7")),
                wxGetTranslation(kUniquenessCaption), wxOK | iconOf(uniquenessMessageKind(result)),
                &frame_);
}

// The callbacks below refer to locals of this call, so the check must have made its last call to
// them by the time it returns.
UniquenessResult SolveCommands::runCheck(Vek2Doc& doc, const UniquenessJob& job,
                                         PictureFindings findings) {
    LongRun run(frame_.runWindow(), LongRunSettings{_(L"Идет проверка единственности")});
    // Once there are several solutions the field shows the other cells as
    // they are found, and a stop (Skip, Escape) ends only that search.
    bool several = false;
    UniquenessStages stages;
    stages.verdict = [&](const UniquenessResult& verdict) {
        if (verdict.verdict != Verdict::multiple ||
            verdict.ambiguous.size() != job.puzzle.cellCount())
            return;
        // From here on, map growth is accepted and the progress text counts ambiguous cells;
        // growth arriving before a full-sized map is ignored.
        several = true;
        findings.ambiguous = verdict.ambiguous;
        findings.otherSolution = verdict.otherSolution;
        run.partial([&] { doc.showFindings(findings); });
    };
    stages.map = [&](const MapGrowth& growth) {
        if (!several || growth.cells.empty())
            return;
        // Marks only accumulate: growth of cells 3 and 7 sets those two entries and leaves earlier
        // ones alone. An index beyond the map is skipped.
        for (std::size_t cell : growth.cells)
            if (cell < findings.ambiguous.size())
                findings.ambiguous[cell] = 1;
        run.partial([&] { doc.showFindings(findings); });
    };
    const auto stageText = [&several](const AnalysisProgress& progress) {
        if (several && progress.stage == AnalysisStage::ambiguityMap)
            return wxString::Format(
                _(L"Решений несколько. Неоднозначные клетки: проверено %lld из %lld"),
                progress.done, progress.total);
        return progressText(progress);
    };
    UniquenessResult result =
        frame_.liveVerdict().check()(job, run.analysisControl(stageText), stages);
    run.close();
    frame_.runEnded(run);
    return result;
}

void SolveCommands::showOtherSolution() {
    if (Vek2Doc* doc = frame_.currentDocument())
        doc->toggleOtherSolution();
}

} // namespace vek2
