/*
 * Picks the recovery folder from the environment and creates it level by level; the lookup is
 * passed in, so the choice depends only on what that function returns.
 */
#include "recovery_folder.h"

#include "file_error.h"
#include "formatted.h"
#include "translate.h"

#include <cerrno>
#include <sys/stat.h>

namespace vek2::recovery {

namespace {

bool usable(const char* value) {
    return value && value[0] == '/';
}

} // namespace

std::optional<std::string> recoveryFolder(const Environment& environment) {
    if (const char* state = environment("XDG_STATE_HOME"); usable(state))
        return std::string(state) + "/vek2/recovery";
    if (const char* home = environment("HOME"); usable(home))
        return std::string(home) + "/.local/state/vek2/recovery";
    return std::nullopt;
}

void makeFolder(const std::string& folder) {
    // The search starts after the leading slash, which would give an empty part. For /home/a/x the
    // parts are /home, /home/a and, once find returns npos, the whole path.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        struct stat info {};
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw FileError(formatted(tr("Не удалось создать папку %s для копий несохранённых "
                                         "кроссвордов."),
                                      quoted(printable(part)).c_str()));
        // EEXIST also comes for a plain file, so the kind is checked; stat accepts a link to a
        // folder.
        if (::stat(part.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            throw FileError(formatted(tr("%s — не папка: копии несохранённых кроссвордов "
                                         "негде хранить."),
                                      quoted(printable(part)).c_str()));
        if (slash == std::string::npos)
            return;
    }
}

} // namespace vek2::recovery
