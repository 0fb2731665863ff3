// Repair suggestions in the window: the command and its key, the search with
// its progress and its stops, the list of suggestions with the preview on the
// field, the edit that makes one, and the list going away with its picture.
#include "analysis_progress.h"
#include "change_preview.h"
#include "command_ids.h"
#include "crossword.h"
#include "gui_test.h"
#include "job_window.h"
#include "palette.h"
#include "picture.h"
#include "progress_window.h"
#include "puzzle.h"
#include "render.h"
#include "repair_commands.h"
#include "stepping_clock.h"
#include "suggestion_lines.h"
#include "suggestion_list.h"
#include "test_seams.h"
#include "toolkit_wait.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"
#include "wx_key_state.h"

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

namespace vek2 {

namespace {

using Rows = std::vector<std::string>;

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

// A picture with two solutions ("10" / "01" and "01" / "10") inside a field
// that line logic solves elsewhere: one changed cell repairs it.
const Rows kAmbiguous = {"11100", "10010", "01001", "00111"};

std::string puzzlePath(const std::string& name) {
    return std::string(VEK2_SAMPLE_PUZZLES) + "/" + name + ".vek";
}

} // namespace

class RepairTest : public GuiTest {
protected:
    // The search of the repair command on a puzzle where it would go on for long,
    // as the window's job.
    static void searchAtLength(RepairResult& result, bool& done) {
        RepairOptions options;
        options.wanted = 1000; // the search would go on
        jobs().run<RepairResult>(
            JobSettings{L"Идет поиск правки"},
            [puzzle = puzzleOf(document()->crossword()), options](JobContext& context) {
                // The first find must come before the limit, however slow the build is.
                return suggestRepairs(
                    puzzle, options,
                    JobWindow::analysisControl(context, 600, [](const AnalysisProgress& p) {
                        return wxString(repairProgressText(p.done, p.found));
                    }));
            },
            [&](RepairResult found) {
                result = std::move(found);
                done = true;
            });
    }

