// The uniqueness check in the window: the command with its key and tool,
// the progress dialog and its stops, the result box, the hatched ambiguous
// cells and the other solution, which last until the next change.
#include "analysis_progress.h"
#include "command_ids.h"
#include "gui_test.h"
#include "job_window.h"
#include "live_verdict_commands.h"
#include "progress_window.h"
#include "render.h"
#include "stepping_clock.h"
#include "test_seams.h"
#include "uniqueness_run.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"
#include "wx_key_state.h"

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace vek2 {

namespace {

// The menu, the toolbar and the command calls below all use these same two ids.
const int kCheck = idOf(CommandId::CheckUniqueness);
const int kOther = idOf(CommandId::ShowOtherSolution);

// The black and white pixels inside field cell (x, y) of an image drawn at
// `size` pixels per cell, the grid lines left out.
struct Shades {
    int black = 0;
    int white = 0;
    int other = 0;
};
// Leaves out two pixels on each side. At 20 pixels per cell that counts columns and rows 2 to 17,
// so the three numbers add up to 256.
Shades shadesOf(const wxImage& image, int size, int x, int y) {
    Shades s;
    for (int j = 2; j < size - 2; ++j)
        for (int i = 2; i < size - 2; ++i) {
            const wxColour c = pixel(image, x * size + i, y * size + j);
            if (c == *wxBLACK)
                ++s.black;
            else if (c == *wxWHITE)
                ++s.white;
            else
                ++s.other;
        }
    return s;
}

} // namespace

class UniquenessTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        app().setClock(std::make_unique<FixedClock>());
        // F6 runs a check of its own here: the check while drawing, had it
        // finished first, would answer in its place.
        if (settings().liveCheck())
            command(idOf(CommandId::LiveCheck));
    }
    void TearDown() override {
        app().setClock(std::make_unique<SteadyClock>());
        app().setKeyState(std::make_unique<WxKeyState>());
        if (!settings().liveCheck())
            command(idOf(CommandId::LiveCheck));
        GuiTest::TearDown();
    }
    static const Crossword& cw() { return document()->crossword(); }
    static bool menuEnabled(int id) {
        frame().DoMenuUpdates();
        return frame().GetMenuBar()->IsEnabled(id);
    }
    static bool menuChecked(int id) {
        frame().DoMenuUpdates();
        return frame().GetMenuBar()->IsChecked(id);
    }
};

