/*
 * Turns a PNG file into rows of plain RGB bytes, with opacity in a separate array. The file passes
 * a chain of checks, each ending in a PictureFileError: it must be a regular file, have a readable
 * header, declare no more than kMaxPicturePixels, and decode into a pixel layout the loop
 * understands. The header check has to come before cairo is called, since cairo allocates the
 * whole picture. Only then are the output arrays sized and cairo's multiplied colours divided
 * back.
 */
#include "png_picture.h"
#include "formatted.h"
#include "translate.h"

#include "picture_header.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace vek2 {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

std::string nameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

bool isPngName(const std::string& path) {
    // A file named just ".png" has no extension by the filesystem library's rules, so it gives
    // false, while "a.PNG" gives true.
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return extension == ".png";
}

RgbPicture readPngPicture(const std::string& path) {
    const std::string name = nameOf(path);
    const auto unreadable = [&] {
        return PictureFileError(
            formatted(tr("Не удалось прочитать рисунок из файла «%s»."), name.c_str()));
    };
    // With an error code the test returns false instead of throwing its own exception, so a
    // missing path and a folder both end in the same message.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw unreadable();
    {
        // The block closes this stream before cairo opens the path for itself.
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw unreadable();
        const auto header = readPictureHeader(file);
        if (!header)
            throw unreadable();
        // The limit itself still passes: 20000 x 10000 is exactly 200,000,000 pixels.
        if (header->pixels > kMaxPicturePixels)
            throw PictureFileError(formatted(
                tr("Рисунок в файле «%s» слишком велик: %lld x %lld точек, а допускается не "
                   "более %lld точек."),
                name.c_str(), static_cast<long long>(header->width),
                static_cast<long long>(header->height), static_cast<long long>(kMaxPicturePixels)));
    }
    const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create_from_png(path.c_str()));
    // Cairo reports a failed load through the status of the surface it returns, not by a null
    // pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw unreadable();
    // Cairo asks for a flush before its pixel memory is read directly.
    cairo_surface_flush(surface.get());
    RgbPicture picture;
    picture.width = cairo_image_surface_get_width(surface.get());
    picture.height = cairo_image_surface_get_height(surface.get());
    if (picture.width <= 0 || picture.height <= 0)
        throw unreadable();
    const cairo_format_t format = cairo_image_surface_get_format(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The loop below reads 32-bit words with 8 bits to a channel, so other layouts are refused.
    if (!data || (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24))
        throw unreadable();
    picture.rgb.resize(3 * static_cast<std::size_t>(picture.width) *
                       static_cast<std::size_t>(picture.height));
    const bool transparent = format == CAIRO_FORMAT_ARGB32;
    if (transparent)
        picture.alpha.resize(picture.rgb.size() / 3);
    std::size_t out = 0;
    for (int y = 0; y < picture.height; ++y) {
        // The stride counts bytes and may exceed 4 * width, so each row's start is computed from
        // it.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = row[x];
            // In RGB24 the top byte is unused and must not be taken for opacity.
            const std::uint32_t alpha = transparent ? p >> 24 : 255;
            if (transparent)
                picture.alpha[out / 3] = static_cast<std::uint8_t>(alpha);
            for (int shift : {16, 8, 0}) {
                const std::uint32_t c = (p >> shift) & 0xff;
                // Adding alpha / 2 rounds to nearest: c = 64 at alpha 128 gives (16320 + 64) / 128
                // = 128. Alpha 0 would divide by zero, and a channel larger than its alpha would
                // pass 255 without the min.
                picture.rgb[out++] = static_cast<std::uint8_t>(
                    alpha == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + alpha / 2) / alpha));
            }
        }
    }
    return picture;
}

} // namespace vek2
