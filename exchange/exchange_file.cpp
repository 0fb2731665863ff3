/*
 * Chooses the reader or writer by the path's extension alone, not by the contents. Reading refuses
 * unknown and write-only formats before touching the file, then loads it whole under a size limit
 * and gives the text to the format's parser, with the path for its messages. Writing builds the
 * complete text first, so a puzzle the format refuses leaves the target untouched.
 */
#include "exchange_file.h"
#include "formatted.h"
#include "translate.h"

#include "cwd_format.h"
#include "exchange_error.h"
#include "file_io.h"
#include "non_format.h"
#include "olsak_format.h"
#include "puzzle_checks.h"
#include "webpbn_format.h"

#include <cctype>
#include <filesystem>

namespace vek2 {

namespace {

ExchangeError unknownFormat(const std::string& path) {
    return ExchangeError(formatted(
        tr("Неизвестное расширение файла «%s»: ожидается .xml (webpbn), .non, .cwd или .g."),
        path.c_str()));
}

} // namespace

std::optional<ExchangeFormat> exchangeFormatOf(const std::string& path) {
    // Only the last suffix counts: "a.non.XML" gives ".XML", lowered to ".xml" below. A file named
    // just ".xml" has no extension.
    std::string extension = std::filesystem::path(path).extension().string();
    // Bytes of UTF-8 names can be negative as char, for which tolower is undefined; hence the
    // cast.
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (extension == ".xml")
        return ExchangeFormat::WebpbnXml;
    if (extension == ".non")
        return ExchangeFormat::Non;
    if (extension == ".cwd")
        return ExchangeFormat::Cwd;
    if (extension == ".g")
        return ExchangeFormat::OlsakG;
    return std::nullopt;
}

std::vector<ExchangePuzzle> readExchangeSet(const std::string& path) {
    const std::optional<ExchangeFormat> format = exchangeFormatOf(path);
    if (!format)
        throw unknownFormat(path);
    if (*format == ExchangeFormat::OlsakG)
        throw ExchangeError(formatted(
            tr("Файл «%s»: формат .g программа только записывает, но не читает."), path.c_str()));
    const std::string text = readWholeFile(path, kMaxExchangeFileBytes);
    switch (*format) {
    case ExchangeFormat::WebpbnXml:
        return readWebpbnSet(text, path);
    case ExchangeFormat::Non:
        return readNonPack(text, path);
    case ExchangeFormat::Cwd:
        return {readCwd(text, path)};
    // Refused above already; listed so that the switch names every format.
    case ExchangeFormat::OlsakG:
        break;
    }
    return {};
}

ExchangePuzzle readExchangeFile(const std::string& path) {
    // The whole set is read and parsed even though one puzzle is returned, so an error in a later
    // puzzle can surface here.
    return firstOfSet(readExchangeSet(path), path);
}

void writeExchangeFile(const ExchangePuzzle& puzzle, const std::string& path) {
    const std::optional<ExchangeFormat> format = exchangeFormatOf(path);
    if (!format)
        throw unknownFormat(path);
    std::string text;
    switch (*format) {
    case ExchangeFormat::WebpbnXml:
        text = webpbnXml(puzzle);
        break;
    case ExchangeFormat::Non:
        text = nonText(puzzle);
        break;
    case ExchangeFormat::Cwd:
        text = cwdText(puzzle);
        break;
    case ExchangeFormat::OlsakG:
        text = olsakText(puzzle);
        break;
    }
    writeFileAtomically(path, text);
}

} // namespace vek2
