// The solve command: the check before solving, the run with its progress
// dialog and the unsolved cells shown in orange, the report.
#include "command_ids.h"
#include "gui_test.h"
#include "job_window.h"
#include "palette.h"
#include "progress_window.h"
#include "render.h"
#include "settings.h"
#include "solve_report.h"
#include "stepping_clock.h"
#include "test_seams.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_solve.h"
#include "vek2_view.h"
#include "wx_key_state.h"

#include <wx/button.h>
#include <wx/menu.h>

#include <atomic>
#include <random>
#include <thread>

namespace vek2 {

namespace {

// The window's texts are wxString; turned into UTF-8 bytes they compare directly with the narrow
// Russian literals below.
std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

bool anyProgressDialog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<ProgressWindow*>(window) && !window->IsBeingDeleted())
            return true;
    return false;
}

// Noise: line logic leaves most of it to trials, which take long.
std::vector<std::string> noise(int width, int height) {
    std::mt19937 random(2207);
    std::vector<std::string> rows(static_cast<std::size_t>(height),
                                  std::string(static_cast<std::size_t>(width), '0'));
    for (std::string& row : rows)
        for (char& cell : row)
            cell = random() % 2 ? '1' : '0';
    return rows;
}

// How a run of the test went, seen from both threads.
struct Probe {
    std::atomic<bool> firstShown{false};
    std::atomic<bool> next{false};
    bool once = false;
};

} // namespace

class SolveTest : public GuiTest {
protected:
    // With a clock that stands still a run starts and ends at the same reading, so reports can be
    // compared with the exact time 00:00:00.
    void SetUp() override {
        GuiTest::SetUp();
        app().setClock(std::make_unique<FixedClock>());
    }
    // GoogleTest calls this even when a failed ASSERT has left the test body early, so a test that
    // installed EscapeHeld needs no cleanup of its own.
    void TearDown() override {
        app().setClock(std::make_unique<SteadyClock>());
        app().setKeyState(std::make_unique<WxKeyState>());
        GuiTest::TearDown();
    }
    // Looks the document up on every call, so it follows a test that opens several pictures in
    // turn.
    const Crossword& cw() { return document()->crossword(); }
};

TEST_F(SolveTest, ACrosswordThatFailsTheCheckIsNotSolved) {
    // Both rows are 01, which leaves the first column without a filled cell. The box that says so
    // is the only one: no report follows.
    openPicture({"01", "01"});
    pressKey(WXK_RETURN);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Решение кроссворда");
    EXPECT_EQ(dialogs.shown[0].message, "Пустой столбец!");
    EXPECT_FALSE(cw().solvedShown());
    EXPECT_EQ(cw().difficulty(), 0);
    EXPECT_TRUE(cw().solvedMask().empty());
    EXPECT_TRUE(cw().history().undoCount() == 0u);
}

TEST_F(SolveTest, AFieldWithoutCellsHasNothingToSolve) {
    openPicture({"1"});
    document()->setContent(Crossword());
    command(idOf(CommandId::Solve));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SolveTest, TheRunShowsUnsolvedCellsAndEndsWithTheReport) {
    openPicture({"110", "011", "101"});
    bool checkedDuringReport = false;
    dialogs.answers.push_back([&](wxDialog*) {
        // While the report is open the picture shows what the clues gave:
        // every cell the solver did not find is orange.
        const Crossword& c = document()->crossword();
        EXPECT_TRUE(c.solvedShown());
        EXPECT_FALSE(anyProgressDialog());
        const int size = 10;
        const wxImage image = render(*view(), size);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const bool found = c.solvedMask()[static_cast<std::size_t>(x + 3 * y)];
                const bool orange =
                    pixel(image, x * size + 5, y * size + 5) == wxColour(255, 128, 0);
                EXPECT_NE(found, orange) << x << "," << y;
            }
        EXPECT_EQ(text(frameStatusText(2)), "Сложность решения: " + std::to_string(c.difficulty()));
        checkedDuringReport = true;
        return wxID_OK;
    });
    pressKey(WXK_RETURN);
    ASSERT_TRUE(checkedDuringReport);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Решение кроссворда");
    const bool success =
        std::all_of(cw().solvedMask().begin(), cw().solvedMask().end(), [](bool b) { return b; });
    // The report first, then what the run took or left, then the grade.
    EXPECT_EQ(
        dialogs.shown[0].message.rfind(solveReportText(cw().difficulty(), success, 0) + "\n", 0),
        0u)
        << dialogs.shown[0].message;
    EXPECT_NE(dialogs.shown[0].message.find("\nВремя решения: 00:00:00"), std::string::npos);
    EXPECT_GE(cw().difficulty(), 1);
    EXPECT_FALSE(cw().solvedShown());
    EXPECT_EQ(cw().solvedMask().size(), 9u);
    EXPECT_FALSE(document()->IsModified()); // solving is no edit
    EXPECT_TRUE(cw().history().undoCount() == 0u);
}

