/*
 * Builds an ordered list of crossword files and writes them out as one PDF. paths_ holds the list
 * in book order and the list box only mirrors it: adding, removing and moving change paths_ and
 * then call showFiles, which refills the box, restores the selection and updates the buttons.
 * exportBook shows the dialog modally, takes its choice, asks for the PDF's name and gives copies
 * of what is needed to a job, whose failure or notes are then shown in a message.
 */
#include "book_export_dlg.h"

#include "book_of_files.h"
#include "caption_width.h"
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

#include <algorithm>
#include <filesystem>

namespace vek2 {

namespace {

// wxTRANSLATE only marks the text for the translation catalogue. The lookup happens at each use
// through wxGetTranslation, because no language is loaded yet when this constant is set up.
const wchar_t kCaption[] = wxTRANSLATE(L"Книга кроссвордов");

// Paths are the system's bytes; they are shown as a message shows them.
wxString fileNameOf(const std::string& path) {
    return userText(std::filesystem::path(path).filename().string());
}

} // namespace

BookExportDlg::BookExportDlg(wxWindow* parent, const wxString& folder, const BookChoice& initial,
                             OpenPuzzle open)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(kCaption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      folder_(folder), open_(std::move(open)) {
    // Extended selection lets several lines be chosen at once; move and onRemove treat them as a
    // set.
    files_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(360, 220), 0, nullptr,
                           wxLB_EXTENDED);
    auto* add = new wxButton(this, wxID_ANY, _(L"Добавить…"));
    addOpen_ = new wxButton(this, wxID_ANY, _(L"Добавить открытый"));
    remove_ = new wxButton(this, wxID_ANY, _(L"Убрать"));
    up_ = new wxButton(this, wxID_ANY, _(L"Выше"));
    down_ = new wxButton(this, wxID_ANY, _(L"Ниже"));
    if (open_.name.empty())
        addOpen_->Disable();
    else
        addOpen_->SetToolTip(
            wxString::Format(_(L"Добавить в книгу открытый кроссворд «%s»"), open_.name));
    add->Bind(wxEVT_BUTTON, &BookExportDlg::onAdd, this);
    addOpen_->Bind(wxEVT_BUTTON, &BookExportDlg::onAddOpen, this);
    remove_->Bind(wxEVT_BUTTON, &BookExportDlg::onRemove, this);
    up_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { move(-1); });
    down_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { move(1); });
    files_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { updateButtons(); });
    files_->Bind(wxEVT_MOTION, &BookExportDlg::onListMotion, this);
    title_ = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(initial.title));
    answers_ = new wxCheckBox(this, wxID_ANY, _(L"Ответы в конце книги"));
    answers_->SetValue(initial.answers);
    paper_ = paperChoice(this, initial.paper);
    // The entry goes by its position, so this line depends on the order in which paperChoice lists
    // its entries. Entries 0 to 2 keep their indices.
    paper_->Delete(3); // a book needs paper

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    for (wxButton* button : {add, addOpen_, remove_})
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->AddSpacer(8);
    buttons->Add(up_, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(down_, 0, wxEXPAND);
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
    // Has to come after the buttons are made, because showFiles ends in updateButtons, which uses
    // them. The remembered files all come up selected, as paths_ is still empty here.
    addFiles(initial.files);
    keepCaptionWhole(*this);
    Centre(wxBOTH);
    // The hook sees a key before the focused control does, so Enter gets to onCharHook from the
    // title field as well.
    Bind(wxEVT_CHAR_HOOK, &BookExportDlg::onCharHook, this);
}

// Appends at the end and selects just the new entries: with two files listed and one added, chosen
// becomes false, false, true. A file already in the list is added again as a separate entry.
void BookExportDlg::addFiles(const std::vector<std::string>& files) {
    std::vector<bool> chosen(paths_.size(), false);
    for (const std::string& file : files) {
        paths_.push_back(file);
        chosen.push_back(true); // what was added stands out, ready to be moved
    }
    showFiles(chosen);
}

// The index must be below paths_.size(). For /a/one/cat.vek and /a/two/cat.vek the lines read
// "cat.vek — one" and "cat.vek — two"; a name that occurs once stands alone. As a line depends on
// the other entries, showFiles rebuilds them all after each change.
wxString BookExportDlg::shownName(std::size_t index) const {
    const wxString name = fileNameOf(paths_[index]);
    // Two files of one name are told apart by their folders.
    for (std::size_t i = 0; i < paths_.size(); ++i)
        if (i != index && fileNameOf(paths_[i]) == name)
            return name + L" — " +
                   userText(std::filesystem::path(paths_[index]).parent_path().filename().string());
    return name;
}

// chosen may be shorter than paths_, even empty; entries beyond its end stay unselected.
void BookExportDlg::showFiles(const std::vector<bool>& chosen) {
    wxArrayString lines;
    for (std::size_t i = 0; i < paths_.size(); ++i)
        lines.Add(shownName(i));
    files_->Set(lines);
    for (std::size_t i = 0; i < chosen.size() && i < paths_.size(); ++i)
        if (chosen[i])
            files_->SetSelection(static_cast<int>(i));
    // A line number may now stand for another path. If the old number were kept, onListMotion
    // would see no change and leave the wrong tooltip.
    tipLine_ = wxNOT_FOUND;
    files_->UnsetToolTip();
    // Selecting from code sends no wxEVT_LISTBOX, so the buttons must be updated by hand.
    updateButtons();
}

