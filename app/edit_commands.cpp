#include "edit_commands.h"

#include "command_ids.h"
#include "crossword.h"
#include "message_box.h"
#include "resize_field_dlg.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_import_colors_dlg.h"
#include "vek2_view.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <cstdint>

namespace vek2 {

namespace {

// "Отменить: заливка", or the command's bare name while there is no step.
wxString stepText(const wxString& command, bool hasStep, EditName name) {
    if (!hasStep)
        return command;
    return wxString::Format(_(L"%s: %s"), command, wxString::FromUTF8(editNameText(name)));
}

} // namespace

EditCommands::EditCommands(Vek2Frm& frame) : frame_(frame) {
    const auto bind = [this](CommandId id, void (EditCommands::*handler)()) {
        frame_.Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, idOf(id));
    };
    bind(CommandId::Undo, &EditCommands::undo);
    bind(CommandId::Redo, &EditCommands::redo);
    bind(CommandId::Mirror, &EditCommands::mirror);
    bind(CommandId::Negative, &EditCommands::negative);
    bind(CommandId::ResizeField, &EditCommands::resize);
    bind(CommandId::ReplaceColours, &EditCommands::replaceColours);
    bind(CommandId::AreaTool, &EditCommands::areaTool);
    bind(CommandId::FillTool, &EditCommands::fillTool);
    frame_.Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { colour(event); }, idOf(CommandId::ColourBase),
        idOf(CommandId::LastColourRange));
    bindToolStates();
}

void EditCommands::bindToolStates() {
    // The tools show the current document and view; the toolkit asks for
    // their state when it is idle, so no command has to set them.
    // The Edit menu names the step it would take back or bring again.
    frame_.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = frame_.currentDocument();
            const History* history = doc ? &doc->crossword().history() : nullptr;
            const bool can = history && history->canUndo();
            event.Enable(can);
            if (dynamic_cast<wxMenu*>(event.GetEventObject()))
                event.SetText(
                    stepText(_(L"Отменить"), can, can ? history->undoName() : EditName{}) +
                    "\tCtrl-Z");
        },
        idOf(CommandId::Undo));
    frame_.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = frame_.currentDocument();
            const History* history = doc ? &doc->crossword().history() : nullptr;
            const bool can = history && history->canRedo();
            event.Enable(can);
            if (dynamic_cast<wxMenu*>(event.GetEventObject()))
                event.SetText(stepText(_(L"Вернуть"), can, can ? history->redoName() : EditName{}) +
                              "\tCtrl-Y");
        },
        idOf(CommandId::Redo));
    frame_.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2View* view = frame_.currentView();
            event.Check(view && view->editing().selectMode);
        },
        idOf(CommandId::AreaTool));
    frame_.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2View* view = frame_.currentView();
            event.Check(view && view->editing().fillMode);
        },
        idOf(CommandId::FillTool));
}

void EditCommands::undo() {
    if (Vek2Doc* doc = frame_.currentDocument())
        doc->undo();
}

void EditCommands::redo() {
    if (Vek2Doc* doc = frame_.currentDocument())
        doc->redo();
}

void EditCommands::mirror() {
    if (Vek2Doc* doc = frame_.currentDocument())
        doc->apply(edits::Mirror{});
}

void EditCommands::negative() {
    if (Vek2Doc* doc = frame_.currentDocument())
        doc->apply(edits::Negative{});
}

void EditCommands::resize() {
    Vek2Doc* doc = frame_.currentDocument();
    if (!doc)
        return;
    ResizeFieldDlg dialog(&frame_);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const ResizeFieldDlg::Margins m = dialog.margins();
    const std::string problem = doc->apply(edits::AddMargins{m.top, m.right, m.bottom, m.left});
    if (!problem.empty())
        showMessage(wxString::FromUTF8(problem), _(L"Изменить размер поля"), wxOK | wxICON_ERROR,
                    &frame_);
}

void EditCommands::replaceColours() {
    Vek2Doc* doc = frame_.currentDocument();
    // A field without cells has no colour to replace.
    if (!doc || doc->crossword().cells().empty())
        return;
    // The author chooses first: a cancelled choice is no edit.
    const Crossword& cw = doc->crossword();
    std::vector<std::int32_t> colourList = coloursInUse(cw);
    if (chooseColours(colourList, cw.cells(), cw.sizex()))
        doc->apply(edits::MapColours{std::move(colourList)});
}

void EditCommands::areaTool() {
    if (Vek2View* view = frame_.currentView())
        view->setSelectMode(frame_.toolBar()->GetToolToggled(idOf(CommandId::AreaTool)));
}

void EditCommands::fillTool() {
    if (Vek2View* view = frame_.currentView())
        view->setFillMode(frame_.toolBar()->GetToolToggled(idOf(CommandId::FillTool)));
}

void EditCommands::colour(wxCommandEvent& event) {
    if (Vek2View* view = frame_.currentView())
        view->setColour(static_cast<std::uint8_t>(event.GetId() - idOf(CommandId::ColourBase)));
}

void EditCommands::moveSelection(int dx, int dy) {
    if (Vek2View* view = frame_.currentView())
        view->nudgeSelection(dx, dy);
}

} // namespace vek2
