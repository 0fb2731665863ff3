#pragma once
// The words of the web page in the interface language: those the script
// shows (a JSON object) and the language's code for the page's lang.
#include <string>

namespace vek2 {

// {"check": ..., "undo": ..., ...}: the texts the script puts on its
// buttons and in its messages; "%d" and "%s" in them are filled in there.
std::string scriptTexts();

// "ru" or "en", as the catalogue answers.
std::string pageLanguage();

} // namespace vek2
