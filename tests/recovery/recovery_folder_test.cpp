// Where the copies live, by the XDG rules, and the folder made for them.
#include "file_error.h"
#include "recovery_folder.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

namespace vek2::recovery {

TEST(RecoveryFolder, FollowsTheStateHomeThenTheHome) {
    // The variables an environment holds and the folder expected from them; no folder means that
    // none can be named.
    struct Case {
        std::map<std::string, std::string> variables;
        std::optional<std::string> folder;
    };
    const Case cases[] = {
        {{{"XDG_STATE_HOME", "/s"}, {"HOME", "/h"}}, "/s/vek2/recovery"},
        {{{"HOME", "/h"}}, "/h/.local/state/vek2/recovery"},
        // A relative state home is no state home.
        {{{"XDG_STATE_HOME", "s"}, {"HOME", "/h"}}, "/h/.local/state/vek2/recovery"},
        {{{"XDG_STATE_HOME", ""}, {"HOME", "/h"}}, "/h/.local/state/vek2/recovery"},
        {{}, std::nullopt},
        {{{"HOME", "relative"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Stands in for getenv, so the process's real environment plays no part. An unset variable
        // gives null, while one set to nothing gives an empty string, and the cases cover both.
        const auto environment = [&c](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(recoveryFolder(environment), c.folder);
    }
}

TEST(RecoveryFolder, IsMadeForTheUserAloneAndRefusesAFileInTheWay) {
    TempDir dir;
    const std::string folder = dir.file("state/vek2/recovery");
    makeFolder(folder);
    makeFolder(folder); // there already
    // The outermost folder made is checked along with the innermost, since a parent open to others
    // would pass a test of the last one alone.
    for (const std::string& made : {dir.file("state"), folder}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        // The mask drops the file type, which st_mode holds beside the permissions.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    dir.write("file", "x");
    try {
        // No folder can be made below a regular file, so this call has to fail.
        makeFolder(dir.file("file/recovery"));
        FAIL() << "a file stood in the folder's way";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("file"), std::string::npos) << e.what();
    }
}

} // namespace vek2::recovery
