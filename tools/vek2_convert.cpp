// vek2-convert: converts and renders crossword files without a display.
#include "interface_language.h"
#include "puzzle_convert.h"
#include "translate.h"

#include <wx/init.h>

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    vek2::speak(vek2::languageOfEnvironment(), vek2::catalogueFolder());
    wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        std::cerr << "vek2-convert: " << vek2::tr("не удалось запустить библиотеку wxWidgets")
                  << '\n';
        return vek2::kConvertFailed;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vek2::runConvert(args, std::cout, std::cerr);
}
