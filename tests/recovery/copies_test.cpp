// This editor's copy and the copies that editors which ended without
// closing left: names per process under a lock, a copy read back as the
// crossword it was, and damaged or foreign ones refused and kept aside.
#include "copy_content.h"
#include "crossword_files.h"
#include "crossword_writer.h"
#include "file_error.h"
#include "left_copies.h"
#include "own_copy.h"
#include "picture.h"
#include "temp_dir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <utime.h>

namespace vek2::recovery {

namespace {

namespace fs = std::filesystem;

// A missing folder gives an empty list. The names are sorted because a directory is read in no
// particular order, and the tests compare whole lists.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A crossword with everything a copy must keep: colours, the marks of
// its lines, the puzzle's info, and a history that it must not.
Crossword marked() {
    // The edit right after the picture gives the history something to undo; without it, the check
    // that a copy has no history would prove nothing. The two toggles leave marks on two lines.
    Crossword cw = picture({"1102", "0330", "1101"});
    cw.apply(edits::Negative{});
    cw.toggleMixed(false, 1);
    cw.toggleHidden(true, 0, 0);
    PuzzleInfo info;
    info.title = "Яблоки";
    info.author = "A. Author";
    info.description = "two\nlines";
    cw.setInfo(info);
    cw.updateLines();
    return cw;
}

CopyContent contentFor(const Crossword& cw) {
    // The record's title is kept apart from the title in the crossword's own info, here the file
    // name against the title set by hand.
    return contentOf(cw, CopyRecord{"/home/a/apples.vek", "apples.vek", true, false});
}

// A process that takes its own copy, writes it and waits until it is killed.
class Editor {
public:
    // The child sends one byte once its copy is written, and the parent waits for it, so a
    // constructed Editor has its copy on disk. A child that fails exits instead, which closes the
    // pipe and ends the wait with nothing read.
    Editor(const std::string& folder, const Crossword& cw) {
        int ready[2];
        if (::pipe(ready) != 0)
            throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            // No exception may leave this block: the child would return into the test runner and
            // go on with the tests as a second process. It ends by _exit, which skips the exit
            // handlers inherited from the parent.
            try {
                // Lives on the child's stack until the process dies, so the name stays held for as
                // long as the editor runs.
                OwnCopy own(folder, ::getpid());
                own.write(contentFor(cw));
                const char done = 1;
                (void)!::write(ready[1], &done, 1);
                // A handled signal makes pause return, hence the loop; the child leaves it only by
                // being killed.
                for (;;)
                    ::pause();
            } catch (...) {
                ::_exit(1);
            }
        }
        ::close(ready[1]);
        // The parent's writing end had to be closed first: were it still open, read would never
        // see the end of the pipe and would hang after a child that failed. In that case done
        // keeps its 0.
        char done = 0;
        (void)!::read(ready[0], &done, 1);
        ::close(ready[0]);
        // The object still gets built after this failure, so the destructor ends and reaps the
        // child as usual.
        if (done != 1)
            ADD_FAILURE() << "the editor wrote no copy";
    }
    ~Editor() { kill(); }
    // Ends the process as a crash would: SIGKILL runs no destructors, so the copy stays in the
    // folder. The wait makes sure the process is gone on return. The guard matters because kill
    // with 0 or -1 addresses whole groups of processes, and -1 is what a failed fork or an earlier
    // call leaves in the field.
    void kill() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

} // namespace

TEST(CopyContent, KeepsPictureMarksAndInfoButNotTheHistory) {
    const Crossword cw = marked();
    const Crossword copied = crosswordOf(contentFor(cw));
    // Comparing the saved texts covers everything the file format holds in one step.
    EXPECT_EQ(vekText(copied, "x"), vekText(cw, "x"));
    // Makes sure the source has its marks, so that the equality above is not one of two crosswords
    // without any.
    ASSERT_EQ(cw.lines().marks().size(), 2u);
    EXPECT_EQ(copied.lines().marks().size(), 2u);
    EXPECT_FALSE(copied.history().canUndo());
}

TEST(OwnCopy, WritesACopyThatReadsBackAsTheCrossword) {
    TempDir dir;
    const std::string folder = dir.file("state/recovery");
    const Crossword cw = marked();
    OwnCopy own(folder, 4711);
    EXPECT_EQ(own.names().crossword, folder + "/4711.vek");
    EXPECT_FALSE(own.exists());
    own.write(contentFor(cw));
    EXPECT_TRUE(own.exists());
    // Written twice, the copy is replaced and nothing is left beside it.
    own.write(contentFor(cw));
    // The crossword, its record and the lock are all there should be: a temporary file from either
    // write would show up in this list.
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"4711.about", "4711.lock", "4711.vek"}));

    files::Opened opened = files::open(own.names().crossword);
    EXPECT_EQ(vekText(opened.crossword, "x"), vekText(cw, "x"));
    // Removing takes away the crossword and its record but not the lock, since the object still
    // lives and keeps its name.
    own.remove();
    EXPECT_FALSE(own.exists());
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"4711.lock"}));
}

