#pragma once
// The crossword as a printout of the toolkit's printing framework, for the
// print command and the print preview alike: the puzzle, its answer or both,
// fitted to the printable area of the paper, or split over several pages
// (each with the clues of its part of the field) when the cells would
// otherwise be smaller than legible.
#include "print_plan.h"

#include <wx/cmndata.h>
#include <wx/print.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vek2 {

class Crossword;

enum class PrintChoice {
    Puzzle, // "Кроссворд"
    Answer, // "Ответ"
    Both,   // "Кроссворд и ответ": the puzzle pages, then the answer pages
};

class CrosswordPrintout : public wxPrintout {
public:
    // Copies what it prints, so the document may change while a preview is
    // open. title: UTF-8 headline of every page (the file name), may be
    // empty; the crossword's author and copyright go under it. The page setup gives the paper's
    // margins; at least 10 mm are kept on every side.
    // grade: the grade's line under the author's, may be empty.
    CrosswordPrintout(const Crossword& crossword, const std::string& title, PrintChoice choice,
                      const wxPageSetupDialogData& pageSetup, const std::string& grade = {});

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // False when even one cell with its clues does not fit the printable
    // area at the smallest legible cell size; then there is nothing to print
    // and the caller should say so.
    bool fits() {
        ensurePlan();
        return !plan_.pages.empty();
    }
    int pageCount();
    const PrintPlan& plan() {
        ensurePlan();
        return plan_;
    }

private:
    PuzzleSheet sheet() const;
    // The printable area in mm: the paper less the margins.
    void printableArea(double& width, double& height) const;
    // Plans the pages for the current printable area, once per area.
    void ensurePlan();

    int width_ = 0, height_ = 0;
    std::vector<ClueLine> columns_, rows_;
    std::vector<std::uint8_t> cells_;
    PrintWords words_;
    std::vector<PagePart> parts_;
    wxPageSetupDialogData pageSetup_;
    PrintPlan plan_;
    bool planned_ = false;
    double plannedWidth_ = 0, plannedHeight_ = 0;
};

} // namespace vek2
