/*
 * Turns a crossword into the bytes of an SVG, PDF or PNG file. exportPages checks the request and
 * then goes one of two ways: with a paper chosen, pagesOnPaper has the puzzle planned onto sheets
 * and places each one inside the margins; without one, each part gets a page as large as its
 * content. Both ways build a list of PageLayout for the writer of the format, and warnings are
 * appended to the caller's list.
 */
#include "page_export.h"

#include "formatted.h"
#include "translate.h"

#include "output_error.h"
#include "pdf_document.h"
#include "png_image.h"
#include "print_plan.h"
#include "svg_page.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace vek2 {

std::optional<PageFormat> pageFormatOf(const std::string& path) {
    // Only the last extension counts, and a bare name such as ".pdf" has none, so it gives no
    // format.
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

std::vector<PageLayout> pagesOnPaper(const PuzzleSheet& sheet, const std::vector<PagePart>& parts,
                                     const ExportOptions& options,
                                     std::vector<std::string>* warnings) {
    const PaperSize paper = paperSize(options.paper);
    const double margin = options.paperMargin;
    // Written as a negated range so that a NaN margin is refused too.
    if (!(margin >= kMinPaperMargin && margin <= kMaxPaperMargin))
        throw std::invalid_argument("pagesOnPaper: margin out of range");
    // A margin of 10 on A4 would leave 190 by 277 mm.
    const double areaWidth = paper.width - 2 * margin;
    const double areaHeight = paper.height - 2 * margin;
    PrintLimits limits;
    if (options.cellSize > 0)
        limits.maxCell = options.cellSize;
    const PrintWords words{options.title, options.credit, options.grade};
    const PrintPlan plan = planPrinted(sheet, areaWidth, areaHeight, words, limits);
    // Thrown before the warnings are copied, so a refused puzzle leaves the caller's list as it
    // was.
    if (plan.pages.empty())
        throw OutputError(formatted(tr("кроссворд не помещается на бумаге %s: %s"),
                                    paperName(options.paper), plan.refusal.c_str()));
    if (warnings)
        warnings->insert(warnings->end(), plan.warnings.begin(), plan.warnings.end());
    std::vector<PageLayout> pages;
    // Each part takes all the sheets of the plan: a puzzle and its answer on 3 sheets each make 6
    // pages.
    const std::size_t count = plan.pages.size() * parts.size();
    pages.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const PageLayout content = plannedPage(sheet, plan, parts, i, words);
        PageLayout page;
        // placeOn moves only the drawn items, so the page's size and cell size have to be set
        // here.
        page.width = paper.width;
        page.height = paper.height;
        page.cellSize = content.cellSize;
        // Centred across, at the top margin.
        placeOn(page, content, margin + (areaWidth - content.width) / 2, margin);
        pages.push_back(std::move(page));
    }
    return pages;
}

std::string exportPages(const PuzzleSheet& sheet, PageFormat format,
                        const std::vector<PagePart>& parts, const ExportOptions& options,
                        std::vector<std::string>* warnings) {
    // The test for no parts also guards the pages.front() calls below.
    if (parts.empty() || (format != PageFormat::Pdf && parts.size() != 1))
        throw std::invalid_argument("exportPages: SVG and PNG hold one part");
    if (options.paper != Paper::None) {
        if (format != PageFormat::Pdf)
            throw std::invalid_argument("exportPages: paper is for PDF only");
        return pdfDocument(pagesOnPaper(sheet, parts, options, warnings), options.document);
    }
    LayoutOptions layout;
    layout.cellSize = options.cellSize > 0 ? options.cellSize : defaultCellSize(format);
    if (layout.cellSize < minCellSize(format) || layout.cellSize > maxCellSize(format))
        throw std::invalid_argument("exportPages: cell size out of range");
    // A three-digit clue is drawn at two thirds of the usual font, so it needs a cell of 2.117 /
    // (0.6 * 2/3) = 5.29 mm, and even the default 5 mm is raised.
    if (format == PageFormat::Pdf && layout.cellSize < readableCellSize(sheet)) {
        // A page of the puzzle's own size grows instead.
        if (warnings)
            warnings->push_back(raisedCellWarning(layout.cellSize, readableCellSize(sheet)));
        // Must follow the warning, which is given the size before the raise.
        layout.cellSize = readableCellSize(sheet);
    }
    // Paper gets a margin of a centimetre, an image one cell of white.
    layout.margin = format == PageFormat::Png ? layout.cellSize : 10;
    layout.title = options.title;
    layout.notes = PrintWords{options.title, options.credit, options.grade}.notes();

    std::vector<PageLayout> pages;
    // Only the part changes between the pages, so puzzle and answer come out the same size.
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
    return pdfDocument(pages, options.document);
}

} // namespace vek2
