/*
 * Words the result of a solving run for the user from figures handed in by the caller, without
 * looking at the grid. The report gives the state and the time, and the detail text adds what was
 * left unsolved or the strongest means the run needed.
 */
#include "solve_report.h"

#include "formatted.h"
#include "solve_run.h"
#include "translate.h"

#include <cstdio>

namespace vek2 {

// Hours do not wrap at a day: 90061 seconds gives 25:01:01.
std::string formatSolvingTime(std::int64_t seconds) {
    // Division and remainder keep the sign, so -61 would otherwise print minus signs in the
    // minutes and seconds.
    if (seconds < 0)
        seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>((seconds / 60) % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

std::string solveReportText(int count, bool success, std::int64_t elapsedSeconds) {
    // The stop is tested first, so a stopped run is reported as stopped even if its cells all
    // match.
    const char* state = count == -1 ? tr("прервано пользователем")
                        : success   ? tr("окончено успешно")
                                    : tr("не завершено");
    return formatted(tr("Решение %s\nВремя решения: %s"), state,
                     formatSolvingTime(elapsedSeconds).c_str());
}

std::string solveDetailText(const SolveOutcome& outcome, bool trialsAllowed) {
    // A refused run also leaves here, since it carries a message.
    if (outcome.stopped() || outcome.message)
        return std::string();
    if (!outcome.success) {
        // The plural form follows the number of cells left, not the field's size.
        const auto left = static_cast<unsigned long long>(outcome.unsolvedCells);
        std::string text =
            formatted(trn("Не найдена %lld клетка из %lld.", "Не найдены %lld клетки из %lld.",
                          "Не найдено %lld клеток из %lld.", left),
                      outcome.unsolvedCells, outcome.cells);
        if (!trialsAllowed)
            text += std::string("\n") +
                    tr("Перебор выключен: его включает «Решать перебором» в меню «Инструменты».");
        return text;
    }
    // Trials are tested before edge probes, so a run that used both mentions the trials alone.
    if (outcome.trialsUsed > 0)
        return formatted(trn("Понадобился перебор: %d раз.", "Понадобился перебор: %d раза.",
                             "Понадобился перебор: %d раз.",
                             static_cast<unsigned long long>(outcome.trialsUsed)),
                         outcome.trialsUsed);
    if (outcome.edgeProbesUsed > 0)
        return formatted(trn("Понадобились пробы краёв: %d раз.",
                             "Понадобились пробы краёв: %d раза.",
                             "Понадобились пробы краёв: %d раз.",
                             static_cast<unsigned long long>(outcome.edgeProbesUsed)),
                         outcome.edgeProbesUsed);
    return tr("Решено логикой строк, без перебора.");
}

} // namespace vek2
