#pragma once
// The work of vek2-convert: read a crossword in one format (.vek, webpbn
// .xml, .non, or a .png image converted as the import dialog does) and
// write it in another or draw it (.svg, .pdf, .png), the formats chosen by
// the file extensions; with --publishable, changed until it is publishable.
#include <ostream>
#include <string>
#include <vector>

namespace vek2 {

enum ConvertStatus {
    kConvertDone = 0,
    kConvertNoPicture = 1,      // the input holds clues only, and the output needs the picture
    kConvertFailed = 2,         // unreadable input, unwritable output or wrong arguments
    kConvertNotPublishable = 3, // --publishable found no publishable picture
};

// args: the command line without the program's name. The usage goes to out
// for --help, every message to err.
ConvertStatus runConvert(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

} // namespace vek2
