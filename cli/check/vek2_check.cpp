// vek2-check: loads, checks and reports on crossword files without a display.
// It starts without the toolkit: reading a file needs only expat.
#include "check_batch.h"
#include "command_numbers.h"
#include "crossword_check.h"
#include "field_file.h"
#include "file_error.h"
#include "formatted.h"
#include "interface_language.h"
#include "interrupt_watch.h"
#include "translate.h"
#include "vek2_version.h"

#include <sched.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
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
       "  --unique=verdict       только ответ, одно ли решение, и другое решение, без\n"
       "                         карты неоднозначных клеток\n"
       "  --suggest [N]          предложить до N (по умолчанию 3) правок в 1-3 клетки,\n"
       "                         после которых решение одно и находится логикой\n"
       "  --grade                оценить сложность для человека (от «Лёгкий» до «Только\n"
       "                         перебором») и сосчитать клетки каждого приёма\n"
       "  --explain              к оценке: решение по шагам (линия, клетки, приём, почему)\n"
       "  --hint ПОЛЕ            к оценке: следующий шаг из частично решённого поля: файл\n"
       "                         строк кроссворда, в клетке «.» пусто, «#» или 1-8 цвет,\n"
       "                         «?» или пробел не решено\n"
       "  --time-limit СЕКУНДЫ   на всю работу с каждым файлом (решение, проверку\n"
       "                         единственности, поиск правок) не больше СЕКУНД по часам,\n"
       "                         не процессорного времени; десятичное число, например 2.5\n"
       "  --jobs N               проверять N файлов одновременно (по умолчанию столько,\n"
       "                         сколько процессоров); отчёты идут в порядке файлов\n"
       "  -h, --help             показать эту справку и выйти\n"
       "      --version          показать версию и выйти\n"
       "      --                 дальше только имена файлов\n"
       "Клетки в JSON даны парами [столбец, строка], считая от 0; в тексте и в\n"
       "редакторе столбцы и строки считаются от 1.\n"
       "Отчёт о каждом файле печатается, как только он готов. Ctrl+C или SIGTERM\n"
       "прерывают работу: напечатанное остаётся, код выхода 130 или 143.\n"
       "Код выхода: 0 — все файлы прочитаны и прошли проверку; 1 — проверка или решение\n"
       "не прошли; 2 — файл не прочитан или параметры неверны.\n");

int usage() {
    std::cerr << tr(kUsage);
    return static_cast<int>(CheckStatus::Unreadable);
}

int wrongArgument(const std::string& message) {
    std::cerr << "vek2-check: " << message << '\n';
    return usage();
}

// The processors this process may run on.
int processorCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return 1;
}

} // namespace

int checkerMain(int argc, char** argv) {
    // Russian is the language of the texts themselves: only English needs
    // the catalogue.
    if (languageOfEnvironment() == InterfaceLanguage::English)
        speak(InterfaceLanguage::English, catalogueFolder());
    CheckOptions options;
    int jobs = 0;
    std::vector<std::string> files;
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
            options.uniqueVerdictOnly = false;
        } else if (arg == "--unique=verdict") {
            options.unique = true;
            options.uniqueVerdictOnly = true;
        } else if (arg == "--suggest") {
            // An optional count follows; anything else is the next argument.
            options.suggest = 3;
            if (i + 1 < argc && wholeNumberArgument(argv[i + 1])) {
                const std::optional<long> n = wholeNumberArgument(argv[++i]);
                if (*n < 1 || *n > 1000)
                    return wrongArgument(tr("--suggest ждёт число от 1 до 1000"));
                options.suggest = static_cast<int>(*n);
            }
        } else if (arg == "--grade") {
            options.grade = true;
        } else if (arg == "--explain") {
            options.grade = options.explain = true;
        } else if (arg == "--hint") {
            if (i + 1 >= argc)
                return wrongArgument(tr("--hint ждёт файл поля"));
            try {
                options.hintField = readFieldFile(argv[++i]);
            } catch (const FileError& e) {
                return wrongArgument(e.what());
            }
            options.grade = true;
        } else if (arg == "--ignore-check") {
            options.ignoreCheck = true;
        } else if (arg == "--time-limit") {
            const std::optional<double> seconds =
                i + 1 < argc ? secondsArgument(argv[++i]) : std::nullopt;
            if (!seconds)
                return wrongArgument(
                    tr("--time-limit ждёт положительное десятичное число секунд, например 2.5"));
            options.timeLimit = *seconds;
        } else if (arg == "--jobs") {
            const std::optional<long> n =
                i + 1 < argc ? wholeNumberArgument(argv[++i]) : std::nullopt;
            if (!n || *n < 1 || *n > 1024)
                return wrongArgument(tr("--jobs ждёт число от 1 до 1024"));
            jobs = static_cast<int>(*n);
        } else {
            return wrongArgument(formatted(tr("неизвестный параметр %s"), arg.c_str()));
        }
    }
    if (files.empty())
        return usage();
    if (jobs == 0)
        jobs = processorCount();
    // A set of puzzles is checked whole, one puzzle after the other.
    std::vector<CheckItem> items;
    for (const std::string& file : files) {
        std::vector<CheckItem> ofFile = checkItemsOf(file);
        items.insert(items.end(), std::make_move_iterator(ofFile.begin()),
                     std::make_move_iterator(ofFile.end()));
    }
    const InterruptWatch interrupts;
    options.stop = &interrupts.stop();
    const BatchOutcome outcome = checkBatch(items, options, jobs, std::cout);
    if (outcome.interrupted && interrupts.signal() != 0)
        return 128 + interrupts.signal();
    return static_cast<int>(outcome.status);
}

} // namespace vek2

int main(int argc, char** argv) {
    return vek2::checkerMain(argc, argv);
}
