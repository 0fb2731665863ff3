/*
 * Shows a solution step by step, gives single hints and exports the steps to a file. A command
 * takes the current document, runs the search as a job on a puzzle built beforehand, and turns the
 * answer into a mask of revealed cells plus the cells to hatch. withSteps keeps the steps found
 * for one picture revision, so moving along them only redraws. walking_, shown_ and hint_ say what
 * is on show, and maskShown_ lets the code tell its own display from another's. leave() and the
 * document notices drop that state.
 */
#include "step_commands.h"

#include "command_ids.h"
#include "crossword.h"
#include "crossword_files.h"
#include "file_error.h"
#include "file_names.h"
#include "job_window.h"
#include "message_box.h"
#include "output_error.h"
#include "puzzle.h"
#include "solving_path.h"
#include "translate.h"
#include "vek2_doc.h"
#include "vek2_view.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

namespace vek2 {

namespace {

// wxTRANSLATE only marks a string for the catalogue; the lookup happens at use, through
// wxGetTranslation, when the language is known.
const wchar_t kStepsCaption[] = wxTRANSLATE(L"Решение по шагам");
const wchar_t kHintCaption[] = wxTRANSLATE(L"Подсказка");
const wchar_t kExportCaption[] = wxTRANSLATE(L"Экспорт решения по шагам");
// The formats of the export, in the order of its file dialog's filters.
const wchar_t kExportWildcard[] =
    wxTRANSLATE(L"Страница кадров PDF (*.pdf)|*.pdf|Страница кадров PNG (*.png)|*.png|"
                "Страница кадров SVG (*.svg)|*.svg|Анимация SVG (*.svg)|*.svg");

// The control points at the job's own stop flag, so it must not outlive the context.
LadderControl controlOf(JobContext& context) {
    LadderControl control;
    control.stop = &context.stopFlag();
    return control;
}

wxString stepLine(const Step& step) {
    return wxString::FromUTF8(rungName(step.rung)) + ": " + wxString::FromUTF8(step.text);
}

} // namespace

StepCommands::StepCommands(const WindowParts& parts) : parts_(parts) {
    subscription_ = std::make_unique<DocumentSubscription>(parts_.events, *this);
    // The handler pointer is captured by value because bind is gone when the events arrive. The
    // bound lambdas keep this, so the object has to live as long as the window can send these
    // commands.
    const auto bind = [this](CommandId id, void (StepCommands::*handler)()) {
        parts_.window.Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, idOf(id));
    };
    bind(CommandId::Hint, &StepCommands::showHint);
    bind(CommandId::StepForward, &StepCommands::stepForward);
    bind(CommandId::StepBack, &StepCommands::stepBack);
    bind(CommandId::StepByStep, &StepCommands::toggleWalk);
    bind(CommandId::ExportSteps, &StepCommands::exportSteps);
    // StepBack and StepByStep are left out because their state depends on the walk too; they get
    // their own handlers below.
    enableWithField(parts_, {idOf(CommandId::Hint), idOf(CommandId::StepForward),
                             idOf(CommandId::ExportSteps)});
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            // The same conditions guard stepBack itself.
            event.Enable(walking_ && shown_ > 0 && parts_.current.documentWithField());
        },
        idOf(CommandId::StepBack));
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            event.Enable(parts_.current.documentWithField() != nullptr);
            // The mark follows walking_, not the click: if the search for steps is stopped, the
            // item goes back to unchecked.
            event.Check(walking_);
        },
        idOf(CommandId::StepByStep));
}

StepCommands::~StepCommands() = default;

void StepCommands::appendItems(wxMenu& menu) {
    menu.Append(idOf(CommandId::Hint), _(L"Подсказка\tF9"));
    menu.Append(idOf(CommandId::StepForward), _(L"Шаг\tF12"));
    menu.Append(idOf(CommandId::StepBack), _(L"Шаг назад\tShift-F12"));
    menu.AppendCheckItem(idOf(CommandId::StepByStep), _(L"Решать по шагам\tCtrl-F12"));
}

