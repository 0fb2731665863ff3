/*
 * Translates the program's paper sizes into the toolkit's ids and stores the id in both the print
 * data and the page setup itself.
 */
#include "toolkit_paper.h"

namespace vek2 {

wxPaperSize toolkitPaper(Paper paper) {
    switch (paper) {
    case Paper::Letter:
        return wxPAPER_LETTER;
    case Paper::A3:
        return wxPAPER_A3;
    case Paper::A4:
    case Paper::None:
        break;
    }
    return wxPAPER_A4;
}

void startOnPaper(wxPageSetupDialogData& pageSetup, Paper paper) {
    const wxPaperSize id = toolkitPaper(paper);
    pageSetup.GetPrintData().SetPaperId(id);
    pageSetup.SetPaperSize(id);
}

} // namespace vek2
