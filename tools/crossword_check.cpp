#include "crossword_check.h"

#include "crossword.h"
#include "crossword_file.h"
#include "json_writer.h"

#include <wx/string.h>

namespace {

std::string cluesJson(const std::vector<ClueLine>& lines) {
    std::vector<std::string> items;
    items.reserve(lines.size());
    for (const ClueLine& line : lines) {
        std::vector<std::string> blocks;
        for (const ClueBlock& b : line.blocks)
            blocks.push_back("[" + std::to_string(b.length) + ", " + std::to_string(b.colour) +
                             "]");
        std::vector<std::string> asterisk;
        for (int a : line.asterisk)
            asterisk.push_back(std::to_string(a));
        items.push_back(JsonObject()
                            .addRaw("blocks", jsonArray(blocks))
                            .add("mixed", line.mixed)
                            .addRaw("asterisk", jsonArray(asterisk))
                            .str());
    }
    return jsonArray(items);
}

} // namespace

CheckStatus checkFile(const std::string& path, const CheckOptions& options, std::ostream& out) {
    const wxString wxPath = wxString::FromUTF8(path);
    Crossword cw;
    std::string error;
    if (!hasVekExtension(wxPath)) {
        error = "Неизвестное расширение файла!";
    } else {
        try {
            Load(cw, wxPath);
        } catch (const CrosswordFileError& e) {
            error = e.what();
        }
    }
    if (!error.empty()) {
        if (options.json)
            out << JsonObject().add("file", path).add("error", error).str() << '\n';
        else
            out << path << '\n' << "Ошибка: " << error << '\n';
        return kCheckUnreadable;
    }

    const std::string check = cw.checkCrossword();
    if (options.json) {
        JsonObject json;
        json.add("file", path)
            .add("width", cw.sizex)
            .add("height", cw.sizey)
            .add("rowDigits", cw.rowDigits)
            .add("columnDigits", cw.columnDigits)
            .add("initialDifficulty", cw.initialDifficulty())
            .add("check", check);
        if (options.clues)
            json.addRaw("columns", cluesJson(cw.columns)).addRaw("rows", cluesJson(cw.rows));
        out << json.str() << '\n';
    } else {
        out << path << '\n'
            << "Размер: " << cw.sizex << " x " << cw.sizey << '\n'
            << "Цифры: " << cw.rowDigits << " x " << cw.columnDigits << '\n'
            << "Начальная сложность: " << cw.initialDifficulty() << '\n'
            << (check.empty() ? std::string("Проверка пройдена") : check) << '\n';
    }
    return check.empty() ? kCheckPassed : kCheckRefused;
}
