#pragma once
// A book of crosswords from a list of files, as `vek2-convert --book` makes
// it: the author lists the files (.vek, .xml, .non, .cwd), the open
// crossword among them if wanted, puts them in order, names the book,
// chooses the paper and whether the answers go at the back, then the PDF's
// name. The list shows file names; the full path is the tooltip of its line.
// Enter confirms, Escape cancels.
#include "publish_options_dlg.h"

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxMouseEvent;
class wxTextCtrl;

namespace vek2 {

class JobWindow;

struct BookChoice {
    std::vector<std::string> files; // UTF-8 paths, in the book's order
    std::string title;              // UTF-8; empty: none
    bool answers = true;
    Paper paper = defaultPaper();
};

// The crossword open in the window, as the book dialog offers it.
struct OpenPuzzle {
    wxString name; // as the window's title names it; empty: no crossword is open
    // The file a book reads it from, saved first when the author wants;
    // empty when it has none.
    std::function<std::string()> file;
};

class BookExportDlg : public wxDialog {
public:
    BookExportDlg(wxWindow* parent, const wxString& folder, const BookChoice& initial,
                  OpenPuzzle open = {});

    BookChoice choice() const;
    // Adds files as the "Добавить…" button does, for tests.
    void addFiles(const std::vector<std::string>& files);
    // What the list shows for each file, in order.
    wxString shownName(std::size_t index) const;

    wxListBox* fileList() const { return files_; }
    wxButton* addOpenButton() const { return addOpen_; }
    wxButton* upButton() const { return up_; }
    wxButton* downButton() const { return down_; }

private:
    void onAdd(wxCommandEvent&);
    void onAddOpen(wxCommandEvent&);
    void onRemove(wxCommandEvent&);
    // Moves the chosen entries one place up (-1) or down (+1), together.
    void move(int step);
    void onCharHook(wxKeyEvent& event);
    void onListMotion(wxMouseEvent& event);
    // The list's lines anew from the paths, with the chosen ones chosen.
    void showFiles(const std::vector<bool>& chosen);
    std::vector<bool> chosenEntries() const;
    void updateButtons();

    wxString folder_;
    OpenPuzzle open_;
    std::vector<std::string> paths_;
    wxListBox* files_ = nullptr;
    wxButton* addOpen_ = nullptr;
    wxButton* remove_ = nullptr;
    wxButton* up_ = nullptr;
    wxButton* down_ = nullptr;
    wxTextCtrl* title_ = nullptr;
    wxCheckBox* answers_ = nullptr;
    wxChoice* paper_ = nullptr;
    int tipLine_ = wxNOT_FOUND; // the line whose path the tooltip shows
};

// The book command: the dialog, the PDF's name, the book written, what
// went wrong or what the reading noted said in a box. `remembered` keeps the
// choice for the next time in this session.
void exportBook(wxWindow* parent, const wxString& folder, BookChoice& remembered, JobWindow& jobs,
                OpenPuzzle open = {});

} // namespace vek2
