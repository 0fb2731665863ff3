#include "exchange_error.h"
#include "formatted.h"
#include "translate.h"

namespace vek2 {

ExchangeError parseError(const std::string& fileName, long line, const std::string& what) {
    return ExchangeError(
        formatted(tr("Файл «%s», строка %ld: %s."), fileName.c_str(), line, what.c_str()));
}

} // namespace vek2
