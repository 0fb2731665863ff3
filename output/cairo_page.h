#pragma once
// Draws a page layout into any cairo context: a PDF or PNG surface, or the
// context behind the toolkit's printer and preview devices. The context's
// user space must be the layout's unit (mm or pixels); the caller places
// and scales it.
#include "page_layout.h"

typedef struct _cairo cairo_t;

namespace vek2 {

enum class Snapping {
    None,         // vector output: exact geometry
    DevicePixels, // raster output: cells and lines on whole device pixels, crisp
};

void drawPage(cairo_t* cr, const PageLayout& page, Snapping snapping);

} // namespace vek2
