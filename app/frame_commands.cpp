// The command handlers of the main frame.
#include "app_info.h"
#include "command_ids.h"
#include "crossword.h"
#include "field_limits.h"
#include "icons.h"
#include "message_box.h"
#include "new_field_dlg.h"
#include "picture_document.h"
#include "resize_field_dlg.h"
#include "scale.h"
#include "scan2vk.h"
#include "vek2_app.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_licence.h"

#include "vek2_import_colors_dlg.h"
#include "vek2_solve.h"
#include "vek2_view.h"
#include <functional>

#include <wx/aboutdlg.h>
#include <wx/aui/auibar.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <cstdint>

namespace vek2 {

// The handlers are members of the frame and are bound to the frame itself, so no binding outlives
// its target. Where two ids are given they are the ends of a range, both included, and the ids
// between them reach the same handler.
void Vek2Frm::bindCommands() {
    Bind(wxEVT_CLOSE_WINDOW, &Vek2Frm::onClose, this);
    Bind(wxEVT_MENU, &Vek2Frm::onNewField, this, idOf(CommandId::NewField));
    Bind(wxEVT_MENU, &Vek2Frm::onOpen, this, idOf(CommandId::OpenFile));
    Bind(wxEVT_MENU, &Vek2Frm::onSaveAs, this, idOf(CommandId::SaveFileAs));
    Bind(wxEVT_MENU, &Vek2Frm::onResize, this, idOf(CommandId::ResizeField));
    Bind(wxEVT_MENU, &Vek2Frm::onImport, this, idOf(CommandId::ImportPicture));
    Bind(wxEVT_MENU, &Vek2Frm::onAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &Vek2Frm::onZoom, this, idOf(CommandId::ZoomIn), idOf(CommandId::ZoomFit));
    Bind(wxEVT_MENU, &Vek2Frm::onMirror, this, idOf(CommandId::Mirror));
    Bind(wxEVT_MENU, &Vek2Frm::onNegative, this, idOf(CommandId::Negative));
    Bind(wxEVT_MENU, &Vek2Frm::onUndo, this, idOf(CommandId::Undo));
    Bind(wxEVT_MENU, &Vek2Frm::onRedo, this, idOf(CommandId::Redo));
    Bind(wxEVT_MENU, &Vek2Frm::onSolve, this, idOf(CommandId::Solve));
    // onSolveOption takes every id of this range but SolveWithTrials for the edge tests, so an id
    // added between the two would switch that option.
    Bind(wxEVT_MENU, &Vek2Frm::onSolveOption, this, idOf(CommandId::SolveWithTrials),
         idOf(CommandId::SolveWithEdgeTests));
    Bind(wxEVT_MENU, &Vek2Frm::onShowDigits, this, idOf(CommandId::ShowDigits));
    Bind(wxEVT_MENU, &Vek2Frm::onLanguage, this, idOf(CommandId::LanguageRussian),
         idOf(CommandId::LanguageEnglish));
    Bind(wxEVT_MENU, &Vek2Frm::onReplaceColours, this, idOf(CommandId::ReplaceColours));
    Bind(wxEVT_MENU, &Vek2Frm::onAreaTool, this, idOf(CommandId::AreaTool));
    Bind(wxEVT_MENU, &Vek2Frm::onFillTool, this, idOf(CommandId::FillTool));
    Bind(wxEVT_MENU, &Vek2Frm::onColour, this, idOf(CommandId::ColourBase),
         idOf(CommandId::LastColourRange));
    // The recent files (wxID_FILE1 to wxID_FILE9) reach the document manager
    // first; TryBefore takes them before it does.
    Bind(wxEVT_CHAR_HOOK, &Vek2Frm::onCharHook, this);
    Bind(wxEVT_SIZE, &Vek2Frm::onSize, this);
    Bind(wxEVT_IDLE, &Vek2Frm::onIdle, this);
    Bind(wxEVT_MENU_OPEN, &Vek2Frm::onMenuOpen, this);
    Bind(wxEVT_MENU_CLOSE, &Vek2Frm::onMenuClose, this);
}

void Vek2Frm::bindToolStates() {
    // The tools show the current document and view; the toolkit asks for
    // their state when it is idle, so no command has to set them.
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            // Looked up at each event, because the document can be closed or replaced between two
            // of them; without one the tool is disabled.
            const Vek2Doc* doc = currentDocument();
            event.Enable(doc && doc->crossword().history().canUndo());
        },
        idOf(CommandId::Undo));
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = currentDocument();
            event.Enable(doc && doc->crossword().history().canRedo());
        },
        idOf(CommandId::Redo));
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2View* view = currentView();
            event.Check(view && view->editing().selectMode);
        },
        idOf(CommandId::AreaTool));
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2View* view = currentView();
            event.Check(view && view->editing().fillMode);
        },
        idOf(CommandId::FillTool));
}

