/*
 * Maps extensions to formats and back, and sorts the formats into groups. A path is cut down to
 * its extension and looked up in one table, and the group tests build on each other, so a newly
 * readable format also counts as a puzzle format.
 */
#include "file_format.h"

#include <string>

namespace vek2 {

namespace {

struct Named {
    const char* extension; // lower case, without the dot
    FileFormat format;
};

// Several extensions may share a format, as htm and html do; extensionOf gives back just one of
// them.
const Named kFormats[] = {
    {"vek", FileFormat::Vek},  {"xml", FileFormat::WebpbnXml}, {"non", FileFormat::Non},
    {"cwd", FileFormat::Cwd},  {"g", FileFormat::OlsakG},      {"svg", FileFormat::Svg},
    {"pdf", FileFormat::Pdf},  {"png", FileFormat::Png},       {"html", FileFormat::Html},
    {"htm", FileFormat::Html}, {"nonpack", FileFormat::Non},
};

} // namespace

std::optional<FileFormat> formatNamed(std::string_view name) {
    std::string extension(name);
    // Lowers only A to Z, independent of the locale.
    for (char& ch : extension)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    for (const Named& each : kFormats)
        if (extension == each.extension)
            return each.format;
    return std::nullopt;
}

std::optional<FileFormat> fileFormatOf(std::string_view path) {
    // The folder part goes first, so the dot in "a.b/file" is not taken for an extension. A name
    // ending in a dot gives an empty extension, which matches nothing.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    return formatNamed(name.substr(dot + 1));
}

bool isReadableFormat(FileFormat format) {
    return format == FileFormat::Vek || format == FileFormat::WebpbnXml ||
           format == FileFormat::Non || format == FileFormat::Cwd;
}

bool isPuzzleFormat(FileFormat format) {
    return isReadableFormat(format) || format == FileFormat::OlsakG;
}

bool isInterchangeFormat(FileFormat format) {
    return isPuzzleFormat(format) && format != FileFormat::Vek;
}

const char* extensionOf(FileFormat format) {
    switch (format) {
    case FileFormat::Vek:
        return ".vek";
    case FileFormat::WebpbnXml:
        return ".xml";
    case FileFormat::Non:
        return ".non";
    case FileFormat::Cwd:
        return ".cwd";
    case FileFormat::OlsakG:
        return ".g";
    case FileFormat::Svg:
        return ".svg";
    case FileFormat::Pdf:
        return ".pdf";
    case FileFormat::Png:
        return ".png";
    case FileFormat::Html:
        return ".html";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

} // namespace vek2
