/*
 * Reads a PNG file and turns it into a puzzle with the requested number of cells, together with
 * costs taken from the same pixels. The picture is laid on white, converted into its variants, and
 * the requested variant becomes the puzzle. Texts that give a size are parsed and range-checked
 * apart from this.
 */
#include "image_input.h"
#include "formatted.h"
#include "translate.h"

#include "file_error.h"
#include "file_format.h"
#include "import_field_size.h"
#include "png_picture.h"
#include "publishable_search.h"

#include <charconv>

namespace vek2 {

bool isImagePath(const std::string& path) {
    return fileFormatOf(path) == FileFormat::Png;
}

std::optional<std::pair<int, int>> importSides(const std::string& text) {
    // The comparison with ptr refuses leftover characters, so "30a" is not read as 30.
    const auto number = [](const char* from, const char* to) -> std::optional<int> {
        int value = 0;
        const auto r = std::from_chars(from, to, value);
        if (from == to || r.ec != std::errc() || r.ptr != to)
            return std::nullopt;
        return value;
    };
    const char* begin = text.data();
    const char* end = begin + text.size();
    // "40x30" splits into 40 and 30, while "40" serves for both sides. "40x" fails on its empty
    // second half, and "40x30x20" on the rest after 30.
    const std::size_t x = text.find_first_of("xX");
    const std::optional<int> width = number(begin, x == std::string::npos ? end : begin + x);
    const std::optional<int> height = x == std::string::npos ? width : number(begin + x + 1, end);
    if (!width || !height)
        return std::nullopt;
    const FieldSides sides{*width, *height};
    if (fieldSidesTooShort(sides) || !importSizeRefusal(sides).empty())
        return std::nullopt;
    return std::make_pair(*width, *height);
}

ImagePuzzle loadImagePuzzle(const std::string& path, const ImageRequest& request) {
    RgbPicture image;
    try {
        image = readPngPicture(path);
    } catch (const PictureFileError& e) {
        throw FileError(e.what());
    }
    if (image.width < request.width || image.height < request.height)
        throw FileError(formatted(
            tr("Рисунок в файле %s меньше поля: %d x %d точек на %d x %d клеток."),
            quoted(path).c_str(), image.width, image.height, request.width, request.height));
    // The conversion gets only the rgb data, so transparency has to be blended in first.
    if (!image.alpha.empty())
        layOnWhite(image.rgb.data(), image.alpha.data(), image.alpha.size());
    // The view points into image, which must stay alive and unchanged until imageCosts() returns.
    const PixelView view{image.rgb.data(), image.width, image.height};
    const ConversionSettings settings;
    const ConvertedPicture converted =
        convertPicture(view, request.width, request.height, settings);
    ImagePuzzle out;
    // Assigns only the Puzzle base of the loaded puzzle; its info is filled separately below.
    static_cast<Puzzle&>(out.loaded.puzzle) =
        puzzleOfPicture(request.width, request.height, variantField(converted, request.variant));
    out.loaded.puzzle.info.title = puzzleNameOf(path);
    out.costs = imageCosts(view, request.width, request.height, settings, request.variant);
    return out;
}

} // namespace vek2
