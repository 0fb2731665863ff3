#include "page_export.h"

#include "pdf_document.h"
#include "png_image.h"
#include "svg_page.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace vek2 {

std::optional<PageFormat> pageFormatOf(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (extension == ".svg")
        return PageFormat::Svg;
    if (extension == ".pdf")
        return PageFormat::Pdf;
    if (extension == ".png")
        return PageFormat::Png;
    return std::nullopt;
}

double defaultCellSize(PageFormat format) {
    return format == PageFormat::Png ? 24 : 5;
}

double minCellSize(PageFormat format) {
    return format == PageFormat::Png ? 4 : 1;
}

double maxCellSize(PageFormat format) {
    return format == PageFormat::Png ? 200 : 50;
}

std::string exportPages(const PuzzleSheet& sheet, PageFormat format,
                        const std::vector<PagePart>& parts, const ExportOptions& options) {
    if (parts.empty() || (format != PageFormat::Pdf && parts.size() != 1))
        throw std::invalid_argument("exportPages: SVG and PNG hold one part");
    LayoutOptions layout;
    layout.cellSize = options.cellSize > 0 ? options.cellSize : defaultCellSize(format);
    if (layout.cellSize < minCellSize(format) || layout.cellSize > maxCellSize(format))
        throw std::invalid_argument("exportPages: cell size out of range");
    // Paper gets a margin of a centimetre, an image one cell of white.
    layout.margin = format == PageFormat::Png ? layout.cellSize : 10;
    layout.title = options.title;

    std::vector<PageLayout> pages;
    for (PagePart part : parts) {
        layout.part = part;
        pages.push_back(layoutPage(sheet, layout));
    }
    switch (format) {
    case PageFormat::Svg:
        return svgDocument(pages.front(), SvgUnit::Millimetre);
    case PageFormat::Png:
        return pngImage(pages.front());
    case PageFormat::Pdf:
        break;
    }
    return pdfDocument(pages, options.title);
}

} // namespace vek2
