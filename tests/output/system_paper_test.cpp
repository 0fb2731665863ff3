// The default paper as Debian sets it up: libpaper's variable and file
// first, the locale where they say nothing.
#include "system_paper.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace vek2;

namespace {

// Sets (or, for nullopt, removes) variables for one case and puts back
// what was there.
class Environment {
public:
    void set(const char* name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first, it->second->c_str(), 1);
            else
                ::unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

} // namespace

TEST(SystemPaper, LibpaperFirstThenTheLocale) {
    TempDir dir;
    struct Case {
        const char* name;
        std::optional<std::string> papersize;
        std::optional<std::string> file; // the paper file's text; none: no file
        const char* lang;
        std::optional<Paper> libpaper; // what libpaper alone says
        Paper expected;
    };
    const Case cases[] = {
        {"variable", "letter", std::nullopt, "ru_RU.UTF-8", Paper::Letter, Paper::Letter},
        {"variable in capitals", "A3", "letter\n", "en_US.UTF-8", Paper::A3, Paper::A3},
        {"variable over the file", "a4", "a3\n", "en_US.UTF-8", Paper::A4, Paper::A4},
        {"file", std::nullopt, "letter\n", "ru_RU.UTF-8", Paper::Letter, Paper::Letter},
        {"file with a comment", std::nullopt, "# the site's paper\na3\n", "ru_RU.UTF-8", Paper::A3,
         Paper::A3},
        // Legal is taller than letter: letter fits the printer's paper.
        {"file with legal", std::nullopt, "legal\n", "ru_RU.UTF-8", Paper::Letter, Paper::Letter},
        // None of ours fits on A5: the locale decides.
        {"file with a5", std::nullopt, "a5\n", "en_US.UTF-8", std::nullopt, Paper::Letter},
        {"unknown name", "bogus", std::nullopt, "en_CA.UTF-8", std::nullopt, Paper::Letter},
        {"no file", std::nullopt, std::nullopt, "en_US.UTF-8", std::nullopt, Paper::Letter},
        {"no file, elsewhere", std::nullopt, std::nullopt, "de_DE.UTF-8", std::nullopt, Paper::A4},
    };
    for (const Case& c : cases) {
        const std::string file = dir.file(std::string(c.name) + ".papersize");
        if (c.file)
            dir.write(std::string(c.name) + ".papersize", *c.file);
        Environment env;
        env.set("PAPERSIZE", c.papersize);
        env.set("PAPERCONF", file);
        env.set("LC_ALL", std::nullopt);
        env.set("LC_PAPER", std::nullopt);
        env.set("LANG", std::string(c.lang));
        EXPECT_EQ(systemPaper(), c.libpaper) << c.name;
        EXPECT_EQ(defaultPaper(), c.expected) << c.name;
    }
}

TEST(SystemPaper, OtherSheetsTakeTheLargestOfOursThatFits) {
    struct Case {
        const char* name;
        double width, height;
        std::optional<Paper> expected;
    };
    const Case cases[] = {
        {"a4", 210, 297, Paper::A4},
        {"Letter", 215.9, 279.4, Paper::Letter},
        {"tabloid", 279.4, 431.8, Paper::Letter}, // A3 is wider than a tabloid
        {"a2", 420, 594, Paper::A3},
        {"a3 across", 420, 297, Paper::A3},
        {"executive", 184.15, 266.7, std::nullopt},
        {"none", 10000, 10000, Paper::A3}, // the name of no paper is no sheet of ours
    };
    for (const Case& c : cases)
        EXPECT_EQ(paperForSheet(c.name, c.width, c.height), c.expected) << c.name;
}
