// vek2-check: loads, checks and reports on crossword files without a display.
#include "crossword_check.h"

#include <wx/init.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

int usage() {
    std::cerr << "Использование: vek2-check [--json] [--clues] [--trials] [--edges] "
                 "[--ignore-check] [--unique] [--time-limit СЕКУНДЫ] ФАЙЛ...\n";
    return kCheckUnreadable;
}

} // namespace

int main(int argc, char** argv) {
    wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        std::cerr << "vek2-check: не удалось запустить библиотеку wxWidgets\n";
        return kCheckUnreadable;
    }
    CheckOptions options;
    std::vector<std::string> files;
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (onlyFiles || arg.empty() || arg[0] != '-') {
            files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--clues") {
            options.clues = true;
        } else if (arg == "--trials") {
            options.trials = true;
        } else if (arg == "--edges") {
            options.edges = true;
        } else if (arg == "--unique") {
            options.unique = true;
        } else if (arg == "--ignore-check") {
            options.ignoreCheck = true;
        } else if (arg == "--time-limit") {
            char* end = nullptr;
            const char* value = i + 1 < argc ? argv[++i] : "";
            options.timeLimit = std::strtod(value, &end);
            if (end == value || *end != '\0' || !(options.timeLimit > 0)) {
                std::cerr << "vek2-check: --time-limit ждёт положительное число секунд\n";
                return usage();
            }
        } else {
            std::cerr << "vek2-check: неизвестный параметр " << arg << '\n';
            return usage();
        }
    }
    if (files.empty())
        return usage();
    int status = kCheckPassed;
    for (const std::string& file : files)
        status = std::max(status, static_cast<int>(checkFile(file, options, std::cout)));
    return status;
}
