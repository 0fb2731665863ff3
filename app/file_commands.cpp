#include "file_commands.h"

#include "command_ids.h"
#include "crossword.h"
#include "message_box.h"
#include "new_field_dlg.h"
#include "picture_import.h"
#include "puzzle_info_dlg.h"
#include "settings.h"
#include "vek2_doc.h"

#include <wx/msgdlg.h>

namespace vek2 {

FileCommands::FileCommands(const WindowParts& parts) : parts_(parts) {
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { newField(); }, idOf(CommandId::NewField));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { open(event); }, idOf(CommandId::OpenFile));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { saveAs(); }, idOf(CommandId::SaveFileAs));
    enableWithField(parts_, {idOf(CommandId::SaveFileAs)});
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { importPicture(); }, idOf(CommandId::ImportPicture));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { editProperties(); },
        idOf(CommandId::PuzzleProperties));
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) { event.Enable(parts_.current.documentWithField()); },
        idOf(CommandId::PuzzleProperties));
    // The recent files (wxID_FILE1 to wxID_FILE9) reach the document manager
    // first; the frame's TryBefore takes them to openRecent before it does.
}

void FileCommands::newField() {
    const Settings::FieldSize last = parts_.settings.newFieldSize();
    NewFieldDlg dialog(
        &parts_.window, _(L"Новый рисунок"),
        {static_cast<std::uint16_t>(last.width), static_cast<std::uint16_t>(last.height)});
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The dialog refuses such a size itself; this covers a confirmation that
    // did not pass through its button.
    if (const wxString problem = dialog.sizeProblem(); !problem.empty()) {
        showMessage(problem, _(L"Новый рисунок"), wxOK | wxICON_ERROR, &parts_.window);
        return;
    }
    const NewFieldDlg::Size size = dialog.fieldSize();
    auto* doc = dynamic_cast<Vek2Doc*>(parts_.documents.CreateDocument(wxString(), wxDOC_NEW));
    if (!doc)
        return;
    if (doc->startNewField(size.width, size.height).empty())
        parts_.settings.setNewFieldSize({size.width, size.height});
}

void FileCommands::open(wxCommandEvent& event) {
    parts_.documents.OnFileOpen(event);
}

void FileCommands::openRecent(wxCommandEvent& event) {
    parts_.documents.OnMRUFile(event);
}

void FileCommands::openFiles(const wxArrayString& files) {
    // A picture is imported, as File → Import would take it.
    for (const wxString& file : files)
        if (isPictureFile(file))
            vek2::importPictureFile(parts_, file);
        else
            parts_.documents.CreateDocument(file);
}

void FileCommands::saveAs() {
    // The title follows the new name through the framework.
    if (Vek2Doc* doc = parts_.current.currentDocument())
        doc->SaveAs();
}

void FileCommands::importPicture() {
    vek2::importPicture(parts_);
}

void FileCommands::editProperties() {
    Vek2Doc* doc = parts_.current.documentWithField();
    if (!doc)
        return;
    PuzzleInfoDlg dialog(&parts_.window, doc->crossword().info());
    if (dialog.ShowModal() != wxID_OK)
        return;
    const PuzzleInfo info = dialog.info();
    // Unchanged texts are no edit: nothing to undo, the document stays as it was.
    if (info == doc->crossword().info())
        return;
    if (const std::string problem = doc->apply(edits::SetInfo{info}); !problem.empty())
        showMessage(wxString::FromUTF8(problem), dialog.GetTitle(), wxOK | wxICON_ERROR,
                    &parts_.window);
}

} // namespace vek2
