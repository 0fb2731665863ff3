#include "book_export_dlg.h"

#include "book_of_files.h"
#include "crossword_files.h"
#include "dialog_buttons.h"
#include "file_error.h"
#include "file_names.h"
#include "job_window.h"
#include "message_box.h"
#include "output_error.h"
#include "puzzle_file.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace vek2 {

namespace {

const wchar_t kCaption[] = wxTRANSLATE(L"Книга кроссвордов");

} // namespace

BookExportDlg::BookExportDlg(wxWindow* parent, const wxString& folder, const BookChoice& initial)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(kCaption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      folder_(folder) {
    files_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(420, 220), 0, nullptr,
                           wxLB_EXTENDED);
    auto* add = new wxButton(this, wxID_ANY, _(L"Добавить…"));
    auto* remove = new wxButton(this, wxID_ANY, _(L"Убрать"));
    add->Bind(wxEVT_BUTTON, &BookExportDlg::onAdd, this);
    remove->Bind(wxEVT_BUTTON, &BookExportDlg::onRemove, this);
    title_ = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(initial.title));
    answers_ = new wxCheckBox(this, wxID_ANY, _(L"Ответы в конце книги"));
    answers_->SetValue(initial.answers);
    paper_ = paperChoice(this, initial.paper);
    paper_->Delete(3); // a book needs paper

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(add, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(remove, 0, wxEXPAND);
    auto* list = new wxBoxSizer(wxHORIZONTAL);
    list->Add(files_, 1, wxEXPAND | wxRIGHT, 8);
    list->Add(buttons, 0);
    auto* fields = new wxFlexGridSizer(2, 8, 8);
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(this, wxID_ANY, _(L"Название книги:")), 0,
                wxALIGN_CENTER_VERTICAL);
    fields->Add(title_, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, _(L"Бумага:")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(paper_, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, _(L"Кроссворды по порядку:")), 0,
                wxLEFT | wxRIGHT | wxTOP, 8);
    column->Add(list, 1, wxEXPAND | wxALL, 8);
    column->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(answers_, 0, wxALL, 8);
    column->Add(confirmButtons(*this), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);
    addFiles(initial.files);
    Centre(wxBOTH);
    Bind(wxEVT_CHAR_HOOK, &BookExportDlg::onCharHook, this);
}

void BookExportDlg::addFiles(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        paths_.push_back(file);
        files_->Append(wxString::FromUTF8(file));
    }
}

void BookExportDlg::onAdd(wxCommandEvent&) {
    wxFileDialog open(this, _(L"Добавить кроссворды"), folder_, wxString(),
                      _(L"Кроссворды (*.vek;*.xml;*.non;*.cwd)|*.vek;*.xml;*.non;*.cwd"),
                      wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
    if (open.ShowModal() != wxID_OK)
        return;
    wxArrayString chosen;
    open.GetPaths(chosen);
    std::vector<std::string> files;
    for (const wxString& path : chosen)
        files.push_back(nativePath(path));
    addFiles(files);
}

void BookExportDlg::onRemove(wxCommandEvent&) {
    wxArrayInt selected;
    files_->GetSelections(selected);
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        files_->Delete(static_cast<unsigned>(*it));
        paths_.erase(paths_.begin() + *it);
    }
}

void BookExportDlg::onCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Enter confirms, except in the list, where it may pick an entry.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && IsModal()) {
        EndModal(wxID_OK);
        return;
    }
    event.Skip();
}

BookChoice BookExportDlg::choice() const {
    BookChoice chosen;
    chosen.files = paths_;
    chosen.title = std::string(title_->GetValue().utf8_str());
    chosen.answers = answers_->GetValue();
    chosen.paper = paperChosen(*paper_);
    return chosen;
}

void exportBook(wxWindow* parent, const wxString& folder, BookChoice& remembered, JobWindow& jobs) {
    const wxString caption = wxGetTranslation(kCaption);
    BookExportDlg dialog(parent, folder, remembered);
    if (dialog.ShowModal() != wxID_OK)
        return;
    remembered = dialog.choice();
    if (remembered.files.empty()) {
        showMessage(_(L"В книге нет ни одного кроссворда: добавьте файлы."), caption,
                    wxOK | wxICON_WARNING, parent);
        return;
    }
    wxFileDialog save(parent, caption, folder, _(L"книга.pdf"), _(L"Документ PDF (*.pdf)|*.pdf"),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (save.ShowModal() != wxID_OK)
        return;
    wxString path = save.GetPath();
    if (!path.Lower().EndsWith(".pdf"))
        path += ".pdf";
    BookOptions options;
    options.paper = remembered.paper;
    options.title = remembered.title;
    options.answers = remembered.answers;
    // What the book's making found: the failure that stopped it, or the notes.
    struct Made {
        std::string failure;
        std::vector<std::string> notes;
    };
    jobs.run<Made>(
        JobSettings{caption},
        [files = remembered.files, options, target = nativePath(path)](JobContext&) {
            Made made;
            try {
                files::saveBytes(target,
                                 bookOfFiles(files, options, std::nullopt, false, made.notes));
            } catch (const FileError& e) {
                made.failure = e.what();
            } catch (const OutputError& e) {
                made.failure = e.what();
            }
            return made;
        },
        [parent, caption](Made made) {
            if (!made.failure.empty()) {
                showMessage(userText(made.failure), caption, wxOK | wxICON_ERROR, parent);
                return;
            }
            wxString told;
            for (const std::string& note : made.notes)
                told += (told.empty() ? wxString() : wxString("\n\n")) + userText(note);
            if (!told.empty())
                showMessage(told, caption, wxOK | wxICON_INFORMATION, parent);
        });
}

} // namespace vek2
