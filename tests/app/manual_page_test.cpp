// Where the editor finds its manual page: installed under the prefix, or
// beside the program in the build tree, in the interface language.
#include "manual_page.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

void writePage(const std::filesystem::path& page) {
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
}

} // namespace

TEST(ManualPage, IsFoundUnderThePrefixOrBesideTheProgramInTheLanguage) {
    TempDir tree;
    const std::filesystem::path installed = tree.path() / "usr" / "bin" / "vek2";
    const std::filesystem::path built = tree.path() / "build" / "vek2";
    const auto page = [&](const std::filesystem::path& program, InterfaceLanguage language) {
        const std::optional<std::filesystem::path> found = manualPage(language, program);
        return found ? found->string() : std::string("none");
    };
    EXPECT_EQ(page(installed, InterfaceLanguage::Russian), "none");

    const std::filesystem::path share = tree.path() / "usr" / "share" / "help";
    writePage(share / "ru" / "vek2" / "index.html");
    // A language without its own page gets the Russian one.
    EXPECT_EQ(page(installed, InterfaceLanguage::English),
              (share / "ru" / "vek2" / "index.html").string());
    writePage(share / "en" / "vek2" / "index.html");
    EXPECT_EQ(page(installed, InterfaceLanguage::English),
              (share / "en" / "vek2" / "index.html").string());
    EXPECT_EQ(page(installed, InterfaceLanguage::Russian),
              (share / "ru" / "vek2" / "index.html").string());

    EXPECT_EQ(page(built, InterfaceLanguage::Russian), "none");
    writePage(tree.path() / "build" / "help" / "ru" / "vek2" / "index.html");
    EXPECT_EQ(page(built, InterfaceLanguage::English),
              (tree.path() / "build" / "help" / "ru" / "vek2" / "index.html").string());
    // A folder in the page's place is no page.
    std::filesystem::create_directories(tree.path() / "build" / "help" / "en" / "vek2" /
                                        "index.html");
    EXPECT_EQ(page(built, InterfaceLanguage::English),
              (tree.path() / "build" / "help" / "ru" / "vek2" / "index.html").string());
}

} // namespace vek2
