#include "toolkit_language.h"

#include "translate.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace vek2 {

InterfaceLanguage chosenLanguage(std::optional<InterfaceLanguage> setting) {
    return setting ? *setting : languageOfEnvironment();
}

void useInterfaceLanguage(InterfaceLanguage language) {
    const std::string folder = catalogueFolder();
    // GTK and the logic libraries translate through the C library.
    speak(language, folder);

    auto* translations = new wxTranslations(); // owned by the toolkit from here on
    wxTranslations::Set(translations);
    translations->SetLanguage(language == InterfaceLanguage::English ? wxLANGUAGE_ENGLISH_US
                                                                     : wxLANGUAGE_RUSSIAN);
    if (!folder.empty())
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString::FromUTF8(folder));
    wxLogNull quiet; // a missing catalogue leaves the source texts
    translations->AddStdCatalog();
    // The program's texts are written in Russian: for Russian there is
    // nothing to load.
    translations->AddCatalog(kTextDomain, wxLANGUAGE_RUSSIAN);
}

} // namespace vek2
