/*
 * Runs the search for a publishable picture as a window job and offers what it finds in a modeless
 * list. makePublishable() hands the job copies of the puzzle and picture, and offer() then shows
 * either a message or the list. listPicture_ and listWidth_ record the picture the changes were
 * computed for; listFitsPicture() compares them with the current document before the list opens,
 * when the document changes and before changes are applied. Every path that removes the list goes
 * through closeChanges(), which clears changes_ first.
 */
#include "publishable_commands.h"

#include "change_list_close.h"
#include "command_ids.h"
#include "crossword.h"
#include "job_window.h"
#include "message_box.h"
#include "publishable_changes.h"
#include "puzzle.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_view.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <thread>

namespace vek2 {

namespace {

// wxTRANSLATE only marks the text for the catalogue; the translation itself happens where the
// caption is used, once a language is set.
const wchar_t kCaption[] = wxTRANSLATE(L"Сделать публикуемым");

} // namespace

// The order of the tests matters. An error message wins over everything, and alreadyPublishable
// comes before publishable because the latter returns an empty string, which offer() takes as the
// signal to open the list.
std::wstring noPublishableText(const PublishableResult& result) {
    if (!result.message.empty())
        return wxString::FromUTF8(result.message).ToStdWstring();
    if (result.alreadyPublishable)
        return _(L"Кроссворд уже публикуемый: решение единственное и находится логикой.")
            .ToStdWstring();
    if (result.publishable)
        return std::wstring();
    if (result.timedOut)
        return _(L"Время поиска истекло, публикуемый рисунок не найден.").ToStdWstring();
    if (result.stopped)
        return _(L"Поиск прерван, публикуемый рисунок не найден.").ToStdWstring();
    // Neither time nor a stop ended the search, so the text reports how many changes were tried as
    // the best and how many cells logic still leaves open.
    return wxString::Format(_(L"Публикуемый рисунок не найден: после лучших найденных "
                              "изменений (%d) логика не решает %lld клеток."),
                            static_cast<int>(result.changes.size()), result.openCells)
        .ToStdWstring();
}

PublishableCommands::PublishableCommands(const WindowParts& parts) : parts_(parts) {
    subscription_ = std::make_unique<DocumentSubscription>(parts_.events, *this);
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { makePublishable(); },
        idOf(CommandId::MakePublishable));
}

PublishableCommands::~PublishableCommands() = default;

void PublishableCommands::appendItems(wxMenu& menu) {
    menu.Append(idOf(CommandId::MakePublishable), _(L"Сделать публикуемым"));
}

// An older list is closed first, so its preview is gone before a new search starts, even if there
// turns out to be no document to search.
void PublishableCommands::makePublishable() {
    closeChanges();
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc)
        return;
    const Crossword& cw = doc->crossword();
    // Copied to a local so the job carries its own limit and does not read the member through
    // this.
    const double timeLimit = timeLimit_;
    parts_.jobs.run<PublishableResult>(
        JobSettings{_(L"Идет поиск публикуемого рисунка")},
        [puzzle = puzzleOf(cw), timeLimit](JobContext& context) {
            PublishableOptions options;
            // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound
            // of 1; the upper bound is 4, so 16 cores still give 4 threads.
            options.threads =
                static_cast<int>(std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
            // The qualification is required: inside this class the plain name finds the member
            // function, which hides the free one.
            return vek2::makePublishable(
                puzzle, options,
                JobWindow::analysisControl(context, timeLimit, [](const AnalysisProgress& p) {
                    return wxString::Format(_(L"Проверено изменений: %lld"), p.done);
                }));
        },
        [this, picture = cw.cells(), width = cw.sizex()](PublishableResult result) {
            // The picture and width were captured when the job was started, so offer() can tell
            // whether the document has changed since.
            offer(result, picture, width);
        });
}

void PublishableCommands::offer(const PublishableResult& result, std::vector<std::uint8_t> picture,
                                int width) {
    const std::wstring none = noPublishableText(result);
    if (!none.empty()) {
        const bool error = !result.message.empty();
        showMessage(none, wxGetTranslation(kCaption),
                    wxOK | (error                       ? wxICON_ERROR
                            : result.alreadyPublishable ? wxICON_INFORMATION
                                                        : wxICON_WARNING),
                    &parts_.window);
        return;
    }
    // Both members must be set before listFitsPicture(), which compares the current document with
    // them.
    listPicture_ = std::move(picture);
    listWidth_ = width;
    // The picture changed while the search ran: its changes are not for it.
    if (!listFitsPicture())
        return;
    PublishableChanges::Actions actions;
    // The view is looked up on every call instead of being captured, so the callback holds no
    // pointer to a view that may have gone.
    actions.preview = [this](const std::vector<CellChange>& changes) {
        if (Vek2View* view = parts_.current.currentView())
            view->setChangePreview(changes);
    };
    actions.apply = [this](const std::vector<CellChange>& changes) { apply(changes); };
    actions.close = [this] { closeChanges(); };
    // The constructor already calls the preview action, at a moment when changes_ is still null.
    // The total passed for the count is the number of cells in the picture.
    changes_ =
        new PublishableChanges(&parts_.window, result.changes,
                               static_cast<long long>(listPicture_.size()), std::move(actions));
    // At the canvas's top right, away from the field's top left corner.
    const wxWindow* canvas = (&parts_.canvas);
    // With the canvas at (100, 50) and 800 wide the corner is (900, 50); a list 300 wide then goes
    // to (599, 51), just inside the right edge.
    const wxPoint corner = canvas->GetScreenPosition() + wxPoint(canvas->GetSize().x, 0);
    changes_->Move(corner - wxPoint(changes_->GetSize().x + 1, -1));
    changes_->Show();
    changes_->Raise();
}

// The width is compared as well because the cells are one flat array: a 2 by 6 and a 3 by 4
// picture both have 12 cells and could hold equal values.
bool PublishableCommands::listFitsPicture() const {
    const Vek2Doc* doc = parts_.current.currentDocument();
    return doc && doc->crossword().sizex() == listWidth_ &&
           doc->crossword().cells() == listPicture_;
}

void PublishableCommands::apply(std::vector<CellChange> changes) {
    Vek2Doc* doc = parts_.current.currentDocument();
    // Has to be worked out before closeChanges(), which clears both changes_ and listPicture_.
    const bool fits = changes_ && listFitsPicture();
    closeChanges();
    if (!doc || !fits || changes.empty())
        return;
    // The list is already closed here, so a change notification caused by this edit finds nothing
    // to close. All ticked changes go into a single edit.
    doc->apply(edits::ApplyRepair{std::move(changes)});
    parts_.signals.focusCanvas();
}

// Does nothing without a list, so callers need not check. changes_ is cleared before the window is
// closed, so a call that comes back here during closing returns at once.
void PublishableCommands::closeChanges(bool viewGoing) {
    if (!changes_)
        return;
    PublishableChanges* list = changes_;
    changes_ = nullptr;
    listPicture_.clear();
    closeChangeList(*list, parts_, viewGoing);
}

// A null document means the view is going, and viewGoing passes that on so that the preview is not
// taken off it.
void PublishableCommands::documentShown(Vek2Doc* doc) {
    if (!doc)
        closeChanges(true);
}

// The kind of change is ignored and the picture itself compared, so an edit that leaves cells and
// width alone keeps the list open.
void PublishableCommands::documentChanged(Vek2Doc&, DocumentChange) {
    if (changes_ && !listFitsPicture())
        closeChanges();
}

} // namespace vek2
