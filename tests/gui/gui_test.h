#pragma once
// Support for tests that drive the real editor in a window (under Xvfb when
// there is no display). The application starts once for the whole test
// program; every test starts with no document open and no recorded dialogs.
#include "vek2_app.h"
#include "window_tools.h"

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/docview.h>
#include <wx/modalhook.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vek2 {

class HelpCommands;
class JobWindow;
class LiveVerdictCommands;
class ProgressWindow;
class RecoveryCommands;
class RepairCommands;
class Settings;
class Vek2Canvas;
class Vek2Doc;
class Vek2Frm;
class Vek2View;

// Answers modal dialogs instead of showing them and remembers what they said.
class DialogRecorder : public wxModalDialogHook {
public:
    struct Shown {
        std::string className;
        std::string caption;
        std::string message; // message boxes only
        long style = 0;      // message boxes only: buttons and icon
    };
    std::vector<Shown> shown;
    // Answers handed out in order; wxID_OK (or the box's first button) when
    // none is left. A function may drive the dialog and return its result.
    std::deque<std::function<int(wxDialog*)>> answers;

    void answer(int id) {
        answers.push_back([id](wxDialog*) { return id; });
    }
    std::string lastMessage() const { return shown.empty() ? "" : shown.back().message; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    int answerFor(wxDialog* dialog);

    // The toolkit's generic message box enters the hook twice for one show.
    std::map<wxDialog*, int> entered_;
};

class GuiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static Vek2App& app() { return wxGetApp(); }
    static Vek2Frm& frame();
    static wxDocManager& docManager() { return *app().docManager(); }
    static Vek2Doc* document();
    static Vek2View* view();
    static std::string title();
    static wxString frameStatusText(int field);

    // Opens a file the way the command line does (and waits for a search of
    // its picture).
    static Vek2Doc* open(const std::string& path);
    // A new, unsaved document holding the picture, e.g. {"011", "201"}.
    static Vek2Doc* openPicture(const std::vector<std::string>& rows);
    // Sends a key press through the frame's key hook (and waits for the work
    // it starts).
    static void pressKey(int keyCode, int modifiers = 0);
    // The same, returning while the work it started still runs.
    static void sendKey(int keyCode, int modifiers = 0);
    // A new main frame after a test closed the old one.
    static Vek2Frm& recreateFrame();
    // Paints the canvas now and lets the results (tools, status) settle.
    static void repaint();
    // Sends a menu or tool command to the frame and lets it run, to the end
    // of the long work it starts.
    static void command(int id);
    // Sends the command and returns while the work it started still runs.
    static void startCommand(int id);
    // Waits until the window's long work has ended and its results arrived.
    static void settle();
    // --- the window's editing state, set as the author sets it ---
    static const WindowTools& tools();
    // Through the tool's command, as its button does.
    static void chooseTool(EditTool tool);
    static void chooseColour(int colour);
    // Through the clue numbers' command, when they are not as wanted.
    static void showDigits(bool on);
    // A fixed zoom of cellSize pixels per cell, as the zoom commands leave it.
    static void setZoom(int cellSize);
    // The tool bar's toggle of a tool, as it shows after the toolkit asked.
    static bool toolToggled(int id);
    static bool menuEnabled(int id);
    static bool menuChecked(int id);
    // A menu item's text without its key.
    static std::string menuLabel(int id);

    // --- the field on the canvas ---
    // The canvas's client pixel in the middle of field cell (x, y), under the
    // current scroll position.
    static wxPoint cellPixel(int x, int y);
    // Press at field cell from, drag to cell to, release there.
    static void dragCells(wxPoint from, wxPoint to, bool right = false, bool shift = false);
    static void clickCell(int x, int y, bool right = false, bool shift = false) {
        dragCells({x, y}, {x, y}, right, shift);
    }
    // The canvas, for what only a window can tell (its size, its scroll
    // position, where it is on the screen).
    static Vek2Canvas& canvas();
    static wxAuiToolBar& toolBar();

    // --- the window's parts a test reaches through this driver alone ---
    static JobWindow& jobs();
    // The progress of the author's work, while it is open.
    static ProgressWindow* progressWindow();
    static Settings& settings();
    // The check the window runs (live and on F6); tests put another in its place.
    static LiveVerdictCommands& liveVerdict();
    static RepairCommands& repairCommands();
    // The help menu's commands; tests give them a browser of their own.
    static HelpCommands& helpCommands();
    static RecoveryCommands& recoveryCommands();

    // Processes events until the condition holds; false after the timeout.
    static bool waitUntil(const std::function<bool()>& condition,
                          std::chrono::milliseconds timeout = std::chrono::seconds(5));
    static void processEvents();

    DialogRecorder dialogs;
};

} // namespace vek2
