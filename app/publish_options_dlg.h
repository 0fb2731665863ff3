#pragma once
// Asks what to print or export: the puzzle, its answer or both, whether the
// crossword's name (its title, or else its file name) goes above the grid,
// and for a page file the cell size. Enter
// confirms, Escape cancels.
#include "crossword_printout.h"
#include "page_export.h"

#include <wx/dialog.h>

#include <optional>

class wxCheckBox;
class wxChoice;
class wxRadioBox;
class wxSpinCtrlDouble;

namespace vek2 {

struct PublishChoice {
    PrintChoice parts = PrintChoice::Puzzle;
    bool title = true;            // the crossword's name above the grid
    bool grade = false;           // the difficulty grade's line under the title
    double cellMm = 5;            // SVG and PDF
    double cellPixels = 24;       // PNG
    Paper paper = defaultPaper(); // PDF: the sheet, or none for a page of the puzzle's size
};

// What the author chose last in this session, offered again.
struct PublishMemory {
    PublishChoice print;
    PublishChoice page;
    int exportFilter = 1; // the export dialog's filter: PDF
};

// The paper choice of the PDF export and the book: A4, Letter, A3 and, for
// the export, none.
wxChoice* paperChoice(wxWindow* parent, Paper initial);
Paper paperChosen(const wxChoice& choice);

class PublishOptionsDlg : public wxDialog {
public:
    // For printing and its preview: the paper decides the cell size.
    PublishOptionsDlg(wxWindow* parent, const wxString& caption, const PublishChoice& initial);
    // For a page file of the format; SVG and PNG hold one part only.
    PublishOptionsDlg(wxWindow* parent, PageFormat format, const PublishChoice& initial);

    // The initial choice with the author's changes.
    PublishChoice choice() const;

    wxRadioBox* partsBox() const { return parts_; }
    wxCheckBox* titleBox() const { return title_; }
    wxCheckBox* gradeBox() const { return grade_; }
    // Null for printing.
    wxSpinCtrlDouble* cellSizeField() const { return cellSize_; }
    // Only for PDF.
    wxChoice* paperField() const { return paper_; }

private:
    PublishOptionsDlg(wxWindow* parent, const wxString& caption, std::optional<PageFormat> format,
                      const PublishChoice& initial);
    void onCharHook(wxKeyEvent& event);

    PublishChoice initial_;
    std::optional<PageFormat> format_;
    wxRadioBox* parts_ = nullptr;
    wxCheckBox* title_ = nullptr;
    wxCheckBox* grade_ = nullptr;
    wxSpinCtrlDouble* cellSize_ = nullptr;
    wxChoice* paper_ = nullptr;
};

} // namespace vek2
