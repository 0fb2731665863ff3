// vek2-check: loads, checks and reports on crossword files without a display.
#include "crossword_check.h"
#include "vek2_version.h"

#include <wx/init.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace vek2 {
namespace {

const char kUsage[] =
    "Использование: vek2-check [ПАРАМЕТР]... ФАЙЛ...\n"
    "Читает кроссворды .vek, как редактор, проверяет их перед публикацией и решает\n"
    "по числам; для каждого файла печатает размер, цифры, начальную сложность,\n"
    "итог проверки и отчёт о решении.\n"
    "  --json                 по одному объекту JSON в строке на файл\n"
    "  --clues                добавить в JSON числа столбцов и строк\n"
    "  --trials               где логика встала, пробовать положения блоков\n"
    "  --edges                где логика встала, пробовать края по соседним линиям\n"
    "  --ignore-check         решать и те кроссворды, что не прошли проверку\n"
    "  --time-limit СЕКУНДЫ   остановить решение по истечении времени\n"
    "  -h, --help             показать эту справку и выйти\n"
    "      --version          показать версию и выйти\n"
    "      --                 дальше только имена файлов\n"
    "Код выхода: 0 — все файлы прочитаны и прошли проверку; 1 — проверка или решение\n"
    "не прошли; 2 — файл не прочитан или параметры неверны.\n";

int usage() {
    std::cerr << kUsage;
    return static_cast<int>(CheckStatus::Unreadable);
}

} // namespace

int checkerMain(int argc, char** argv) {
    wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        std::cerr << "vek2-check: не удалось запустить библиотеку wxWidgets\n";
        return static_cast<int>(CheckStatus::Unreadable);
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
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << "vek2-check " VEK2_VERSION "\n";
            return 0;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--clues") {
            options.clues = true;
        } else if (arg == "--trials") {
            options.trials = true;
        } else if (arg == "--edges") {
            options.edges = true;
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
    int status = static_cast<int>(CheckStatus::Passed);
    for (const std::string& file : files)
        status = std::max(status, static_cast<int>(checkFile(file, options, std::cout)));
    return status;
}

} // namespace vek2

int main(int argc, char** argv) {
    return vek2::checkerMain(argc, argv);
}
