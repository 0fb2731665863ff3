// The recovery copy in the window: a modified crossword is copied aside
// after a pause and at most once a minute, a save or a close the author
// decided on removes the copy, a start offers the copies left behind and
// restores the picture, and the copy of an editor killed outright is
// offered by the next start.
#include "command_ids.h"
#include "copy_content.h"
#include "copy_schedule.h"
#include "crossword_files.h"
#include "gui_test.h"
#include "own_copy.h"
#include "picture.h"
#include "recovery_commands.h"
#include "recovery_folder.h"
#include "run_command.h"
#include "temp_dir.h"
#include "test_seams.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <wx/msgdlg.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace vek2 {

namespace {

namespace fs = std::filesystem;

// Tests count time in the schedule's own constants, in seconds. The first test also needs kPause +
// 1 to stay below kInterval - 0.5, or its second copy would be due earlier than it expects.
constexpr double kPause = recovery::CopySchedule::kPause;
constexpr double kInterval = recovery::CopySchedule::kInterval;

std::string saveSample(const TempDir& dir, const std::string& name,
                       const std::vector<std::string>& rows = {"0110", "1001"}) {
    const std::string path = dir.file(name);
    files::save(path, picture(rows));
    return path;
}

// Reads what is on disk, never the open document, so a test can show that the two differ.
std::vector<std::string> rowsIn(const std::string& path) {
    return rowsOf(files::open(path).crossword);
}

// A missing folder gives the same empty list as an empty one. The names are sorted because
// directory_iterator promises no order and the tests compare whole lists.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// rfind from position 0 can match only at the very start, so a match further on does not count.
bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

} // namespace

// Gives each test a recovery folder inside its own temporary directory and a clock moved by hand,
// so neither the user's real copies nor the speed of the machine decides the result.
class RecoveryTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        useTestFolderAndClock();
    }
    void TearDown() override {
        GuiTest::TearDown();
        // Goes back to the folder the environment names and to real time. From here on clock_ must
        // not be used: the clock it points to has been replaced.
        recoveryCommands().setFolder(
            recovery::recoveryFolder([](const char* name) { return std::getenv(name); }));
        recoveryCommands().setClock(std::make_unique<SteadyClock>());
    }
    // Also called in the middle of a test once the frame has been recreated; clock_ then points to
    // the new clock, which starts afresh.
    void useTestFolderAndClock() {
        auto clock = std::make_unique<ManualClock>();
        // The pointer is taken before the move, as the commands own the clock afterwards and the
        // test only borrows it.
        clock_ = clock.get();
        recoveryCommands().setClock(std::move(clock));
        recoveryCommands().setFolder(folder());
    }
    std::string folder() const { return dir_.file("recovery"); }

    // Time passes on the schedule's clock, and the controller looks, as its
    // timer does every second; a copy it starts is waited for.
    void pass(double seconds) {
        // The order matters: poll() judges by the time already moved. pass(0) therefore looks once
        // more without moving the clock. A failed wait ends only this helper, not the test that
        // called it.
        clock_->seconds += seconds;
        recoveryCommands().poll();
        ASSERT_TRUE(waitUntil([] { return !recoveryCommands().copying(); }));
    }
    // nullopt means that there is no copy at all. Otherwise the copy is read back from disk like
    // any crossword, so a copy that cannot be opened fails the test too.
    static std::optional<std::vector<std::string>> copiedRows() {
        const std::optional<std::string> path = recoveryCommands().copyPath();
        if (!path)
            return std::nullopt;
        return rowsIn(*path);
    }
    // Copies left by an editor that is gone, as a crash leaves them.
    void leaveCopy(const std::vector<std::string>& rows, const recovery::CopyRecord& record,
                   long processId = 999999) const {
        // The object is gone on return but its files stay, named by the process id: 999999.about,
        // 999999.lock and 999999.vek.
        recovery::OwnCopy gone(folder(), processId);
        gone.write(recovery::contentOf(picture(rows), record));
    }

    TempDir dir_;
    ManualClock* clock_ = nullptr;
};

