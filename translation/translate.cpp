/*
 * Looks texts up in this program's own gettext domain; a text without a translation comes back
 * unchanged.
 */
#include "translate.h"

#include <libintl.h>

namespace vek2 {

const char* tr(const char* text) {
    return dgettext(kTextDomain, text);
}

} // namespace vek2
