#pragma once
// The words the progress dialog of a long run shows for the stage an
// analysis is in (Russian, translated).
#include "analysis_control.h"

#include <wx/string.h>

#include <string>

namespace vek2 {

// The uniqueness check and the search for a picture from clues.
wxString progressText(const AnalysisProgress& progress);

// The repair search after `tried` changed pictures and `found` verified
// suggestions.
std::wstring repairProgressText(long long tried, int found);

} // namespace vek2
