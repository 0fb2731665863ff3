#include "dc_page.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

namespace vek2 {

bool drawPageOnDc(wxDC& dc, const PageLayout& page, double x, double y, double scale,
                  Snapping snapping) {
    if (!dc.IsOk() || !(scale > 0))
        return false;
    // Contexts built on a graphics context (windows, bitmaps, the preview)
    // carry the logical mapping in their cairo matrix already; the printer's
    // context draws in device units and maps every call itself.
    cairo_t* cr = nullptr;
    bool deviceUnits = false;
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
        cr = static_cast<cairo_t*>(gc->GetNativeContext());
    } else {
        cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
        deviceUnits = true;
    }
    if (!cr)
        return false;

    cairo_save(cr);
    if (deviceUnits) {
        // Logical to device, measured on a long span for precision.
        const double span = 100000;
        const double sx = (dc.LogicalToDeviceXRel(static_cast<wxCoord>(span))) / span;
        const double sy = (dc.LogicalToDeviceYRel(static_cast<wxCoord>(span))) / span;
        cairo_translate(cr, dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(0));
        cairo_scale(cr, sx, sy);
    }
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    drawPage(cr, page, snapping);
    cairo_restore(cr);
    return true;
}

} // namespace vek2
