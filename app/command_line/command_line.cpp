#include "command_line.h"
#include "formatted.h"
#include "translate.h"

#include "app_info.h"

namespace vek2 {

EditorCommandLine parseEditorCommandLine(const std::vector<std::string>& args) {
    EditorCommandLine result;
    bool onlyFiles = false;
    for (const std::string& arg : args) {
        // A lone "-" is a name like any other: the editor never reads standard input.
        if (onlyFiles || arg.size() < 2 || arg[0] != '-') {
            result.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else {
            if (arg == "--help" || arg == "-h") {
                result.action = EditorCommandLine::Action::Help;
            } else if (arg == "--version") {
                result.action = EditorCommandLine::Action::Version;
            } else {
                result.action = EditorCommandLine::Action::Error;
                result.error = formatted(tr("неизвестный параметр %s"), arg.c_str());
            }
            result.files.clear();
            return result;
        }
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

std::string editorVersion() {
    return std::string("vek2 ") + kVersion + '\n';
}

} // namespace vek2