TEST_F(UniquenessTest, TheCommandSitsInTheToolsMenuWithItsKeyAndTool) {
    wxMenuBar* bar = frame().GetMenuBar();
    wxMenu* tools = bar->GetMenu(static_cast<size_t>(bar->FindMenu(L"Инструменты")));
    ASSERT_NE(tools, nullptr);
    wxMenuItem* check = tools->FindItem(kCheck);
    wxMenuItem* other = tools->FindItem(kOther);
    ASSERT_NE(check, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(std::string(check->GetItemLabel().utf8_str()), "Проверить единственность\tF6");
    EXPECT_EQ(std::string(other->GetItemLabel().utf8_str()), "Показать другое решение\tF7");
    EXPECT_TRUE(other->IsCheckable());
    wxAuiToolBarItem* tool = toolBar().FindTool(kCheck);
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->GetBitmapBundle().IsOk());
    EXPECT_EQ(std::string(tool->GetLabel().utf8_str()), "Проверить единственность");

    // Without a document nothing is checked or shown.
    EXPECT_FALSE(menuEnabled(kCheck));
    EXPECT_FALSE(menuEnabled(kOther));
    command(kCheck);
    command(kOther);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(UniquenessTest, AnAmbiguousPictureGetsItsCellsHatchedAndItsOtherSolution) {
    // Two solutions differ in four cells; the column of 2s is the same in both.
    openPicture({"102", "012"});
    EXPECT_TRUE(menuEnabled(kCheck));
    EXPECT_FALSE(menuEnabled(kOther));
    command(kCheck);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Проверка единственности");
    EXPECT_EQ(dialogs.shown[0].message,
              "Решений несколько: неоднозначных клеток 4 из 6.\nОни отмечены на поле "
              "штриховкой; команда «Показать другое решение» (F7) показывает одно из других "
              "решений.");
    EXPECT_TRUE(dialogs.shown[0].style & wxICON_WARNING);
    // Row by row at width 3: the first two cells of both rows are open, the third is settled. That
    // gives the 4 of 6 in the message.
    EXPECT_EQ(cw().findings().ambiguous, (std::vector<std::uint8_t>{1, 1, 0, 1, 1, 0}));
    EXPECT_FALSE(document()->IsModified());
    EXPECT_TRUE(cw().history().undoCount() == 0u);

    // Hatched: both black and white stripes on the black and on the white
    // cells; the cells every solution agrees on stay plain.
    const int size = 20;
    const wxImage hatched = render(*view(), size);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            const Shades s = shadesOf(hatched, size, x, y);
            EXPECT_GT(s.black, 0) << x << "," << y;
            EXPECT_GT(s.white, 0) << x << "," << y;
        }
    // Cell (2, 0) has colour 2, neither black nor white, so a single stripe on it would raise one
    // of the two counts.
    const Shades plain = shadesOf(hatched, size, 2, 0);
    EXPECT_EQ(plain.black + plain.white, 0);

    // The other solution, view only, and back with a second press.
    EXPECT_TRUE(menuEnabled(kOther));
    EXPECT_FALSE(menuChecked(kOther));
    // Showing the other solution changes the view alone. The cells compared below are still the
    // picture's, while the other solution, with its first two columns swapped, stays in the
    // findings.
    command(kOther);
    EXPECT_TRUE(menuChecked(kOther));
    const std::vector<std::uint8_t> picture{1, 0, 2, 0, 1, 2};
    EXPECT_EQ(cw().cells(), picture);
    EXPECT_EQ(cw().findings().otherSolution, (std::vector<std::uint8_t>{0, 1, 2, 1, 0, 2}));
    const wxImage other = render(*view(), size);
    // Cell (0, 0) is black in the picture and empty in the other solution, so its white share has
    // to grow. Counts are compared because the hatched cell already holds both shades.
    EXPECT_GT(shadesOf(other, size, 0, 0).white, shadesOf(hatched, size, 0, 0).white);
    EXPECT_FALSE(document()->IsModified());
    command(kOther);
    EXPECT_FALSE(menuChecked(kOther));
    const wxImage back = render(*view(), size);
    // Compares the whole images byte by byte, three bytes for each pixel: the second press has to
    // restore exactly the first view.
    EXPECT_TRUE(std::equal(back.GetData(), back.GetData() + 3 * back.GetWidth() * back.GetHeight(),
                           hatched.GetData()));

    // Any edit returns to the picture and forgets the map.
    command(kOther);
    // The edit is made while the other solution is on the screen, to see which of the two it works
    // on.
    command(idOf(CommandId::Mirror));
    EXPECT_FALSE(cw().findings().mapShown());
    EXPECT_FALSE(cw().findings().otherShown);
    EXPECT_FALSE(menuEnabled(kOther));
    // The picture's rows 102 and 012 reversed are 201 and 210. Had the edit worked on the other
    // solution, the rows would be 210 and 201.
    EXPECT_EQ(cw().cells(), (std::vector<std::uint8_t>{2, 0, 1, 2, 1, 0}));
    // After the mirroring cell (1, 0) holds 0. Under the hatch it would show black stripes, so no
    // black at all means that the map is gone.
    const Shades mirrored = shadesOf(render(*view(), size), size, 1, 0);
    EXPECT_EQ(mirrored.black, 0); // a white cell, no stripes
    // Undo is a change of the picture too.
    command(kCheck);
    // Makes sure that there is a map again, otherwise its absence after Undo would prove nothing.
    ASSERT_TRUE(cw().findings().mapShown());
    command(idOf(CommandId::Undo));
    EXPECT_FALSE(cw().findings().mapShown());
}

// Runs no check. The findings are made by hand with every cell ambiguous, and the drawing with
// them is compared with the drawing without them.
TEST_F(UniquenessTest, TheHatchShowsOnEveryColourAtEveryZoom) {
    // Every palette colour in an ambiguous pair of rows: columns swap.
    openPicture({"12345678", "12345678", "00000000"});
    const Crossword& c = cw();
    PictureFindings findings;
    // Ties the findings to the picture as it is now, the state they are meant to describe.
    findings.revision = c.revision();
    findings.ambiguous.assign(c.cells().size(), 1);
    // The other solution equals the picture, so the two drawings can differ by the hatch alone and
    // not by a changed colour.
    findings.otherSolution = c.cells();
    document()->showFindings(findings);
    for (int size : {1, 2, 3, 5, 8, 13, 40}) {
        const wxImage image = render(*view(), size);
        const wxImage plainImage = [&] {
            // Works on a copy, because the document has to keep its findings for the next zoom.
            Crossword copy = c;
            copy.forgetFindings();
            return render(copy, EditingState{}, size);
        }();
        for (int x = 0; x < 8; ++x) {
            // One pixel cells on every fifth line are the grid's.
            if (size == 1 && x % 5 == 0)
                continue;
            // Counts the differing pixels over the two coloured rows, an area one cell wide and
            // two high. At 1 pixel per cell that is just two pixels, of which at least one has to
            // change.
            int changed = 0;
            for (int j = 0; j < 2 * size; ++j)
                for (int i = 0; i < size; ++i)
                    changed += pixel(image, x * size + i, j) != pixel(plainImage, x * size + i, j);
            EXPECT_GT(changed, 0) << "colour " << x + 1 << " at " << size << " px";
        }
    }
}

