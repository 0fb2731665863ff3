// The verdict while drawing: the status field follows each stroke, a stroke
// stops the check of the picture before it, the hatch and the check itself
// are switched in the menu and kept in the settings, a click on the field
// opens the report, F6 keeps its verdict when the map is stopped, closing
// the window during a check is clean; and a repaired file says so once.
#include "command_ids.h"
#include "gui_test.h"
#include "job_window.h"
#include "live_verdict_commands.h"
#include "picture.h"
#include "progress_window.h"
#include "render.h"
#include "temp_dir.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/config.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <atomic>
#include <thread>

namespace vek2 {

namespace {

using Rows = std::vector<std::string>;

const int kLiveCheck = idOf(CommandId::LiveCheck);
const int kLiveHatch = idOf(CommandId::LiveHatch);

// A check that holds on until it is stopped, for the first pictures with
// the given cell set; any other picture is checked as usual. It belongs to
// the fixture: a check may still hold on when the test's body is done.
struct HeldCheck {
    std::size_t cell = 0;
    int times = 0; // pictures still to hold
    std::atomic<int> held{0};
    std::atomic<int> stopped{0};
    std::atomic<int> calls{0};

    LiveCheck::Check check() {
        return [this](const UniquenessJob& job, const AnalysisControl& control,
                      const UniquenessStages& stages) {
            ++calls;
            if (cell >= job.puzzle.cellCount() || !job.puzzle.picture[cell] || held >= times)
                return runUniquenessJob(job, control, stages);
            ++held;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!*control.stop && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            if (*control.stop)
                ++stopped;
            UniquenessResult stale;
            stale.verdict = Verdict::none;
            return stale;
        };
    }
};

} // namespace

class LiveVerdictTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        frame().Raise();
        canvas().SetFocus();
    }
    void TearDown() override {
        sim.MouseUp(wxMOUSE_BTN_LEFT);
        processEvents();
        liveVerdict().setCheck(runUniquenessJob);
        // The settings as a test found them.
        if (!settings().liveCheck())
            command(kLiveCheck);
        if (settings().liveHatch())
            command(kLiveHatch);
        GuiTest::TearDown();
    }
    static const Crossword& cw() { return document()->crossword(); }
    static std::string verdictText() {
        return std::string(frameStatusText(Vek2Frm::kLiveVerdictField).utf8_str());
    }

    void openAt(const Rows& rows) {
        ASSERT_NE(openPicture(rows), nullptr);
        setZoom(30);
        repaint();
        canvas().Scroll(0, 0);
        processEvents();
    }
    // One press and release of the real mouse over field cell (x, y), in
    // colour 1: a stroke of one cell.
    [[nodiscard]] bool stroke(int x, int y) {
        command(colourId(1));
        const int c = view()->cellSize();
        const wxPoint pixel((x * c) + c / 2, (y * c) + c / 2);
        const std::uint64_t before = cw().revision();
        sim.MouseMove(canvas().ClientToScreen(pixel));
        sim.MouseClick(wxMOUSE_BTN_MIDDLE); // no double click with an earlier press
        sim.MouseDown(wxMOUSE_BTN_LEFT);
        sim.MouseUp(wxMOUSE_BTN_LEFT);
        return waitUntil([&] { return cw().revision() != before; });
    }
    static bool verdictIs(const std::string& text) {
        return waitUntil([&] { return verdictText() == text; }, std::chrono::seconds(20));
    }

    // The window's check holds on for the first `times` pictures with the
    // cell set.
    void holdChecks(std::size_t cell, int times) {
        held.cell = cell;
        held.times = times;
        liveVerdict().setCheck(held.check());
    }

    wxUIActionSimulator sim;
    HeldCheck held;
};

