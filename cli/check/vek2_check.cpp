// vek2-check: loads, checks and reports on crossword files without a display.
// It starts without the toolkit: reading a file needs only expat.
#include "check_batch.h"
#include "command_arguments.h"
#include "command_numbers.h"
#include "crossword_check.h"
#include "field_file.h"
#include "file_error.h"
#include "file_format.h"
#include "formatted.h"
#include "input_file.h"
#include "interface_language.h"
#include "interrupt_watch.h"
#include "puzzle_file.h"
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

// This static text exists before checkerMain() has chosen the language, so it is stored
// untranslated and each use passes it through tr().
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
       "  --unique[=verdict]     доказать, что решение одно, или показать неоднозначные\n"
       "                         клетки и другое решение; с =verdict только ответ, одно\n"
       "                         ли решение, и другое решение, без карты клеток\n"
       "  --suggest[=N]          предложить до N (по умолчанию 3) правок в 1-3 клетки,\n"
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
       "  --from ФОРМАТ          формат стандартного ввода: vek, xml, non или cwd\n"
       "  -h, --help             показать эту справку и выйти\n"
       "      --version          показать версию и выйти\n"
       "      --                 дальше только имена файлов\n"
       "ФАЙЛ «-» — стандартный ввод, его формат называет --from. Значение параметра\n"
       "дают через пробел или «=» (--jobs 2, --jobs=2); необязательное — только через\n"
       "«=». Ошибки чтения и предупреждения идут в стандартный поток ошибок.\n"
       "Клетки в JSON даны парами [столбец, строка], считая от 0; в тексте и в\n"
       "редакторе столбцы и строки считаются от 1.\n"
       "Отчёт о каждом файле печатается, как только он готов. Ctrl+C или SIGTERM\n"
       "прерывают работу: напечатанное остаётся, код выхода 130 или 143.\n"
       "Код выхода: 0 — все файлы прочитаны и прошли проверку; 1 — проверка или решение\n"
       "не прошли; 2 — файл не прочитан или параметры неверны.\n");

const char kName[] = "vek2-check: ";

// Writes to standard error, so a program that parses standard output finds no usage text mixed
// into the reports. The returned status is meant to be the exit code.
int wrongArgument(const std::string& message) {
    std::cerr << kName << message << '\n' << tr(kUsage);
    return static_cast<int>(CheckStatus::Unreadable);
}

// The processors this process may run on.
int processorCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask counts the processors allowed to this process, not those installed: a
    // process bound to 2 of 16 gets 2. If the call fails, the answer is 1 and files are checked
    // one at a time.
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return 1;
}

// The puzzles on standard input, read once, or why they could not be.
std::vector<CheckItem> standardInputItems(FileFormat format) {
    // A read failure becomes an item that carries the error instead of ending the run, so the
    // files named beside "-" still go to the batch.
    try {
        return checkItemsOf(standardInputName(), readStandardInputPuzzles(format));
    } catch (const FileError& e) {
        CheckItem failed{standardInputName(), std::nullopt, nullptr, e};
        return {failed};
    }
}

// Standard output written to its end: a full disk or a closed pipe is an
// error like a file that cannot be written.
int writtenOut() {
    // Buffered output can fail as late as the moment it leaves the buffer. Without the flush the
    // stream could still look good in the test below.
    std::cout.flush();
    if (std::cout)
        return 0;
    std::cerr << kName << tr("Не удалось записать стандартный вывод.") << '\n';
    return static_cast<int>(CheckStatus::Unreadable);
}

} // namespace

