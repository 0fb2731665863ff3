/*
 * Connects the Edit menu's copy, cut, paste and delete to the view's selection and the system
 * clipboard. Whether Paste is enabled rests on two flags, which heard sets from the answers to
 * asynchronous queries; a timer, window activation and menu opening send those queries. paste does
 * not rely on the flags: it asks the clipboard again, reads the data under a lock and acts on it
 * after the lock is released, sending cells to the view and a picture to the import.
 */
#include "clipboard_commands.h"

#include "cell_block.h"
#include "cell_block_text.h"
#include "command_ids.h"
#include "crossword.h"
#include "field_in_sight.h"
#include "message_box.h"
#include "picture_header.h"
#include "picture_import.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_view.h"
#include "window_tools.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vek2 {

namespace {

constexpr int kWatchMilliseconds = 1000;
// Far more than the text of the largest field takes.
constexpr std::size_t kLargestCellsText = 20'000'000;

// The cells' own format, which only this program reads.
const wxDataFormat& cellsFormat() {
    // Made once, at first use and not at program start, when the toolkit is not yet running.
    static const wxDataFormat format("application/x-vek2-cells");
    return format;
}

// blockPixels has to give three bytes a pixel in wxImage's row order, as the copy takes its size
// from that vector. A block of 10 x 5 cells at scale 4 makes a picture of 40 x 20 points, 2400
// bytes. The false leaves the new image uncleared, since the copy fills it.
wxImage blockImage(const CellBlock& block) {
    const int scale = imagePixelsPerCell(block);
    const std::vector<unsigned char> pixels = blockPixels(block, scale);
    wxImage image(block.width * scale, block.height * scale, false);
    std::memcpy(image.GetData(), pixels.data(), pixels.size());
    return image;
}

} // namespace

// The handlers bound here capture this, so the object has to live as long as the window sends
// events.
ClipboardCommands::ClipboardCommands(const WindowParts& parts) : parts_(parts) {
    // The pictures on the clipboard travel as PNG.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const auto bind = [this](CommandId id, void (ClipboardCommands::*handler)()) {
        parts_.window.Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, idOf(id));
    };
    bind(CommandId::Copy, &ClipboardCommands::copy);
    bind(CommandId::Cut, &ClipboardCommands::cut);
    bind(CommandId::Paste, &ClipboardCommands::paste);
    bind(CommandId::DeleteArea, &ClipboardCommands::erase);
    // Copy, cut and delete act on a selection inside the field; paste needs
    // cells and a field to lay them on, or a picture.
    const auto selected = [this](wxUpdateUIEvent& event) {
        // Asked afresh at each update event, so the items follow the current view and its
        // selection without being told of changes.
        const Vek2View* view = parts_.current.currentView();
        event.Enable(parts_.current.documentWithField() && view && view->selectionInsideField());
    };
    for (const CommandId id : {CommandId::Copy, CommandId::Cut, CommandId::DeleteArea})
        parts_.window.Bind(wxEVT_UPDATE_UI, selected, idOf(id));
    parts_.window.Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(canPaste()); },
        idOf(CommandId::Paste));

    parts_.window.Bind(wxEVT_CLIPBOARD_CHANGED, &ClipboardCommands::heard, this);
    parts_.window.Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        if (event.GetActive())
            lookAtClipboard();
        // Lets the frame's own handling of activation go on; the menu handler below skips its
        // event for the same reason.
        event.Skip();
    });
    parts_.window.Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        lookAtClipboard();
        event.Skip();
    });
    watch_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { lookAtClipboard(); });
    watch_.Start(kWatchMilliseconds);
    // The first query goes out at once, so Paste need not wait a second for the first tick.
    lookAtClipboard();
}

ClipboardCommands::~ClipboardCommands() {
    watch_.Stop();
}

void ClipboardCommands::appendItems(wxMenu& menu) {
    menu.AppendSeparator();
    menu.Append(idOf(CommandId::Cut), _(L"Вырезать\tCtrl-X"));
    menu.Append(idOf(CommandId::Copy), _(L"Копировать\tCtrl-C"));
    menu.Append(idOf(CommandId::Paste), _(L"Вставить\tCtrl-V"));
    menu.Append(idOf(CommandId::DeleteArea), _(L"Удалить\tDel"));
}

void ClipboardCommands::lookAtClipboard() {
    // The answer arrives as the window's event; one still on its way is
    // enough.
    if (wxTheClipboard)
        wxTheClipboard->IsSupportedAsync(&parts_.window);
}

// Each answer replaces both flags, including the values copySelection sets ahead of it.
void ClipboardCommands::heard(wxClipboardEvent& event) {
    offersCells_ = event.SupportsFormat(cellsFormat());
    offersImage_ = event.SupportsFormat(wxDataFormat(wxDF_BITMAP));
}

// Cells take precedence: when they are offered but no field is open, Paste is off even though a
// picture lies beside them. A picture alone needs no open field.
bool ClipboardCommands::canPaste() const {
    // The picture beside the program's own cells is for other programs.
    if (offersCells_)
        return parts_.current.documentWithField() && parts_.current.currentView();
    return offersImage_;
}