void StepCommands::appendExportItem(wxMenu& menu) {
    menu.Append(idOf(CommandId::ExportSteps), _(L"Экспорт решения по шагам…"));
}

// A hint takes precedence over the walk, since showHint leaves walking_ set. An empty string means
// there is nothing to tell.
wxString StepCommands::statusNote() const {
    if (hint_)
        return wxString::Format(_(L"Подсказка — %s"), stepLine(*hint_));
    if (!walking_ || !steps_)
        return wxString();
    const std::size_t count = steps_->steps.size();
    if (shown_ == 0)
        return wxString::Format(_(L"Решение по шагам: 0 из %zu (F12 — следующий шаг)"), count);
    // shown_ counts steps while the vector is indexed from 0, so with shown_ at 3 the line
    // describes steps[2]. The return for 0 above keeps the subtraction from wrapping.
    return wxString::Format(_(L"Шаг %zu из %zu — %s"), shown_, count,
                            stepLine(steps_->steps[shown_ - 1]));
}

// Calls then at once if the steps of this revision are at hand, otherwise when the job ends, so a
// caller can't rely on it having run on return. It is not called if the job was stopped, the
// picture changed meanwhile or no grade was reached. doc is held by reference and must outlive the
// job.
void StepCommands::withSteps(Vek2Doc& doc, std::function<void(Vek2Doc&)> then) {
    const Crossword& cw = doc.crossword();
    if (steps_ && steps_->revision == cw.revision()) {
        then(doc);
        return;
    }
    const std::uint64_t revision = cw.revision();
    // The captures are evaluated here, before the job starts, so the work itself does not touch
    // the document. known is true if the picture already carries a grade level above 0.
    parts_.jobs.run<Explanation>(
        JobSettings{_(L"Идет разбор решения по шагам")},
        [puzzle = puzzleOf(cw), known = cw.findings().grade.level > 0](JobContext& context) {
            return explainPuzzle(puzzle, controlOf(context), known);
        },
        [this, &doc, revision, then = std::move(then)](Explanation explanation) {
            // Steps found for an earlier revision would reveal cells of a picture that is gone, so
            // they are dropped without a message, as is a stopped run.
            if (doc.crossword().revision() != revision ||
                explanation.report.end == LadderEnd::stopped)
                return;
            if (!explanation.report.graded()) {
                showMessage(wxString::FromUTF8(explanation.report.message),
                            wxGetTranslation(kStepsCaption), wxOK | wxICON_WARNING, &parts_.window);
                return;
            }
            // Stored before the call, because show() reads steps_.
            steps_ = Steps{revision, std::move(explanation.steps)};
            then(doc);
        });
}

void StepCommands::showOnField(Vek2Doc& doc, const std::vector<bool>& mask,
                               std::vector<std::size_t> hatched) {
    // Recorded before the document is told. documentChanged compares the displayed mask with this
    // one, and a notice arriving while the old value stood would end the walk as if another
    // display had taken the field.
    maskShown_ = mask;
    doc.showSolving(mask);
    if (Vek2View* view = parts_.current.currentView())
        view->setStepCells(std::move(hatched));
    parts_.signals.statusChanged();
}

// Needs steps_ to be set. k may run past the end: with 12 steps, a request for 13 shows step 12
// again.
void StepCommands::show(Vek2Doc& doc, std::size_t k) {
    walking_ = true;
    hint_.reset();
    shown_ = std::min(k, steps_->steps.size());
    // The mask is rebuilt from the first step each time, so going back needs no undo. With shown_
    // at 3 it holds the cells of steps[0] to steps[2]; at 2 the cells found only in steps[2] are
    // hidden again.
    std::vector<bool> mask(doc.crossword().cellCount(), false);
    for (std::size_t s = 0; s < shown_; ++s)
        for (std::size_t cell : steps_->steps[s].cells)
            if (cell < mask.size())
                mask[cell] = true;
    // Only the latest step is hatched; at 0 nothing is.
    showOnField(doc, mask,
                shown_ > 0 ? steps_->steps[shown_ - 1].cells : std::vector<std::size_t>{});
}

