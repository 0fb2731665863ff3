/*
 * Builds the parse error message and adds the full stop, so `what` comes without one.
 */
#include "exchange_error.h"

namespace vek2 {

ExchangeError parseError(const std::string& fileName, long line, const std::string& what) {
    return ExchangeError("Файл «" + fileName + "», строка " + std::to_string(line) + ": " + what +
                         ".");
}

} // namespace vek2