    void TearDown() override {
        app().setKeyState(std::make_unique<WxKeyState>());
        app().setClock(std::make_unique<SteadyClock>());
        repairCommands().setRepairTimeLimit(30);
        GuiTest::TearDown();
    }
    static const Crossword& cw() { return document()->crossword(); }
    static SuggestionList* list() { return repairCommands().suggestionList(); }
    // What the search itself suggests for the current picture.
    static RepairResult expected() {
        RepairOptions options;
        options.allowTrials = settings().solveWithTrials();
        options.allowEdgeTests = settings().solveWithEdgeTests();
        return suggestRepairs(puzzleOf(cw()), options);
    }
    static void choose(int index) {
        list()->list()->SetSelection(index);
        wxCommandEvent event(wxEVT_LISTBOX, list()->list()->GetId());
        event.SetEventObject(list()->list());
        event.SetInt(index);
        list()->list()->GetEventHandler()->ProcessEvent(event);
        processEvents();
    }
    static void pressApply() {
        wxButton* apply = list()->applyButton();
        wxCommandEvent click(wxEVT_BUTTON, apply->GetId());
        click.SetEventObject(apply);
        apply->GetEventHandler()->ProcessEvent(click);
        processEvents();
    }
    static bool listGone() { return list() == nullptr && view()->changePreview().empty(); }
};

TEST_F(RepairTest, TheToolsMenuOffersTheCommandOnF8) {
    wxMenuBar* bar = frame().GetMenuBar();
    wxMenu* tools = bar->GetMenu(bar->FindMenu(L"Инструменты"));
    wxMenuItem* item = tools->FindItem(idOf(CommandId::SuggestRepair));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(text(item->GetItemLabel()), "Подсказать правку\tF8");

    // Without a document the command does nothing.
    command(idOf(CommandId::SuggestRepair));
    EXPECT_EQ(list(), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RepairTest, TheListShowsTheSuggestionsAndPreviewsTheChosenOne) {
    openPicture(kAmbiguous);
    const RepairResult want = expected();
    ASSERT_FALSE(want.suggestions.empty());
    command(idOf(CommandId::SuggestRepair));
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(list()->IsShown());
    EXPECT_EQ(text(list()->GetTitle()), "Подсказать правку");
    ASSERT_EQ(list()->list()->GetItemCount(), want.suggestions.size());
    for (std::size_t i = 0; i < want.suggestions.size(); ++i)
        EXPECT_EQ(text(list()->list()->lineText(i)), text(suggestionLineText(want.suggestions[i])));
    EXPECT_EQ(text(list()->list()->lineText(0)).rfind("1 клетка: (", 0), 0u);
    // A cell is named column first, then row, counted from 1; the list says so.
    const CellChange& first = want.suggestions[0].changes[0];
    EXPECT_EQ(
        text(list()->list()->lineText(0))
            .find("(" + std::to_string(first.x + 1) + ", " + std::to_string(first.y + 1) + ")"),
        std::string("1 клетка: ").size());
    bool noted = false;
    for (const wxWindow* child : list()->GetChildren())
        if (const auto* label = dynamic_cast<const wxStaticText*>(child))
            noted = noted || label->GetLabel().Contains(L"(столбец, строка)");
    EXPECT_TRUE(noted);

    // The first is chosen and shown; the picture itself is as it was.
    EXPECT_EQ(list()->chosen(), 0);
    EXPECT_EQ(view()->changePreview(), want.suggestions[0].changes);
    EXPECT_EQ(cw().cells(), picture(kAmbiguous).cells());
    EXPECT_FALSE(document()->IsModified());
    EXPECT_TRUE(cw().history().undoCount() == 0u);

    if (want.suggestions.size() > 1) {
        choose(1);
        EXPECT_EQ(view()->changePreview(), want.suggestions[1].changes);
    }
    // Closing the list takes the preview away and changes nothing.
    list()->Close();
    processEvents();
    EXPECT_TRUE(listGone());
    EXPECT_EQ(cw().cells(), picture(kAmbiguous).cells());
    EXPECT_FALSE(document()->IsModified());
    EXPECT_TRUE(cw().history().undoCount() == 0u);
}

TEST_F(RepairTest, ThePreviewFramesTheCellInItsNewColourAtEveryZoom) {
    openPicture(kAmbiguous);
    command(idOf(CommandId::SuggestRepair));
    ASSERT_NE(list(), nullptr);
    // Each suggestion of the picture, and both new colours, on both zooms.
    for (int cell : {1, 4, 20, 40}) {
        for (int i = 0; i < static_cast<int>(list()->suggestions().size()); ++i) {
            choose(i);
            const wxImage image = render(*view(), cell);
            const int ring = changeFrameWidth(cell);
            for (const CellChange& c : view()->changePreview()) {
                const Rgb rgb = paletteColour(c.colour);
                EXPECT_EQ(pixel(image, c.x * cell + cell / 2, c.y * cell + cell / 2),
                          wxColour(rgb.r, rgb.g, rgb.b))
                    << cell << " " << c.x << "," << c.y;
                // Right of the cell: the white ring, then the black one.
                const int right = (c.x + 1) * cell;
                const int y = c.y * cell + cell / 2;
                if (right + 2 * ring <= image.GetWidth()) {
                    EXPECT_EQ(pixel(image, right + ring / 2, y), *wxWHITE) << cell;
                    EXPECT_EQ(pixel(image, right + ring + ring / 2, y), *wxBLACK) << cell;
                }
            }
        }
    }
}

TEST_F(RepairTest, ApplyIsOneUndoableEditThatMakesTheCrosswordSolvable) {
    openPicture(kAmbiguous);
    command(idOf(CommandId::SuggestRepair));
    ASSERT_NE(list(), nullptr);
    const int last = static_cast<int>(list()->suggestions().size()) - 1;
    choose(last);
    const std::vector<CellChange> changes =
        list()->suggestions()[static_cast<std::size_t>(last)].changes;
    pressApply();
    EXPECT_TRUE(listGone());
    Crossword expectedPicture = picture(kAmbiguous);
    for (const CellChange& c : changes)
        expectedPicture.setCell(c.x, c.y, c.colour);
    EXPECT_EQ(cw().cells(), expectedPicture.cells());
    EXPECT_TRUE(document()->IsModified());
    EXPECT_EQ(cw().history().undoCount(), 1u);

    // The changed crossword solves by logic alone.
    command(idOf(CommandId::Solve));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message.rfind("Решение окончено успешно", 0), 0u);

    command(idOf(CommandId::Undo));
    EXPECT_EQ(cw().cells(), picture(kAmbiguous).cells());
    EXPECT_TRUE(cw().history().undoCount() == 0u);
}

TEST_F(RepairTest, AnyOtherChangeOfThePictureClosesTheList) {
    openPicture(kAmbiguous);
    // An edit, an undo, and a document closed while the list is open.
    const std::vector<std::function<void()>> changes = {
        [] { command(idOf(CommandId::Mirror)); },
        [] { command(idOf(CommandId::Undo)); },
        [] { docManager().CloseDocuments(true); },
    };
    command(idOf(CommandId::Negative));
    for (const auto& change : changes) {
        if (!document())
            openPicture(kAmbiguous);
        command(idOf(CommandId::SuggestRepair));
        ASSERT_NE(list(), nullptr);
        change();
        EXPECT_EQ(list(), nullptr);
        if (view()) {
            EXPECT_TRUE(view()->changePreview().empty());
        }
        processEvents();
    }
    // Showing the clue numbers changes no picture: the list stays.
    openPicture(kAmbiguous);
    command(idOf(CommandId::SuggestRepair));
    ASSERT_NE(list(), nullptr);
    toolBar().ToggleTool(idOf(CommandId::ShowDigits), true);
    command(idOf(CommandId::ShowDigits));
    EXPECT_NE(list(), nullptr);
}

TEST_F(RepairTest, AFineCrosswordNeedsNoRepair) {
    openPicture({"110", "011", "101"});
    command(idOf(CommandId::SuggestRepair));
    EXPECT_EQ(list(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Подсказать правку");
    EXPECT_EQ(dialogs.shown[0].message,
              "Правка не нужна: решение единственное и находится логикой.");
    EXPECT_TRUE(dialogs.shown[0].style & wxICON_INFORMATION);
}

TEST_F(RepairTest, TheSolvingOptionsOfTheMenuDecideWhatCountsAsSolved) {
    ASSERT_TRUE(wxDirExists(VEK2_SAMPLE_PUZZLES)) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    // Unique, but line logic alone gets stuck; with trials it is solved.
    ASSERT_NE(open(puzzlePath("webpbn-00023-edge")), nullptr);
    // The whole search must end on its own, however slow the build is.
    repairCommands().setRepairTimeLimit(600);
    wxMenuBar* bar = frame().GetMenuBar();
    const auto setTrials = [bar](bool on) {
        bar->Check(idOf(CommandId::SolveWithTrials), on);
        command(idOf(CommandId::SolveWithTrials));
    };
    setTrials(true);
    command(idOf(CommandId::SuggestRepair));
    setTrials(false);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message,
              "Правка не нужна: решение единственное и находится логикой.");

    command(idOf(CommandId::SuggestRepair));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].message, "Правка в 1–3 клетки, после которой решение "
                                        "единственное и находится логикой, не найдена.");
    EXPECT_TRUE(dialogs.shown[1].style & wxICON_WARNING);
    EXPECT_EQ(list(), nullptr);
}

