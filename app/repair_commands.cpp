/*
 * Runs the search for repairs as a job on a copy of the puzzle and shows what it finds in a list
 * beside the field. The list calls back to preview, apply or close. The picture and width it was
 * made for are remembered, and both an edit of the document and the apply step compare against
 * them, so a suggestion reaches only the picture it fits.
 */
#include "repair_commands.h"

#include "analysis_progress.h"
#include "change_list_close.h"
#include "command_ids.h"
#include "crossword.h"
#include "job_window.h"
#include "message_box.h"
#include "puzzle.h"
#include "settings.h"
#include "suggestion_list.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_view.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

namespace vek2 {

namespace {

// Only marked for translation here; wxGetTranslation looks it up when the box is shown.
const wchar_t kCaption[] = wxTRANSLATE(L"Подсказать правку");

} // namespace

RepairCommands::RepairCommands(const WindowParts& parts) : parts_(parts) {
    // Declared as the last member, the subscription is destroyed first, before the state its
    // events use.
    subscription_ = std::make_unique<DocumentSubscription>(parts_.events, *this);
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { suggestRepair(); }, idOf(CommandId::SuggestRepair));
    enableWithField(parts_, {idOf(CommandId::SuggestRepair)});
}

RepairCommands::~RepairCommands() = default;

void RepairCommands::appendItems(wxMenu& menu) {
    menu.Append(idOf(CommandId::SuggestRepair), _(L"Подсказать правку\tF8"));
}

void RepairCommands::suggestRepair() {
    closeSuggestions();
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc)
        return;
    const Crossword& cw = doc->crossword();
    RepairOptions options;
    options.allowTrials = parts_.settings.solveWithTrials();
    options.allowEdgeTests = parts_.settings.solveWithEdgeTests();
    const double timeLimit = repairTimeLimit_;
    // The search captures values only, so it never reads the live document or this object.
    parts_.jobs.run<RepairResult>(
        JobSettings{_(L"Идет поиск правки")},
        [puzzle = puzzleOf(cw), options, timeLimit](JobContext& context) {
            return suggestRepairs(
                puzzle, options,
                JobWindow::analysisControl(context, timeLimit, [](const AnalysisProgress& p) {
                    return wxString(repairProgressText(p.done, p.found));
                }));
        },
        [this, doc](RepairResult result) { offer(*doc, result); });
}

void RepairCommands::offer(const Vek2Doc& doc, const RepairResult& result) {
    const Puzzle puzzle = puzzleOf(doc.crossword());
    const std::wstring none = noSuggestionText(result);
    if (!none.empty()) {
        // A message from the search outranks alreadyFine when the icon is chosen.
        const bool error = !result.message.empty();
        showMessage(none, wxGetTranslation(kCaption),
                    wxOK | (error                ? wxICON_ERROR
                            : result.alreadyFine ? wxICON_INFORMATION
                                                 : wxICON_WARNING),
                    &parts_.window);
        return;
    }
    suggestedPicture_ = puzzle.picture;
    // The cells are one flat row: blank fields of 3x4 and 2x6 have the same 12, and only the width
    // tells them apart.
    suggestedWidth_ = puzzle.width;
    SuggestionList::Actions actions;
    actions.preview = [this](const std::vector<CellChange>& changes) {
        if (Vek2View* view = parts_.current.currentView())
            view->setChangePreview(changes);
    };
    actions.apply = [this](const std::vector<CellChange>& changes) { applySuggestion(changes); };
    actions.close = [this] { closeSuggestions(); };
    suggestions_ = new SuggestionList(&parts_.window, result, std::move(actions));
    // At the canvas's top right, away from the field's top left corner.
    const wxWindow* canvas = (&parts_.canvas);
    const wxPoint corner = canvas->GetScreenPosition() + wxPoint(canvas->GetSize().x, 0);
    // With the canvas's right edge at 1000, its top at 100 and a list 300 wide, the list goes to
    // (699, 101), one pixel inside both edges.
    suggestions_->Move(corner - wxPoint(suggestions_->GetSize().x + 1, -1));
    suggestions_->Show();
    // The keyboard goes to the list, also where no window manager hands it
    // over.
    suggestions_->Raise();
}

bool RepairCommands::suggestionsFitPicture() const {
    const Vek2Doc* doc = parts_.current.currentDocument();
    return doc && doc->crossword().sizex() == suggestedWidth_ &&
           doc->crossword().cells() == suggestedPicture_;
}

// The changes come by value, as the list that passed them is closed before they are used.
void RepairCommands::applySuggestion(std::vector<CellChange> changes) {
    Vek2Doc* doc = parts_.current.currentDocument();
    // Made for another picture: never applied to this one.
    const bool fits = suggestions_ && suggestionsFitPicture();
    // Closing clears the remembered picture, so the fit is tested above; closing before the edit
    // also leaves documentChanged() no list to close.
    closeSuggestions();
    if (!doc || !fits)
        return;
    doc->apply(edits::ApplyRepair{std::move(changes)});
    parts_.signals.focusCanvas();
}

void RepairCommands::closeSuggestions(bool viewGoing) {
    if (!suggestions_)
        return;
    SuggestionList* list = suggestions_;
    // Cleared before the list is closed, so a call arriving meanwhile returns at once.
    suggestions_ = nullptr;
    suggestedPicture_.clear();
    closeChangeList(*list, parts_, viewGoing);
}

void RepairCommands::documentShown(Vek2Doc* doc) {
    if (!doc)
        closeSuggestions(true);
}

void RepairCommands::documentChanged(Vek2Doc&, DocumentChange) {
    // A change that leaves cells and width as they were keeps the list open.
    if (suggestions_ && !suggestionsFitPicture())
        closeSuggestions();
}

} // namespace vek2