// The size is asked for and checked before CreateDocument, so cancelling or a refused size leaves
// the open document alone.
void Vek2Frm::onNewField(wxCommandEvent&) {
    NewFieldDlg dialog(this, _(L"Новый рисунок"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    const NewFieldDlg::Size size = dialog.fieldSize();
    // A zero side ends the command without a message; a size over the limit gets one below.
    if (size.width == 0 || size.height == 0)
        return;
    if (!fieldSizeAllowed(size.width, size.height)) {
        showMessage(wxString::FromUTF8(fieldTooLargeMessage(size.width, size.height)),
                    _(L"Новый рисунок"), wxOK | wxICON_ERROR, this);
        return;
    }
    // An empty path with wxDOC_NEW goes straight to the framework's own creation, with no file
    // dialog. The cast gives null both when no document was made and when it is of another class.
    auto* doc = dynamic_cast<Vek2Doc*>(docManager_->CreateDocument(wxString(), wxDOC_NEW));
    if (!doc)
        return;
    doc->edit([&](Crossword& cw) { cw.newField(size.width, size.height); });
    updateTitle();
}

void Vek2Frm::onOpen(wxCommandEvent& event) {
    // The toolkit's handler calls CreateDocument with an empty path, on which the document manager
    // asks for the file.
    docManager_->OnFileOpen(event);
    updateTitle();
}

void Vek2Frm::onRecentFile(wxCommandEvent& event) {
    // The event is passed on as it came, since OnMRUFile works out from its id which recent file
    // to open.
    docManager_->OnMRUFile(event);
    updateTitle();
}

void Vek2Frm::onSaveAs(wxCommandEvent&) {
    Vek2Doc* doc = currentDocument();
    if (!doc)
        return;
    doc->SaveAs();
    // Read after SaveAs, which sets the new name; a cancelled dialog leaves the old one. Folders
    // are dropped: puzzles/cat.vek gives cat.vek.
    SetTitle(wxFileName(doc->GetFilename()).GetFullName());
}

void Vek2Frm::onResize(wxCommandEvent&) {
    Vek2Doc* doc = currentDocument();
    if (!doc)
        return;
    ResizeFieldDlg dialog(this);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const ResizeFieldDlg::Margins m = dialog.margins();
    const Crossword& cw = doc->crossword();
    // The sum is 64-bit from its first operand on, so large margins do not wrap round. Negative
    // margins cut: a width of 10 with -4 and -6 gives 0 and is refused, with -4 and -5 it leaves
    // one column.
    const std::int64_t width = std::int64_t{cw.sizex()} + m.left + m.right;
    const std::int64_t height = std::int64_t{cw.sizey()} + m.top + m.bottom;
    if (width <= 0 || height <= 0) {
        showMessage(_(L"Такие поля не оставляют от рисунка ни одной строки или ни одного столбца. "
                      "Размер поля не изменён."),
                    _(L"Изменить размер поля"), wxOK | wxICON_ERROR, this);
        return;
    }
    if (!fieldSizeAllowed(width, height)) {
        showMessage(wxString::FromUTF8(fieldTooLargeMessage(width, height)),
                    _(L"Изменить размер поля"), wxOK | wxICON_ERROR, this);
        return;
    }
    doc->edit([&](Crossword& field) { field.addMargins(m.top, m.right, m.bottom, m.left); });
}

void Vek2Frm::onImport(wxCommandEvent&) {
    Scan2VK dialog(this, wxID_ANY, _(L"Импортировать картинку"));
    // The variant is asked for only after the dialog was confirmed; OK without one counts as
    // cancelling. The dialog object lives to the end of the function, so its file name and image
    // can still be read below.
    if (dialog.ShowModal() != wxID_OK || dialog.chosenVariant() == Scan2VK::kNotChosen)
        return;
    // Nothing results when the author keeps a modified document open.
    if (createPictureDocument(*docManager_, dialog.fileName(), dialog.chosenImage()))
        updateTitle();
}

void Vek2Frm::onAbout(wxCommandEvent&) {
    wxAboutDialogInfo info;
    info.SetName(kAppName);
    info.SetVersion(kVersion, kAppTitle);
    info.SetDescription(_(L"Программа составления японских кроссвордов.\n"
                          "Сделана для журналов японских кроссвордов.") +
                        "\n\n" + _(L"Свободная программа под лицензией MIT."));
    info.SetCopyright(_(L"(C) 2023 Авторы Vek2"));
    // The licence's own words are its English text.
    info.SetLicence(kLicenceText);
    info.SetIcon(windowIcon());
    // Modal, like every other box of the frame (the toolkit's own about box
    // would stay open beside the window here).
    wxGenericAboutDialog dialog(info, this);
    // The constructor has already made a title from the program's name, so this one must be set
    // after it.
    dialog.SetTitle(_(L"О программе Vek2"));
    dialog.ShowModal();
}

void Vek2Frm::onZoom(wxCommandEvent& event) {
    switch (event.GetId()) {
    // idOf() must stay constexpr, as its results serve as case labels. ZoomFit falls to the
    // default, as would any other id of the bound range.
    case idOf(CommandId::ZoomIn):
        zoom(ZoomStep::In);
        break;
    case idOf(CommandId::ZoomOut):
        zoom(ZoomStep::Out);
        break;
    default:
        zoom(ZoomStep::Fit);
        break;
    }
}

void Vek2Frm::zoom(ZoomStep step) {
    Vek2View* view = currentView();
    if (!view)
        return;
    // applyZoom works with a local copy of the user scale, which is stored before any fitting, so
    // the fitted cell size does not get into the settings here.
    int userscale = settings_.userscale();
    int scale = applyZoom(step, userscale, view->cellSize());
    settings_.setUserscale(userscale);
    // Zero stands for the request to fit: the cell size is then worked out from the canvas area
    // and the crossword.
    if (scale == 0) {
        // Fitted once, for the window as it is now.
        const wxSize area = canvas_->fitArea();
        scale = fitCellSize(area.x, area.y, view->crossword());
    }
    view->setScale(scale);
}

void Vek2Frm::onMirror(wxCommandEvent&) {
    if (Vek2Doc* doc = currentDocument())
        doc->edit([](Crossword& field) { field.mirror(); });
}

void Vek2Frm::onNegative(wxCommandEvent&) {
    if (Vek2Doc* doc = currentDocument())
        doc->edit([](Crossword& field) { field.negative(); });
}

void Vek2Frm::onUndo(wxCommandEvent&) {
    undo();
}

void Vek2Frm::onRedo(wxCommandEvent&) {
    redo();
}

void Vek2Frm::undo() {
    if (Vek2Doc* doc = currentDocument())
        doc->undo();
}

void Vek2Frm::redo() {
    if (Vek2Doc* doc = currentDocument())
        doc->redo();
}

void Vek2Frm::onSolve(wxCommandEvent&) {
    solve();
}

void Vek2Frm::solve() {
    Vek2Doc* doc = currentDocument();
    if (!doc)
        return;
    const Crossword& cw = doc->crossword();
    // A document without a field (a refused file) has nothing to solve.
    if (cw.sizex() == 0 || cw.sizey() == 0)
        return;
    const std::string problem = cw.checkCrossword();
    if (!problem.empty()) {
        showMessage(wxString::FromUTF8(problem), _(L"Решение кроссворда"), wxOK | wxICON_ERROR,
                    this);
    } else {
        // The solving run shows the picture's cells, not the other solution.
        doc->setOtherShown(false);
        // The environment keeps plain pointers to the application's key state and clock, and a
        // lambda that uses this frame, so all of them must outlive the run.
        SolveEnvironment environment;
        environment.keys = &app_.keyState();
        environment.clock = &app_.clock();
        environment.showMessage = [this](const std::string& text) {
            showMessage(wxString::FromUTF8(text), "Message", wxOK | wxCENTRE, this);
        };
        const SolveOutcome outcome = solveCrossword(*doc, canvas_, settings_.solveWithTrials(),
                                                    settings_.solveWithEdgeTests(), environment);
        // Read before the report box opens: the key may be released while the box is up, and it
        // would then be lost that Escape was down when the run ended.
        escapeHeldSinceRun_ = app_.keyState().isDown(Key::Escape);
        // A run that was stopped, or that left a message, says nothing final about the crossword,
        // so the result recorded earlier stays.
        if (!outcome.stopped() && !outcome.message)
            doc->setLastSolve(outcome.success ? PictureFindings::Solve::solved
                                              : PictureFindings::Solve::unsolved);
        // The progress dialog had the keyboard.
        focusCanvas();
        // The difficulty and the cells found are shown before the report.
        updateStatus();
        // Repaints at once; otherwise the pending paint could wait until the modal box is already
        // up.
        canvas_->Update();
        showMessage(wxString::FromUTF8(outcome.report), _(L"Решение кроссворда"),
                    wxOK | (outcome.success ? wxICON_INFORMATION : wxICON_ERROR), this);
    }
    // Both the refused and the solved case end here, so a return added inside either branch would
    // skip this call.
    doc->endSolving();
}

void Vek2Frm::onSolveOption(wxCommandEvent& event) {
    // The toolkit has flipped the item before sending the event, so this is the new state.
    const bool on = toolsMenu_->IsChecked(event.GetId());
    if (event.GetId() == idOf(CommandId::SolveWithTrials))
        settings_.setSolveWithTrials(on);
    else
        settings_.setSolveWithEdgeTests(on);
}

void Vek2Frm::onLanguage(wxCommandEvent& event) {
    const InterfaceLanguage language = event.GetId() == idOf(CommandId::LanguageEnglish)
                                           ? InterfaceLanguage::English
                                           : InterfaceLanguage::Russian;
    // Stored even when it is the running language, which takes back an earlier choice: in a
    // Russian session, choosing English and then Russian shows the notice once and leaves Russian
    // for the next start.
    settings_.setLanguage(language);
    // Menus, tools and open dialogs keep the texts they were made with, so
    // the change waits for the next start rather than leave a mixed window.
    if (language != app_.language())
        showMessage(_(L"Язык интерфейса сменится при следующем запуске Vek2."), _(L"Язык"),
                    wxOK | wxICON_INFORMATION, this);
}

void Vek2Frm::onShowDigits(wxCommandEvent&) {
    if (Vek2Doc* doc = currentDocument()) {
        doc->setShowDigits(toolBar_->GetToolToggled(idOf(CommandId::ShowDigits)));
    }
}

void Vek2Frm::onReplaceColours(wxCommandEvent&) {
    if (Vek2Doc* doc = currentDocument())
        doc->replaceColours(chooseColours);
}

void Vek2Frm::onAreaTool(wxCommandEvent&) {
    if (Vek2View* view = currentView())
        view->setSelectMode(toolBar_->GetToolToggled(idOf(CommandId::AreaTool)));
}

void Vek2Frm::onFillTool(wxCommandEvent&) {
    if (Vek2View* view = currentView())
        view->setFillMode(toolBar_->GetToolToggled(idOf(CommandId::FillTool)));
}

void Vek2Frm::onColour(wxCommandEvent& event) {
    // The distance from ColourBase is the colour number, so ColourBase itself gives 0 and
    // ColourBase + 5 gives 5. The range bound in bindCommands() keeps it from going negative.
    if (Vek2View* view = currentView())
        view->setColour(static_cast<std::uint8_t>(event.GetId() - idOf(CommandId::ColourBase)));
}

void Vek2Frm::moveSelection(int dx, int dy) {
    if (Vek2View* view = currentView())
        view->moveSelection(dx, dy);
}

void Vek2Frm::onSize(wxSizeEvent& event) {
    // The canvas may not exist yet when a size event comes. Refresh(false) marks it for repainting
    // without erasing the background first.
    if (canvas_)
        canvas_->Refresh(false);
    // Without Skip() the toolkit's own handling of the resize would not run.
    event.Skip();
}

} // namespace vek2
