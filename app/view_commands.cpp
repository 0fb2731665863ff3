#include "view_commands.h"

#include "command_ids.h"
#include "crossword.h"
#include "scale.h"
#include "settings.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_view.h"

#include <wx/aui/auibar.h>

namespace vek2 {

ViewCommands::ViewCommands(const WindowParts& parts) : parts_(parts) {
    parts_.window.Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event) {
            switch (event.GetId()) {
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
        },
        idOf(CommandId::ZoomIn), idOf(CommandId::ZoomFit));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { showDigits(); }, idOf(CommandId::ShowDigits));
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) { event.Check(parts_.tools.tools().showDigits); },
        idOf(CommandId::ShowDigits));
}

void ViewCommands::zoom(ZoomStep step) {
    Vek2View* view = parts_.current.currentView();
    if (!view)
        return;
    int userscale = parts_.settings.userscale();
    int scale = applyZoom(step, userscale, view->cellSize());
    parts_.settings.setUserscale(userscale);
    if (scale == 0) {
        // Fitted once, for the window as it is now.
        const wxSize area = (&parts_.canvas)->fitArea();
        scale = view->fittedCellSize(area, parts_.tools.tools().showDigits);
    }
    parts_.tools.setScale(scale);
}

void ViewCommands::showDigits() {
    ToolControl& tools = parts_.tools;
    const bool on = !tools.tools().showDigits;
    Vek2View* view = parts_.current.currentView();
    // A fitted field keeps its cells' size when the clue areas come or go,
    // unless with them it would no longer fit the window: then it fits again.
    if (view && tools.tools().scale == 0 && view->cellSize() > 0 &&
        view->fittedCellSize((&parts_.canvas)->fitArea(), on) >= view->cellSize())
        tools.setScale(view->cellSize());
    tools.setShowDigits(on);
}

} // namespace vek2