TEST_F(RepairTest, NoSuggestionWithinTheLimitIsSaid) {
    openPicture(kAmbiguous);
    repairCommands().setRepairTimeLimit(1e-9);
    command(idOf(CommandId::SuggestRepair));
    EXPECT_EQ(list(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Подсказать правку");
    EXPECT_EQ(dialogs.shown[0].message, "Время поиска истекло, правка не найдена.");
    EXPECT_FALSE(document()->IsModified());
}

TEST_F(RepairTest, EscapeHeldStopsTheSearchAndDoesNotCloseTheWindow) {
    openPicture(kAmbiguous);
    command(idOf(CommandId::Mirror)); // modified: closing would ask first
    app().setKeyState(std::make_unique<EscapeHeld>());
    command(idOf(CommandId::SuggestRepair));
    EXPECT_EQ(list(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "Поиск прерван, правка не найдена.");
    // The key, still held, repeats after the search: that closes nothing.
    pressKey(WXK_ESCAPE);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(document(), nullptr);
}

TEST_F(RepairTest, SkipStopsTheSearchAndKeepsWhatWasVerified) {
    ASSERT_TRUE(wxDirExists(VEK2_SAMPLE_PUZZLES)) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    ASSERT_NE(open(puzzlePath("jwilk-038-bike")), nullptr);
    app().setClock(std::make_unique<SteppingClock>());
    RepairResult result;
    bool done = false;
    searchAtLength(result, done);
    // Skip once the progress reports a verified suggestion.
    ASSERT_TRUE(waitUntil(
        [] {
            return progressWindow() && !progressWindow()->stage().empty() &&
                   text(progressWindow()->stage()).find("Найдено правок: 0") == std::string::npos;
        },
        std::chrono::seconds(120)));
    for (wxWindow* child : progressWindow()->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child)) {
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        }
    settle();
    ASSERT_TRUE(done);
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.timedOut);
    EXPECT_FALSE(result.suggestions.empty());
    EXPECT_EQ(progressWindow(), nullptr);
    // The list says the search ended early.
    EXPECT_NE(suggestionListHeading(result).find(L"Поиск прерван"), std::wstring::npos);
}

TEST_F(RepairTest, EscapeTypedInTheProgressDialogStopsOnlyTheSearch) {
    ASSERT_TRUE(wxDirExists(VEK2_SAMPLE_PUZZLES)) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    ASSERT_NE(open(puzzlePath("jwilk-038-bike")), nullptr);
    command(idOf(CommandId::Mirror)); // modified: closing would ask first
    command(idOf(CommandId::Mirror));
    app().setClock(std::make_unique<SteppingClock>());
    frame().Raise();
    RepairResult result;
    bool done = false;
    searchAtLength(result, done);
    ASSERT_TRUE(waitUntil([] { return progressWindow() && progressWindow()->IsActive(); }));
    wxUIActionSimulator().Char(WXK_ESCAPE);
    settle();
    ASSERT_TRUE(done);
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(dialogs.shown.empty()); // the frame never saw the key
    processEvents();
    EXPECT_NE(document(), nullptr);
    EXPECT_TRUE(frame().IsShown());
}

// A colour is named and shown, never numbered ("цвет 4").
TEST_F(RepairTest, TheListNamesEachColourBesideItsSwatch) {
    RepairResult result;
    RepairSuggestion two;
    two.changes = {{2, 3, 4}, {0, 0, 0}};
    RepairSuggestion one;
    one.changes = {{4, 1, 8}};
    result.suggestions = {two, one};
    auto* shown = new SuggestionList(&frame(), result, {});
    shown->Show();
    ASSERT_TRUE(waitUntil([shown] { return shown->IsShownOnScreen(); }));
    SuggestionLines& lines = *shown->list();
    ASSERT_EQ(lines.GetItemCount(), 2u);
    EXPECT_EQ(text(lines.lineText(0)), "2 клетки: (3, 4) → красный, (1, 1) → белый");
    EXPECT_EQ(text(lines.lineText(1)), "1 клетка: (5, 2) → синий");
    EXPECT_GE(lines.GetClientSize().x, lines.lineWidth(0)); // the whole line in sight

    // Each colour's swatch stands right before its name, the white one in a
    // grey edge.
    const auto count = [](const wxImage& image, Rgb colour, int fromX, int toX) {
        int found = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = fromX; x < toX; ++x)
                found += image.GetRed(x, y) == colour.r && image.GetGreen(x, y) == colour.g &&
                         image.GetBlue(x, y) == colour.b;
        return found;
    };
    const wxSize size(lines.lineWidth(0), lines.lineHeight());
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 255, 255)));
        dc.Clear();
        lines.drawLine(dc, wxRect(size), 0);
    }
    const wxImage drawn = bitmap.ConvertToImage();
    const int side = lines.swatchSide();
    const int redAt = lines.GetTextExtent(L"2 клетки: (3, 4) → ").x;
    EXPECT_GE(count(drawn, paletteColour(4), 0, drawn.GetWidth()), (side - 2) * (side - 2));
    EXPECT_GE(count(drawn, paletteColour(4), redAt, redAt + side + 8), (side - 2) * (side - 2));
    EXPECT_EQ(count(drawn, paletteColour(4), 0, redAt - 4), 0);
    EXPECT_GE(count(drawn, Rgb{128, 128, 128}, 0, drawn.GetWidth()), 4 * (side - 1));
    shown->Destroy();
}

