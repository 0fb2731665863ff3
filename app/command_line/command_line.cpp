/*
 * Sorts the arguments into one result: files to open, a wish for the help or version text, or an
 * error message. Nothing here prints, exits or opens a file, so acting on the result is left to
 * the caller.
 */
#include "command_line.h"
#include "translate.h"

#include "app_info.h"
#include "command_arguments.h"

namespace vek2 {

EditorCommandLine parseEditorCommandLine(const std::vector<std::string>& args) {
    // The editor has no option of its own beside --help and --version, and
    // never reads standard input: a lone "-" is a file's name.
    CommandArguments arguments;
    const ParsedArguments parsed = arguments.parse(args);
    EditorCommandLine result;
    switch (parsed.outcome) {
    case ParsedArguments::Outcome::Run:
        // Operands are copied for a normal run only: with "a.vek --help" the action is Help and
        // files stays empty. The action needs no setting here, since it starts as Run.
        result.files = parsed.operands;
        break;
    case ParsedArguments::Outcome::Help:
        result.action = EditorCommandLine::Action::Help;
        break;
    case ParsedArguments::Outcome::Version:
        result.action = EditorCommandLine::Action::Version;
        break;
    case ParsedArguments::Outcome::Error:
        result.action = EditorCommandLine::Action::Error;
        result.error = parsed.error;
        break;
    }
    return result;
}

std::string editorUsage() {
    return tr("Использование: vek2 [ПАРАМЕТР] [ФАЙЛ]...\n"
              "Редактор японских кроссвордов. Названные файлы (.vek, webpbn .xml, .non)\n"
              "открываются по очереди; документ открыт один, поэтому остаётся последний\n"
              "из прочитанных.\n"
              "  -h, --help     показать эту справку и выйти\n"
              "      --version  показать версию и выйти\n"
              "      --         дальше только имена файлов\n");
}

// Ends with a line break, as the usage text does.
std::string editorVersion() {
    return std::string("vek2 ") + kVersion + '\n';
}

} // namespace vek2
