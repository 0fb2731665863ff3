// The solve command: the check before solving, the run with its progress
// dialog and the unsolved cells shown in orange, the report.
#include "command_ids.h"
#include "gui_test.h"
#include "long_run.h"
#include "palette.h"
#include "render.h"
#include "solve_report.h"
#include "test_seams.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_solve.h"
#include "vek2_view.h"
#include "wx_key_state.h"

#include <wx/button.h>
#include <wx/progdlg.h>

namespace vek2 {

namespace {

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

bool anyProgressDialog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<wxGenericProgressDialog*>(window) && !window->IsBeingDeleted())
            return true;
    return false;
}

} // namespace

class SolveTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        app().setClock(std::make_unique<FixedClock>());
    }
    void TearDown() override {
        app().setClock(std::make_unique<SteadyClock>());
        app().setKeyState(std::make_unique<WxKeyState>());
        GuiTest::TearDown();
    }
    const Crossword& cw() { return document()->crossword(); }
};

TEST_F(SolveTest, ACrosswordThatFailsTheCheckIsNotSolved) {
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
    EXPECT_EQ(dialogs.shown[0].message, solveReportText(cw().difficulty(), success, 0));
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
        // Line logic alone solves it.
        {{"110", "011", "101"},
         "Решение окончено успешно\nВремя решения: 00:00:00",
         wxICON_INFORMATION},
        // Two solutions: nothing decides between them.
        {{"10", "01"}, "Решение не завершено\nВремя решения: 00:00:00", wxICON_ERROR},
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
    EXPECT_EQ(cw().difficulty(), -1);
    EXPECT_FALSE(cw().solvedShown());

    // The key, still held, repeats after the run: that closes nothing.
    pressKey(WXK_ESCAPE);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // Released and pressed again: the window asks to save before closing.
    app().setKeyState(std::make_unique<WxKeyState>());
    processEvents();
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

TEST_F(SolveTest, ProgressSitsAtTheCanvasCornerAndSkipStopsTheRun) {
    openPicture({"110", "011", "101"});
    const Crossword& c = cw();
    document()->showSolving(std::vector<bool>(9, false));
    Vek2Canvas* canvas = frame().canvas();
    ManualClock clock;
    const RunWindow window{canvas, &clock, nullptr};
    LongRun run(window, LongRunSettings{L"Идет решение"});
    Vek2Solve solve(*document(), run, window);
    run.open();
    wxProgressDialog* progress = run.dialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(text(progress->GetTitle()), "Идет решение");
    EXPECT_EQ(progress->GetPosition() + progress->GetSize(),
              canvas->GetScreenPosition() + canvas->GetSize() - wxSize(1, 1));

    // A refresh marks the cells whose solved value equals the picture.
    solve.grid().showCell(0, 1);
    solve.grid().showCell(2, 0);
    solve.grid().showCell(3, 1); // wrong: the picture has 0 there
    solve.refresh();
    EXPECT_EQ(solve.refreshCount(), 1);
    EXPECT_EQ(c.solvedMask(),
              (std::vector<bool>{true, false, true, false, false, false, false, false, false}));
    EXPECT_FALSE(solve.grid().stopRequested());

    // Skip is seen at the next refresh.
    wxButton* skip = nullptr;
    for (wxWindow* child : progress->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->IsShown())
            skip = button; // the only button: no Cancel without wxPD_CAN_ABORT
    ASSERT_NE(skip, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, skip->GetId());
    click.SetEventObject(skip);
    skip->GetEventHandler()->ProcessEvent(click);
    // Passes right after a refresh show nothing; the next one after the
    // interval does.
    solve.refresh();
    EXPECT_EQ(solve.refreshCount(), 1);
    EXPECT_FALSE(solve.grid().stopRequested());
    clock.seconds += 2 * Vek2Solve::kRefreshInterval;
    solve.refresh();
    EXPECT_EQ(solve.refreshCount(), 2);
    EXPECT_TRUE(solve.grid().stopRequested());
    document()->endSolving();
}

} // namespace vek2
