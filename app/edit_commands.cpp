#include "edit_commands.h"

#include "command_ids.h"
#include "crossword.h"
#include "message_box.h"
#include "resize_field_dlg.h"
#include "vek2_doc.h"
#include "vek2_import_colors_dlg.h"
#include "vek2_view.h"
#include "window_tools.h"

#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <cstdint>
#include <utility>

namespace vek2 {

namespace {

// The tools of the tool bar, each with the window's tool it chooses.
constexpr std::pair<CommandId, EditTool> kTools[] = {
    {CommandId::PenTool, EditTool::pen},
    {CommandId::LineTool, EditTool::line},
    {CommandId::RectangleTool, EditTool::rectangle},
    {CommandId::FillTool, EditTool::fill},
    {CommandId::AreaTool, EditTool::area},
};

// "Отменить: заливка", or the command's bare name while there is no step.
wxString stepText(const wxString& command, bool hasStep, EditName name) {
    if (!hasStep)
        return command;
    return wxString::Format(_(L"%s: %s"), command, wxString::FromUTF8(editNameText(name)));
}

wxString undoLabel(const Vek2Doc* doc) {
    const History* history = doc ? &doc->crossword().history() : nullptr;
    const bool can = history && history->canUndo();
    return stepText(_(L"Отменить"), can, can ? history->undoName() : EditName{}) + "\tCtrl-Z";
}

wxString redoLabel(const Vek2Doc* doc) {
    const History* history = doc ? &doc->crossword().history() : nullptr;
    const bool can = history && history->canRedo();
    return stepText(_(L"Вернуть"), can, can ? history->redoName() : EditName{}) + "\tCtrl-Y";
}

} // namespace

EditCommands::EditCommands(const WindowParts& parts)
    : parts_(parts), subscription_(parts.events, *this) {
    const auto bind = [this](CommandId id, void (EditCommands::*handler)()) {
        parts_.window.Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, idOf(id));
    };
    bind(CommandId::Undo, &EditCommands::undo);
    bind(CommandId::Redo, &EditCommands::redo);
    bind(CommandId::Mirror, &EditCommands::mirror);
    bind(CommandId::Negative, &EditCommands::negative);
    bind(CommandId::ResizeField, &EditCommands::resize);
    bind(CommandId::ReplaceColours, &EditCommands::replaceColours);
    for (const auto& [id, tool] : kTools)
        parts_.window.Bind(
            wxEVT_MENU, [this, tool = tool](wxCommandEvent&) { parts_.tools.setTool(tool); },
            idOf(id));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { colour(event); }, idOf(CommandId::ColourBase),
        idOf(CommandId::LastColourRange));
    enableWithField(parts_, {idOf(CommandId::Mirror), idOf(CommandId::Negative),
                             idOf(CommandId::ResizeField), idOf(CommandId::ReplaceColours)});
    bindToolStates();
}

void EditCommands::bindToolStates() {
    // The tools show the current document and view; the toolkit asks for
    // their state when it is idle, so no command has to set them.
    // The Edit menu names the step it would take back or bring again.
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = parts_.current.currentDocument();
            event.Enable(doc && doc->crossword().history().canUndo());
            if (dynamic_cast<wxMenu*>(event.GetEventObject()))
                event.SetText(undoLabel(doc));
        },
        idOf(CommandId::Undo));
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const Vek2Doc* doc = parts_.current.currentDocument();
            event.Enable(doc && doc->crossword().history().canRedo());
            if (dynamic_cast<wxMenu*>(event.GetEventObject()))
                event.SetText(redoLabel(doc));
        },
        idOf(CommandId::Redo));
    // The tool bar shows the window's tool and colour, which nothing else
    // keeps: the two can never disagree.
    for (const auto& [id, tool] : kTools)
        parts_.window.Bind(
            wxEVT_UPDATE_UI,
            [this, tool = tool](wxUpdateUIEvent& event) {
                event.Check(parts_.tools.tools().tool == tool);
            },
            idOf(id));
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            event.Check(event.GetId() == colourId(parts_.tools.tools().colour));
        },
        colourId(1), colourId(8));
}

void EditCommands::documentShown(Vek2Doc* doc) {
    nameSteps(doc);
}

void EditCommands::documentChanged(Vek2Doc& doc, DocumentChange) {
    nameSteps(&doc);
}

void EditCommands::nameSteps(const Vek2Doc* doc) {
    // The toolkit sizes a menu before the update on its opening renames
    // the items, which would cut a longer name: they are named as the
    // history changes.
    wxMenuBar* bar = parts_.window.GetMenuBar();
    if (!bar)
        return;
    for (const auto& [id, label] : {std::pair{idOf(CommandId::Undo), undoLabel(doc)},
                                    std::pair{idOf(CommandId::Redo), redoLabel(doc)}})
        if (wxMenuItem* item = bar->FindItem(id); item && item->GetItemLabel() != label)
            item->SetItemLabel(label);
}

void EditCommands::undo() {
    if (Vek2Doc* doc = parts_.current.currentDocument())
        doc->undo();
}

void EditCommands::redo() {
    if (Vek2Doc* doc = parts_.current.currentDocument())
        doc->redo();
}

void EditCommands::mirror() {
    if (Vek2Doc* doc = parts_.current.currentDocument())
        doc->apply(edits::Mirror{});
}

void EditCommands::negative() {
    if (Vek2Doc* doc = parts_.current.currentDocument())
        doc->apply(edits::Negative{});
}

void EditCommands::resize() {
    Vek2Doc* doc = parts_.current.currentDocument();
    if (!doc)
        return;
    ResizeFieldDlg dialog(&parts_.window);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const ResizeFieldDlg::Margins m = dialog.margins();
    const std::string problem = doc->apply(edits::AddMargins{m.top, m.right, m.bottom, m.left});
    if (!problem.empty())
        showMessage(wxString::FromUTF8(problem), _(L"Изменить размер поля"), wxOK | wxICON_ERROR,
                    &parts_.window);
}

void EditCommands::replaceColours() {
    Vek2Doc* doc = parts_.current.currentDocument();
    // A field without cells has no colour to replace.
    if (!doc || doc->crossword().cells().empty())
        return;
    // The author chooses first: a cancelled choice is no edit.
    const Crossword& cw = doc->crossword();
    std::vector<std::int32_t> colourList = coloursInUse(cw);
    if (chooseColours(colourList, cw.cells(), cw.sizex()))
        doc->apply(edits::MapColours{std::move(colourList)});
}

void EditCommands::colour(wxCommandEvent& event) {
    const int colour = event.GetId() - idOf(CommandId::ColourBase);
    if (colour >= 1 && colour <= 8)
        parts_.tools.setColour(static_cast<std::uint8_t>(colour));
}

bool EditCommands::moveSelection(int dx, int dy) {
    Vek2View* view = parts_.current.currentView();
    // A single cell chosen with the area tool moves too.
    if (!view || view->editing().selection.IsEmpty())
        return false;
    view->nudgeSelection(dx, dy);
    return true;
}

} // namespace vek2