// One flag per entry instead of a list of indices, so that move can carry the selection along with
// the paths it swaps.
std::vector<bool> BookExportDlg::chosenEntries() const {
    std::vector<bool> chosen(paths_.size(), false);
    wxArrayInt selected;
    files_->GetSelections(selected);
    for (int i : selected)
        if (i >= 0 && static_cast<std::size_t>(i) < chosen.size())
            chosen[static_cast<std::size_t>(i)] = true;
    return chosen;
}

void BookExportDlg::updateButtons() {
    const std::vector<bool> chosen = chosenEntries();
    const bool any = std::find(chosen.begin(), chosen.end(), true) != chosen.end();
    remove_->Enable(any);
    // any is tested first because front and back must not be called on an empty vector, and with
    // an empty list any is false. A chosen entry already at the edge holds back the whole group.
    up_->Enable(any && !chosen.front());
    down_->Enable(any && !chosen.back());
}

// step must be -1 or 1.
void BookExportDlg::move(int step) {
    std::vector<bool> chosen = chosenEntries();
    if (chosen.empty() || (step < 0 && chosen.front()) || (step > 0 && chosen.back()))
        return;
    // Each chosen entry changes place with the unchosen one beside it.
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(paths_.size());
    // The walk starts at the edge the entries move towards, so a chosen neighbour has already made
    // room. Moving B and C up in A B C D gives B A C D, then B C A D; in the opposite order C
    // would meet the chosen B and stay. The check above leaves the edge entry unchosen, so
    // chosen[there] is not read out of range.
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const std::ptrdiff_t i = step < 0 ? k : n - 1 - k;
        const std::size_t here = static_cast<std::size_t>(i);
        const std::size_t there = static_cast<std::size_t>(i + step);
        if (chosen[here] && !chosen[there]) {
            std::swap(paths_[here], paths_[there]);
            chosen[here] = false;
            chosen[there] = true;
        }
    }
    showFiles(chosen);
}

void BookExportDlg::onListMotion(wxMouseEvent& event) {
    // The list has one tooltip: it names the path of the line under the
    // pointer.
    const int line = files_->HitTest(event.GetPosition());
    if (line != tipLine_) {
        tipLine_ = line;
        if (line == wxNOT_FOUND || static_cast<std::size_t>(line) >= paths_.size())
            files_->UnsetToolTip();
        else
            files_->SetToolTip(userText(paths_[static_cast<std::size_t>(line)]));
    }
    // Passes the motion on, so the list's own mouse handling still runs.
    event.Skip();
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

void BookExportDlg::onAddOpen(wxCommandEvent&) {
    // A default OpenPuzzle holds an empty function, and calling that would throw.
    if (!open_.file)
        return;
    // Asked for at the click, not when the dialog opens, because the call may save the crossword
    // first. An empty answer leaves the list as it was.
    const std::string file = open_.file();
    if (!file.empty())
        addFiles({file});
}

void BookExportDlg::onRemove(wxCommandEvent&) {
    wxArrayInt selected;
    files_->GetSelections(selected);
    std::sort(selected.begin(), selected.end());
    // Erases from the highest index down, since each erase shifts the later entries. With 1 and 3
    // selected, erasing 1 first would move the entry at 3 to 2.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        paths_.erase(paths_.begin() + *it);
    showFiles({});
}

// EndModal may be called only while ShowModal is running, hence the IsModal test.
void BookExportDlg::onCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Enter confirms, except in the list, where it may pick an entry.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && IsModal()) {
        EndModal(wxID_OK);
        return;
    }
    // Without this no other key would reach the controls, nor Escape the dialog.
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

void exportBook(wxWindow* parent, const wxString& folder, BookChoice& remembered, JobWindow& jobs,
                OpenPuzzle open) {
    const wxString caption = wxGetTranslation(kCaption);
    BookExportDlg dialog(parent, folder, remembered, std::move(open));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Stored before the checks below, so the title, order and paper survive an empty list or a
    // cancelled save dialog.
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
    // The comparison ignores case: "book" becomes "book.pdf", while "Book.PDF" stays as typed.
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
    // The job gets its own copies of the files, options and target, so it depends neither on the
    // dialog nor on remembered. parent is captured as a pointer and must still exist when the
    // result is shown.
    jobs.run<Made>(
        JobSettings{caption},
        [files = remembered.files, options, target = nativePath(path)](JobContext&) {
            Made made;
            try {
                // The whole book is made before saveBytes is entered, so a failure while making it
                // leaves the target file untouched.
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
            // A failure is shown alone; notes gathered before it are dropped.
            if (!made.failure.empty()) {
                showMessage(userText(made.failure), caption, wxOK | wxICON_ERROR, parent);
                return;
            }
            // Joins the notes with a blank line between them, so that the author gets one box and
            // not one for each.
            wxString told;
            for (const std::string& note : made.notes)
                told += (told.empty() ? wxString() : wxString("\n\n")) + userText(note);
            if (!told.empty())
                showMessage(told, caption, wxOK | wxICON_INFORMATION, parent);
        });
}

} // namespace vek2
