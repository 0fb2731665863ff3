/*
 * Maps paper sizes to their millimetres and lower-case names, and picks a default paper from the
 * locale variables of the environment.
 */
#include "paper_sheet.h"

#include <cctype>
#include <cstdlib>

namespace vek2 {

PaperSize paperSize(Paper paper) {
    switch (paper) {
    case Paper::A4:
        return {210, 297};
    case Paper::Letter:
        return {215.9, 279.4};
    case Paper::A3:
        return {297, 420};
    case Paper::None:
        break;
    }
    return {};
}

std::optional<Paper> paperNamed(const std::string& name) {
    std::string lower;
    for (char ch : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Comparing with paperName keeps both directions in step; "none" is a valid name here, unlike
    // an unknown one, which gives nullopt.
    for (Paper paper : {Paper::A4, Paper::Letter, Paper::A3, Paper::None})
        if (lower == paperName(paper))
            return paper;
    return std::nullopt;
}

const char* paperName(Paper paper) {
    switch (paper) {
    case Paper::A4:
        return "a4";
    case Paper::Letter:
        return "letter";
    case Paper::A3:
        return "a3";
    case Paper::None:
        break;
    }
    return "none";
}

Paper paperOfLocale(const std::string& locale) {
    // Matches at the start only, so "en_US.UTF-8" gives Letter.
    for (const char* country : {"en_US", "en_CA", "es_US", "fr_CA"})
        if (locale.rfind(country, 0) == 0)
            return Paper::Letter;
    return Paper::A4;
}

Paper localePaper() {
    // The first variable that is not empty decides alone: LC_ALL=C gives A4 even when LANG is
    // en_US.
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return paperOfLocale(value);
    return Paper::A4;
}

} // namespace vek2
