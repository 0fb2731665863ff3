// The window's side of long work: the work runs off the window's thread,
// which keeps answering; the progress opens after its delay at the canvas's
// bottom right and names the stage; Skip, Escape typed in the progress and
// Escape held stop the work, which still ends with what it has; a closed
// document drops it.
#include "command_ids.h"
#include "gui_test.h"
#include "job_window.h"
#include "progress_window.h"
#include "stepping_clock.h"
#include "test_seams.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "wx_key_state.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <atomic>
#include <thread>

namespace vek2 {

namespace {

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

// What a job of the test saw, and how it ended.
struct Probe {
    std::atomic<bool> started{false};
    std::atomic<bool> release{false}; // the work may end without a stop
    std::thread::id thread;
    bool stopped = false;
    int done = 0; // how often its end arrived
};

// Work that reports a stage and runs until it is stopped or released.
void runUntilStopped(JobWindow& jobs, Probe& probe, const wxString& stage = L"Первый этап") {
    jobs.run<bool>(
        JobSettings{L"Идет работа"},
        [&probe, stage = std::string(stage.utf8_str())](JobContext& context) {
            probe.thread = std::this_thread::get_id();
            context.report(JobProgress{stage, 1, 4});
            probe.started = true;
            while (!context.stopRequested() && !probe.release)
                std::this_thread::yield();
            return context.stopRequested();
        },
        [&probe](bool stopped) {
            probe.stopped = stopped;
            ++probe.done;
        });
}

} // namespace

class JobWindowTest : public GuiTest {
protected:
    void TearDown() override {
        jobs().cancel();
        app().setClock(std::make_unique<SteadyClock>());
        app().setKeyState(std::make_unique<WxKeyState>());
        GuiTest::TearDown();
    }
};

// The window's thread answers while the work runs: a posted event is
// handled at once, not after the work.
TEST_F(JobWindowTest, TheWorkRunsOffTheWindowsThreadWhichKeepsAnswering) {
    openPicture({"10", "01"});
    Probe probe;
    runUntilStopped(jobs(), probe);
    ASSERT_TRUE(waitUntil([&] { return probe.started.load(); }));
    EXPECT_NE(probe.thread, std::this_thread::get_id());
    bool answered = false;
    frame().CallAfter([&] { answered = true; });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_TRUE(jobs().busy());
    EXPECT_EQ(probe.done, 0);
    probe.release = true;
    settle();
    EXPECT_EQ(probe.done, 1);
    EXPECT_FALSE(probe.stopped);
}

TEST_F(JobWindowTest, TheProgressOpensAfterTheDelayAtTheCanvasCornerAndNamesTheStage) {
    ManualClock* clock = nullptr;
    {
        auto manual = std::make_unique<ManualClock>();
        clock = manual.get();
        app().setClock(std::move(manual));
    }
    Probe probe;
    runUntilStopped(jobs(), probe, L"Второй этап, подлиннее первого");
    ASSERT_TRUE(waitUntil([&] { return probe.started.load(); }));
    // Several ticks pass on the window's clock before the delay does.
    processEvents();
    EXPECT_EQ(progressWindow(), nullptr);
    clock->seconds += 2 * JobWindow::kProgressDelay;
    ASSERT_TRUE(
        waitUntil([&] { return progressWindow() && progressWindow()->stage() != wxString(); }));
    EXPECT_EQ(text(progressWindow()->GetTitle()), "Идет работа");
    EXPECT_EQ(text(progressWindow()->stage()), "Второй этап, подлиннее первого");
    const Vek2Canvas* field = &canvas();
    EXPECT_EQ(progressWindow()->GetPosition() + progressWindow()->GetSize(),
              field->GetScreenPosition() + field->GetSize() - wxSize(1, 1));
    probe.release = true;
    settle();
    EXPECT_EQ(progressWindow(), nullptr);
}

// Every way of stopping ends the work early, and its end still arrives; the
// window stays open.
TEST_F(JobWindowTest, SkipEscapeTypedAndEscapeHeldStopTheWork) {
    openPicture({"10", "01"});
    command(idOf(CommandId::Mirror)); // modified: closing would ask first
    struct Case {
        const char* way;
        std::function<void()> stop;
    };
    const Case cases[] = {
        {"Skip",
         [] {
             for (wxWindow* child : progressWindow()->GetChildren())
                 if (auto* button = dynamic_cast<wxButton*>(child)) {
                     wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                     click.SetEventObject(button);
                     button->GetEventHandler()->ProcessEvent(click);
                 }
         }},
        {"Escape typed in the progress",
         [] {
             ASSERT_TRUE(waitUntil([] { return progressWindow()->IsActive(); }));
             wxUIActionSimulator().Char(WXK_ESCAPE);
         }},
        {"Escape held", [] { app().setKeyState(std::make_unique<EscapeHeld>()); }},
    };
    for (const Case& c : cases) {
        app().setClock(std::make_unique<SteppingClock>());
        Probe probe;
        runUntilStopped(jobs(), probe);
        ASSERT_TRUE(waitUntil([] { return progressWindow() != nullptr; })) << c.way;
        c.stop();
        ASSERT_TRUE(waitUntil([&] { return probe.done == 1; })) << c.way;
        EXPECT_TRUE(probe.stopped) << c.way;
        app().setKeyState(std::make_unique<WxKeyState>());
        processEvents();
        EXPECT_TRUE(frame().IsShown()) << c.way;
        EXPECT_NE(document(), nullptr) << c.way;
        EXPECT_TRUE(dialogs.shown.empty()) << c.way;
    }
}

// While the work runs, the commands that would change the picture under it
// are off, and the field takes no edit.
TEST_F(JobWindowTest, NothingChangesThePictureWhileTheWorkRuns) {
    openPicture({"10", "01"});
    Probe probe;
    runUntilStopped(jobs(), probe);
    ASSERT_TRUE(waitUntil([&] { return probe.started.load(); }));
    frame().DoMenuUpdates();
    EXPECT_FALSE(frame().GetMenuBar()->IsEnabled(idOf(CommandId::Mirror)));
    EXPECT_FALSE(frame().GetMenuBar()->IsEnabled(idOf(CommandId::Solve)));
    EXPECT_TRUE(frame().GetMenuBar()->IsEnabled(wxID_ABOUT));
    startCommand(idOf(CommandId::Mirror));
    sendKey(WXK_RETURN);
    EXPECT_EQ(document()->crossword().history().undoCount(), 0u);
    EXPECT_TRUE(jobs().busy());
    probe.release = true;
    settle();
    EXPECT_EQ(probe.done, 1);
    // The windows themselves were never switched off with the commands.
    EXPECT_TRUE(frame().IsEnabled());
    EXPECT_TRUE(canvas().IsEnabled());
    command(idOf(CommandId::Mirror));
    EXPECT_EQ(document()->crossword().history().undoCount(), 1u);
}

// A document that closes takes its work with it: the end never arrives.
TEST_F(JobWindowTest, AClosedDocumentDropsItsWork) {
    openPicture({"10", "01"});
    Probe probe;
    runUntilStopped(jobs(), probe);
    ASSERT_TRUE(waitUntil([&] { return probe.started.load(); }));
    docManager().CloseDocuments(true);
    processEvents();
    EXPECT_FALSE(jobs().busy());
    probe.release = true;
    processEvents();
    EXPECT_EQ(probe.done, 0);
}

} // namespace vek2
