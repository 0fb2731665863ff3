// vek2-convert: converts and renders crossword files without a display, and
// without the toolkit.
#include "interface_language.h"
#include "puzzle_convert.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    vek2::speak(vek2::languageOfEnvironment(), vek2::catalogueFolder());
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vek2::runConvert(args, std::cout, std::cerr);
}
