/*
 * Drives the editor's main frame from test code: commands, keys and mouse events are built by hand
 * and given straight to the handlers of the frame or the canvas, while a modal hook records
 * dialogs and answers them. The acting helpers then run the event loop; command and pressKey go on
 * to settle, which waits until the frame's jobs are idle, whereas startCommand and sendKey leave
 * that work running. The helpers reach the frame through app(), so tests share it, and SetUp and
 * TearDown close its documents.
 */
#include "gui_test.h"

#include "command_ids.h"
#include "help_commands.h"
#include "job_window.h"
#include "picture.h"
#include "toolkit_wait.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include <thread>

namespace vek2 {

// wxID_NONE lets the toolkit show the dialog; any other value becomes the result of ShowModal and
// no window appears.
int DialogRecorder::Enter(wxDialog* dialog) {
    auto open = entered_.find(dialog);
    if (open != entered_.end()) {
        // A nested call must not record the dialog again or use up another answer; the count of 2
        // makes Exit wait for both ends.
        ++open->second; // the same show, seen again from inside
        return wxID_NONE;
    }
    const int answer = answerFor(dialog);
    if (answer == wxID_NONE)
        entered_[dialog] = 1; // shown for real: Exit follows
    return answer;
}

int DialogRecorder::answerFor(wxDialog* dialog) {
    Shown s;
    s.className = std::string(wxString(dialog->GetClassInfo()->GetClassName()).utf8_str());
    s.caption = std::string(dialog->GetTitle().utf8_str());
    bool isMessage = false;
    long style = 0;
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        // The GTK box may move the text into the extended message and show
        // the caption in its place; record the text as the user reads it.
        const wxString extended = box->GetExtendedMessage();
        s.message = std::string((extended.empty() ? box->GetMessage() : extended).utf8_str());
        isMessage = true;
        style = box->GetMessageDialogStyle();
        s.style = style;
    }
    shown.push_back(s);
    if (!answers.empty()) {
        // Leaves the queue before it is called: the answer may open another dialog, which comes
        // back here and must get the next one.
        auto next = std::move(answers.front());
        answers.pop_front();
        return next(dialog);
    }
    // Without a queued answer a message box with Yes or No buttons gets Yes, and other dialogs get
    // OK.
    if (isMessage && (style & wxYES_NO))
        return wxID_YES;
    return wxID_OK;
}

void DialogRecorder::Exit(wxDialog* dialog) {
    // A dialog entered twice counts 2, 1, 0 and goes at the second Exit. A left entry would make a
    // later dialog at the same address look like a nested show, unrecorded and unanswered.
    if (--entered_[dialog] <= 0)
        entered_.erase(dialog);
}

void GuiTest::SetUp() {
    if (!app().frame())
        recreateFrame();
    // Registered before the documents close, so that a dialog raised by closing is answered
    // instead of waiting for a user.
    dialogs.Register();
    docManager().CloseDocuments(true);
    // Every test starts with the window's tools as a first start has them.
    ToolControl& tools = frame().toolControl();
    tools.setTool(EditTool::pen);
    tools.setColour(1);
    tools.setShowDigits(false);
    tools.setScale(0);
    processEvents();
}

void GuiTest::TearDown() {
    // The recorder stays registered until the closing and its events are through, and leaves
    // before the fixture that holds it is destroyed.
    docManager().CloseDocuments(true);
    processEvents();
    dialogs.Unregister();
}

Vek2Frm& GuiTest::frame() {
    // The frame is null after a test closed it, until recreateFrame or the next SetUp; helpers
    // that go through here must not be called in between.
    return *app().frame();
}

Vek2Doc* GuiTest::document() {
    return dynamic_cast<Vek2Doc*>(docManager().GetCurrentDocument());
}

Vek2View* GuiTest::view() {
    return dynamic_cast<Vek2View*>(docManager().GetCurrentView());
}

std::string GuiTest::title() {
    return std::string(frame().GetTitle().utf8_str());
}

wxString GuiTest::frameStatusText(int field) {
    return frame().GetStatusBar()->GetStatusText(field);
}

Vek2Doc* GuiTest::open(const std::string& path) {
    docManager().CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
    settle();
    return document();
}

Vek2Doc* GuiTest::openPicture(const std::vector<std::string>& rows) {
    auto* doc = dynamic_cast<Vek2Doc*>(docManager().CreateDocument(wxString(), wxDOC_NEW));
    if (!doc)
        return nullptr;
    doc->setContent(picture(rows));
    processEvents();
    return doc;
}

void GuiTest::pressKey(int keyCode, int modifiers) {
    sendKey(keyCode, modifiers);
    settle();
}

void GuiTest::sendKey(int keyCode, int modifiers) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = keyCode;
    event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
    event.m_altDown = (modifiers & wxMOD_ALT) != 0;
    event.m_isRepeat = false;
    event.SetEventObject(frame().canvas());
    // Handed to the frame's handlers directly: no native key press takes place, so the toolkit's
    // menu accelerators have no part in it.
    frame().GetEventHandler()->ProcessEvent(event);
    processEvents();
}

Vek2Frm& GuiTest::recreateFrame() {
    processEvents(); // lets the closed frame go
    Vek2Frm* created = app().createMainFrame();
    processEvents();
    return *created;
}

