// The crossword printout as the printing framework drives it: pages planned
// from the paper, and each page drawn on the printer's (here a bitmap's)
// context at the printer's resolution.
#include "crossword_printout.h"
#include "picture.h"
#include "toolkit_paper.h"
#include "toolkit_wait.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace vek2;

namespace {

// A4 at 50 dots per inch: 1 mm is about two pixels.
constexpr int kDpi = 50;
const wxSize kA4Mm(210, 297);
const wxSize kA4Pixels(413, 585);

Crossword stripes(int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += (x / 2 + y) % 3 == 0 ? '1' : '0';
        rows.push_back(row);
    }
    return picture(rows);
}

// Sets the printout up as the framework does for a printer, then prepares it.
void prepare(CrosswordPrintout& printout, wxDC& dc) {
    printout.SetDC(&dc);
    printout.SetPPIScreen(kDpi, kDpi);
    printout.SetPPIPrinter(kDpi, kDpi);
    printout.SetPageSizeMM(kA4Mm.x, kA4Mm.y);
    printout.SetPageSizePixels(kA4Pixels.x, kA4Pixels.y);
    printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), kA4Pixels));
    printout.OnPreparePrinting();
}

int blackPixels(const wxImage& image, const wxRect& area) {
    int black = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            black +=
                image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
    return black;
}

} // namespace

TEST(CrosswordPrintout, PagesForEachChoiceAndTheDrawnPageSitsInsideTheMargins) {
    Crossword cw = stripes(20, 15);
    struct Case {
        PrintChoice choice;
        int pages;
    };
    for (const Case& c :
         {Case{PrintChoice::Puzzle, 1}, Case{PrintChoice::Answer, 1}, Case{PrintChoice::Both, 2}}) {
        CrosswordPrintout printout(cw, "полосы", c.choice, wxPageSetupDialogData());
        wxBitmap bitmap(kA4Pixels.x, kA4Pixels.y, 24);
        wxMemoryDC dc(bitmap);
        prepare(printout, dc);
        ASSERT_TRUE(printout.fits());
        int minPage = -1, maxPage = -1, from = -1, to = -1;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        EXPECT_EQ(minPage, 1);
        EXPECT_EQ(maxPage, c.pages);
        EXPECT_TRUE(printout.HasPage(c.pages));
        EXPECT_FALSE(printout.HasPage(c.pages + 1));

        dc.SetBackground(*wxGREEN_BRUSH);
        dc.Clear();
        ASSERT_TRUE(printout.OnPrintPage(1));
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        // The 10 mm margins stay untouched (about 20 pixels).
        EXPECT_EQ(image.GetGreen(15, 15), 255);
        EXPECT_EQ(image.GetRed(15, 15), 0);
        EXPECT_EQ(image.GetGreen(kA4Pixels.x - 15, kA4Pixels.y - 15), 255);
        EXPECT_EQ(image.GetRed(kA4Pixels.x - 15, kA4Pixels.y - 15), 0);
        // Inside: a white page with the grid, and the answer's black cells.
        const int black = blackPixels(image, wxRect(20, 20, kA4Pixels.x - 40, kA4Pixels.y - 40));
        EXPECT_GT(black, 0);
        if (c.choice == PrintChoice::Answer) {
            CrosswordPrintout puzzle(cw, "полосы", PrintChoice::Puzzle, wxPageSetupDialogData());
            wxBitmap other(kA4Pixels.x, kA4Pixels.y, 24);
            wxMemoryDC otherDc(other);
            prepare(puzzle, otherDc);
            otherDc.SetBackground(*wxGREEN_BRUSH);
            otherDc.Clear();
            ASSERT_TRUE(puzzle.OnPrintPage(1));
            otherDc.SelectObject(wxNullBitmap);
            EXPECT_GT(black, blackPixels(other.ConvertToImage(),
                                         wxRect(20, 20, kA4Pixels.x - 40, kA4Pixels.y - 40)));
        }
    }
}