// The second and third case use the same picture. The message differs only because a solve has run
// before the check in the third and did not find the solution.
TEST_F(UniquenessTest, AUniquePictureIsToldWithWhatTheLastSolveFound) {
    struct Case {
        std::vector<std::string> rows;
        bool solveFirst;
        std::string message;
    };
    const std::string unique = "Решение единственное.\n";
    const Case cases[] = {
        {{"110", "011", "101"},
         false,
         unique + "Логика строк находит его сама, без перебора и проб краёв."},
        {{"0110", "1010", "1001", "0100"},
         false,
         unique + "Логика строк одна его не находит; найдёт ли его решение с перебором или "
                  "пробами краёв, покажет команда «Решить»."},
        {{"0110", "1010", "1001", "0100"},
         true,
         unique + "Но последнее решение кроссворда его не нашло: для этих настроек решения "
                  "кроссворд слишком труден."},
    };
    // The mark is set before the command goes out, the order a real click on a check item has.
    // With trials and edge tests both off, Solve is left with line logic, which the third case
    // needs in order to fail.
    frame().GetMenuBar()->Check(idOf(CommandId::SolveWithTrials), false);
    command(idOf(CommandId::SolveWithTrials));
    frame().GetMenuBar()->Check(idOf(CommandId::SolveWithEdgeTests), false);
    command(idOf(CommandId::SolveWithEdgeTests));
    for (const Case& c : cases) {
        openPicture(c.rows);
        if (c.solveFirst)
            command(idOf(CommandId::Solve));
        // Drops the box of the case before and the report of a solve made first, so that entry 0
        // is the result of the check.
        dialogs.shown.clear();
        command(kCheck);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].message, c.message);
        EXPECT_TRUE(dialogs.shown[0].style & wxICON_INFORMATION);
        EXPECT_FALSE(cw().findings().mapShown());
        EXPECT_FALSE(menuEnabled(kOther));
    }
}

TEST_F(UniquenessTest, EscapeHeldStopsTheCheckAndTheWindowStays) {
    openPicture({"10", "01"});
    command(idOf(CommandId::Mirror)); // modified: closing would ask first
    app().setKeyState(std::make_unique<EscapeHeld>());
    command(kCheck);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text. The stage named after it depends on how far the check came and is left open.
    EXPECT_EQ(dialogs.shown[0].message.rfind("Проверка единственности прервана (этап: ", 0), 0u)
        << dialogs.shown[0].message;
    EXPECT_FALSE(cw().findings().mapShown());

    // The key, still held, repeats after the check: that closes nothing.
    pressKey(WXK_ESCAPE);
    // The picture is modified, so a key press taken as a wish to close would have brought up the
    // question about saving as a second box.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(document(), nullptr);
}

// A check that lasts gets its progress at the canvas's corner, worded for
// the stage it reports; Skip stops it, and the box says so.
TEST_F(UniquenessTest, ProgressOpensForACheckThatLastsAndSkipStopsIt) {
    openPicture({"10", "01"});
    app().setClock(std::make_unique<SteppingClock>());
    liveVerdict().setCheck(
        [](const UniquenessJob&, const AnalysisControl& control, const UniquenessStages&) {
            AnalysisProgress p;
            p.stage = AnalysisStage::ambiguityMap;
            p.done = 3;
            p.total = 10;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!control.progress(p) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            UniquenessResult result;
            result.verdict = Verdict::unknown;
            result.stopped = true;
            result.stage = AnalysisStage::ambiguityMap;
            return result;
        });
    startCommand(kCheck);
    ProgressWindow* progress = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        progress = progressWindow();
        return progress && !progress->stage().empty();
    }));
    EXPECT_EQ(std::string(progress->GetTitle().utf8_str()), "Идет проверка единственности");
    EXPECT_EQ(std::string(progress->stage().utf8_str()), "Неоднозначные клетки: проверено 3 из 10");
    const Vek2Canvas* field = &canvas();
    EXPECT_EQ(progress->GetPosition() + progress->GetSize(),
              field->GetScreenPosition() + field->GetSize() - wxSize(1, 1));
    for (wxWindow* child : progress->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child)) {
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        }
    settle();
    liveVerdict().setCheck(runUniquenessJob);
    EXPECT_EQ(progressWindow(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message.rfind("Проверка единственности прервана", 0), 0u)
        << dialogs.shown[0].message;
}

TEST_F(UniquenessTest, RealKeysRunTheCheckAndSwitchTheViews) {
    openPicture({"10", "01"});
    canvas().SetFocus();
    processEvents();
    wxUIActionSimulator keys;
    keys.Char(WXK_F6);
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 1; }));
    EXPECT_EQ(dialogs.shown[0].caption, "Проверка единственности");
    ASSERT_TRUE(cw().findings().hasOtherSolution());
    keys.Char(WXK_F7);
    EXPECT_TRUE(waitUntil([&] { return cw().findings().otherShown; }));
    keys.Char(WXK_F7);
    EXPECT_TRUE(waitUntil([&] { return !cw().findings().otherShown; }));
}

} // namespace vek2
