#include "exchange_file.h"

#include "exchange_error.h"
#include "file_io.h"
#include "non_format.h"
#include "webpbn_format.h"

#include <cctype>
#include <filesystem>

namespace vek2 {

namespace {

ExchangeError unknownFormat(const std::string& path) {
    return ExchangeError("Неизвестное расширение файла «" + path +
                         "»: ожидается .xml (webpbn) или .non.");
}

} // namespace

std::optional<ExchangeFormat> exchangeFormatOf(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (extension == ".xml")
        return ExchangeFormat::WebpbnXml;
    if (extension == ".non")
        return ExchangeFormat::Non;
    return std::nullopt;
}

ExchangePuzzle readExchangeFile(const std::string& path) {
    const std::optional<ExchangeFormat> format = exchangeFormatOf(path);
    if (!format)
        throw unknownFormat(path);
    const std::string text = readWholeFile(path, kMaxExchangeFileBytes);
    return *format == ExchangeFormat::WebpbnXml ? readWebpbn(text, path) : readNon(text, path);
}

void writeExchangeFile(const ExchangePuzzle& puzzle, const std::string& path) {
    const std::optional<ExchangeFormat> format = exchangeFormatOf(path);
    if (!format)
        throw unknownFormat(path);
    writeFileAtomically(path,
                        *format == ExchangeFormat::WebpbnXml ? webpbnXml(puzzle) : nonText(puzzle));
}

} // namespace vek2