TEST_F(LiveVerdictTest, AStrokeThatMakesThePictureAmbiguousIsToldAndUndoTellsItAgain) {
    openAt({"010", "101", "011"});
    ASSERT_TRUE(verdictIs("Решается логикой")) << verdictText();
    ASSERT_TRUE(stroke(0, 0));
    EXPECT_TRUE(waitUntil([] { return verdictText() == "Проверка…"; }));
    ASSERT_TRUE(verdictIs("Неоднозначно: 4 клетки")) << verdictText();
    EXPECT_EQ(cw().liveVerdict().revision, cw().revision());
    EXPECT_EQ(cw().liveVerdict().ambiguous, (std::vector<std::uint8_t>{1, 0, 1, 0, 0, 0, 1, 0, 1}));

    command(idOf(CommandId::Undo));
    EXPECT_TRUE(verdictIs("Решается логикой")) << verdictText();
    EXPECT_EQ(cw().liveVerdict().revision, cw().revision());
    EXPECT_TRUE(dialogs.shown.empty());
}

// The check while drawing and the solve say the same of a picture the check
// before publishing refuses: the status names the line, the field frames
// it, and the solve's box keeps its text.
TEST_F(LiveVerdictTest, ARefusedPictureIsRefusedAlikeWithItsLineMarked) {
    openAt({"100", "010", "110"});
    ASSERT_TRUE(verdictIs("Пустой столбец! (столбец 3)")) << verdictText();
    const wxImage image = render(*view(), 30);
    int red = 0;
    for (int y = 0; y < 3 * 30; ++y)
        red += pixel(image, 2 * 30 + 2, y) == wxColour(220, 30, 30);
    EXPECT_GT(red, 60) << "column 3 is framed";
    EXPECT_NE(pixel(image, 1 * 30 + 2, 45), wxColour(220, 30, 30));
    command(idOf(CommandId::Solve));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "Пустой столбец!");
    dialogs.shown.clear();
    // Mended, the picture gets its verdict.
    ASSERT_TRUE(stroke(2, 0));
    EXPECT_TRUE(verdictIs("Решается логикой")) << verdictText();
}

// An ambiguous count is final only with the whole map: while it grows, and
// when the map was cut short, it says "не менее".
TEST_F(LiveVerdictTest, ACountThatMayStillGrowSaysAtLeast) {
    std::atomic<bool> release{false};
    liveVerdict().setCheck([&](const UniquenessJob& job, const AnalysisControl& control,
                               const UniquenessStages& stages) {
        UniquenessResult result;
        result.verdict = Verdict::multiple;
        result.ambiguous.assign(job.puzzle.cellCount(), 0);
        result.ambiguous[0] = 1;
        result.ambiguousCount = 1;
        result.otherSolution = job.puzzle.picture;
        result.stage = AnalysisStage::ambiguityMap;
        stages.verdict(result);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!release && !*control.stop && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        // Cut short: the map is not complete.
        result.stopped = true;
        return result;
    });
    openAt({"10", "01"});
    EXPECT_TRUE(verdictIs("Неоднозначно: не менее 1 клетки")) << verdictText();
    release = true;
    ASSERT_TRUE(waitUntil([] { return !jobs().runner().busy(JobLane::background); }));
    EXPECT_TRUE(verdictIs("Неоднозначно: не менее 1 клетки")) << verdictText();
}

// F7 needs no F6 when the check while drawing has found another solution:
// it shows that one.
TEST_F(LiveVerdictTest, TheOtherSolutionOfTheCheckWhileDrawingIsShownWithF7) {
    openAt({"10", "01"});
    ASSERT_TRUE(verdictIs("Неоднозначно: 4 клетки")) << verdictText();
    EXPECT_FALSE(cw().findings().hasOtherSolution());
    ASSERT_TRUE(menuEnabled(idOf(CommandId::ShowOtherSolution)));
    command(idOf(CommandId::ShowOtherSolution));
    ASSERT_TRUE(cw().findings().hasOtherSolution());
    EXPECT_TRUE(cw().findings().otherShown);
    EXPECT_EQ(cw().findings().otherSolution, (std::vector<std::uint8_t>{0, 1, 1, 0}));
    EXPECT_TRUE(menuChecked(idOf(CommandId::ShowOtherSolution)));
    command(idOf(CommandId::ShowOtherSolution));
    EXPECT_FALSE(cw().findings().otherShown);
}

