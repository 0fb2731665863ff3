/*
 * Turns the stage and counters of a running analysis into translated text; both functions format
 * only what they are passed and keep no state.
 */
#include "analysis_progress.h"

#include <wx/intl.h>

namespace vek2 {

wxString progressText(const AnalysisProgress& progress) {
    switch (progress.stage) {
    case AnalysisStage::lineLogic:
        return _(L"Логика строк");
    case AnalysisStage::encoding:
        return _(L"Подготовка поиска");
    case AnalysisStage::otherSolution:
        return _(L"Поиск другого решения");
    case AnalysisStage::ambiguityMap:
        return wxString::Format(_(L"Неоднозначные клетки: проверено %lld из %lld"), progress.done,
                                progress.total);
    // These two stages have no text here: they leave the switch and return the empty string below.
    case AnalysisStage::repairSearch:
    case AnalysisStage::done:
        break;
    }
    return wxString();
}

std::wstring repairProgressText(long long tried, int found) {
    return wxString::Format(_(L"Проверено изменений: %lld\nНайдено правок: %d"), tried, found)
        .ToStdWstring();
}

} // namespace vek2
