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
                 "[--ignore-check] [--unique] [--suggest [N]] [--time-limit СЕКУНДЫ] ФАЙЛ...\n";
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
        } else if (arg == "--suggest") {
            // An optional count follows; anything else is the next argument.
            options.suggest = 3;
            if (i + 1 < argc) {
                char* end = nullptr;
                const long n = std::strtol(argv[i + 1], &end, 10);
                if (end != argv[i + 1] && *end == '\0') {
                    if (n < 1 || n > 1000) {
                        std::cerr << "vek2-check: --suggest ждёт число от 1 до 1000\n";
                        return usage();
                    }
                    options.suggest = static_cast<int>(n);
                    ++i;
                }
            }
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