TEST_F(RecoveryTest, AModifiedCrosswordIsCopiedAfterAPauseAndAtMostOnceAMinute) {
    TempDir files;
    const std::string path = saveSample(files, "apples.vek");
    open(path);
    // Twice the interval is past both limits, so only the missing change can explain why there is
    // no copy.
    pass(2 * kInterval);
    EXPECT_FALSE(recoveryCommands().copyPath()) << "an unmodified crossword has no copy";

    clickCell(0, 0);
    ASSERT_EQ(rowsOf(document()->crossword()), (std::vector<std::string>{"1110", "1001"}));
    // One second short of the pause; the next step adds just that second and does not poll.
    pass(kPause - 1);
    EXPECT_FALSE(recoveryCommands().copyPath()) << "copied while the author was drawing";
    // The window's own timer starts the copy once the pause is long enough.
    clock_->seconds += 1;
    ASSERT_TRUE(waitUntil([] { return copiedRows().has_value(); }));
    // The manual clock stood still during the wait, so this is the schedule's time of the first
    // copy.
    const double copiedAt = clock_->seconds;
    EXPECT_EQ(*copiedRows(), (std::vector<std::string>{"1110", "1001"}));
    EXPECT_EQ(rowsIn(path), (std::vector<std::string>{"0110", "1001"})) << "the file was touched";

    clickCell(1, 1);
    // The pause is over again, but the interval since the first copy is not, so the copy must
    // still lack the second click.
    pass(kPause + 1);
    EXPECT_EQ(*copiedRows(), (std::vector<std::string>{"1110", "1001"}))
        << "copied again within a minute";
    // Sets the time outright, half a second before the interval ends. The look at that moment
    // copies nothing; the next one, at exactly copiedAt + kInterval, must copy "1101".
    clock_->seconds = copiedAt + kInterval - 0.5;
    pass(0);
    EXPECT_EQ(*copiedRows(), (std::vector<std::string>{"1110", "1001"}));
    pass(0.5);
    EXPECT_EQ(*copiedRows(), (std::vector<std::string>{"1110", "1101"}));
}

