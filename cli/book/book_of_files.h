#pragma once
// Puzzle books made of files, for the converter and the editor's export.
#include "puzzle_book.h"

#include <optional>
#include <string>
#include <vector>

namespace vek2 {

// The order of a book's puzzles: as the files give them, or from the
// easiest to the hardest by their grade (level, then the share of the field
// that needs its highest technique), those without a grade (several
// pictures, none) last, each kind in the files' order.
enum class BookOrder { files, grade };

// The PDF of a book of every puzzle of the files (or puzzle `index` of
// each), in order. With answers, a clue-only puzzle gets its picture from
// the complete solver; one that has none or several is refused
// (NoSinglePicture) unless `any` takes one of several. `notes` gets what the
// reading said. Throws FileError, OutputError.
std::string bookOfFiles(const std::vector<std::string>& files, const BookOptions& options,
                        std::optional<int> index, bool any, std::vector<std::string>& notes,
                        BookOrder order = BookOrder::files);

// The web page of a book of the same puzzles, to play in a browser: no
// puzzle needs its picture. Throws FileError, WebPageError.
std::string webBookOfFiles(const std::vector<std::string>& files, const std::string& title,
                           std::optional<int> index, std::vector<std::string>& notes,
                           BookOrder order = BookOrder::files);

} // namespace vek2
