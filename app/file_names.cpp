#include "file_names.h"

namespace vek2 {

std::string nativePath(const wxString& path) {
    const wxCharBuffer bytes = path.fn_str();
    // A name the file-name encoding cannot hold: its UTF-8 form is the best
    // guess at the bytes on disk.
    if (bytes.length() == 0 && !path.empty())
        return std::string(path.utf8_str());
    return std::string(bytes.data(), bytes.length());
}

wxString userText(const std::string& utf8) {
    const wxString text = wxString::FromUTF8(utf8);
    if (text.empty() && !utf8.empty())
        return wxString(utf8.data(), wxConvISO8859_1, utf8.size());
    return text;
}

} // namespace vek2