TEST(CrosswordPrintout, LargePuzzleSplitsOverPagesAndHopelessOneIsRefused) {
    Crossword large = stripes(150, 120);
    CrosswordPrintout printout(large, "", PrintChoice::Both, wxPageSetupDialogData());
    wxBitmap bitmap(kA4Pixels.x, kA4Pixels.y, 24);
    wxMemoryDC dc(bitmap);
    prepare(printout, dc);
    ASSERT_TRUE(printout.fits());
    const int perPart = static_cast<int>(printout.plan().pages.size());
    EXPECT_GT(perPart, 1);
    EXPECT_EQ(printout.pageCount(), 2 * perPart);
    EXPECT_GE(printout.plan().cellSize, readableCellSize(sheetOf(large)));
    EXPECT_EQ(printout.plan().warnings.size(), 1u);
    for (int page = 1; page <= printout.pageCount(); ++page)
        EXPECT_TRUE(printout.OnPrintPage(page)) << page;

    // One cell in a corner of 700 x 700: more than a hundred sheets.
    std::vector<std::string> rows(700, std::string(700, '0'));
    rows[0][0] = '1';
    Crossword vast = picture(rows);
    CrosswordPrintout hopeless(vast, "", PrintChoice::Puzzle, wxPageSetupDialogData());
    prepare(hopeless, dc);
    EXPECT_FALSE(hopeless.fits());
    EXPECT_FALSE(hopeless.HasPage(1));
    EXPECT_EQ(hopeless.plan().refusal.rfind("нужно ", 0), 0u) << hopeless.plan().refusal;
}

TEST(CrosswordPrintout, PreviewFrameOfTheToolkitShowsAllPages) {
    Crossword cw = stripes(100, 100);
    wxPrintDialogData data;
    // The frame owns the preview, the preview its two printouts.
    auto* preview = new wxPrintPreview(
        new CrosswordPrintout(cw, "сто", PrintChoice::Both, wxPageSetupDialogData()),
        new CrosswordPrintout(cw, "сто", PrintChoice::Both, wxPageSetupDialogData()), &data);
    ASSERT_TRUE(preview->IsOk());
    auto* frame = new wxPreviewFrame(preview, nullptr, L"Предварительный просмотр");
    frame->Initialize();
    frame->Show();
    // Split over pages at the legible minimum, puzzle pages then answer pages.
    auto* printout = dynamic_cast<CrosswordPrintout*>(preview->GetPrintout());
    ASSERT_NE(printout, nullptr);
    EXPECT_GT(printout->plan().pages.size(), 1u);
    // The preview counts the pages when it first draws one.
    EXPECT_TRUE(waitForToolkit([&] { return preview->GetMaxPage() > 1; }));
    EXPECT_EQ(preview->GetMaxPage(), printout->pageCount());
    EXPECT_TRUE(preview->SetCurrentPage(preview->GetMaxPage()));
    frame->Close(true);
    wxTheApp->ProcessPendingEvents();
}

TEST(CrosswordPrintout, PrintingStartsOnThePaperOfThePageSetup) {
    // Before the framework measures the printer's page, the preview plans
    // on the paper of the page setup, which starts on the system's paper.
    Crossword cw = stripes(20, 15);
    struct Case {
        Paper paper;
        wxPaperSize id;
        int width, height; // mm, as the toolkit rounds them
    };
    for (const Case& c :
         {Case{Paper::A4, wxPAPER_A4, 210, 297}, Case{Paper::Letter, wxPAPER_LETTER, 215, 279},
          Case{Paper::A3, wxPAPER_A3, 297, 420}}) {
        wxPageSetupDialogData pageSetup;
        startOnPaper(pageSetup, c.paper);
        EXPECT_EQ(pageSetup.GetPrintData().GetPaperId(), c.id);
        EXPECT_EQ(pageSetup.GetPaperSize(), wxSize(c.width, c.height));
        CrosswordPrintout printout(cw, "", PrintChoice::Puzzle, pageSetup);
        // 10 mm margins: the widest cell that fits the area across.
        const double across = c.width - 20;
        const double cells = 20 + cw.rowDigits();
        EXPECT_NEAR(printout.plan().cellSize, std::min(8.0, across / cells), 1e-9)
            << paperName(c.paper);
    }
}
