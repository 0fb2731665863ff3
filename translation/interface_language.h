#pragma once
// Which language the program speaks, and where its catalogue of English texts
// lies. Russian is the language the texts are written in; English comes from
// the catalogue "vek2" (share/locale/<language>/LC_MESSAGES/vek2.mo).
#include <optional>
#include <string>

namespace vek2 {

enum class InterfaceLanguage { Russian, English };

// The language of a locale name as the environment gives it ("ru_RU.UTF-8",
// "en_GB", "de_DE@euro"): Russian for ru_* and for the C locale (no name,
// "C", "C.UTF-8", "POSIX"), English for every other.
InterfaceLanguage languageOfLocale(const std::string& locale);

// The user's language for messages: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty decides, as the C library does.
InterfaceLanguage languageOfEnvironment();

// The two-letter code of the language, as the catalogues are named.
const char* languageCode(InterfaceLanguage language);
// Reads a stored code back; nothing for anything else.
std::optional<InterfaceLanguage> languageOfCode(const std::string& code);

// The folder holding the catalogues: VEK2_LOCALEDIR when set (the tests),
// else share/locale beside the program's prefix (installed), else the
// folder "locale" beside the program (the build tree); empty when none of
// them holds the catalogue.
std::string catalogueFolder();

// Makes the C library's message lookup speak the language: this program's
// texts (through translate) and those of libraries that use the same lookup
// (GTK). Only the messages category of the locale changes, so numbers are
// read and written as before.
void speak(InterfaceLanguage language, const std::string& folder);

} // namespace vek2
