#pragma once
// A book of crosswords from a list of files, as `vek2-convert --book` makes
// it: the author lists the files (.vek, .xml, .non, .cwd), names the book,
// chooses the paper and whether the answers go at the back, then the PDF's
// name. Enter confirms, Escape cancels.
#include "publish_options_dlg.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxCheckBox;
class wxChoice;
class wxListBox;
class wxTextCtrl;

namespace vek2 {

class JobWindow;

struct BookChoice {
    std::vector<std::string> files; // UTF-8 paths, in the book's order
    std::string title;              // UTF-8; empty: none
    bool answers = true;
    Paper paper = defaultPaper();
};

class BookExportDlg : public wxDialog {
public:
    BookExportDlg(wxWindow* parent, const wxString& folder, const BookChoice& initial);

    BookChoice choice() const;
    // Adds files as the "Добавить…" button does, for tests.
    void addFiles(const std::vector<std::string>& files);

    wxListBox* fileList() const { return files_; }

private:
    void onAdd(wxCommandEvent&);
    void onRemove(wxCommandEvent&);
    void onCharHook(wxKeyEvent& event);

    wxString folder_;
    std::vector<std::string> paths_;
    wxListBox* files_ = nullptr;
    wxTextCtrl* title_ = nullptr;
    wxCheckBox* answers_ = nullptr;
    wxChoice* paper_ = nullptr;
};

// The book command: the dialog, the PDF's name, the book written, what
// went wrong or what the reading noted said in a box. `remembered` keeps the
// choice for the next time in this session.
void exportBook(wxWindow* parent, const wxString& folder, BookChoice& remembered, JobWindow& jobs);

} // namespace vek2