TEST_F(RecoveryTest, ASaveOrACloseTheAuthorDecidedOnRemovesTheCopyACancelKeepsIt) {
    struct Case {
        const char* name;
        int answer; // to the save question; 0: none is asked
        std::function<void()> act;
        bool copyStays;
    };
    TempDir others;
    const std::string other = saveSample(others, "other.vek");
    // CloseDocuments(false) lets a cancelled question keep the document open, which the fourth
    // case depends on.
    const Case cases[] = {
        {"save", 0, [] { command(wxID_SAVE); }, false},
        {"close, not saved", wxID_NO, [] { docManager().CloseDocuments(false); }, false},
        {"close, saved", wxID_YES, [] { docManager().CloseDocuments(false); }, false},
        {"close cancelled", wxID_CANCEL, [] { docManager().CloseDocuments(false); }, true},
        {"another file opened, not saved", wxID_NO, [&other] { open(other); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir files;
        open(saveSample(files, "apples.vek"));
        clickCell(0, 0);
        // The copy before was made less than a minute ago.
        pass(kInterval);
        ASSERT_TRUE(recoveryCommands().copyPath());
        // Remembered now, because copyPath() no longer names the file once the copy is removed.
        const std::string copy = *recoveryCommands().copyPath();
        // Queued before the act, since the save question comes up inside it. An empty queue
        // afterwards proves that the question was really asked.
        if (c.answer)
            dialogs.answer(c.answer);
        c.act();
        EXPECT_TRUE(dialogs.answers.empty());
        processEvents();
        EXPECT_EQ(fs::exists(copy), c.copyStays);
        // Nothing of a removed copy is left in the folder but this editor's lock.
        if (!c.copyStays) {
            EXPECT_EQ(namesIn(folder()).size(), 1u);
        }
        // The cancelled case leaves a modified document, and even a forced close asks about it. In
        // the other cases this answer may go unused, so the queue is cleared before the next
        // round.
        dialogs.answer(wxID_NO);
        docManager().CloseDocuments(true);
        dialogs.answers.clear();
        processEvents();
    }
}

TEST_F(RecoveryTest, ClosingTheWindowWithoutSavingRemovesTheCopy) {
    TempDir files;
    open(saveSample(files, "apples.vek"));
    clickCell(0, 0);
    pass(kPause);
    ASSERT_TRUE(recoveryCommands().copyPath());
    const std::string copy = *recoveryCommands().copyPath();
    // Kept only to compare addresses; the frame may already be deleted when the wait looks at it.
    Vek2Frm* closing = &frame();
    dialogs.answer(wxID_NO);
    closing->Close();
    ASSERT_TRUE(waitUntil([closing] { return app().frame() != closing; }));
    EXPECT_FALSE(fs::exists(copy));
    // The editor that ended (its frame deleted once idle) has left nothing
    // behind.
    EXPECT_TRUE(waitUntil([this] { return namesIn(folder()).empty(); }));
    recreateFrame();
    useTestFolderAndClock();
}

TEST_F(RecoveryTest, AStartOffersALeftCopyAndRestoresThePictureAsAModifiedDocument) {
    TempDir files;
    const std::string path = saveSample(files, "apples.vek", {"00", "00"});
    // The copy differs from the file in every row, so the rows seen later tell which of the two
    // was read.
    leaveCopy({"12", "03"}, recovery::CopyRecord{path, "apples.vek", true, false});
    dialogs.answer(wxID_YES);
    recoveryCommands().offerLeftCopies();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(startsWith(dialogs.lastMessage(), "Восстановить кроссворд «apples.vek»?"))
        << dialogs.lastMessage();
    EXPECT_EQ(dialogs.shown[0].style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
    Vek2Doc* doc = document();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"12", "03"}));
    EXPECT_TRUE(doc->IsModified());
    // The document counts as saved under the original path though its picture came from the copy,
    // so a plain save writes there without asking for a name.
    EXPECT_TRUE(doc->GetDocumentSaved());
    EXPECT_EQ(std::string(doc->GetFilename().utf8_str()), path);
    EXPECT_NE(title().find("apples.vek"), std::string::npos) << title();
    EXPECT_FALSE(doc->crossword().history().canUndo());
    EXPECT_EQ(rowsIn(path), (std::vector<std::string>{"00", "00"}));
    // The copy is this editor's now: nothing of the restored picture is
    // without one, and no start offers it again while this editor runs.
    ASSERT_TRUE(copiedRows());
    EXPECT_EQ(*copiedRows(), (std::vector<std::string>{"12", "03"}));
    // One set of about, lock and picture files: this editor's. Had the old editor's set stayed,
    // there would be more.
    EXPECT_EQ(namesIn(folder()).size(), 3u);
    recoveryCommands().offerLeftCopies();
    EXPECT_EQ(dialogs.shown.size(), 1u);

    // A plain save writes the original file, and the copy goes.
    command(wxID_SAVE);
    EXPECT_EQ(rowsIn(path), (std::vector<std::string>{"12", "03"}));
    EXPECT_FALSE(recoveryCommands().copyPath());
}

TEST_F(RecoveryTest, NoRemovesALeftCopyAndCancelKeepsItForTheNextStart) {
    TempDir files;
    // This file is never written: the offer needs only the copy and its record.
    const std::string path = files.file("apples.vek");
    leaveCopy({"1"}, recovery::CopyRecord{path, "apples.vek", true, false});
    dialogs.answer(wxID_CANCEL);
    recoveryCommands().offerLeftCopies();
    EXPECT_EQ(document(), nullptr);
    EXPECT_EQ(namesIn(folder()),
              (std::vector<std::string>{"999999.about", "999999.lock", "999999.vek"}));

    dialogs.answer(wxID_NO);
    recoveryCommands().offerLeftCopies();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(document(), nullptr);
    EXPECT_TRUE(namesIn(folder()).empty());
    recoveryCommands().offerLeftCopies();
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(RecoveryTest, ANewFieldNeverSavedComesBackUnderItsNameAndUnsaved) {
    openPicture({"000", "000"});
    clickCell(1, 1);
    pass(kPause);
    ASSERT_TRUE(recoveryCommands().copyPath());
    const std::string name = std::string(document()->GetUserReadableName().utf8_str());
    // This editor lets its copy go, as if it had died, and closes without it.
    recoveryCommands().setFolder(folder());
    // Without a folder, closing with "No" cannot remove the copy just let go; the folder is set
    // again afterwards so that the copy can be found.
    recoveryCommands().setFolder(std::nullopt);
    dialogs.answer(wxID_NO);
    docManager().CloseDocuments(false);
    recoveryCommands().setFolder(folder());

    dialogs.answer(wxID_YES);
    recoveryCommands().offerLeftCopies();
    // The first box was the save question of the close, the second is the offer.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(startsWith(dialogs.lastMessage(), "Восстановить кроссворд «" + name + "»?"))
        << dialogs.lastMessage();
    Vek2Doc* doc = document();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"000", "010"}));
    EXPECT_EQ(std::string(doc->GetUserReadableName().utf8_str()), name);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->GetDocumentSaved());
    EXPECT_TRUE(doc->crossword().info().title.empty());
}

