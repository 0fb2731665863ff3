// vek2-check: loads, checks and reports on crossword files without a display.
#include "crossword_check.h"
#include "formatted.h"
#include "interface_language.h"
#include "puzzle_file.h"
#include "translate.h"
#include "vek2_version.h"

#include <wx/init.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace vek2 {
namespace {

const char* const kUsage =
    N_("Использование: vek2-check [ПАРАМЕТР]... ФАЙЛ...\n"
       "Читает кроссворды .vek, .xml (webpbn), .non и .cwd, как редактор, проверяет их\n"
       "перед публикацией и решает по числам; для каждого кроссворда печатает размер,\n"
       "цифры, начальную сложность, итог проверки и отчёт о решении. Набор кроссвордов\n"
       "в одном файле проверяется весь, каждый под своим номером (ФАЙЛ #N).\n"
       "  --json                 по одному объекту JSON в строке на файл\n"
       "  --clues                добавить в JSON числа столбцов и строк\n"
       "  --trials               где логика встала, пробовать положения блоков\n"
       "  --edges                где логика встала, пробовать края по соседним линиям\n"
       "  --ignore-check         решать и те кроссворды, что не прошли проверку\n"
       "  --unique               доказать, что решение одно, или показать неоднозначные\n"
       "                         клетки и другое решение\n"
       "  --suggest [N]          предложить до N (по умолчанию 3) правок в 1-3 клетки,\n"
       "                         после которых решение одно и находится логикой\n"
       "  --time-limit СЕКУНДЫ   остановить решение по истечении времени\n"
       "  -h, --help             показать эту справку и выйти\n"
       "      --version          показать версию и выйти\n"
       "      --                 дальше только имена файлов\n"
       "Код выхода: 0 — все файлы прочитаны и прошли проверку; 1 — проверка или решение\n"
       "не прошли; 2 — файл не прочитан или параметры неверны.\n");

// Returns the status as well as printing, so a caller can end with it in one statement. The text
// goes to the error stream, which keeps standard output free for reports; --help prints the same
// text there as a proper answer.
int usage() {
    std::cerr << tr(kUsage);
    return static_cast<int>(CheckStatus::Unreadable);
}

} // namespace

int checkerMain(int argc, char** argv) {
    // Comes first because tr looks texts up when called: even the message about a failed toolkit
    // start, just below, needs the language set.
    speak(languageOfEnvironment(), catalogueFolder());
    // Must live until the function returns, as its destructor shuts the toolkit down and the files
    // are checked further below.
    wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        std::cerr << "vek2-check: " << tr("не удалось запустить библиотеку wxWidgets") << '\n';
        return static_cast<int>(CheckStatus::Unreadable);
    }
    CheckOptions options;
    std::vector<std::string> files;
    bool onlyFiles = false;
    // Arguments are read from left to right, and the first --help, --version or faulty one ends
    // the run before any file is opened.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // After -- a name such as -odd.vek is taken as a file. Before it, a lone - matches no
        // option and is refused as unknown.
        if (onlyFiles || arg.empty() || arg[0] != '-') {
            files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << tr(kUsage);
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
        } else if (arg == "--unique") {
            options.unique = true;
        } else if (arg == "--suggest") {
            // An optional count follows; anything else is the next argument.
            options.suggest = 3;
            // The next argument is the count only if strtol reads it to its end: "--suggest 5
            // a.vek" takes 5, while "--suggest 5a.vek" keeps 3 and leaves 5a.vek as a file. A file
            // named 12 needs "--suggest -- 12".
            if (i + 1 < argc) {
                char* end = nullptr;
                const long n = std::strtol(argv[i + 1], &end, 10);
                if (end != argv[i + 1] && *end == '\0') {
                    // Also catches negative numbers and those too large for long, which strtol
                    // clamps to the limits of its range.
                    if (n < 1 || n > 1000) {
                        std::cerr << "vek2-check: " << tr("--suggest ждёт число от 1 до 1000")
                                  << '\n';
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
            // A missing value becomes an empty string, from which strtod reads nothing, so it
            // fails the test below like any other bad value.
            const char* value = i + 1 < argc ? argv[++i] : "";
            options.timeLimit = std::strtod(value, &end);
            // Written as a negated comparison so that NaN is refused too; "<= 0" would let it
            // through. Zero is refused although the reports take it as no limit: to run without
            // one, leave the option out.
            if (end == value || *end != '\0' || !(options.timeLimit > 0)) {
                std::cerr << "vek2-check: " << tr("--time-limit ждёт положительное число секунд")
                          << '\n';
                return usage();
            }
        } else {
            std::cerr << "vek2-check: " << formatted(tr("неизвестный параметр %s"), arg.c_str())
                      << '\n';
            return usage();
        }
    }
    if (files.empty())
        return usage();
    // Keeps the highest status of the run, so a later file that passes cannot hide an earlier
    // failure: 0, 2, 1 ends as 2.
    int status = static_cast<int>(CheckStatus::Passed);
    for (const std::string& file : files) {
        // A set of puzzles is checked whole, one puzzle after the other.
        const int count = puzzleCount(file);
        // A file that cannot be read counts as one puzzle, so checkFile still runs for it and its
        // status enters the result.
        for (int i = 0; i < count; ++i) {
            // The options are shared by all files, so the index has to be cleared for a single
            // puzzle: after a set of three it would still be 2.
            if (count > 1)
                options.puzzleIndex = i;
            else
                options.puzzleIndex.reset();
            status = std::max(status, static_cast<int>(checkFile(file, options, std::cout)));
        }
    }
    return status;
}

} // namespace vek2

int main(int argc, char** argv) {
    return vek2::checkerMain(argc, argv);
}
