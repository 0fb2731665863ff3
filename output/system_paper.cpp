#include "system_paper.h"

#include <paper.h>

#include <cstdlib>
#include <memory>
#include <sys/stat.h>

namespace vek2 {

namespace {

constexpr double kMmPerPoint = 25.4 / 72;

struct FreeName {
    void operator()(char* name) const { std::free(name); }
};

// libpaper answers with a paper of its own when it has nothing to go by;
// that one would hide the locale.
bool libpaperHasAnAnswer() {
    if (const char* size = std::getenv("PAPERSIZE"); size && *size)
        return true;
    const char* file = systempapersizefile();
    struct stat status {};
    return file && ::stat(file, &status) == 0;
}

// paperinit and paperdone bracket libpaper's table of sizes.
class PaperTable {
public:
    PaperTable() : ok_(paperinit() == 0) {}
    ~PaperTable() {
        if (ok_)
            paperdone();
    }
    PaperTable(const PaperTable&) = delete;
    PaperTable& operator=(const PaperTable&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

} // namespace

std::optional<Paper> paperForSheet(const std::string& name, double width, double height) {
    if (const std::optional<Paper> named = paperNamed(name); named && *named != Paper::None)
        return named;
    if (width > height)
        std::swap(width, height);
    // The paper with the least white beside it across: legal and tabloid
    // take letter, A2 takes A3.
    std::optional<Paper> best;
    for (Paper paper : {Paper::A4, Paper::Letter, Paper::A3}) {
        const PaperSize size = paperSize(paper);
        if (size.width > width + 0.5 || size.height > height + 0.5)
            continue;
        if (!best || width - size.width < width - paperSize(*best).width)
            best = paper;
    }
    return best;
}

std::optional<Paper> systemPaper() {
    if (!libpaperHasAnAnswer())
        return std::nullopt;
    const PaperTable table;
    if (!table.ok())
        return std::nullopt;
    const std::unique_ptr<char, FreeName> name(systempapername());
    if (!name)
        return std::nullopt;
    const struct paper* known = paperinfo(name.get());
    if (!known)
        return std::nullopt;
    return paperForSheet(papername(known), paperpswidth(known) * kMmPerPoint,
                         paperpsheight(known) * kMmPerPoint);
}

Paper defaultPaper() {
    return systemPaper().value_or(localePaper());
}

} // namespace vek2
