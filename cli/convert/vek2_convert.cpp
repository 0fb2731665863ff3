// vek2-convert: converts and renders crossword files without a display, and
// without the toolkit.
#include "interface_language.h"
#include "puzzle_convert.h"
#include "translate.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    vek2::speak(vek2::languageOfEnvironment(), vek2::catalogueFolder());
    const std::vector<std::string> args(argv + 1, argv + argc);
    const vek2::ConvertStatus status = vek2::runConvert(args, std::cout, std::cerr);
    // The help and the version on a full device are not shown either.
    std::cout.flush();
    if (status == vek2::kConvertDone && !std::cout) {
        std::cerr << "vek2-convert: " << vek2::tr("Не удалось записать стандартный вывод.") << '\n';
        return vek2::kConvertFailed;
    }
    return status;
}