TEST_F(LiveVerdictTest, ASecondStrokeDuringARunningCheckCancelsIt) {
    holdChecks(1, 1);
    openAt({"001", "010", "101"});
    ASSERT_TRUE(verdictIs("Решается логикой"));
    ASSERT_TRUE(stroke(1, 0)); // the check of this picture holds on
    ASSERT_TRUE(waitUntil([&] { return held.held == 1; }));
    ASSERT_TRUE(stroke(0, 1));
    EXPECT_TRUE(waitUntil([&] { return held.stopped == 1; }));
    // The last picture is checked as usual; the held one never answers.
    ASSERT_TRUE(verdictIs("Решается логикой")) << verdictText();
    EXPECT_EQ(cw().liveVerdict().revision, cw().revision());
    EXPECT_EQ(rowsOf(cw()), (Rows{"011", "110", "101"}));
}

TEST_F(LiveVerdictTest, TheHatchToggleShowsAndHidesTheLiveHatchAndIsKept) {
    openAt({"10", "01"});
    ASSERT_TRUE(verdictIs("Неоднозначно: 4 клетки"));
    const auto hatched = [] {
        const wxImage image = render(*view(), 30);
        int black = 0;
        for (int j = 2; j < 28; ++j)
            for (int i = 2; i < 28; ++i)
                black += pixel(image, 30 + i, j) == *wxBLACK; // cell (1, 0), white
        return black > 0;
    };
    EXPECT_FALSE(cw().display().liveHatch);
    EXPECT_FALSE(hatched());

    command(kLiveHatch);
    EXPECT_TRUE(cw().display().liveHatch);
    EXPECT_TRUE(hatched());
    EXPECT_TRUE(wxConfigBase::Get()->ReadBool("livehatch", false));
    frame().DoMenuUpdates();
    EXPECT_TRUE(frame().GetMenuBar()->IsChecked(kLiveHatch));

    command(kLiveHatch);
    EXPECT_FALSE(cw().display().liveHatch);
    EXPECT_FALSE(hatched());
    EXPECT_FALSE(wxConfigBase::Get()->ReadBool("livehatch", true));
}

TEST_F(LiveVerdictTest, TurningTheCheckOffStopsItAndEmptiesTheField) {
    holdChecks(0, 2);
    openAt({"100", "011", "101"});
    ASSERT_TRUE(waitUntil([&] { return held.held == 1; }));
    EXPECT_EQ(verdictText(), "Проверка…");

    command(kLiveCheck);
    EXPECT_TRUE(waitUntil([&] { return held.stopped == 1; }));
    EXPECT_TRUE(waitUntil([] { return verdictText().empty(); }));
    EXPECT_FALSE(wxConfigBase::Get()->ReadBool("livecheck", true));
    ASSERT_TRUE(stroke(1, 0));
    processEvents();
    EXPECT_EQ(held.calls.load(), 1);
    EXPECT_TRUE(verdictText().empty());

    command(kLiveCheck); // on again: the picture as it is now is checked
    EXPECT_TRUE(wxConfigBase::Get()->ReadBool("livecheck", false));
    EXPECT_TRUE(waitUntil([&] { return held.held == 2; }));
}

TEST_F(LiveVerdictTest, ClickingTheFieldOpensTheReportWithoutCheckingAgain) {
    holdChecks(0, 0); // holds nothing, counts the checks
    openAt({"10", "01"});
    ASSERT_TRUE(verdictIs("Неоднозначно: 4 клетки"));
    ASSERT_TRUE(waitUntil([] { return liveVerdict().finalResult(cw().revision()) != nullptr; }));
    ASSERT_EQ(held.calls.load(), 1);

    wxRect field;
    ASSERT_TRUE(frame().GetStatusBar()->GetFieldRect(Vek2Frm::kLiveVerdictField, field));
    sim.MouseMove(frame().GetStatusBar()->ClientToScreen(field.GetPosition() + wxSize(10, 5)));
    sim.MouseClick(wxMOUSE_BTN_LEFT);
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 1; }));
    EXPECT_EQ(dialogs.shown[0].caption, "Проверка единственности");
    EXPECT_EQ(dialogs.shown[0].message.rfind("Решений несколько: неоднозначных клеток 4 из 4.", 0),
              0u)
        << dialogs.shown[0].message;
    EXPECT_EQ(held.calls.load(), 1);
    EXPECT_TRUE(cw().findings().hasOtherSolution());
}

