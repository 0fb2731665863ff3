#pragma once
// The printed page on the toolkit's device contexts: the printer's page and
// the print preview's bitmap draw through the same cairo code as the PDF and
// PNG files, so the preview shows exactly what the paper gets.
#include "cairo_page.h"
#include "page_layout.h"

class wxDC;

namespace vek2 {

// Draws the page with its top-left corner at the logical point (x, y) of the
// device context, one page unit (mm, usually) taking `scale` logical units.
// The context's own mapping (user scale, origins, the printer's resolution)
// applies as for any other drawing. Returns false, drawing nothing, when the
// context is not backed by cairo (every context on GTK is).
bool drawPageOnDc(wxDC& dc, const PageLayout& page, double x, double y, double scale,
                  Snapping snapping = Snapping::None);

} // namespace vek2
