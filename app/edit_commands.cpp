/*
 * Carries out the editing commands of the main frame. The constructor binds each command id to a
 * handler, and a handler asks the frame for the current document or view at the moment it runs,
 * doing nothing when there is none. Changes to the picture go through the document; tool modes,
 * the colour and the selection go to the view. No state is kept here but the frame reference, and
 * the bound lambdas capture this object, so it must live as long as the frame can send it events.
 */
#include "edit_commands.h"

#include "command_ids.h"
#include "crossword.h"
#include "field_limits.h"
#include "message_box.h"
#include "resize_field_dlg.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_import_colors_dlg.h"
#include "vek2_view.h"

#include <wx/aui/auibar.h>
#include <wx/msgdlg.h>

#include <cstdint>

namespace vek2 {

EditCommands::EditCommands(Vek2Frm& frame) : frame_(frame) {
    // Serves the commands that need nothing from their event; the colours are bound apart because
    // their handler reads the event's id.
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
    frame_.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = frame_.currentDocument();
            event.Enable(doc && doc->crossword().history().canUndo());
        },
        idOf(CommandId::Undo));
    frame_.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = frame_.currentDocument();
            event.Enable(doc && doc->crossword().history().canRedo());
        },
        idOf(CommandId::Redo));
    frame_.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            // Only the check mark is set: without a view the tool shows as off but is not
            // disabled.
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
        doc->edit([](Crossword& field) { field.mirror(); });
}

void EditCommands::negative() {
    if (Vek2Doc* doc = frame_.currentDocument())
        doc->edit([](Crossword& field) { field.negative(); });
}

void EditCommands::resize() {
    Vek2Doc* doc = frame_.currentDocument();
    if (!doc)
        return;
    ResizeFieldDlg dialog(&frame_);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const ResizeFieldDlg::Margins m = dialog.margins();
    const Crossword& cw = doc->crossword();
    // Negative margins cut the picture: 20 columns with margins of -15 and -5 give 0, which is
    // refused below. The first operand is 64-bit, so the whole sum is too and large margins do not
    // overflow an int.
    const std::int64_t width = std::int64_t{cw.sizex()} + m.left + m.right;
    const std::int64_t height = std::int64_t{cw.sizey()} + m.top + m.bottom;
    if (width <= 0 || height <= 0) {
        showMessage(_(L"Такие поля не оставляют от рисунка ни одной строки или ни одного столбца. "
                      "Размер поля не изменён."),
                    _(L"Изменить размер поля"), wxOK | wxICON_ERROR, &frame_);
        return;
    }
    if (!fieldSizeAllowed(width, height)) {
        showMessage(wxString::FromUTF8(fieldTooLargeMessage(width, height)),
                    _(L"Изменить размер поля"), wxOK | wxICON_ERROR, &frame_);
        return;
    }
    // The sides go clockwise from the top, not in pairs as in the sums above.
    doc->edit([&](Crossword& field) { field.addMargins(m.top, m.right, m.bottom, m.left); });
}

void EditCommands::replaceColours() {
    if (Vek2Doc* doc = frame_.currentDocument())
        doc->replaceColours(chooseColours);
}

void EditCommands::areaTool() {
    // The toolbar has already flipped the tool when the command arrives, so the view takes that
    // state instead of toggling its own mode.
    if (Vek2View* view = frame_.currentView())
        view->setSelectMode(frame_.toolBar()->GetToolToggled(idOf(CommandId::AreaTool)));
}

void EditCommands::fillTool() {
    if (Vek2View* view = frame_.currentView())
        view->setFillMode(frame_.toolBar()->GetToolToggled(idOf(CommandId::FillTool)));
}

void EditCommands::colour(wxCommandEvent& event) {
    // Colours are numbered from ColourBase: ColourBase + 3 selects colour 3. The byte holds 0 to
    // 255, so the bound id range must not be wider.
    if (Vek2View* view = frame_.currentView())
        view->setColour(static_cast<std::uint8_t>(event.GetId() - idOf(CommandId::ColourBase)));
}

void EditCommands::moveSelection(int dx, int dy) {
    if (Vek2View* view = frame_.currentView())
        view->moveSelection(dx, dy);
}

} // namespace vek2