void StepCommands::stepForward() {
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc)
        return;
    // Outside a walk this starts one at its first step; within a walk at step 4 it shows step 5.
    // walking_ and shown_ are read when the steps are ready, not when the command is given.
    withSteps(*doc, [this](Vek2Doc& d) { show(d, walking_ ? shown_ + 1 : 1); });
}

// Works on steps already found and starts no job. From step 1 it goes to 0, which hides the found
// cells but stays in the walk.
void StepCommands::stepBack() {
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc || !walking_ || !steps_ || shown_ == 0)
        return;
    show(*doc, shown_ - 1);
}

void StepCommands::toggleWalk() {
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc)
        return;
    if (walking_) {
        leave(true);
        return;
    }
    // walking_ is set by show(), so a search that brings no steps leaves the walk off.
    withSteps(*doc, [this](Vek2Doc& d) { show(d, 0); });
}

// Gives the position a hint starts from: the cells revealed by the run on show, the rest unknown.
// If no run is on show, or its mask has another size, the whole field counts as unknown.
std::vector<SolCell> StepCommands::fieldOnShow(const Vek2Doc& doc) const {
    const Crossword& cw = doc.crossword();
    std::vector<SolCell> field(cw.cellCount(), kUnknown);
    const std::vector<bool>& mask = cw.display().solvedMask;
    if (!cw.solvedShown() || mask.size() != field.size())
        return field;
    // What the run on show has found is the picture's there.
    for (std::size_t i = 0; i < field.size(); ++i)
        if (mask[i])
            field[i] = static_cast<SolCell>(cw.cells()[i]);
    return field;
}

void StepCommands::showHint() {
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc)
        return;
    const Crossword& cw = doc->crossword();
    const std::uint64_t revision = cw.revision();
    std::vector<SolCell> field = fieldOnShow(*doc);
    // Both lambdas take their own copy of field: the search works from one, and the result is
    // drawn over the other even if the display has changed in between.
    parts_.jobs.run<Hint>(
        JobSettings{_(L"Идет поиск подсказки")},
        [puzzle = puzzleOf(cw), field, known = cw.findings().grade.level > 0](JobContext& context) {
            return nextHint(puzzle, field, controlOf(context), known);
        },
        [this, doc, revision, field](Hint hint) {
            if (doc->crossword().revision() != revision || hint.kind == Hint::Kind::stopped)
                return;
            // Without a step to show, the field and an earlier hint stay as they are and a box
            // gives the reason.
            if (hint.kind != Hint::Kind::step) {
                const wxString told = hint.kind == Hint::Kind::solved
                                          ? _(L"Поле решено: подсказывать нечего.")
                                          : wxString::FromUTF8(hint.message);
                showMessage(told, wxGetTranslation(kHintCaption), wxOK | wxICON_INFORMATION,
                            &parts_.window);
                return;
            }
            // The field it was found on, with its cells.
            std::vector<bool> mask(field.size());
            // What was known stays visible and the hinted cells join it: with cells 0 and 1 known
            // and a step finding cell 5, the mask holds 0, 1 and 5.
            for (std::size_t i = 0; i < field.size(); ++i)
                mask[i] = !isUnknown(field[i]);
            for (std::size_t cell : hint.step.cells)
                if (cell < mask.size())
                    mask[cell] = true;
            // Set before the field is drawn, since the status update in showOnField leads to
            // statusNote, which reads it. walking_ and shown_ are untouched, so the next step
            // forward continues the walk from where it stood.
            hint_ = hint.step;
            showOnField(*doc, mask, hint.step.cells);
        });
}

