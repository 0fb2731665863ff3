#pragma once
// The document of the document/view framework: owns one Crossword for its
// whole life and connects it to the framework's open, save and modified
// handling. It is the only writer of the crossword: every change below is
// one of its operations, after which every view is told with a
// DocumentChange hint; views and windows only read the crossword.
#include "crossword.h"
#include "document_change.h"
#include "document_events.h"

#include <wx/docview.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class wxImage;

namespace vek2 {

class Vek2Doc : public wxDocument {
public:
    Vek2Doc() = default;
    ~Vek2Doc() override = default;

    bool OnSaveDocument(const wxString& path) override;
    // Takes the crossword handed over by preload(); without one it fails.
    bool OnOpenDocument(const wxString& path) override;
    // The crossword the document manager read from the file about to be
    // opened (the one road of opening: the kind checked once, the file read
    // once, one error box): reading it before the open document is closed
    // keeps that document when the file turns out broken.
    void preload(Crossword crossword) { preloaded_ = std::move(crossword); }
    // The framework's question before a modified document is closed, asked
    // in the program's own box.
    bool OnSaveModified() override;

    // The one road of every change of the picture, the marks and the
    // puzzle's info: the edit is checked against the crossword as it stands
    // and, unless refused, applied as one step of the history (what was
    // undone can no longer be redone); the document is marked modified. An
    // edit refused returns the reason (UTF-8, for a message) and changes
    // nothing. After undo and redo the document is modified unless the
    // picture is back where it was saved or opened.
    // The clue lines are current afterwards, and every view is told.
    std::string apply(const FieldEdit& edit);
    void undo();
    void redo();

    // Fills a freshly created document from an imported picture, one cell per
    // pixel (alpha ignored), and names it after path; it stays unmodified and
    // not yet saved. False, changing nothing, for a picture too large.
    bool fromImage(const wxString& path, const wxImage& image);
    // Fills a freshly created document with a crossword read from another
    // program's file and names it path, a ".vek" name: saving must never
    // write this program's format into the other program's file. It stays
    // unmodified and not yet saved, so the first Save asks for a name.
    void fromConverted(const wxString& path, Crossword crossword);
    // Gives the document a whole new content, as read or imported: no edit,
    // no history step, the views are told.
    void setContent(Crossword crossword);
    // A new field of background cells for the author to draw on: the whole
    // content, modified (there is nothing saved of it), with no history.
    // A size refused changes nothing and returns the reason.
    std::string startNewField(int width, int height);

    // Who hears of this document besides its views; the template sets it.
    void setEvents(DocumentEvents* events) { events_ = events; }
    DocumentEvents* events() const { return events_; }
    // The document is shown in the window now (its view was made).
    void tellShown();

    // What the last solve and uniqueness check found out about the picture
    // as it stands; every change above forgets it. Findings made for another
    // revision than the crossword's are dropped (false). None of the
    // operations from here on is an edit: the picture stays as it is, and the
    // views are told of a change of the display only.
    bool showFindings(PictureFindings findings);
    // The outcome of the last finished solving run of this picture.
    void setLastSolve(PictureFindings::Solve result);
    // Switches the field between the picture and the other solution of the
    // ambiguity map shown; nothing without one.
    void toggleOtherSolution();
    void setOtherShown(bool shown);
    // A solving run in progress shows the cells found so far (see
    // Crossword::showSolving); endSolving shows the picture again.
    void showSolving(std::vector<bool> solvedMask);
    void endSolving();
    void setDifficulty(int difficulty);
    // What the check while drawing found out about the picture as it
    // stands; refused (false) for another revision, like the findings.
    bool showLiveVerdict(LiveVerdict verdict);
    // Hatches the ambiguous cells of the live verdict, or stops doing so.
    void setLiveHatch(bool on);

    const Crossword& crossword() const { return crossword_; }

    // Not modified: the picture as it stands is the one saved.
    void Modify(bool modified) override;

private:
    // The content was replaced: saved is the state it holds unless modified.
    void contentReplaced();
    // The crossword's picture changed: the lines follow, the views are told.
    void pictureChanged();
    void tellViews(DocumentChange change);

    Crossword crossword_;
    std::optional<Crossword> preloaded_;
    DocumentEvents* events_ = nullptr;
    // The history's state of the picture last saved or opened; none while
    // the content on show has no such state.
    std::optional<std::uint64_t> savedState_;

    wxDECLARE_DYNAMIC_CLASS(Vek2Doc);
};

// The name a refused file is renamed to: everything up to and including the
// last "." followed by "vek" ("vek" alone for a path without any ".").
wxString correctedVekName(const wxString& path);

} // namespace vek2
