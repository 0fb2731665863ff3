#pragma once
// Sheets of paper a printed puzzle is laid out on, and the one this machine
// prints on.
#include <optional>
#include <string>

namespace vek2 {

enum class Paper {
    A4,
    Letter,
    A3,
    None, // no paper: the page is as large as the puzzle
};

struct PaperSize {
    double width = 0, height = 0; // mm, portrait
};

PaperSize paperSize(Paper paper);

// "a4", "letter", "a3" or "none", without regard to case.
std::optional<Paper> paperNamed(const std::string& name);
const char* paperName(Paper paper);

// Letter where the locale is that of the United States or Canada, A4
// elsewhere. locale: the value of LC_ALL, LC_PAPER or LANG, whichever is set
// first (see localePaper).
Paper paperOfLocale(const std::string& locale);
// The same for the process's environment.
Paper localePaper();

// The paper of every printed page unless one is asked for: the one
// Debian's libpaper names (see systemPaper), else localePaper.
Paper defaultPaper();

// White round the page's content, in mm.
constexpr double kDefaultPaperMargin = 15;
constexpr double kMinPaperMargin = 5;
constexpr double kMaxPaperMargin = 50;

} // namespace vek2
