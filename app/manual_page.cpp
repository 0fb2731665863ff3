/*
 * Finds the manual's page by trying folders in order and, within each folder, the asked language
 * before Russian; the first regular file wins. The overload without a program serves the running
 * one: it takes its folder from the environment, or else reads its own executable's path and hands
 * that to the other overload.
 */
#include "manual_page.h"

#include <cstdlib>
#include <system_error>

namespace vek2 {

namespace {

constexpr const char kProgram[] = "vek2";
constexpr const char kPageName[] = "index.html";

std::optional<std::filesystem::path> pageIn(const std::filesystem::path& folder,
                                            InterfaceLanguage language) {
    for (InterfaceLanguage each : {language, InterfaceLanguage::Russian}) {
        const std::filesystem::path page = folder / languageCode(each) / kProgram / kPageName;
        std::error_code error;
        // With the error_code form a path that is missing or can't be read counts as no page
        // instead of throwing.
        if (std::filesystem::is_regular_file(page, error))
            return page.lexically_normal();
    }
    return std::nullopt;
}

// /usr/bin/vek2 gives /usr/share/help: one parent_path drops the file name, the next the folder
// bin.
std::filesystem::path installedFolder(const std::filesystem::path& program) {
    return program.parent_path().parent_path() / "share" / "help";
}

} // namespace

std::optional<std::filesystem::path> manualPage(InterfaceLanguage language,
                                                const std::filesystem::path& program) {
    // The folder outranks the language: a Russian page in the installed folder is taken before the
    // asked language's page in the other.
    for (const std::filesystem::path& folder :
         {installedFolder(program), program.parent_path() / "help"})
        if (auto page = pageIn(folder, language))
            return page;
    return std::nullopt;
}

std::optional<std::filesystem::path> manualPage(InterfaceLanguage language) {
    // An empty variable counts as unset. A folder named here is the only one searched.
    if (const char* given = std::getenv("VEK2_HELPDIR"); given && *given)
        return pageIn(given, language);
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return manualPage(language, program);
}

} // namespace vek2
