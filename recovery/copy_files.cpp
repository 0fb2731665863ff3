/*
 * Looks up and lists the files of the copies' folder and deletes leftover temporary files there.
 */
#include "copy_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vek2::recovery {

bool present(const std::string& path) {
    // lstat does not follow links, so a link to nothing still counts as present.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

void removeTemporaries(const CopyNames& names) {
    // For stem 4711, ".4711.vek.a1.tmp" matches but ".4711-2.vek.a1.tmp" does not, as the dot
    // after the stem is part of the prefix.
    const std::string prefixes[] = {"." + names.stem + ".vek.", "." + names.stem + ".about."};
    const std::string suffix = ".tmp";
    for (const std::string& name : entriesOf(names.folder))
        for (const std::string& prefix : prefixes)
            if (name.size() > prefix.size() + suffix.size() && name.rfind(prefix, 0) == 0 &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                ::unlink((names.folder + "/" + name).c_str());
}

} // namespace vek2::recovery
