#pragma once
// The main window: the parent frame of the document/view framework with the
// menus, the tool bar and its colour tools, the canvas with the preview pane,
// the title and the status bar. It hosts the views and owns one controller
// per area, which binds and handles that area's commands; the frame itself
// keeps only the window's own commands (language, about, close) and the
// key hook that hands keys to the controllers.
#include "document_events.h"
#include "focus_after_dialogs.h"
#include "settings.h"
#include "view_host.h"
#include "window_parts.h"

#include <wx/aui/framemanager.h>
#include <wx/docview.h>

#include <memory>

class wxAuiToolBar;

namespace vek2 {

class ClipboardCommands;
class CursorCommands;
class EditCommands;
class FileCommands;
class HelpCommands;
class JobWindow;
class LiveVerdictCommands;
class PublishingCommands;
class PublishableCommands;
struct PressedKey;
class RecoveryCommands;
class RepairCommands;
class SolveCommands;
class StepCommands;
class Vek2App;
class Vek2Canvas;
class Vek2Doc;
class Vek2View;
class ViewCommands;

class Vek2Frm : public wxDocParentFrame,
                public ViewHost,
                public ToolControl,
                public CurrentDocument,
                public WindowSignals,
                public DocumentObserver {
public:
    Vek2Frm(wxDocManager* manager, Vek2App& app);
    ~Vek2Frm() override;

    // The status bar's field that tells the verdict of the check while
    // drawing.
    static constexpr int kLiveVerdictField = vek2::kLiveVerdictField;

    // Size, digit counts and both difficulties of the current crossword.
    void updateStatus();

    wxDocManager& docManager() const { return *docManager_; }
    // CurrentDocument
    Vek2Doc* currentDocument() const override;
    Vek2View* currentView() const override;
    Vek2App& app() const { return app_; }
    Settings& settings() { return settings_; }
    int userscale() const { return settings_.userscale(); }
    Vek2Canvas* canvas() const { return canvas_; }
    wxAuiToolBar* toolBar() const { return toolBar_; }
    bool solveWithTrials() const { return settings_.solveWithTrials(); }
    bool solveWithEdgeTests() const { return settings_.solveWithEdgeTests(); }
    // Where long work runs, off the window's thread.
    JobWindow& jobs() const { return *jobs_; }

    FileCommands& files() const { return *files_; }
    EditCommands& editing() const { return *editing_; }
    SolveCommands& solving() const { return *solving_; }
    StepCommands& stepping() const { return *stepping_; }
    RepairCommands& repair() const { return *repair_; }
    PublishableCommands& publishable() const { return *publishable_; }
    PublishingCommands& publishing() const { return *publishing_; }
    ViewCommands& viewing() const { return *viewing_; }
    LiveVerdictCommands& liveVerdict() const { return *liveVerdict_; }
    HelpCommands& help() const { return *help_; }
    RecoveryCommands& recovery() const { return *recovery_; }
    ClipboardCommands& clipboard() const { return *clipboard_; }

    // ViewHost
    wxWindow* viewFrame() override { return this; }
    void viewChanged(Vek2View& view) override;
    void documentNamed(Vek2View& view) override;

    // DocumentObserver: the history and zoom of a document shown for the
    // first time; the title, status and canvas when none is.
    void documentShown(Vek2Doc* doc) override;
    void documentChanged(Vek2Doc& doc, DocumentChange change) override;
    const KeyState& keyState() const override;
    bool workRunning() const override;
    // ViewHost and ToolControl: the one editing state of the window.
    const WindowTools& tools() const override { return tools_; }
    // ToolControl
    void setTool(EditTool tool) override;
    void setColour(std::uint8_t colour) override;
    void setScale(int scale) override;
    void setShowDigits(bool on) override;
    ToolControl& toolControl() { return *this; }

    // WindowSignals
    void statusChanged() override { updateStatus(); }
    // Gives the canvas the keyboard again, unless another window (a dialog)
    // holds it.
    void focusCanvas() override;

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void buildMenus();
    void buildToolBar();
    void layoutPanes();
    void bindCommands();

    // The one place the title is worded: the document's file name and the
    // program's, or the program's alone without a document.
    void showTitle(const Vek2Doc* doc);
    void clearStatus();

    void onAbout(wxCommandEvent& event);
    void onLanguage(wxCommandEvent& event);
    void onCharHook(wxKeyEvent& event);
    void onSize(wxSizeEvent& event);
    void onClose(wxCloseEvent& event);
    void onIdle(wxIdleEvent& event);
    void onMenuOpen(wxMenuEvent& event);
    void onMenuClose(wxMenuEvent& event);
    // The key hook acts only for the canvas (or the frame itself) while no
    // menu is open.
    bool keyHookApplies() const;
    // The commands that may run while the author's work runs.
    static bool allowedWhileBusy(int id);
    // Does what one of the window's own keys does (window_keys.h).
    void onWindowKey(const PressedKey& key);
    // An arrow key's move, of the selection or the cell cursor.
    void moveBy(int dx, int dy);

    wxDocManager* docManager_;
    Vek2App& app_;
    Settings settings_;
    WindowTools tools_;
    Vek2Canvas* canvas_ = nullptr;
    wxAuiToolBar* toolBar_ = nullptr;
    wxMenu* fileMenu_ = nullptr;
    wxMenu* recentMenu_ = nullptr; // the recent files, within the file menu
    wxAuiManager layout_;
    bool statusStale_ = false; // the document changed since the status text was written
    int openMenus_ = 0;        // menus and submenus shown right now
    // Escape was down when a long run ended and has not been released yet.
    bool escapeHeldSinceRun_ = false;
    FocusAfterDialogs focusAfterDialogs_{*this};
    std::unique_ptr<JobWindow> jobs_;
    std::unique_ptr<DocumentSubscription> subscription_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<EditCommands> editing_;
    std::unique_ptr<SolveCommands> solving_;
    std::unique_ptr<StepCommands> stepping_;
    std::unique_ptr<RepairCommands> repair_;
    std::unique_ptr<PublishableCommands> publishable_;
    std::unique_ptr<PublishingCommands> publishing_;
    std::unique_ptr<ViewCommands> viewing_;
    std::unique_ptr<LiveVerdictCommands> liveVerdict_;
    std::unique_ptr<HelpCommands> help_;
    std::unique_ptr<RecoveryCommands> recovery_;
    std::unique_ptr<ClipboardCommands> clipboard_;
    std::unique_ptr<CursorCommands> cursor_;
};

} // namespace vek2
