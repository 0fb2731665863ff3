/*
 * Words the end of a run: one of three translated states, then the elapsed time.
 */
#include "solve_report.h"
#include "formatted.h"
#include "translate.h"

#include <cstdio>

namespace vek2 {

std::string formatSolvingTime(std::int64_t seconds) {
    // Negative durations count as zero; hours are not wrapped at 24, so 90061 gives 25:01:01.
    if (seconds < 0)
        seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>((seconds / 60) % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

std::string solveReportText(int count, bool success, std::int64_t elapsedSeconds) {
    // -1 is tested first, so a stopped run reads as interrupted even when success is true.
    const char* state = count == -1 ? tr("прервано пользователем")
                        : success   ? tr("окончено успешно")
                                    : tr("не завершено");
    return formatted(tr("Решение %s\nВремя решения: %s"), state,
                     formatSolvingTime(elapsedSeconds).c_str());
}

} // namespace vek2
