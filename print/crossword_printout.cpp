/*
 * Prints a crossword through the toolkit's printing framework, working in millimetres until a page
 * is drawn. The constructor copies the puzzle and chooses the parts to print; the page callbacks
 * then go through ensurePlan, which splits the field into pages for the current printable area.
 * OnPrintPage lays out one page of that plan and scales it to the printer's pixels. The framework
 * may ask for pages before it has measured the paper, so the plan is made on demand and made again
 * when the area changes.
 */
#include "crossword_printout.h"
#include "translate.h"

#include "crossword.h"
#include "dc_page.h"
#include "paper_sheet.h"

#include <algorithm>

namespace vek2 {

namespace {

constexpr int kMinMarginMm = 10;

} // namespace

CrosswordPrintout::CrosswordPrintout(const Crossword& crossword, const std::string& title,
                                     PrintChoice choice, const wxPageSetupDialogData& pageSetup,
                                     const std::string& grade)
    : wxPrintout(wxString::FromUTF8(title)), pageSetup_(pageSetup) {
    words_.title = title;
    words_.credit = creditLine(crossword.info());
    words_.grade = grade;
    const PuzzleSheet source = sheetOf(crossword);
    width_ = source.width;
    height_ = source.height;
    columns_ = *source.columns;
    rows_ = *source.rows;
    cells_ = *source.cells;
    if (choice != PrintChoice::Answer)
        parts_.push_back(PagePart::Puzzle);
    if (choice != PrintChoice::Puzzle)
        parts_.push_back(PagePart::Answer);
}

// The result points into this object's own vectors, so it must not outlive the printout.
PuzzleSheet CrosswordPrintout::sheet() const {
    PuzzleSheet s;
    s.width = width_;
    s.height = height_;
    s.columns = &columns_;
    s.rows = &rows_;
    s.cells = &cells_;
    return s;
}

void CrosswordPrintout::printableArea(double& width, double& height) const {
    // The printer's page once the framework has measured it; before that
    // (the preview counts its pages early) the paper of the page setup.
    int paperWidth = 0, paperHeight = 0;
    GetPageSizeMM(&paperWidth, &paperHeight);
    if (paperWidth <= 0 || paperHeight <= 0) {
        wxSize paper = pageSetup_.GetPaperSize();
        if (paper.x <= 0 || paper.y <= 0) {
            const PaperSize size = paperSize(defaultPaper());
            paper = wxSize(static_cast<int>(size.width), static_cast<int>(size.height));
        }
        // Landscape swaps the sides of the page setup's paper: 210 x 297 becomes 297 x 210.
        if (pageSetup_.GetPrintData().GetOrientation() == wxLANDSCAPE)
            paper = wxSize(paper.y, paper.x);
        paperWidth = paper.x;
        paperHeight = paper.y;
    }
    const wxPoint topLeft = pageSetup_.GetMarginTopLeft();
    const wxPoint bottomRight = pageSetup_.GetMarginBottomRight();
    // A margin below the minimum is raised to it: margins of 5 and 20 on a 210 mm sheet leave 180.
    width = paperWidth - std::max(topLeft.x, kMinMarginMm) - std::max(bottomRight.x, kMinMarginMm);
    height =
        paperHeight - std::max(topLeft.y, kMinMarginMm) - std::max(bottomRight.y, kMinMarginMm);
}

void CrosswordPrintout::ensurePlan() {
    double width = 0, height = 0;
    printableArea(width, height);
    // Exact comparison works here because the same whole millimetres give the same doubles again.
    if (planned_ && width == plannedWidth_ && height == plannedHeight_)
        return;
    plan_ = planPrinted(sheet(), width, height, words_);
    planned_ = true;
    plannedWidth_ = width;
    plannedHeight_ = height;
}

void CrosswordPrintout::OnPreparePrinting() {
    ensurePlan();
}

int CrosswordPrintout::pageCount() {
    ensurePlan();
    // Each part repeats the planned pages, so two pages with puzzle and answer make four.
    return static_cast<int>(plan_.pages.size() * parts_.size());
}

void CrosswordPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    // When nothing fits, the range is 0 to 0 instead of starting at 1.
    ensurePlan();
    *minPage = *pageFrom = pageCount() > 0 ? 1 : 0;
    *maxPage = *pageTo = pageCount();
}

bool CrosswordPrintout::HasPage(int page) {
    ensurePlan();
    return page >= 1 && page <= pageCount();
}

bool CrosswordPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    ensurePlan();
    if (!dc || !HasPage(page))
        return false;
    // The framework counts pages from 1, the plan from 0.
    const PageLayout layout =
        plannedPage(sheet(), plan_, parts_, static_cast<std::size_t>(page - 1), words_);

    // Logical units are the printer's pixels, in the preview as on paper.
    MapScreenSizeToDevice();
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    const double perMm = ppiX / 25.4;
    const wxRect paper = GetLogicalPaperRect();
    double width = 0, height = 0;
    printableArea(width, height);
    const wxPoint topLeft = pageSetup_.GetMarginTopLeft();
    // Centred across but set against the top margin. The margins need the same minimum as in
    // printableArea, or the page would shift: 190 mm printable and a 150 mm layout give 10 + 20 =
    // 30.
    const double left = std::max(topLeft.x, kMinMarginMm) + (width - layout.width) / 2;
    const double top = std::max(topLeft.y, kMinMarginMm);
    return drawPageOnDc(*dc, layout, paper.x + left * perMm, paper.y + top * perMm, perMm,
                        IsPreview() ? Snapping::DevicePixels : Snapping::None);
}

} // namespace vek2