TEST_F(LiveVerdictTest, EscapeDuringTheMapOfF6KeepsTheVerdict) {
    openAt({"10", "01"});
    command(kLiveCheck); // only F6 checks
    // Several solutions at once, then a map that goes on until stopped.
    std::string duringMap;
    liveVerdict().setCheck(
        [&](const UniquenessJob&, const AnalysisControl& control, const UniquenessStages& stages) {
            UniquenessResult result;
            result.verdict = Verdict::multiple;
            result.otherSolution = {0, 1, 1, 0};
            result.ambiguous = {1, 0, 0, 0};
            result.ambiguousCount = 1;
            result.stage = AnalysisStage::ambiguityMap;
            stages.verdict(result);
            MapGrowth growth;
            growth.cells = {3};
            growth.decided = 2;
            growth.total = 4;
            stages.map(growth);
            result.ambiguous[3] = 1;
            result.ambiguousCount = 2;
            AnalysisProgress progress;
            progress.stage = AnalysisStage::ambiguityMap;
            progress.done = 2;
            progress.total = 4;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!control.progress(progress) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            result.stopped = true;
            result.undecidedCells = 2;
            return result;
        });
    std::vector<std::uint8_t> hatchedAtTheBox;
    dialogs.answers.push_back([&](wxDialog*) {
        hatchedAtTheBox = cw().findings().ambiguous;
        return wxID_OK;
    });
    startCommand(idOf(CommandId::CheckUniqueness));
    ASSERT_TRUE(waitUntil([&] {
        ProgressWindow* progress = progressWindow();
        return progress && progress->IsActive() && !progress->stage().empty();
    }));
    duringMap = std::string(progressWindow()->stage().utf8_str());
    wxUIActionSimulator().Char(WXK_ESCAPE);
    settle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(duringMap, "Решений несколько. Неоднозначные клетки: проверено 2 из 4");
    EXPECT_EQ(dialogs.shown[0].message.rfind("Решений несколько. Поиск неоднозначных клеток "
                                             "прерван: найдено 2 из 4 клеток",
                                             0),
              0u)
        << dialogs.shown[0].message;
    EXPECT_EQ(hatchedAtTheBox, (std::vector<std::uint8_t>{1, 0, 0, 1}));
    EXPECT_TRUE(cw().findings().hasOtherSolution());
}

TEST_F(LiveVerdictTest, ClosingTheWindowDuringACheckEndsItCleanly) {
    holdChecks(0, 1);
    openAt({"10", "01"});
    ASSERT_TRUE(waitUntil([&] { return held.held == 1; }));
    document()->Modify(false);
    frame().Close(true);
    EXPECT_TRUE(waitUntil([&] { return held.stopped == 1; }));
    EXPECT_EQ(document(), nullptr);
    recreateFrame();
}

TEST_F(LiveVerdictTest, ARepairedFileOpensWithOneWarningBox) {
    const TempDir dir;
    const std::string path = dir.write("short.vek", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                    "<vek sizex=\"2\" sizey=\"2\">100</vek>\n");
    ASSERT_NE(open(path), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Открытие файла");
    EXPECT_TRUE(dialogs.shown[0].style & wxICON_WARNING);
    EXPECT_EQ(dialogs.shown[0].message,
              "Файл «short.vek» был повреждён; при чтении исправлено:\n"
              "Рисунок в файле короче поля: клеток без значения 1 из 4, они оставлены белыми.");
    EXPECT_EQ(rowsOf(cw()), (Rows{"10", "00"}));
    EXPECT_FALSE(document()->IsModified());

    // A sound file opens without a word.
    const std::string sound = dir.write("sound.vek", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                     "<vek sizex=\"2\" sizey=\"2\">1001</vek>\n");
    ASSERT_NE(open(sound), nullptr);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

} // namespace vek2