TEST_F(SolveTest, ReportsSuccessOrAnUnfinishedRunWithItsIcon) {
    struct Case {
        std::vector<std::string> rows;
        std::string report;
        long icon;
    };
    const Case cases[] = {
        // Line logic alone solves it, overlap and edges do.
        {{"110", "011", "101"},
         "Решение окончено успешно\nВремя решения: 00:00:00\nРешено логикой строк, без перебора.\n"
         "Оценка сложности: Лёгкий (1 из 5); высший приём: Наложение и края, 11.1 % клеток",
         wxICON_INFORMATION},
        // Two solutions: nothing decides between them; the report says what
        // is left and where trials are turned on, and there is no grade.
        {{"10", "01"},
         "Решение не завершено\nВремя решения: 00:00:00\nНе найдены 4 клетки из 4.\n"
         "Перебор выключен: его включает «Решать перебором» в меню «Инструменты».\n"
         "Оценка сложности: нет (Решений несколько: сложность не оценивается)",
         wxICON_ERROR},
    };
    for (const Case& c : cases) {
        openPicture(c.rows);
        dialogs.shown.clear();
        command(idOf(CommandId::Solve));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].message, c.report);
        EXPECT_TRUE(dialogs.shown[0].style & c.icon) << c.report;
        EXPECT_EQ(cw().difficulty(), 1);
        repaint();
        EXPECT_EQ(text(frameStatusText(2)), "Сложность решения: 1");
    }
}

TEST_F(SolveTest, EscapeHeldWhenLineLogicIsStuckStopsTheRun) {
    openPicture({"10", "01"});
    command(idOf(CommandId::Mirror)); // modified: closing would ask first
    app().setKeyState(std::make_unique<EscapeHeld>());
    command(idOf(CommandId::Solve));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "Решение прервано пользователем\nВремя решения: 00:00:00");
    // -1 marks a run the user stopped, as against 0 when the check let no run start and 1 or more
    // after a run that reached its end.
    EXPECT_EQ(cw().difficulty(), -1);
    EXPECT_FALSE(cw().solvedShown());

    // The key, still held, repeats after the run: that closes nothing.
    pressKey(WXK_ESCAPE);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // Released and pressed again: the window asks to save before closing.
    app().setKeyState(std::make_unique<WxKeyState>());
    processEvents();
    // Queued before the key press: the question is modal and needs its answer as soon as it opens.
    // Cancel keeps the document, as the last line checks.
    dialogs.answer(wxID_CANCEL);
    pressKey(WXK_ESCAPE);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(document(), nullptr);
}

TEST_F(SolveTest, AConsistencyErrorIsShownBeforeTheReport) {
    openPicture({"120", "201", "012"});
    // A colour crossword cannot have unordered lines.
    document()->apply(edits::ToggleMixed{true, 0});
    command(idOf(CommandId::Solve));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].caption, "Message");
    EXPECT_EQ(dialogs.shown[0].message, "Solution of color mixed not realized!");
    EXPECT_EQ(dialogs.shown[1].caption, "Решение кроссворда");
    EXPECT_GE(cw().difficulty(), 1);
}

// A run hands the cells it has found to the field while it goes on: those
// equal to the picture show, the rest stay unsolved until its end.
TEST_F(SolveTest, ARunShowsTheCellsFoundSoFar) {
    openPicture({"110", "011", "101"});
    Probe probe;
    jobs().run<bool>(
        JobSettings{L"Идет решение"},
        [&probe, clues = SolveClues(cw())](JobContext& context) mutable {
            Vek2Solve solve(std::move(clues), context, nullptr, [](std::vector<bool> mask) {
                document()->showSolving(std::move(mask));
            });
            solve.refresh(); // nothing found yet
            probe.firstShown = true;
            while (!probe.next)
                std::this_thread::yield();
            return solve.refreshCount() == 1;
        },
        [&probe](bool once) { probe.once = once; });
    ASSERT_TRUE(waitUntil([&] { return probe.firstShown.load() && cw().solvedShown(); }));
    EXPECT_EQ(cw().solvedMask(), std::vector<bool>(9, false));
    probe.next = true;
    settle();
    EXPECT_TRUE(probe.once);
    document()->endSolving();
}

// A solve that lasts opens the progress at the canvas's corner; Skip ends
// it with the cells found so far, and the report says it did not finish.
TEST_F(SolveTest, SkipStopsALongRun) {
    // Trials over a million cells of noise take far longer than any test.
    openPicture(noise(1000, 1000));
    const bool trials = settings().solveWithTrials();
    settings().setSolveWithTrials(true);
    app().setClock(std::make_unique<SteppingClock>());
    startCommand(idOf(CommandId::Solve));
    ProgressWindow* progress = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (progress = progressWindow()) != nullptr; }))
        << dialogs.lastMessage();
    EXPECT_EQ(text(progress->GetTitle()), "Идет решение");
    const Vek2Canvas* field = &canvas();
    EXPECT_EQ(progress->GetPosition() + progress->GetSize(),
              field->GetScreenPosition() + field->GetSize() - wxSize(1, 1));
    jobs().stop();
    settle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Решение кроссворда");
    EXPECT_FALSE(cw().solvedShown());
    settings().setSolveWithTrials(trials);
}

} // namespace vek2