TEST_F(RepairTest, RealKeysOpenChooseAndCloseTheList) {
    openPicture(kAmbiguous);
    frame().Raise();
    canvas().SetFocus();
    ASSERT_TRUE(waitUntil([] { return wxWindow::FindFocus() == (&canvas()); }));
    wxUIActionSimulator keys;
    keys.Char(WXK_F8);
    ASSERT_TRUE(waitUntil([] { return list() != nullptr; }));
    ASSERT_TRUE(
        waitUntil([] { return wxWindow::FindFocus() == static_cast<wxWindow*>(list()->list()); }));
    if (list()->suggestions().size() > 1) {
        keys.Char(WXK_DOWN);
        ASSERT_TRUE(waitUntil([] { return list()->chosen() == 1; }));
        EXPECT_EQ(view()->changePreview(), list()->suggestions()[1].changes);
    }
    keys.Char(WXK_ESCAPE);
    ASSERT_TRUE(waitUntil([] { return list() == nullptr; }));
    EXPECT_TRUE(view()->changePreview().empty());
    EXPECT_EQ(cw().cells(), picture(kAmbiguous).cells());
    EXPECT_TRUE(dialogs.shown.empty()); // Escape did not reach the frame
    EXPECT_NE(document(), nullptr);
    // The frame has the keyboard again.
    const int scale = tools().scale;
    keys.Char('+');
    EXPECT_TRUE(waitUntil([&] { return tools().scale != scale; }));
}

TEST_F(RepairTest, ADrawingOnTheCanvasClosesTheList) {
    openPicture(kAmbiguous);
    setZoom(30);
    command(idOf(CommandId::SuggestRepair));
    ASSERT_NE(list(), nullptr);
    repaint();
    wxUIActionSimulator mouse;
    // Cell (2, 1): the list sits at the canvas's top right, away from it.
    mouse.MouseMove(canvas().ClientToScreen(wxPoint(2 * 30 + 15, 30 + 15)));
    mouse.MouseClick(wxMOUSE_BTN_LEFT);
    ASSERT_TRUE(waitUntil([] { return cw().history().canUndo(); }));
    EXPECT_TRUE(listGone());
}

} // namespace vek2
