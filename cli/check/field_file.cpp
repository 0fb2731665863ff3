/*
 * Reads the text of a partial field under a size cap and turns it into cell values in row order.
 * The two steps are separate: reading reports failure by throwing, while parsing takes text from
 * memory and puts the reason in Field::error.
 */
#include "field_file.h"

#include "field_limits.h"
#include "file_error.h"
#include "formatted.h"
#include "input_file.h"
#include "text_lines.h"
#include "translate.h"

namespace vek2 {

std::string readFieldFile(const std::string& path) {
    // A character a cell and a line end of two a row, at the largest field.
    const std::uint64_t most = static_cast<std::uint64_t>(kMaxFieldCells + 2 * kMaxFieldSide);
    return readWholeFile(path, quoted(path), most);
}

Field fieldOf(const std::string& text, int width, int height) {
    Field field;
    // Cells start undecided, so short, empty and missing lines need no filling in later.
    field.cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                       kUnknown);
    const std::vector<TextLine> lines = textLines(text);
    for (const TextLine& line : lines) {
        const long y = line.number - 1;
        // Skipped before the height test, so empty lines below the last row are no error.
        if (line.text.empty())
            continue;
        if (y >= height || static_cast<long>(line.text.size()) > width) {
            field.error =
                formatted(tr("В поле больше клеток, чем в кроссворде %d x %d (строка %ld)"), width,
                          height, line.number);
            return field;
        }
        for (std::size_t x = 0; x < line.text.size(); ++x) {
            const char c = line.text[x];
            SolCell value = kUnknown;
            if (c == '.' || c == '0')
                value = kEmpty;
            else if (c == '#')
                value = 1;
            else if (c >= '1' && c <= '8')
                value = static_cast<SolCell>(c - '0');
            else if (c != '?' && c != ' ') {
                // The cells parsed so far stay in the result, so callers must look at error first.
                field.error = formatted(tr("В поле непонятный знак «%s» (строка %ld, клетка %zu)"),
                                        shownValue(std::string(1, c)).c_str(), line.number, x + 1);
                return field;
            }
            field.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] = value;
        }
    }
    return field;
}

} // namespace vek2