void GuiTest::repaint() {
    Vek2Canvas* canvas = frame().canvas();
    bool painted = false;
    const auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip(); // the canvas draws after this
    };
    // The handler bound last runs first, so painted is set before the canvas draws and Skip passes
    // the event on.
    canvas->Bind(wxEVT_PAINT, onPaint);
    canvas->Refresh(false);
    canvas->Update();
    const bool arrived = waitUntil([&painted] { return painted; });
    // Unbind finds a functor by the address of the object that was bound, hence the named lambda.
    // It must go before this call ends, since it writes to the local painted.
    canvas->Unbind(wxEVT_PAINT, onPaint);
    if (!arrived)
        ADD_FAILURE() << "the canvas was never repainted";
    processEvents();
}

void GuiTest::startCommand(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&frame());
    frame().GetEventHandler()->ProcessEvent(event);
    processEvents();
}

void GuiTest::command(int id) {
    startCommand(id);
    settle();
}

void GuiTest::settle() {
    // A sanitized build on a loaded machine solves slowly; no run of the
    // tests takes this long.
    // A key may have closed the frame.
    if (!waitUntil([] { return !app().frame() || !jobs().busy(); }, std::chrono::seconds(120)))
        ADD_FAILURE() << "the window's work never ended";
    processEvents();
}

const WindowTools& GuiTest::tools() {
    return frame().tools();
}

void GuiTest::chooseTool(EditTool tool) {
    static constexpr std::pair<EditTool, CommandId> kCommands[] = {
        {EditTool::pen, CommandId::PenTool},
        {EditTool::line, CommandId::LineTool},
        {EditTool::rectangle, CommandId::RectangleTool},
        {EditTool::fill, CommandId::FillTool},
        {EditTool::area, CommandId::AreaTool},
    };
    for (const auto& [each, id] : kCommands)
        if (each == tool)
            command(idOf(id));
}

void GuiTest::chooseColour(int colour) {
    command(colourId(colour));
}

void GuiTest::showDigits(bool on) {
    if (tools().showDigits != on)
        command(idOf(CommandId::ShowDigits));
}

void GuiTest::setZoom(int cellSize) {
    frame().toolControl().setScale(cellSize);
    processEvents();
}

bool GuiTest::toolToggled(int id) {
    toolBar().UpdateWindowUI();
    return toolBar().GetToolToggled(id);
}

bool GuiTest::menuEnabled(int id) {
    frame().DoMenuUpdates();
    return frame().GetMenuBar()->IsEnabled(id);
}

bool GuiTest::menuChecked(int id) {
    frame().DoMenuUpdates();
    return frame().GetMenuBar()->IsChecked(id);
}

std::string GuiTest::menuLabel(int id) {
    frame().DoMenuUpdates();
    // The id must be in the menu bar: FindItem gives null for others, and the result is
    // dereferenced here.
    return std::string(frame().GetMenuBar()->FindItem(id)->GetItemLabelText().utf8_str());
}

Vek2Canvas& GuiTest::canvas() {
    return *frame().canvas();
}

wxAuiToolBar& GuiTest::toolBar() {
    return *frame().toolBar();
}

JobWindow& GuiTest::jobs() {
    return frame().jobs();
}

ProgressWindow* GuiTest::progressWindow() {
    return frame().jobs().progressWindow();
}

Settings& GuiTest::settings() {
    return frame().settings();
}

LiveVerdictCommands& GuiTest::liveVerdict() {
    return frame().liveVerdict();
}

RepairCommands& GuiTest::repairCommands() {
    return frame().repair();
}

HelpCommands& GuiTest::helpCommands() {
    return frame().help();
}

RecoveryCommands& GuiTest::recoveryCommands() {
    return frame().recovery();
}

// The geometry counts from the unscrolled field, the view start counts in scroll units. A 20-pixel
// cell at (100, 60) has its middle at (110, 70); scrolled down by 30 pixels, the result is (110,
// 40). Needs an open document, as view() is null without one.
wxPoint GuiTest::cellPixel(int x, int y) {
    const FieldGeometry& g = view()->geometry();
    const wxPoint scrolled = canvas().GetViewStart() * Vek2Canvas::kScrollUnit;
    const wxRect cell = g.cells(x, y, 1, 1);
    return wxPoint(cell.x + g.cell / 2, cell.y + g.cell / 2) - scrolled;
}

void GuiTest::dragCells(wxPoint from, wxPoint to, bool right, bool shift) {
    const auto send = [&](wxEventType type, wxPoint cell, bool down) {
        wxMouseEvent event(type);
        event.SetPosition(cellPixel(cell.x, cell.y));
        event.m_shiftDown = shift;
        if (right)
            event.m_rightDown = down;
        else
            event.m_leftDown = down;
        event.SetEventObject(&canvas());
        canvas().GetEventHandler()->ProcessEvent(event);
    };
    send(right ? wxEVT_RIGHT_DOWN : wxEVT_LEFT_DOWN, from, true);
    // The motion says the button is still held, which a handler asking Dragging() relies on; a
    // click within one cell sends no motion.
    if (to != from)
        send(wxEVT_MOTION, to, true);
    send(right ? wxEVT_RIGHT_UP : wxEVT_LEFT_UP, to, false);
    processEvents();
}

void GuiTest::processEvents() {
    // A handler can post further events, so one round may leave some behind.
    for (int i = 0; i < 3; ++i) {
        app().ProcessPendingEvents();
        wxYield();
    }
    app().ProcessIdle(); // deletes windows that were destroyed
}

bool GuiTest::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    return waitForToolkit(condition, timeout, processEvents);
}

} // namespace vek2