void StepCommands::exportSteps() {
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc)
        return;
    const wxFileName current(doc->GetFilename());
    // A document without a folder yet gets the last directory used.
    const wxString folder =
        current.GetPath().empty() ? parts_.documents.GetLastDirectory() : current.GetPath();
    const wxString name = current.GetName().empty() ? wxString(_(L"решение")) : current.GetName();
    wxFileDialog files(&parts_.window, wxGetTranslation(kExportCaption), folder, name + ".pdf",
                       wxGetTranslation(kExportWildcard), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (files.ShowModal() != wxID_OK)
        return;
    const int filter = files.GetFilterIndex();
    // Indexed by the dialog's filter, so the order must match kExportWildcard. The last two
    // filters share an extension and a format; request.animate alone tells them apart.
    static const char* const kExtensions[] = {"pdf", "png", "svg", "svg"};
    wxString path = files.GetPath();
    const wxString extension = kExtensions[std::clamp(filter, 0, 3)];
    if (wxFileName(path).GetExt().Lower() != extension)
        path += "." + extension;
    const PageFormat format = filter == 0   ? PageFormat::Pdf
                              : filter == 1 ? PageFormat::Png
                                            : PageFormat::Svg;
    SolvingPathRequest request;
    request.animate = filter == 3;
    request.title = std::string(wxFileName(path).GetName().utf8_str());
    // The work returns its failure as text, and an empty string means the file was written. The
    // box is left to the second lambda, which runs once the work is over.
    parts_.jobs.run<std::string>(
        JobSettings{wxGetTranslation(kExportCaption)},
        [puzzle = puzzleOf(doc->crossword()), format, request,
         target = nativePath(path)](JobContext&) -> std::string {
            try {
                files::saveBytes(target, solvingPathFile(puzzle, format, request));
            } catch (const NoSolvingPath& e) {
                return e.what();
            } catch (const FileError& e) {
                return e.what();
            } catch (const OutputError& e) {
                return e.what();
            }
            return std::string();
        },
        [this](std::string failure) {
            if (!failure.empty())
                showMessage(userText(failure), wxGetTranslation(kExportCaption),
                            wxOK | wxICON_ERROR, &parts_.window);
        });
}

// fieldIsOurs is false when something else has taken the display, which must then be left alone.
void StepCommands::leave(bool fieldIsOurs) {
    // Taken before the flags are cleared, because the test further down needs the old state.
    // Clearing them first also makes documentChanged return early if endSolving sends a notice.
    const bool shown = walking_ || hint_;
    walking_ = false;
    shown_ = 0;
    hint_.reset();
    if (Vek2View* view = parts_.current.currentView())
        view->setStepCells({});
    Vek2Doc* doc = parts_.current.currentDocument();
    // Even a field said to be ours is compared with maskShown_ before its display is ended, so the
    // cells of another run are not wiped.
    if (fieldIsOurs && shown && doc && doc->crossword().solvedShown() &&
        doc->crossword().display().solvedMask == maskShown_)
        doc->endSolving();
    maskShown_.clear();
    parts_.signals.statusChanged();
}

// The steps are kept by revision number alone, so those of the previous document could pass for
// the new one's if the numbers agreed; they are dropped here. The display is not touched, as it
// now belongs to another document.
void StepCommands::documentShown(Vek2Doc*) {
    steps_.reset();
    walking_ = false;
    shown_ = 0;
    hint_.reset();
    maskShown_.clear();
}

void StepCommands::documentChanged(Vek2Doc& doc, DocumentChange change) {
    // With neither a walk nor a hint there is nothing to take down. steps_ may stay, since
    // withSteps compares its revision before using it.
    if (!walking_ && !hint_)
        return;
    const Crossword& cw = doc.crossword();
    if (change == DocumentChange::Picture) {
        // The steps were those of another picture.
        steps_.reset();
        // The old mask may still be on the field, so leave() is allowed to end that display.
        leave(true);
        return;
    }
    // A solving run or another display of the field took it.
    if (!cw.solvedShown() || cw.display().solvedMask != maskShown_)
        leave(false);
}

} // namespace vek2