bool ClipboardCommands::copySelection() {
    const Vek2View* view = parts_.current.currentView();
    const CellBlock block = view ? view->selectedCells() : CellBlock{};
    if (block.empty())
        return false;
    // Holds the clipboard open until the function returns, on each path out.
    wxClipboardLocker locker;
    if (!locker) {
        showMessage(_(L"Буфер обмена занят другой программой. Попробуйте ещё раз."),
                    _(L"Копировать"), wxOK | wxICON_ERROR, &parts_.window);
        return false;
    }
    const std::string text = cellBlockText(block);
    auto cells = std::make_unique<wxCustomDataObject>(cellsFormat());
    cells->SetData(text.size(), text.data());
    // The clipboard owns what it is given.
    auto* both = new wxDataObjectComposite;
    // The true makes the cells the preferred format. release gives the object to the composite,
    // which deletes it from then on.
    both->Add(cells.release(), true);
    both->Add(new wxBitmapDataObject(wxBitmap(blockImage(block))));
    wxTheClipboard->SetData(both);
    // Set without waiting for the next answer, so Paste is available right after a copy.
    offersCells_ = true;
    offersImage_ = true;
    return true;
}

void ClipboardCommands::copy() {
    copySelection();
}

void ClipboardCommands::cut() {
    Vek2View* view = parts_.current.currentView();
    // Erases only after the copy has succeeded; otherwise a busy clipboard would cost the author
    // the cells.
    if (view && copySelection())
        view->eraseSelection(edits::PutReason::cut);
}

void ClipboardCommands::erase() {
    if (Vek2View* view = parts_.current.currentView())
        view->eraseSelection(edits::PutReason::erase);
}

void ClipboardCommands::paste() {
    std::optional<CellBlock> cells;
    wxImage image;
    {
        // The inner block ends the lock before a message or the import dialog opens, so other
        // programs are not kept from the clipboard while the author reads.
        wxClipboardLocker locker;
        if (!locker) {
            showMessage(_(L"Буфер обмена занят другой программой. Попробуйте ещё раз."),
                        _(L"Вставить"), wxOK | wxICON_ERROR, &parts_.window);
            return;
        }
        // The toolkit's own complaints are replaced by the message below.
        wxLogNull quiet;
        // Cells are tried first because copySelection puts a picture beside them, which would
        // otherwise open the import dialog. If the cells cannot be read, the picture is not tried
        // instead and the message below appears.
        if (wxTheClipboard->IsSupported(cellsFormat())) {
            if (!parts_.current.documentWithField() || !parts_.current.currentView())
                return;
            wxCustomDataObject data(cellsFormat());
            // Text over the limit is not parsed. The view passed on points into data, so reading
            // has to finish inside this block.
            if (wxTheClipboard->GetData(data) && data.GetSize() <= kLargestCellsText)
                cells = readCellBlockText(
                    std::string_view(static_cast<const char*>(data.GetData()), data.GetSize()));
        } else if (wxTheClipboard->IsSupported(wxDataFormat(wxDF_BITMAP))) {
            wxBitmapDataObject data;
            if (wxTheClipboard->GetData(data) && data.GetBitmap().IsOk())
                image = data.GetBitmap().ConvertToImage();
        }
    }
    if (cells)
        pasteCells(*cells);
    else if (image.IsOk())
        pasteImage(image);
    else
        showMessage(_(L"В буфере обмена нет ни клеток, ни картинки, которые можно вставить."),
                    _(L"Вставить"), wxOK | wxICON_INFORMATION, &parts_.window);
}

void ClipboardCommands::pasteCells(const CellBlock& block) {
    Vek2View* view = parts_.current.currentView();
    if (!view || !parts_.current.documentWithField())
        return;
    // pastePlace is worked out before the view's pasteCells runs, so it sees the selection as it
    // was before the paste.
    view->pasteCells(block, pastePlace());
    // The pasted cells are the area tool's to move.
    parts_.tools.setTool(EditTool::area);
    parts_.signals.focusCanvas();
}

void ClipboardCommands::pasteImage(const wxImage& image) {
    // One side is widened before multiplying: 50000 x 50000 is 2,500,000,000, more than a 32-bit
    // int holds.
    const long long pixels = static_cast<long long>(image.GetWidth()) * image.GetHeight();
    if (pixels > kMaxPicturePixels) {
        showMessage(wxString::Format(_(L"Картинка в буфере обмена слишком велика: %lld x %lld "
                                       "точек, а допускается не более %lld точек."),
                                     static_cast<long long>(image.GetWidth()),
                                     static_cast<long long>(image.GetHeight()),
                                     static_cast<long long>(kMaxPicturePixels)),
                    _(L"Вставить"), wxOK | wxICON_ERROR, &parts_.window);
        return;
    }
    importPicture(parts_, image, _(L"Картинка из буфера обмена") + ".vek");
}

// Uses the current view without a test, so the caller must have made sure there is one.
wxPoint ClipboardCommands::pastePlace() const {
    const Vek2View* view = parts_.current.currentView();
    const EditingState& editing = view->editing();
    if (editing.areaSelected())
        return editing.selection.GetPosition();
    return firstFieldCellInSight(*view, parts_.canvas);
}

} // namespace vek2