// Parses the options, checks them against the operands, gathers the puzzles of the named files
// into one list and hands it to the batch. The language comes first because several messages are
// translated while the options are being registered.
int checkerMain(int argc, char** argv) {
    // Russian is the language of the texts themselves: only English needs
    // the catalogue.
    if (languageOfEnvironment() == InterfaceLanguage::English)
        speak(InterfaceLanguage::English, catalogueFolder());
    CheckOptions options;
    // 0 stands for --jobs not given; the option itself refuses 0, so the two cannot be confused.
    int jobs = 0;
    std::optional<FileFormat> from;
    // The handlers registered below hold references to options, jobs and from. A handler that
    // takes a value returns an empty string to accept it, or the message that refuses it.
    CommandArguments arguments;
    arguments.addSwitch("--json", [&] { options.json = true; });
    arguments.addSwitch("--clues", [&] { options.clues = true; });
    arguments.addSwitch("--trials", [&] { options.trials = true; });
    arguments.addSwitch("--edges", [&] { options.edges = true; });
    arguments.addSwitch("--ignore-check", [&] { options.ignoreCheck = true; });
    arguments.addOptionalValue("--unique", [&](const std::optional<std::string>& value) {
        if (value && *value != "verdict")
            return formatted(tr("--unique=%s: ожидается --unique или --unique=verdict"),
                             value->c_str());
        options.unique = true;
        // Only "verdict" gets past the test above, so having a value at all means the verdict
        // alone. A bare --unique leaves this false and asks for the map too.
        options.uniqueVerdictOnly = value.has_value();
        return std::string();
    });
    arguments.addOptionalValue("--suggest", [&](const std::optional<std::string>& value) {
        // A bare --suggest counts as 3. The range is tested before the cast to int, so the cast
        // cannot lose digits.
        const std::optional<long> n = value ? wholeNumberArgument(value->c_str()) : 3L;
        if (!n || *n < 1 || *n > 1000)
            return std::string(tr("--suggest ждёт число от 1 до 1000"));
        options.suggest = static_cast<int>(*n);
        return std::string();
    });
    arguments.addSwitch("--grade", [&] { options.grade = true; });
    // The explanation belongs to the grading, so this switch turns on both; a --grade given later
    // does not clear explain.
    arguments.addSwitch("--explain", [&] { options.grade = options.explain = true; });
    arguments.addValue(
        "--hint",
        [&](const std::string& file) {
            // The field is read while the arguments are parsed, so an unreadable one is refused
            // like a wrong argument, before a puzzle is opened.
            try {
                options.hintField = readFieldFile(file);
            } catch (const FileError& e) {
                return std::string(e.what());
            }
            // The hint comes out of the grading, so --hint turns that on as well.
            options.grade = true;
            return std::string();
        },
        tr("--hint ждёт файл поля"));
    // Built once because it serves twice: as the refusal of a bad value and as the message
    // registered with the option.
    const std::string seconds =
        tr("--time-limit ждёт положительное десятичное число секунд, например 2.5");
    arguments.addValue(
        "--time-limit",
        [&](const std::string& text) {
            const std::optional<double> limit = secondsArgument(text.c_str());
            if (!limit)
                return seconds;
            options.timeLimit = *limit;
            return std::string();
        },
        seconds);
    const std::string jobCount = tr("--jobs ждёт число от 1 до 1024");
    arguments.addValue(
        "--jobs",
        [&](const std::string& text) {
            const std::optional<long> n = wholeNumberArgument(text.c_str());
            if (!n || *n < 1 || *n > 1024)
                return jobCount;
            jobs = static_cast<int>(*n);
            return std::string();
        },
        jobCount);
    const std::string fromFormat = tr("--from ждёт формат: vek, xml, non или cwd");
    arguments.addValue(
        "--from",
        [&](const std::string& text) {
            // A known name is not enough, since standard input has to be read: a format that
            // cannot be read gets the same refusal as an unknown name.
            from = formatNamed(text);
            return from && isReadableFormat(*from) ? std::string() : fromFormat;
        },
        fromFormat);
    const ParsedArguments parsed = arguments.parse(std::vector<std::string>(argv + 1, argv + argc));
    // Help and version return before the operands are looked at, so they work without a file name.
    switch (parsed.outcome) {
    case ParsedArguments::Outcome::Help:
        std::cout << tr(kUsage);
        return writtenOut();
    case ParsedArguments::Outcome::Version:
        std::cout << "vek2-check " VEK2_VERSION "\n";
        return writtenOut();
    case ParsedArguments::Outcome::Error:
        return wrongArgument(parsed.error);
    case ParsedArguments::Outcome::Run:
        break;
    }
    const std::vector<std::string>& files = parsed.operands;
    if (files.empty())
        return wrongArgument(tr("не назван ни один файл"));
    // The first read uses up standard input, so a second "-" would find nothing. Together the
    // tests here ensure that a "-" comes with a format, which lets the loop below dereference
    // from, and that a --from without "-" is refused rather than ignored.
    const long standardInputs = std::count(files.begin(), files.end(), "-");
    if (standardInputs > 1)
        return wrongArgument(tr("стандартный ввод («-») читается только один раз"));
    if (standardInputs == 1 && !from)
        return wrongArgument(tr("«-» читает стандартный ввод: назовите его формат, например "
                                "--from non"));
    if (standardInputs == 0 && from)
        return wrongArgument(tr("--from относится только к стандартному вводу («-»)"));
    // A number given with --jobs stands even when it is larger than the number of processors.
    if (jobs == 0)
        jobs = processorCount();
    // A set of puzzles is checked whole, one puzzle after the other.
    std::vector<CheckItem> items;
    // One file can yield several items. They are appended in the order of the operands, because
    // the reports are promised in that order.
    for (const std::string& file : files) {
        std::vector<CheckItem> ofFile =
            file == "-" ? standardInputItems(*from) : checkItemsOf(file);
        items.insert(items.end(), std::make_move_iterator(ofFile.begin()),
                     std::make_move_iterator(ofFile.end()));
    }
    // Created after the files are read, so it plays no part in a signal that arrives earlier. It
    // has to live until checkBatch() returns, because options.stop points into it.
    const InterruptWatch interrupts;
    options.stop = &interrupts.stop();
    const BatchOutcome outcome = checkBatch(items, options, jobs, std::cout, std::cerr);
    // Follows the shell's convention for a process ended by a signal: SIGINT is 2 and gives 130,
    // SIGTERM is 15 and gives 143. Returning here also keeps a failed write from replacing that
    // status.
    if (outcome.interrupted && interrupts.signal() != 0)
        return 128 + interrupts.signal();
    // A report cut short outranks the result of the checks: even if they passed, the caller must
    // not get 0 for output that did not arrive.
    if (writtenOut() != 0)
        return static_cast<int>(CheckStatus::Unreadable);
    return static_cast<int>(outcome.status);
}

} // namespace vek2

int main(int argc, char** argv) {
    return vek2::checkerMain(argc, argv);
}
