/*
 * Words the count of changed cells by choosing among the Russian plural forms, then translating
 * and filling in the numbers.
 */
#include "change_count.h"
#include "formatted.h"
#include "translate.h"

namespace vek2 {

std::string changedCellsText(long long changed, long long cells) {
    // 11 to 14 are tested first: 21 takes the singular, 111 does not.
    const long long last = changed % 10, lastTwo = changed % 100;
    const char* const text = lastTwo >= 11 && lastTwo <= 14 ? N_("Изменено %s клеток из %s")
                             : last == 1 ? N_("Изменена %s клетка из %s")
                             : last >= 2 && last <= 4 ? N_("Изменены %s клетки из %s")
                                                      : N_("Изменено %s клеток из %s");
    return formatted(tr(text), std::to_string(changed).c_str(), std::to_string(cells).c_str());
}

} // namespace vek2
