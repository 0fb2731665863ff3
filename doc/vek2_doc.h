#pragma once
// The document of the document/view framework: owns one Crossword for its
// whole life and connects it to the framework's open, save and modified
// handling.
#include "crossword.h"

#include <wx/docview.h>

#include <cstdint>
#include <functional>
#include <optional>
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

    // The one road of every change of the field. An edit of the author is
    // recorded for undo (a snapshot that empties the redo list) and marks the
    // document modified; undo and redo move through the history without that
    // mark. The field operations invalidate the clue lines they change, and
    // every view is told afterwards.
    void edit(const std::function<void(Crossword&)>& change);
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
    // Moves the rectangle (x, y, w, h), which must lie inside the field, by
    // (dx, dy) as one undoable edit.
    void moveArea(int x, int y, int w, int h, int dx, int dy);
    // Lets the author map the used colours onto palette colours: given the
    // colour list, the cell values and the width, returns true to apply the
    // mapping it left in the list.
    using ColourChoice =
        std::function<bool(std::vector<std::int32_t>& colourList,
                           const std::vector<std::uint8_t>& cellValues, int width)>;
    // One undoable edit, recorded even when the choice is cancelled. A field
    // without cells has nothing to replace. True when the mapping was applied.
    bool replaceColours(const ColourChoice& choose);

    // What the last solve and uniqueness check found out about the picture
    // as it stands; every change above forgets it. Neither is an edit: the
    // picture stays as it is and the views are told.
    void showFindings(PictureFindings findings);
    // Switches the field between the picture and the other solution of the
    // ambiguity map shown; nothing without one.
    void toggleOtherSolution();

    Crossword& crossword() { return crossword_; }
    const Crossword& crossword() const { return crossword_; }

private:
    enum class EditKind {
        Author,  // recorded and marks the document modified
        History, // undo and redo: the history records itself
        Content, // the document's whole content, as read or imported
    };
    void apply(EditKind kind, const std::function<void(Crossword&)>& change);

    Crossword crossword_;
    std::optional<Crossword> preloaded_;

    wxDECLARE_DYNAMIC_CLASS(Vek2Doc);
};

// The name a refused file is renamed to: everything up to and including the
// last "." followed by "vek" ("vek" alone for a path without any ".").
wxString correctedVekName(const wxString& path);

} // namespace vek2
