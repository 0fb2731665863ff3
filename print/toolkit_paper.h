#pragma once
// Our sheets of paper as the toolkit's printing framework names them.
#include "paper_sheet.h"

#include <wx/cmndata.h>

namespace vek2 {

// wxPAPER_A4, wxPAPER_LETTER or wxPAPER_A3; Paper::None, which no printer
// holds, is A4.
wxPaperSize toolkitPaper(Paper paper);

// Sets the page setup's paper to `paper`, as the printer and the page
// setup dialog start from it.
void startOnPaper(wxPageSetupDialogData& pageSetup, Paper paper);

} // namespace vek2
