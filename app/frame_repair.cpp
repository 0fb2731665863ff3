// The main frame's repair suggestions: the search with its progress, the
// list of suggestions, their preview on the field and the edit that makes
// one of them. The list belongs to the picture it was made for: any change
// of that picture closes it.
#include "command_ids.h"
#include "crossword.h"
#include "message_box.h"
#include "puzzle.h"
#include "repair_run.h"
#include "suggestion_list.h"
#include "vek2_app.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/menu.h>

namespace vek2 {

namespace {

const wchar_t kCaption[] = wxTRANSLATE(L"Подсказать правку");

} // namespace

void Vek2Frm::appendRepairItems(wxMenu& menu) {
    menu.Append(idOf(CommandId::SuggestRepair), _(L"Подсказать правку\tF8"));
}

void Vek2Frm::bindRepair() {
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { suggestRepair(); }, idOf(CommandId::SuggestRepair));
}

void Vek2Frm::suggestRepair() {
    closeSuggestions();
    Vek2Doc* doc = currentDocument();
    if (!doc)
        return;
    const Crossword& cw = doc->crossword();
    // A document without a field (a refused file) has nothing to repair.
    if (cw.sizex() == 0 || cw.sizey() == 0)
        return;
    RepairRunSettings run;
    run.options.allowTrials = settings_.solveWithTrials();
    run.options.allowEdgeTests = settings_.solveWithEdgeTests();
    run.timeLimit = repairTimeLimit_;
    run.keys = &app_.keyState();
    const Puzzle puzzle = puzzleOf(cw);
    const RepairResult result = RepairRun(canvas_, run).run(puzzle);
    escapeHeldSinceRun_ = app_.keyState().isDown(Key::Escape);
    // The progress dialog had the keyboard.
    focusCanvas();
    if (currentDocument() != doc)
        return;
    const std::wstring none = noSuggestionText(result);
    if (!none.empty()) {
        const bool error = !result.message.empty();
        showMessage(none, wxGetTranslation(kCaption),
                    wxOK | (error                ? wxICON_ERROR
                            : result.alreadyFine ? wxICON_INFORMATION
                                                 : wxICON_WARNING),
                    this);
        return;
    }
    suggestedPicture_ = puzzle.picture;
    suggestedWidth_ = puzzle.width;
    SuggestionList::Actions actions;
    actions.preview = [this](const std::vector<CellChange>& changes) {
        if (Vek2View* view = currentView())
            view->setChangePreview(changes);
    };
    actions.apply = [this](const std::vector<CellChange>& changes) { applySuggestion(changes); };
    actions.close = [this] { closeSuggestions(); };
    suggestions_ = new SuggestionList(this, result, std::move(actions));
    // At the canvas's top right, away from the field's top left corner.
    const wxPoint corner = canvas_->GetScreenPosition() + wxPoint(canvas_->GetSize().x, 0);
    suggestions_->Move(corner - wxPoint(suggestions_->GetSize().x + 1, -1));
    suggestions_->Show();
    // The keyboard goes to the list, also where no window manager hands it
    // over.
    suggestions_->Raise();
}

bool Vek2Frm::suggestionsFitPicture() const {
    const Vek2Doc* doc = currentDocument();
    return doc && doc->crossword().sizex() == suggestedWidth_ &&
           doc->crossword().cells() == suggestedPicture_;
}

void Vek2Frm::applySuggestion(std::vector<CellChange> changes) {
    Vek2Doc* doc = currentDocument();
    // Made for another picture: never applied to this one.
    const bool fits = suggestions_ && suggestionsFitPicture();
    closeSuggestions();
    if (!doc || !fits)
        return;
    doc->edit([&changes](Crossword& field) {
        for (const CellChange& c : changes)
            field.setCell(c.x, c.y, c.colour);
    });
    focusCanvas();
}

void Vek2Frm::closeSuggestions(bool viewGoing) {
    if (!suggestions_)
        return;
    SuggestionList* list = suggestions_;
    suggestions_ = nullptr;
    suggestedPicture_.clear();
    const bool hadKeyboard = list->IsActive();
    list->Destroy();
    // The keyboard comes back to the frame, also where no window manager
    // hands it back.
    if (hadKeyboard && !IsBeingDeleted()) {
        Raise();
        focusCanvas();
    }
    if (Vek2View* view = currentView(); view && !viewGoing)
        view->setChangePreview({});
}

void Vek2Frm::checkSuggestions() {
    if (suggestions_ && !suggestionsFitPicture())
        closeSuggestions();
}

} // namespace vek2
