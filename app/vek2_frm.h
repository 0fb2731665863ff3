#pragma once
// The main window: the parent frame of the document/view framework with the
// menus, the tool bar and its colour tools, the canvas with the preview pane,
// and the status bar. Routes every command to the document manager, the
// current document, the current view or a dialog, and hosts the views.
#include "book_export_dlg.h"
#include "focus_after_dialogs.h"
#include "publish_options_dlg.h"
#include "repair_search.h"
#include "settings.h"
#include "view_host.h"

#include <wx/aui/framemanager.h>
#include <wx/docview.h>

#include <cstdint>
#include <vector>

class wxAuiToolBar;

namespace vek2 {

class SuggestionList;
class Vek2App;
class Vek2Canvas;
class Vek2Doc;
class Vek2View;
enum class ZoomStep;

class Vek2Frm : public wxDocParentFrame, public ViewHost {
public:
    Vek2Frm(wxDocManager* manager, Vek2App& app);
    ~Vek2Frm() override;

    // Title, history, zoom and the digits tool for the document just created,
    // opened or imported.
    void updateTitle();
    // Size, digit counts and both difficulties of the current crossword.
    void updateStatus();
    // Opens the files dropped onto the window.
    void openFiles(const wxArrayString& files);

    Vek2Canvas* canvas() const { return canvas_; }
    wxAuiToolBar* toolBar() const { return toolBar_; }
    int userscale() const { return settings_.userscale(); }
    bool solveWithTrials() const { return settings_.solveWithTrials(); }
    bool solveWithEdgeTests() const { return settings_.solveWithEdgeTests(); }

    // ViewHost
    wxWindow* viewFrame() override { return this; }
    void viewChanged(Vek2View& view) override;
    void documentChanged(Vek2View& view) override;
    void viewClosed(Vek2View& view) override;
    const KeyState& keyState() const override;

    // The open list of repair suggestions, if any.
    SuggestionList* suggestionList() const { return suggestions_; }
    // Seconds a repair search may take.
    void setRepairTimeLimit(double seconds) { repairTimeLimit_ = seconds; }

    // Gives the canvas the keyboard again, unless another window (a dialog)
    // holds it.
    void focusCanvas();

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void buildMenus();
    void buildToolBar();
    void layoutPanes();
    void bindCommands();
    void bindToolStates();

    Vek2Doc* currentDocument() const;
    Vek2View* currentView() const;
    void showDocumentTitle(const Vek2Doc& doc);
    void clearStatus();

    // Commands
    void onNewField(wxCommandEvent& event);
    void onOpen(wxCommandEvent& event);
    void onSaveAs(wxCommandEvent& event);
    void onResize(wxCommandEvent& event);
    void onImport(wxCommandEvent& event);
    void onAbout(wxCommandEvent& event);
    void onZoom(wxCommandEvent& event);
    void onMirror(wxCommandEvent& event);
    void onNegative(wxCommandEvent& event);
    void onUndo(wxCommandEvent& event);
    void onRedo(wxCommandEvent& event);
    void onSolve(wxCommandEvent& event);
    void onShowDigits(wxCommandEvent& event);
    void onReplaceColours(wxCommandEvent& event);
    void onAreaTool(wxCommandEvent& event);
    void onFillTool(wxCommandEvent& event);
    void onColour(wxCommandEvent& event);
    void onSolveOption(wxCommandEvent& event);
    void onLanguage(wxCommandEvent& event);
    void onRecentFile(wxCommandEvent& event);
    void onCharHook(wxKeyEvent& event);
    void onSize(wxSizeEvent& event);
    void onClose(wxCloseEvent& event);
    void onIdle(wxIdleEvent& event);
    void onMenuOpen(wxMenuEvent& event);
    void onMenuClose(wxMenuEvent& event);
    // The key hook acts only for the canvas (or the frame itself) while no
    // menu is open.
    bool keyHookApplies() const;

    // Printing and export (frame_publishing.cpp)
    void appendPublishingItems(wxMenu& menu);
    void bindPublishing();
    void onExport(wxCommandEvent& event);
    void onPageSetup(wxCommandEvent& event);
    void onPrintPreview(wxCommandEvent& event);
    void onPrint(wxCommandEvent& event);
    // The document when it has a field to print or export.
    Vek2Doc* publishableDocument() const;

    // The uniqueness check and its views of the field (frame_analysis.cpp)
    void appendAnalysisItems(wxMenu& menu);
    void bindAnalysis();
    void onCheckUniqueness(wxCommandEvent& event);
    void onShowOtherSolution(wxCommandEvent& event);
    void checkUniqueness();
    // Repair suggestions (frame_repair.cpp)
    void appendRepairItems(wxMenu& menu);
    void bindRepair();
    void suggestRepair();
    void applySuggestion(std::vector<CellChange> changes);
    // Closes the list and takes its preview off the field (unless the view
    // is going away).
    void closeSuggestions(bool viewGoing = false);
    // Closes the list once the picture it was made for has changed.
    void checkSuggestions();
    bool suggestionsFitPicture() const;

    void zoom(ZoomStep step);
    void undo();
    void redo();
    void solve();
    void moveSelection(int dx, int dy);

    wxDocManager* docManager_;
    Vek2App& app_;
    Settings settings_;
    Vek2Canvas* canvas_ = nullptr;
    wxAuiToolBar* toolBar_ = nullptr;
    wxMenu* fileMenu_ = nullptr;
    wxMenu* toolsMenu_ = nullptr;
    wxAuiManager layout_;
    PublishMemory publishing_;
    BookChoice book_;          // the book command's last choice
    bool statusStale_ = false; // the document changed since the status text was written
    int openMenus_ = 0;        // menus and submenus shown right now
    // Escape was down when a solving run ended and has not been released yet.
    bool escapeHeldSinceRun_ = false;
    FocusAfterDialogs focusAfterDialogs_{*this};
    SuggestionList* suggestions_ = nullptr;
    std::vector<std::uint8_t> suggestedPicture_; // the picture the list was made for
    int suggestedWidth_ = 0;
    double repairTimeLimit_ = 30;
};

} // namespace vek2
