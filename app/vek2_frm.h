#pragma once
// The main window: the parent frame of the document/view framework with the
// menus, the tool bar and its colour tools, the canvas with the preview pane,
// and the status bar. Routes every command to the document manager, the
// crossword of the current document, the current view or a dialog.
#include <wx/aui/framemanager.h>
#include <wx/docview.h>

#include <functional>

class wxAuiToolBar;

namespace vek2 {

class Crossword;
class Vek2Canvas;
class Vek2Doc;
class Vek2View;

enum class ZoomStep;

class Vek2Frm : public wxDocParentFrame {
public:
    explicit Vek2Frm(wxDocManager* manager);
    ~Vek2Frm() override;

    // Title, history, zoom and the digits tool for the document just created,
    // opened or imported.
    void updateTitle();
    // Size, digit counts and both difficulties of the current crossword.
    void updateStatus();

    Vek2Canvas* canvas() const { return canvas_; }
    wxAuiToolBar* toolBar() const { return toolBar_; }
    int userscale() const { return userscale_; }
    bool solveWithTrials() const { return solveWithTrials_; }
    bool solveWithEdgeTests() const { return solveWithEdgeTests_; }

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void buildMenus();
    void buildToolBar();
    void layoutPanes();
    void bindCommands();

    Vek2Doc* currentDocument() const;
    // Takes a history snapshot, marks the document modified, changes the
    // field and repaints.
    void editField(Vek2Doc& doc, const std::function<void(Crossword&)>& change);
    Vek2View* currentView() const;
    void showDocumentTitle(const Vek2Doc& doc);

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
    void onRecentFile(wxCommandEvent& event);
    void onCharHook(wxKeyEvent& event);
    void onSize(wxSizeEvent& event);
    void onClose(wxCloseEvent& event);

    void zoom(ZoomStep step);
    void undo();
    void redo();
    void solve();
    void moveSelection(int dx, int dy);

    wxDocManager* docManager_;
    Vek2Canvas* canvas_ = nullptr;
    wxAuiToolBar* toolBar_ = nullptr;
    wxMenu* fileMenu_ = nullptr;
    wxMenu* toolsMenu_ = nullptr;
    wxAuiManager layout_;
    int userscale_ = 0;
    bool solveWithTrials_ = false;
    bool solveWithEdgeTests_ = false;
};

} // namespace vek2
