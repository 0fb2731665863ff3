#include "interface_language.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace vek2 {

namespace {

// GTK translates through gettext by the process's messages locale, which the
// toolkit leaves at "C". LANGUAGE picks the catalogue, but gettext ignores it
// in the plain C locale; C.UTF-8 is built into the C library, so it is there
// even where no other locale was generated.
void useGtkCatalogue(const char* language) {
    const char* current = std::setlocale(LC_MESSAGES, "");
    if (!current || std::strcmp(current, "C") == 0 || std::strcmp(current, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", language, 1);
}

void useToolkitCatalogue(wxLanguage language) {
    auto* translations = new wxTranslations(); // owned by the toolkit from here on
    wxTranslations::Set(translations);
    translations->SetLanguage(language);
    wxLogNull quiet; // a missing catalogue leaves the English texts
    translations->AddStdCatalog();
}

} // namespace

void useRussianInterface() {
    useGtkCatalogue("ru");
    useToolkitCatalogue(wxLANGUAGE_RUSSIAN);
}

} // namespace vek2
