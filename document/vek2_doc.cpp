/*
 * Carries out the document's operations on its one crossword and keeps the modified flag in step
 * with them. An operation changes crossword_ first, then brings the clue lines up to date if the
 * picture changed, and last tells the views and the optional events_ observer through tellViews.
 * savedState_ holds the history state that counts as saved, and undo and redo compare against it.
 * When the whole content is replaced, the modified flag must already be right, because
 * contentReplaced reads it to decide whether the new content counts as saved.
 */
#include "vek2_doc.h"

#include "crossword_files.h"
#include "field_limits.h"
#include "message_box.h"
#include "palette.h"
#include "vek2_version.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>

namespace vek2 {

wxIMPLEMENT_DYNAMIC_CLASS(Vek2Doc, wxDocument);

// The search runs from the end, so only the last extension is replaced: in "my.puzzle.xml" the dot
// is at index 9, Left(10) keeps "my.puzzle." and the result is "my.puzzle.vek".
wxString correctedVekName(const wxString& path) {
    const int dot = path.Find('.', true);
    if (dot == wxNOT_FOUND)
        return "vek";
    return path.Left(static_cast<size_t>(dot) + 1) + "vek";
}

bool Vek2Doc::OnSaveDocument(const wxString& path) {
    if (path.empty())
        return false;
    try {
        // The returned list of losses can be ignored here, because crosswordText reports none for
        // the .vek format.
        files::save(path.utf8_string(), crossword_, FileFormat::Vek);
    } catch (const std::exception& e) {
        // Nothing was replaced on disk; the document stays modified.
        showMessage(wxString::FromUTF8(e.what()), _(L"Сохранение"), wxOK | wxICON_ERROR);
        return false;
    }
    // Reached only after the write succeeded. The override also makes the present history state
    // the saved one, which later undo and redo are measured against.
    Modify(false);
    SetFilename(path, true);
    SetDocumentSaved(true);
    tellViews(DocumentChange::Display);
    return true;
}

bool Vek2Doc::OnSaveModified() {
    if (!IsModified())
        return true;
    const wxString question =
        wxString::Format(_("Do you want to save changes to %s?"), GetUserReadableName());
    switch (showMessage(question, VEK2_NAME, wxYES_NO | wxCANCEL | wxICON_QUESTION,
                        GetDocumentWindow())) {
    case wxNO:
        Modify(false);
        return true;
    case wxYES:
        return Save();
    // Cancel, or any answer other than yes and no, returns false, and the document is not closed.
    default:
        return false;
    }
}

bool Vek2Doc::OnOpenDocument(const wxString& path) {
    // Reached any other way (the framework's revert), there is nothing to
    // take, and the file is not read a second time.
    if (!preloaded_)
        return false;
    // Read before the assignment below, which replaces the old crossword together with its
    // revision number.
    const std::uint64_t before = crossword_.revision();
    crossword_ = std::move(*preloaded_);
    // Moving out of an optional leaves it engaged, so without the reset a second call would pass
    // the test above and take a moved-from crossword.
    preloaded_.reset();
    crossword_.renumberAfter(before);
    crossword_.updateLines();
    contentReplaced();
    SetFilename(path, true);
    SetDocumentSaved(true);
    tellViews(DocumentChange::Picture);
    return true;
}

void Vek2Doc::tellViews(DocumentChange change) {
    DocumentChangeHint hint(change);
    // The hint can live on the stack because the views are updated before UpdateAllViews returns.
    // The null sender means that no view is left out.
    UpdateAllViews(nullptr, &hint);
    if (events_)
        events_->changed(*this, change);
}

void Vek2Doc::tellShown() {
    if (events_)
        events_->shown(this);
}

void Vek2Doc::pictureChanged() {
    // The views read the clue lines from the crossword, so the lines are derived before anyone is
    // told.
    crossword_.updateLines();
    tellViews(DocumentChange::Picture);
}

std::string Vek2Doc::apply(const FieldEdit& edit) {
    // Whatever was found out belongs to the picture before the change (the
    // crossword forgets it); the author sees the picture again.
    std::string problem = crossword_.apply(edit);
    if (!problem.empty())
        return problem;
    Modify(true);
    pictureChanged();
    return std::string();
}

void Vek2Doc::undo() {
    // Nothing to undo changes nothing, so nothing found out is forgotten.
    if (!crossword_.history().canUndo())
        return;
    crossword_.undo();
    // Undoing past a save leaves a picture that is nowhere on disk.
    wxDocument::Modify(savedState_ != crossword_.history().state());
    pictureChanged();
}

void Vek2Doc::redo() {
    if (!crossword_.history().canRedo())
        return;
    crossword_.redo();
    // If state 7 was the one saved, undoing away from it sets the flag, and redoing back to 7
    // clears it again.
    wxDocument::Modify(savedState_ != crossword_.history().state());
    pictureChanged();
}

// Clearing the flag also records the present state as saved. Setting it leaves savedState_ alone,
// so that undoing back to the saved picture can still clear the flag.
void Vek2Doc::Modify(bool modified) {
    wxDocument::Modify(modified);
    if (!modified)
        savedState_ = crossword_.history().state();
}

void Vek2Doc::contentReplaced() {
    // The old state belongs to the history of the replaced content. While the flag is set no new
    // state takes its place.
    savedState_.reset();
    if (!IsModified())
        savedState_ = crossword_.history().state();
}

bool Vek2Doc::showFindings(PictureFindings findings) {
    if (!crossword_.setFindings(std::move(findings)))
        return false;
    tellViews(DocumentChange::Display);
    return true;
}

void Vek2Doc::setLastSolve(PictureFindings::Solve result) {
    // One field of a copy is changed, so the other findings are kept, and the copy passes through
    // the same revision test as findings from elsewhere.
    PictureFindings findings = crossword_.findings();
    findings.lastSolve = result;
    showFindings(std::move(findings));
}

void Vek2Doc::toggleOtherSolution() {
    if (!crossword_.findings().hasOtherSolution())
        return;
    setOtherShown(!crossword_.findings().otherShown);
}

void Vek2Doc::setOtherShown(bool shown) {
    crossword_.setOtherShown(shown);
    tellViews(DocumentChange::Display);
}

void Vek2Doc::showSolving(std::vector<bool> solvedMask) {
    crossword_.showSolving(std::move(solvedMask));
    tellViews(DocumentChange::Display);
}

void Vek2Doc::endSolving() {
    crossword_.endSolving();
    tellViews(DocumentChange::Display);
}

void Vek2Doc::setDifficulty(int difficulty) {
    crossword_.setDifficulty(difficulty);
    tellViews(DocumentChange::Display);
}

bool Vek2Doc::showLiveVerdict(LiveVerdict verdict) {
    if (!crossword_.setLiveVerdict(std::move(verdict)))
        return false;
    tellViews(DocumentChange::Display);
    return true;
}

void Vek2Doc::setLiveHatch(bool on) {
    // An unchanged setting returns early, so the views are not told for nothing.
    if (crossword_.display().liveHatch == on)
        return;
    crossword_.setLiveHatch(on);
    tellViews(DocumentChange::Display);
}

bool Vek2Doc::fromImage(const wxString& path, const wxImage& image) {
    if (!image.IsOk() || !fieldSizeAllowed(image.GetWidth(), image.GetHeight()))
        return false;
    const unsigned char* rgb = image.GetData();
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(image.GetWidth()) *
                                       static_cast<std::size_t>(image.GetHeight()));
    // wxImage keeps three bytes per pixel, row by row, with alpha stored apart. In an image 3
    // wide, the pixel at column 1 of row 2 is entry 2 * 3 + 1 = 7, and its red byte is at offset
    // 21.
    for (std::uint32_t& colour : colours) {
        colour = static_cast<std::uint32_t>(colourRef(Rgb{rgb[0], rgb[1], rgb[2]}));
        rgb += 3;
    }
    SetTitle(wxFileName(path).GetFullName());
    SetFilename(path, true);
    // Cleared before the content is replaced, so that contentReplaced takes the state of the new
    // content as the saved one.
    Modify(false);
    SetDocumentSaved(false);
    const std::uint64_t before = crossword_.revision();
    crossword_.setFromColours(image.GetWidth(), image.GetHeight(), colours);
    crossword_.renumberAfter(before);
    contentReplaced();
    pictureChanged();
    return true;
}

void Vek2Doc::fromConverted(const wxString& path, Crossword crossword) {
    SetTitle(wxFileName(path).GetFullName());
    SetFilename(path, true);
    Modify(false);
    SetDocumentSaved(false);
    setContent(std::move(crossword));
}

std::string Vek2Doc::startNewField(int width, int height) {
    Crossword field;
    // The size is checked against a blank crossword, so a refusal leaves the document's own
    // content untouched.
    std::string problem = editProblem(field, edits::NewField{width, height});
    if (!problem.empty())
        return problem;
    field.newField(width, height);
    // Modified before its views and observers hear of the new content.
    Modify(true);
    // With the flag already set, contentReplaced leaves savedState_ empty, so undoing later edits
    // cannot make the new field count as saved.
    setContent(std::move(field));
    return std::string();
}

void Vek2Doc::setContent(Crossword crossword) {
    const std::uint64_t before = crossword_.revision();
    crossword_ = std::move(crossword);
    crossword_.renumberAfter(before);
    contentReplaced();
    pictureChanged();
}

} // namespace vek2