TEST(OwnCopy, EditorsOfOneProcessIdNeverShareANameAndALeftCopyKeepsItsName) {
    TempDir dir;
    const std::string folder = dir.path().string();
    const Crossword cw = marked();
    {
        // Held by pointer so that it can end before the second; plain locals would be destroyed in
        // the opposite order.
        auto first = std::make_unique<OwnCopy>(folder, 17);
        OwnCopy second(folder, 17);
        EXPECT_EQ(first->names().stem, "17");
        // The first still holds the plain name, so the second takes the next free one with a
        // number added.
        EXPECT_EQ(second.names().stem, "17-1");
        first->write(contentFor(cw));
        // The first ends without removing its copy: it stays to be offered,
        // its lock goes.
        first.reset();
        // The second has written nothing and shows only its lock. It sorts first because '-' comes
        // before '.'.
        EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"17-1.lock", "17.about", "17.vek"}));
    }
    // A later editor of the same id leaves that copy alone.
    OwnCopy later(folder, 17);
    // The second editor has ended without a copy, so its name is free again. The plain 17 is not,
    // although nobody locks it: the copy left there still occupies it.
    EXPECT_EQ(later.names().stem, "17-1");
    OwnCopy another(folder, 17);
    EXPECT_EQ(another.names().stem, "17-2");
}

TEST(LeftCopies, OnlyCopiesWhoseEditorIsGoneAreOfferedNewestFirst) {
    TempDir dir;
    const std::string folder = dir.path().string();
    Editor running(folder, marked());
    Editor older(folder, picture({"1"}));
    Editor killed(folder, marked());
    OwnCopy own(folder, ::getpid());
    own.write(contentFor(marked()));
    // All four copies belong to editors still running, this process among them, so none is
    // offered.
    EXPECT_TRUE(leftCopies(folder).empty());

    // The ids must be read before the kills, which reset them to -1.
    const std::string olderStem = std::to_string(older.pid());
    const std::string killedStem = std::to_string(killed.pid());
    older.kill();
    killed.kill();
    // The older copy was written an hour before.
    const std::string olderFile = folder + "/" + olderStem + ".vek";
    // Both copies were written within moments of each other; moving one file's time back by 3600
    // seconds makes the expected order certain.
    const utimbuf hourAgo{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
    ASSERT_EQ(::utime(olderFile.c_str(), &hourAgo), 0);

    std::vector<LeftCopy> left = leftCopies(folder);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].names.stem, killedStem);
    EXPECT_EQ(left[1].names.stem, olderStem);
    EXPECT_GT(left[0].writtenAt, left[1].writtenAt);
    // While this editor holds them, another starting now is not offered them.
    EXPECT_TRUE(leftCopies(folder).empty());

    const Recovered recovered = readCopy(left[0]);
    EXPECT_EQ(vekText(recovered.crossword, "x"), vekText(marked(), "x"));
    EXPECT_EQ(recovered.record, contentFor(marked()).record);
    // Destroying the entries releases their hold on the copies and leaves the files in place.
    left.clear();
    // Let go, they are offered again.
    EXPECT_EQ(leftCopies(folder).size(), 2u);
}

TEST(LeftCopies, ACrosswordWithoutATitleComesBackWithoutOne) {
    TempDir dir;
    const std::string folder = dir.path().string();
    {
        Crossword cw = picture({"101"});
        // The copy outlasts this block because ending an OwnCopy doesn't remove what it wrote.
        OwnCopy own(folder, 9);
        own.write(contentOf(cw, CopyRecord{"", "Без имени", false, false}));
    }
    std::vector<LeftCopy> left = leftCopies(folder);
    ASSERT_EQ(left.size(), 1u);
    const Recovered recovered = readCopy(left[0]);
    EXPECT_EQ(recovered.crossword.info().title, "");
    // The name shown for an untitled crossword lives in the record alone and must not turn into
    // the crossword's title.
    EXPECT_EQ(recovered.record.title, "Без имени");
    EXPECT_FALSE(recovered.record.everSaved);
    EXPECT_EQ(rowsOf(recovered.crossword), (std::vector<std::string>{"101"}));
}

TEST(LeftCopies, RemainsOfEditorsThatLeftNoCopyAreCleanedAway) {
    TempDir dir;
    const std::string folder = dir.path().string();
    // Three kinds of remains: a lock nobody holds, a record without its crossword, and a
    // half-written temporary file.
    dir.write("5.lock", "");
    dir.write("6.about", recordText({}));
    dir.write(".6.vek.123.tmp", "<vek");
    // These two must survive the cleaning: a file that has nothing to do with copies, and a
    // damaged copy set aside earlier.
    dir.write("notes.txt", "the author's");
    dir.write("7.damaged-1.vek", "kept");
    EXPECT_TRUE(leftCopies(folder).empty());
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"7.damaged-1.vek", "notes.txt"}));
}

