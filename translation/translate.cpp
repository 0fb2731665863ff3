#include "translate.h"

#include <libintl.h>

namespace vek2 {

const char* tr(const char* text) {
    return dgettext(kTextDomain, text);
}

const char* trn(const char* one, const char* few, const char* many, unsigned long long n) {
    // The forms follow the number's last two digits, also beyond what
    // gettext's unsigned long holds.
    const auto last = static_cast<unsigned long>(n % 100);
    const char* translated =
        dngettext(kTextDomain, one, many, n % 1000000 + (n >= 1000000 ? 1000000 : 0));
    if (translated != one && translated != many)
        return translated;
    if (last % 10 == 1 && last != 11)
        return one;
    if (last % 10 >= 2 && last % 10 <= 4 && (last < 10 || last >= 20))
        return few;
    return many;
}

} // namespace vek2
