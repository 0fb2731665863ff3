// The main frame's uniqueness check: the command, its progress, the result
// box, and the command that shows the other solution it found.
#include "analysis_progress.h"
#include "command_ids.h"
#include "crossword.h"
#include "message_box.h"
#include "puzzle.h"
#include "uniqueness_message.h"
#include "vek2_app.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

namespace vek2 {

namespace {

const wchar_t kCaption[] = wxTRANSLATE(L"Проверка единственности");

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

void Vek2Frm::appendAnalysisItems(wxMenu& menu) {
    menu.AppendSeparator();
    menu.Append(idOf(CommandId::CheckUniqueness), _(L"Проверить единственность\tF6"));
    menu.AppendCheckItem(idOf(CommandId::ShowOtherSolution), _(L"Показать другое решение\tF7"));
}

void Vek2Frm::bindAnalysis() {
    Bind(wxEVT_MENU, &Vek2Frm::onCheckUniqueness, this, idOf(CommandId::CheckUniqueness));
    Bind(wxEVT_MENU, &Vek2Frm::onShowOtherSolution, this, idOf(CommandId::ShowOtherSolution));
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = currentDocument();
            event.Enable(doc && !doc->crossword().cells().empty());
        },
        idOf(CommandId::CheckUniqueness));
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = currentDocument();
            const PictureFindings* f = doc ? &doc->crossword().findings() : nullptr;
            event.Enable(f && f->hasOtherSolution());
            event.Check(f && f->hasOtherSolution() && f->otherShown);
        },
        idOf(CommandId::ShowOtherSolution));
}

void Vek2Frm::onCheckUniqueness(wxCommandEvent&) {
    checkUniqueness();
}

void Vek2Frm::checkUniqueness() {
    Vek2Doc* doc = currentDocument();
    if (!doc)
        return;
    const Crossword& cw = doc->crossword();
    // A document without a field (a refused file) has nothing to check.
    if (cw.sizex() <= 0 || cw.sizey() <= 0 || cw.cells().empty())
        return;
    // A new check starts from the picture; what the last solve said stays.
    PictureFindings findings;
    findings.revision = cw.revision();
    findings.lastSolve = cw.findings().lastSolve;
    doc->showFindings(findings);
    canvas_->Update();

    const Puzzle puzzle = puzzleOf(cw);
    UniquenessResult result;
    {
        AnalysisProgressDialog progress(canvas_, _(L"Идет проверка единственности"), app_.clock(),
                                        app_.keyState());
        result = vek2::checkUniqueness(puzzle, UniquenessOptions{}, progress.control());
    }
    escapeHeldSinceRun_ = app_.keyState().isDown(Key::Escape);
    // The progress dialog had the keyboard.
    focusCanvas();
    if (result.verdict == Verdict::multiple && result.ambiguous.size() == cw.cellCount()) {
        findings.ambiguous = result.ambiguous;
        findings.otherSolution = result.otherSolution;
    }
    // The marks are on the field before the box tells about them.
    doc->showFindings(findings);
    canvas_->Update();
    showMessage(wxString::FromUTF8(uniquenessMessage(result, findings.lastSolve, "F7")),
                wxGetTranslation(kCaption), wxOK | iconOf(uniquenessMessageKind(result)), this);
}

void Vek2Frm::onShowOtherSolution(wxCommandEvent&) {
    if (Vek2Doc* doc = currentDocument())
        doc->toggleOtherSolution();
}

} // namespace vek2