TEST(LeftCopies, DamagedOrForeignCopiesAreRefusedWithTheReadersMessageAndMovedAside) {
    TempDir dir;
    const std::string folder = dir.path().string();
    const std::string record = recordText({"/a.vek", "a.vek", true, false});
    // One copy to plant in the folder. Without a record no .about file is written, and the message
    // then names the crossword; a record that is present but unreadable is named itself.
    struct Case {
        std::string stem;
        std::string crossword;
        std::optional<std::string> record;
        std::string says; // a piece of the message
    };
    const Case cases[] = {
        {"1", "<vek version=\"2\" sizex=\"2\"", record, "«" + folder + "/1.vek»"},
        {"2", std::string(5000, '\x01'), record, "«" + folder + "/2.vek»"},
        {"3", vekText(marked(), "x"), std::nullopt, "«" + folder + "/3.vek»"},
        {"4", vekText(marked(), "x"), "garbage", "«" + folder + "/4.about»"},
    };
    for (const Case& c : cases) {
        dir.write(c.stem + ".vek", c.crossword);
        if (c.record)
            dir.write(c.stem + ".about", *c.record);
    }
    std::vector<LeftCopy> left = leftCopies(folder);
    ASSERT_EQ(left.size(), std::size(cases));
    // The list comes ordered by time, which says little for files written together. Sorted by
    // stem, entry i matches case i, as the stems are single digits in rising order.
    std::sort(left.begin(), left.end(),
              [](const LeftCopy& a, const LeftCopy& b) { return a.names.stem < b.names.stem; });
    for (std::size_t i = 0; i < left.size(); ++i) {
        const Case& c = cases[i];
        try {
            readCopy(left[i]);
            ADD_FAILURE() << "read: " << c.stem;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // Takes the entry over and returns the crossword's new path; the number at its end is 1 as
        // no earlier damaged copy has that stem.
        const std::string aside = moveAside(std::move(left[i]));
        EXPECT_EQ(aside, folder + "/" + c.stem + ".damaged-1.vek");
        // Nothing of it is lost.
        EXPECT_EQ(TempDir::read(aside), c.crossword);
    }
    EXPECT_TRUE(leftCopies(folder).empty());
    // The third case brought no record, and no lock file may remain either.
    EXPECT_EQ(namesIn(folder).size(), 7u); // four crosswords and three records, aside
}

TEST(LeftCopies, ATakenCopyBecomesThisEditorsAndADiscardedOneIsGone) {
    TempDir dir;
    const std::string folder = dir.path().string();
    // Each object ends with its turn of the loop and leaves its copy behind without a holder.
    for (long pid : {21, 22}) {
        OwnCopy gone(folder, pid);
        gone.write(contentFor(marked()));
    }
    std::vector<LeftCopy> left = leftCopies(folder);
    ASSERT_EQ(left.size(), 2u);
    OwnCopy own(folder, 30);
    // The adopted copy is now found under this editor's name, with nothing left under the old one.
    // Which of the two comes first doesn't matter, as both hold the same crossword.
    own.adopt(std::move(left[0]));
    discard(std::move(left[1]));
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"30.about", "30.lock", "30.vek"}));
    EXPECT_EQ(vekText(files::open(own.names().crossword).crossword, "x"), vekText(marked(), "x"));
    EXPECT_TRUE(leftCopies(folder).empty());
}

// What no editor writes, under a copy's names: refused in bounded time,
// never waited for, and no editor of that id is kept from a copy.
TEST(LeftCopies, FoldersAndPipesUnderACopysNamesAreRefusedWithoutWaiting) {
    TempDir dir;
    const std::string folder = dir.path().string();
    const std::string record = recordText({"/a.vek", "a.vek", true, false});
    const std::string crossword = vekText(marked(), "x");
    fs::create_directory(dir.path() / "8.vek");
    dir.write("8.about", record);
    dir.write("9.vek", crossword);
    // Opening a pipe for reading normally blocks until someone writes to it, and nobody ever does
    // here; a plain open would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("9.about").c_str(), 0600), 0);
    dir.write("10.vek", crossword);
    dir.write("10.about", record);
    fs::create_directory(dir.path() / "10.lock");

    std::vector<LeftCopy> left = leftCopies(folder);
    ASSERT_EQ(left.size(), 2u); // 10's lock cannot be taken
    for (LeftCopy& copy : left) {
        EXPECT_THROW(readCopy(copy), FileError) << copy.names.stem;
        moveAside(std::move(copy));
    }
    // Moving aside has to work for a folder as well as for a file.
    EXPECT_TRUE(fs::is_directory(dir.path() / "8.damaged-1.vek"));
    // Both the copy left under 10 and the folder in place of its lock bar that name, so the editor
    // moves on to the next one.
    OwnCopy own(folder, 10);
    EXPECT_EQ(own.names().stem, "10-1");
}

TEST(LeftCopies, AMissingFolderHasNone) {
    TempDir dir;
    // A folder not made yet is no error, just an empty answer.
    EXPECT_TRUE(leftCopies(dir.file("none")).empty());
}

} // namespace vek2::recovery
