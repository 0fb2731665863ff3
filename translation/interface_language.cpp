/*
 * Picks the interface language from the environment, finds the folder of the catalogues and sets
 * up gettext accordingly. At start-up languageOfEnvironment and catalogueFolder supply what speak
 * needs. speak changes the locale and the environment of the whole process, so it belongs before
 * any threads start.
 */
#include "interface_language.h"

#include "translate.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vek2 {

namespace {

bool holdsCatalogue(const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be examined counts as lacking the catalogue instead
    // of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(
        folder / "en" / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo"), error);
}

} // namespace

InterfaceLanguage languageOfLocale(const std::string& locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
        return InterfaceLanguage::Russian;
    // "ru" must stand alone or be followed by a separator, so "ru_RU.UTF-8" is Russian but
    // "rue_FR" is not.
    if (locale.rfind("ru", 0) == 0 && (locale.size() == 2 || std::strchr("_.@", locale[2])))
        return InterfaceLanguage::Russian;
    return InterfaceLanguage::English;
}

InterfaceLanguage languageOfEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return languageOfLocale(value);
    return InterfaceLanguage::Russian;
}

const char* languageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? "en" : "ru";
}

std::optional<InterfaceLanguage> languageOfCode(const std::string& code) {
    if (code == "ru")
        return InterfaceLanguage::Russian;
    if (code == "en")
        return InterfaceLanguage::English;
    return std::nullopt;
}

std::string catalogueFolder() {
    // The given folder is returned without looking for a catalogue in it.
    if (const char* given = std::getenv("VEK2_LOCALEDIR"); given && *given)
        return given;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::string();
    const std::filesystem::path bin = program.parent_path();
    // For /usr/bin/vek2-check this tries /usr/share/locale, then /usr/bin/locale.
    for (const std::filesystem::path& folder :
         {bin.parent_path() / "share" / "locale", bin / "locale"})
        if (holdsCatalogue(folder))
            return folder.lexically_normal().string();
    return std::string();
}

void speak(InterfaceLanguage language, const std::string& folder) {
    // gettext ignores LANGUAGE in the plain C locale, and a locale the user
    // names may not be generated here; C.UTF-8 is built into the C library.
    const char* current = std::setlocale(LC_MESSAGES, "");
    // setlocale returns null when the locale the user names is not installed.
    if (!current || std::strcmp(current, "C") == 0 || std::strcmp(current, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    // gettext ranks LANGUAGE above the locale's name, so the choice holds even under C.UTF-8. The
    // 1 overwrites a value the user had set.
    setenv("LANGUAGE", languageCode(language), 1);
    // Without a folder gettext keeps its default directory.
    if (!folder.empty())
        bindtextdomain(kTextDomain, folder.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
}

} // namespace vek2
