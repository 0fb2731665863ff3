#pragma once
// Interchange files by their extension: ".xml" is the webpbn XML puzzle
// format, ".non" the plain format, ".cwd" the bare clue format, ".g" the
// griddler clue format (written only). This is what the converter and the
// editor's open and export commands call.
#include "exchange_puzzle.h"

#include <optional>
#include <string>
#include <vector>

namespace vek2 {

enum class ExchangeFormat { WebpbnXml, Non, Cwd, OlsakG };

// The format named by the path's extension (compared without regard to
// case), or none for any other file.
std::optional<ExchangeFormat> exchangeFormatOf(const std::string& path);

// Reads the file in its format; a path of another format is refused. Throws
// ExchangeError with the message for the user.
ExchangePuzzle readExchangeFile(const std::string& path);
// Every puzzle of a puzzle set (webpbn) or pack (.non), in file order.
std::vector<ExchangePuzzle> readExchangeSet(const std::string& path);

// Writes the puzzle in the path's format through a temporary file renamed
// over the target. Throws ExchangeError.
void writeExchangeFile(const ExchangePuzzle& puzzle, const std::string& path);

} // namespace vek2
