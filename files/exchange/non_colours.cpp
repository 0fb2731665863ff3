#include "non_colours.h"
#include "formatted.h"
#include "parse_error.h"
#include "text_lines.h"
#include "translate.h"

#include <optional>

namespace vek2 {

namespace {

// The format lets a file use colour characters without "color" lines and
// leaves their colours to the program that shows the puzzle, naming none.
// Black stays for counts without a character and for "1" in the goal, as in
// a puzzle of one colour; the characters then take the palette's colours in
// the order they first appear, the strongest contrasts first (red, blue,
// green and yellow beside black), so that the few colours most puzzles have
// are told apart at a glance, and the paler ones come last.
constexpr std::uint8_t kDefaultOrder[] = {1, 4, 8, 6, 5, 3, 7, 2};

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

std::string unquoted(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

void NonColours::declare(const std::string& value, long at) {
    std::optional<Rgb> rgb;
    char ch = 0;
    std::string name;
    for (const std::string& token : textTokens(value, " \t")) {
        Rgb parsed;
        if (!rgb && (token[0] == '#' || token.size() == 6) && parseHexColour(token, parsed))
            rgb = parsed;
        else if (!ch && token.size() == 1 && !isDigit(token[0]) && token[0] != ',' &&
                 token[0] != '"')
            ch = token[0];
        else
            name += (name.empty() ? "" : " ") + unquoted(token);
    }
    if (!rgb || !ch)
        throw parseError(
            fileName_, at,
            tr("цвет задаётся знаком и значением RGB, например «color r #cc0000 red»"));
    if (declared_.count(ch))
        throw parseError(fileName_, at,
                         formatted(tr("цвет «%s» задан дважды"), shownCharacter(ch).c_str()));
    declared_[ch] = Declared{*rgb, name.empty() ? std::string(1, ch) : name};
    order_.push_back(ch);
}

void NonColours::use(char ch, long at) {
    if (ch == 0 || ch == '1') {
        plainUsed_ = true;
        return;
    }
    if (firstLine_.emplace(ch, at).second)
        used_.push_back(ch);
}

void NonColours::chooseDefaults() {
    defaultsChosen_ = true;
    std::size_t next = plainUsed_ ? 1 : 0;
    for (char ch : used_) {
        if (next == std::size(kDefaultOrder))
            throw parseError(fileName_, firstLine_.at(ch),
                             formatted(tr("без строк color в кроссворде больше %d цветов: «%s» "
                                          "уже не из палитры"),
                                       static_cast<int>(std::size(kDefaultOrder)),
                                       shownCharacter(ch).c_str()));
        defaults_[ch] = kDefaultOrder[next++];
    }
}

std::uint8_t NonColours::blockColour(char ch, long at) {
    if (declared_.empty()) {
        if (!defaultsChosen_)
            chooseDefaults();
        return ch == 0 ? 1 : defaults_.at(ch);
    }
    const char key = ch ? ch : order_.front();
    const auto found = declared_.find(key);
    if (found == declared_.end())
        throw parseError(fileName_, at,
                         formatted(tr("неизвестный цвет «%s»"), shownCharacter(ch).c_str()));
    return mapper_.map(found->second.name, found->second.rgb);
}

int NonColours::blockId(char ch) const {
    return ch ? ch : order_.empty() ? 0 : order_.front();
}

std::vector<std::string> NonColours::notes() const {
    std::vector<std::string> notes = mapper_.notes();
    if (declared_.empty() && !used_.empty()) {
        std::string list;
        for (std::size_t i = 0; i < used_.size(); ++i)
            list += (i == 0 ? "" : ", ") +
                    ("«" + shownCharacter(used_[i]) + "» " +
                     paletteDisplayName(defaults_.count(used_[i]) ? defaults_.at(used_[i]) : 1));
        notes.push_back(
            formatted(tr("В файле нет строк color, цвета выбраны программой: %s."), list.c_str()));
    }
    return notes;
}

std::uint8_t NonColours::cellColour(char ch, long at) {
    if (ch == '0' || ch == '.')
        return 0;
    if (ch == '1')
        return blockColour(0, at);
    if (!isDigit(ch) && (declared_.empty() || declared_.count(ch)))
        return blockColour(ch, at);
    throw parseError(
        fileName_, at,
        formatted(tr("неизвестный знак «%s» в рисунке-ответе"), shownCharacter(ch).c_str()));
}

} // namespace vek2
