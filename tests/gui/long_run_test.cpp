// The one runner of long work: when its dialog opens and where, the stage it
// names, and every way it stops (the time limit, Escape held, Escape typed in
// the dialog), each setting the one flag the work polls.
#include "command_ids.h"
#include "gui_test.h"
#include "long_run.h"
#include "stepping_clock.h"
#include "temp_dir.h"
#include "test_seams.h"
#include "vek2_canvas.h"
#include "vek2_frm.h"
#include "wx_key_state.h"

#include <wx/progdlg.h>
#include <wx/uiaction.h>

#include <fstream>
#include <random>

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

// Asked by a run at every poll: once the run's progress dialog is up, notes
// where it stands and holds Escape, which ends the run.
class ProgressSpy : public KeyState {
public:
    bool isDown(Key key) const override {
        if (key != Key::Escape)
            return false;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* progress = dynamic_cast<wxProgressDialog*>(window);
                progress && progress->IsShown()) {
                *corner = progress->GetPosition() + progress->GetSize();
                return true;
            }
        return false;
    }
    wxPoint* corner = nullptr;
};

// Noise: hard to solve and to check, so that every run lasts long enough to
// report twice.
std::vector<std::string> noise(int width, int height) {
    std::mt19937 random(2207);
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(width, '0'));
    for (std::string& row : rows)
        for (char& cell : row)
            cell = random() % 2 ? '1' : '0';
    return rows;
}

// The clues of the rows and columns of a two-colour picture, as a .non file.
std::string cluesOnly(const std::vector<std::string>& rows) {
    const auto runs = [](const std::string& line) {
        std::string text;
        int run = 0;
        for (std::size_t i = 0; i <= line.size(); ++i) {
            if (i < line.size() && line[i] == '1') {
                ++run;
            } else if (run > 0) {
                text += (text.empty() ? "" : ",") + std::to_string(run);
                run = 0;
            }
        }
        return text.empty() ? std::string("0") : text;
    };
    std::string text = "width " + std::to_string(rows[0].size()) + "\nheight " +
                       std::to_string(rows.size()) + "\nrows\n";
    for (const std::string& row : rows)
        text += runs(row) + "\n";
    text += "columns\n";
    for (std::size_t x = 0; x < rows[0].size(); ++x) {
        std::string column;
        for (const std::string& row : rows)
            column += row[x];
        text += runs(column) + "\n";
    }
    return text;
}

} // namespace

class LongRunTest : public GuiTest {
protected:
    void TearDown() override {
        app().setClock(std::make_unique<SteadyClock>());
        app().setKeyState(std::make_unique<WxKeyState>());
        GuiTest::TearDown();
    }
};

// Every long run of the window, started as the author starts it, opens its
// progress dialog at the canvas's bottom right, not at the screen's.
TEST_F(LongRunTest, EveryRunOfTheWindowOpensItsProgressAtTheCanvasCorner) {
    const std::vector<std::string> picture = noise(40, 40);
    TempDir dir;
    const std::string cluesFile = dir.file("noise.non");
    std::ofstream(cluesFile) << cluesOnly(noise(30, 30));
    struct Case {
        const char* run;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"solve", [] { command(idOf(CommandId::Solve)); }},
        {"uniqueness", [] { command(idOf(CommandId::CheckUniqueness)); }},
        {"repair", [] { command(idOf(CommandId::SuggestRepair)); }},
        {"clues only", [&] { open(cluesFile); }},
    };
    for (const Case& c : cases) {
        openPicture(picture);
        wxPoint corner;
        auto spy = std::make_unique<ProgressSpy>();
        spy->corner = &corner;
        app().setKeyState(std::move(spy));
        app().setClock(std::make_unique<SteppingClock>());
        c.start();
        app().setKeyState(std::make_unique<WxKeyState>());
        app().setClock(std::make_unique<SteadyClock>());
        Vek2Canvas* canvas = frame().canvas();
        EXPECT_EQ(corner, canvas->GetScreenPosition() + canvas->GetSize() - wxSize(1, 1)) << c.run;
        processEvents();
    }
}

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
