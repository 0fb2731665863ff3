/*
 * Feeds a PNG held in a string to cairo through a read callback that remembers how far it has got,
 * then copies the decoded surface into a plain vector. The result owns its pixels, so it outlives
 * both the bytes and the surface.
 */
#pragma once
// A PNG file's pixels as 0xRRGGBB, decoded by cairo from the bytes a test
// holds; no pixels when they are no PNG file.
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vek2 {

struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // row by row from the top

    // x and y must lie inside the image. Rows are stored without padding: in an image 4 wide, (1,
    // 2) is entry 2 * 4 + 1 = 9.
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

inline PngPixels decodePng(const std::string& bytes) {
    struct Reader {
        const std::string* bytes;
        std::size_t at = 0;
    } reader{&bytes};
    // Cairo reports failure through an error surface, not a null pointer, so the status is checked
    // below; the unique_ptr releases either kind on both returns.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png_stream(
            [](void* closure, unsigned char* data, unsigned int length) {
                auto* r = static_cast<Reader*>(closure);
                // A request past the end copies nothing and fails, so a file cut short ends as an
                // error status and an empty image.
                if (r->at + length > r->bytes->size())
                    return CAIRO_STATUS_READ_ERROR;
                std::memcpy(data, r->bytes->data() + r->at, length);
                r->at += length;
                return CAIRO_STATUS_SUCCESS;
            },
            &reader),
        cairo_surface_destroy);
    PngPixels image;
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return image;
    cairo_surface_flush(surface.get());
    image.width = cairo_image_surface_get_width(surface.get());
    image.height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Rows are stepped by stride because cairo may pad them. The mask drops the top byte:
            // 0xff102030 becomes 0x102030.
            std::uint32_t p;
            std::memcpy(&p, data + y * stride + x * 4, 4);
            image.pixels.push_back(p & 0xffffff);
        }
    return image;
}

} // namespace vek2
