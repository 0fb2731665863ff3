// Saving replaces the file in one step and keeps what the author set up
// around it: links, permissions, and refuses a file nobody may write.
#include "crossword_files.h"
#include "picture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vek2 {

namespace {

namespace fs = std::filesystem;

void save(const std::string& path, const std::vector<std::string>& rows = {"12", "30"}) {
    Crossword cw = picture(rows);
    files::save(path, cw);
}

std::vector<std::string> loaded(const std::string& path) {
    Crossword cw;
    files::load(cw, path);
    return rowsOf(cw);
}

// Everything in the folder, so that no temporary file goes unnoticed.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

ino_t inodeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
}

} // namespace

TEST(AtomicSave, ReplacesTheFileByRenameAndLeavesNothingBehind) {
    TempDir dir;
    const std::string path = dir.write("a.vek", "old");
    const ino_t before = inodeOf(path);
    save(path);
    EXPECT_EQ(loaded(path), (std::vector<std::string>{"12", "30"}));
    // A new file took the name in one step; the old one was never truncated.
    EXPECT_NE(inodeOf(path), before);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.vek"}));

    save(dir.file("new.vek"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.vek", "new.vek"}));
}

TEST(AtomicSave, TheNextSaveRemovesWhatAKilledSaveLeftBeside) {
    TempDir dir;
    const std::string path = dir.file("a.vek");
    save(path);
    // What a save killed midway leaves: files of our naming no save holds.
    for (const char* left : {".a.vek.123.tmp", ".a.vek.4294967295.tmp"})
        dir.write(left, std::string(4096, 'x'));
    // Files of other names stay, also ones that look almost like ours.
    for (const char* other : {".b.vek.1.tmp", ".a.vek.12x.tmp", ".a.vek..tmp", "a.vek.1.tmp"})
        dir.write(other, "keep");
    save(path, {"01"});
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{".a.vek..tmp", ".a.vek.12x.tmp", ".b.vek.1.tmp", "a.vek",
                                        "a.vek.1.tmp"}));
    EXPECT_EQ(loaded(path), (std::vector<std::string>{"01"}));

    // A temporary file that a save at work holds locked is left alone.
    const std::string busy = dir.write(".a.vek.77.tmp", "in work");
    const int fd = ::open(busy.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    save(path);
    EXPECT_TRUE(fs::exists(busy));
    ::close(fd);
    save(path);
    EXPECT_FALSE(fs::exists(busy));
}

TEST(AtomicSave, ASymbolicLinkStaysALinkAndItsTargetReceivesTheText) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string target = dir.write("real/cat.vek", "old");
    const std::string link = dir.file("cat.vek");
    fs::create_symlink("real/cat.vek", link);
    save(link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "real/cat.vek");
    EXPECT_EQ(loaded(target), (std::vector<std::string>{"12", "30"}));
    // The name written into the file is the one the author saved under.
    EXPECT_NE(TempDir::read(target).find("name=\"cat\""), std::string::npos);

    // A chain of links, and a link to a file not made yet.
    const std::string chain = dir.file("chain.vek");
    fs::create_symlink(link, chain);
    save(chain, {"11", "01"});
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_EQ(loaded(target), (std::vector<std::string>{"11", "01"}));
    const std::string pending = dir.file("pending.vek");
    fs::create_symlink("real/later.vek", pending);
    save(pending);
    EXPECT_TRUE(fs::is_symlink(pending));
    EXPECT_EQ(loaded(dir.file("real/later.vek")), (std::vector<std::string>{"12", "30"}));
    EXPECT_EQ(namesIn(dir.path() / "real"), (std::vector<std::string>{"cat.vek", "later.vek"}));
}

TEST(AtomicSave, PermissionsAreKeptAndNewFilesFollowTheUmask) {
    TempDir dir;
    const std::string path = dir.write("p.vek", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    save(path);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const mode_t mask = ::umask(022);
    save(dir.file("fresh.vek"));
    ::umask(mask);
    EXPECT_EQ(fs::status(dir.file("fresh.vek")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST(AtomicSave, RefusesAReadOnlyFileOrOneThatIsNoFile) {
    TempDir dir;
    const std::string path = dir.write("ro.vek", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        save(path);
        FAIL() << "a read-only file was replaced";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("защищён от записи"), std::string::npos) << e.what();
    }
    EXPECT_EQ(TempDir::read(path), "old");

    fs::create_directory(dir.path() / "folder.vek");
    EXPECT_THROW(save(dir.file("folder.vek")), FileError);
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder.vek"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"folder.vek", "ro.vek"}));
}

TEST(AtomicSave, AHardLinkedFileGetsANewFileUnderThisNameOnly) {
    // The chosen price of atomicity: the other name keeps the previous text.
    TempDir dir;
    const std::string path = dir.write("h.vek", "old");
    const std::string other = dir.file("other.vek");
    fs::create_hard_link(path, other);
    save(path);
    EXPECT_EQ(loaded(path), (std::vector<std::string>{"12", "30"}));
    EXPECT_EQ(TempDir::read(other), "old");
}

} // namespace vek2
