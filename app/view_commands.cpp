#include "view_commands.h"

#include "command_ids.h"
#include "crossword.h"
#include "scale.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/aui/auibar.h>

namespace vek2 {

ViewCommands::ViewCommands(Vek2Frm& frame) : frame_(frame) {
    frame_.Bind(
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
    frame_.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { showDigits(); }, idOf(CommandId::ShowDigits));
}

void ViewCommands::zoom(ZoomStep step) {
    Vek2View* view = frame_.currentView();
    if (!view)
        return;
    int userscale = frame_.settings().userscale();
    int scale = applyZoom(step, userscale, view->cellSize());
    frame_.settings().setUserscale(userscale);
    if (scale == 0) {
        // Fitted once, for the window as it is now.
        const wxSize area = frame_.canvas()->fitArea();
        scale = fitCellSize(area.x, area.y, view->crossword());
    }
    view->setScale(scale);
}

void ViewCommands::showDigits() {
    Vek2Doc* doc = frame_.currentDocument();
    if (!doc)
        return;
    // A fitted field would be fitted again around the clue areas that come
    // or go, and the cells would change size under the author's eyes.
    if (Vek2View* view = frame_.currentView(); view && view->scale() == 0 && view->cellSize() > 0)
        view->setScale(view->cellSize());
    doc->setShowDigits(frame_.toolBar()->GetToolToggled(idOf(CommandId::ShowDigits)));
}

} // namespace vek2
