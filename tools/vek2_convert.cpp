// vek2-convert: converts and renders crossword files without a display.
#include "puzzle_convert.h"

#include <wx/init.h>

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        std::cerr << "vek2-convert: не удалось запустить библиотеку wxWidgets\n";
        return vek2::kConvertFailed;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vek2::runConvert(args, std::cout, std::cerr);
}
