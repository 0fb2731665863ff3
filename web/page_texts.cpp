#include "page_texts.h"

#include "html_text.h"
#include "translate.h"

#include <utility>
#include <vector>

namespace vek2 {

std::string scriptTexts() {
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"check", tr("Проверить")}, {"undo", tr("Отменить ход")},
        {"cross", tr("Крестик")},   {"colour", tr("цвет %d")},
        {"zoomIn", tr("Крупнее")},  {"zoomOut", tr("Мельче")},
        {"solved", tr("Решено!")},  {"notSolved", tr("Ещё не решено: не сходится линий — %d.")},
        {"time", tr("Время: %s")},
    };
    std::string out = "{";
    for (const auto& [key, text] : texts) {
        if (out.size() > 1)
            out += ',';
        out += jsonString(key) + ':' + jsonString(text);
    }
    return out + '}';
}

std::string pageLanguage() {
    // TRANSLATORS: the code of this language in a web page (lang="..."):
    // the page a reader plays is written in the language of the program.
    return tr("ru");
}

} // namespace vek2