TEST_F(RecoveryTest, ADamagedOrForeignCopyIsRefusedWithTheReadersMessageAndMovedAside) {
    fs::create_directories(folder());
    const std::string damaged = folder() + "/41.vek";
    std::FILE* out = std::fopen(damaged.c_str(), "w");
    ASSERT_NE(out, nullptr);
    // The text breaks off inside the opening tag, while the record beside it is whole, so the
    // refusal comes from the picture file.
    std::fputs("<vek version=\"2\" sizex=\"3\" sizey=", out);
    std::fclose(out);
    out = std::fopen((folder() + "/41.about").c_str(), "w");
    std::fputs(recovery::recordText({"/a.vek", "a.vek", true, false}).c_str(), out);
    std::fclose(out);

    recoveryCommands().offerLeftCopies();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const std::string message = dialogs.lastMessage();
    EXPECT_TRUE(startsWith(message, "Копия несохранённого кроссворда не открыта: ")) << message;
    EXPECT_NE(message.find("«" + damaged + "»"), std::string::npos) << message;
    EXPECT_NE(message.find("«" + folder() + "/41.damaged-1.vek»"), std::string::npos) << message;
    EXPECT_TRUE(dialogs.shown[0].style & wxICON_ERROR);
    EXPECT_EQ(document(), nullptr);
    // Both files move under one new name, so the pair stays together and the next look offers
    // neither.
    EXPECT_EQ(namesIn(folder()),
              (std::vector<std::string>{"41.damaged-1.about", "41.damaged-1.vek"}));
    recoveryCommands().offerLeftCopies();
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// The editor in a process of its own draws and is killed outright; the
// next start, in another process, offers the copy and opens the picture.
TEST_F(RecoveryTest, AKilledEditorsCopyIsOfferedByTheNextStart) {
    TempDir files;
    const std::string path = saveSample(files, "apples.vek");
    const std::string state = dir_.file("state");
    // Sends both editor processes to a state folder inside the test's directory; their copies go
    // to vek2/recovery below it.
    const std::string environment = "XDG_STATE_HOME='" + state + "' ";
    const std::string editor = VEK2_RECOVERY_EDITOR;
    // The inner shell prints its own process id and then becomes the editor through exec, which
    // keeps the id. The same number therefore serves to kill the editor and to find its copy.
    std::FILE* drawing = ::popen((environment + "exec sh -c 'echo $$; exec \"$0\" draw \"$1\"' '" +
                                  editor + "' '" + path + "'")
                                     .c_str(),
                                 "r");
    ASSERT_NE(drawing, nullptr);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, drawing), nullptr);
    const pid_t pid = static_cast<pid_t>(std::atol(line));
    ASSERT_GT(pid, 0);
    // The results are only noted here and asserted after the kill, so a failure at this point does
    // not leave the editor running.
    const bool drawn = std::fgets(line, sizeof line, drawing) && std::string(line) == "drawn\n";
    const std::string copy = state + "/vek2/recovery/" + std::to_string(pid) + ".vek";
    // The other process runs on real time, so the wait must outlast the pause and a slow start.
    const bool copied =
        drawn && waitUntil([&] { return fs::exists(copy); }, std::chrono::seconds(60));
    ::kill(pid, SIGKILL);
    ::pclose(drawing);
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(copied);
    EXPECT_EQ(rowsIn(path), (std::vector<std::string>{"0110", "1001"}));

    const std::optional<std::string> started = run(environment + "'" + editor + "' start");
    ASSERT_TRUE(started);
    EXPECT_NE(started->find("asked Восстановить кроссворд «apples.vek»?"), std::string::npos)
        << *started;
    // The top left cell was 0, so the editor painted it 2: "0110" became "2110". The file line
    // shows the original path, not that of the copy.
    EXPECT_NE(started->find("row 2110\nrow 1001\nfile " + path + "\nsaved 1\nmodified 1\n"),
              std::string::npos)
        << *started;
}

} // namespace vek2
