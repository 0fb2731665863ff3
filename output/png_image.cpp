/*
 * Renders one page layout into an in-memory cairo image and encodes it as PNG into a string. The
 * size is checked before any pixels are allocated.
 */
#include "png_image.h"

#include "cairo_page.h"
#include "cairo_stream.h"
#include "output_error.h"

#include <cmath>
#include <memory>

namespace vek2 {

namespace {

struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

} // namespace

std::string pngImage(const PageLayout& page) {
    // Part of a pixel still needs a whole one, but rounding noise must not add one: 300.2 gives
    // 301, 300.0000000001 gives 300.
    const double w = std::ceil(page.width - 1e-9);
    const double h = std::ceil(page.height - 1e-9);
    // Written as a negated condition so that NaN is refused too, and tested before the casts to
    // int below.
    if (!(w >= 1 && h >= 1 && w <= kMaxImageSide && h <= kMaxImageSide &&
          w * h <= static_cast<double>(kMaxImagePixels)))
        throw OutputError("Изображение " + std::to_string(std::llround(w)) + " x " +
                          std::to_string(std::llround(h)) +
                          " точек слишком велико: уменьшите размер клетки.");
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h)));
    checkCairo(cairo_surface_status(surface.get()));
    {
        std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
        drawPage(cr.get(), page, Snapping::DevicePixels);
        checkCairo(cairo_status(cr.get()));
    }
    std::string bytes;
    checkCairo(cairo_surface_write_to_png_stream(surface.get(), appendToString, &bytes));
    return bytes;
}

} // namespace vek2
