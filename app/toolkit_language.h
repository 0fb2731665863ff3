#pragma once
// The interface language of the editor: its own texts (the catalogue "vek2"
// through the toolkit's translations and through the C library for the logic
// libraries), the toolkit's texts (questions, stock labels, the progress
// dialog) and GTK's (dialog buttons, the file chooser).
#include "interface_language.h"

#include <optional>

namespace vek2 {

// The language the editor speaks: the one chosen in its settings, else the
// user's locale.
InterfaceLanguage chosenLanguage(std::optional<InterfaceLanguage> setting);

// Makes every part speak the language, without changing how numbers are read
// and written (only the messages category of the locale is set).
void useInterfaceLanguage(InterfaceLanguage language);

} // namespace vek2
