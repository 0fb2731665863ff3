// The one runner of long work: when its dialog opens and where, the stage it
// names, and every way it stops (the time limit, Escape held, Escape typed in
// the dialog), each setting the one flag the work polls.
#include "gui_test.h"
#include "long_run.h"
#include "test_seams.h"
#include "vek2_canvas.h"
#include "vek2_frm.h"

#include <wx/progdlg.h>
#include <wx/uiaction.h>

namespace vek2 {

namespace {

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

// Counts how often the run asks for the keyboard.
class CountedKeys : public KeyState {
public:
    bool isDown(Key key) const override {
        ++asked;
        return key == Key::Escape && escape;
    }
    bool escape = false;
    mutable int asked = 0;
};

} // namespace

class LongRunTest : public GuiTest {};

TEST_F(LongRunTest, TheDialogOpensAfterTheDelayOverTheCanvasAndNamesTheStage) {
    ManualClock clock;
    Vek2Canvas* canvas = frame().canvas();
    LongRun run(RunWindow{canvas, &clock, nullptr}, LongRunSettings{L"Идет работа"});
    EXPECT_FALSE(run.report(RunStatus{L"Первый этап"}));
    EXPECT_EQ(run.dialog(), nullptr);
    clock.seconds += 2 * LongRun::kProgressDelay;
    EXPECT_FALSE(run.report(RunStatus{L"Второй этап, подлиннее первого", 1, 4}));
    wxProgressDialog* dialog = run.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog->GetTitle()), "Идет работа");
    EXPECT_EQ(text(dialog->GetMessage()), "Второй этап, подлиннее первого");
    EXPECT_EQ(dialog->GetValue(), 24);
    EXPECT_EQ(dialog->GetPosition() + dialog->GetSize(),
              canvas->GetScreenPosition() + canvas->GetSize() - wxSize(1, 1));

    // A partial result is on the canvas before the work goes on.
    bool shown = false;
    run.partial([&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(run.stopRequested());
    run.close();
    EXPECT_EQ(run.dialog(), nullptr);
}

TEST_F(LongRunTest, TheTimeLimitAndEscapeHeldSetTheStopFlag) {
    ManualClock clock;
    CountedKeys keys;
    LongRunSettings settings;
    settings.timeLimit = 2;
    LongRun limited(RunWindow{nullptr, &clock, &keys}, settings);
    EXPECT_FALSE(limited.poll());
    // The keyboard is asked at most once per interval, however often the
    // work polls.
    EXPECT_FALSE(limited.poll());
    EXPECT_EQ(keys.asked, 1);
    clock.seconds += 2;
    EXPECT_TRUE(limited.poll());
    EXPECT_TRUE(limited.stopFlag());
    EXPECT_TRUE(limited.timedOut());

    // An analysis words its own time limit: the run hands it over.
    LongRun analysis(RunWindow{nullptr, &clock, nullptr}, settings);
    const AnalysisControl control =
        analysis.analysisControl([](const AnalysisProgress&) { return wxString(); });
    EXPECT_EQ(control.stop, &analysis.stopFlag());
    EXPECT_EQ(control.timeLimit, 2);
    clock.seconds += 3;
    EXPECT_FALSE(control.progress(AnalysisProgress{}));

    keys.escape = true;
    LongRun escaped(RunWindow{nullptr, &clock, &keys}, LongRunSettings{});
    EXPECT_TRUE(escaped.report(RunStatus{}));
    EXPECT_TRUE(escaped.stopFlag());
    EXPECT_FALSE(escaped.timedOut());
    EXPECT_TRUE(escaped.escapeHeld());
}

TEST_F(LongRunTest, EscapeTypedInTheDialogStopsTheWorkAndNotTheWindow) {
    LongRun run(frame().runWindow(), LongRunSettings{L"Идет работа"});
    run.open();
    ASSERT_TRUE(waitUntil([&] { return run.dialog()->IsActive(); }));
    wxUIActionSimulator().Char(WXK_ESCAPE);
    ASSERT_TRUE(waitUntil([&] { return run.stopRequested(); }));
    run.close();
    processEvents();
    EXPECT_TRUE(frame().IsShown());
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace vek2
