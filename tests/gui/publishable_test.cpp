// "Сделать публикуемым" in the window: the command under "Инструменты", the
// list of changes with their count and their preview on the field, each
// change left out alone, the result as one undoable edit, and the boxes that
// say why there is nothing to change.
#include "command_ids.h"
#include "crossword.h"
#include "gui_test.h"
#include "picture.h"
#include "publishable_changes.h"
#include "publishable_commands.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include "job_window.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include <random>

namespace vek2 {

namespace {

using Rows = std::vector<std::string>;

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

// Two rings whose corners could each be drawn the other way ("10" / "01"
// or "01" / "10"): each needs a change of its own.
const Rows kTwoRings = {"11100000", "10010000", "01001000", "00111000",
                        "00000111", "00001001", "00010010", "00011100"};

} // namespace

class PublishableTest : public GuiTest {
protected:
    static const Crossword& cw() { return document()->crossword(); }
    static PublishableChanges* list() { return frame().publishable().changesList(); }
    // A click on the check box of line i, as the list reports it.
    static void toggle(unsigned i) {
        wxCheckListBox* box = list()->list();
        box->Check(i, !box->IsChecked(i));
        wxCommandEvent event(wxEVT_CHECKLISTBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(static_cast<int>(i));
        box->GetEventHandler()->ProcessEvent(event);
        processEvents();
    }
    static void pressApply() {
        wxButton* apply = list()->applyButton();
        wxCommandEvent click(wxEVT_BUTTON, apply->GetId());
        click.SetEventObject(apply);
        apply->GetEventHandler()->ProcessEvent(click);
        processEvents();
    }
    static Crossword withChanges(const Rows& rows, const std::vector<CellChange>& changes) {
        Crossword expected = picture(rows);
        for (const CellChange& c : changes)
            expected.setCell(c.x, c.y, c.colour);
        return expected;
    }
};

TEST_F(PublishableTest, TheToolsMenuOffersTheCommand) {
    wxMenuBar* bar = frame().GetMenuBar();
    wxMenu* tools = bar->GetMenu(bar->FindMenu(L"Инструменты"));
    wxMenuItem* item = tools->FindItem(idOf(CommandId::MakePublishable));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(text(item->GetItemLabel()), "Сделать публикуемым");
    // Without a document the command does nothing.
    command(idOf(CommandId::MakePublishable));
    EXPECT_EQ(list(), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PublishableTest, TheListCountsAndShowsTheChangesAndEachIsLeftOutAlone) {
    const Rows rows = kTwoRings;
    openPicture(rows);
    command(idOf(CommandId::MakePublishable));
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(list()->IsShown());
    EXPECT_EQ(text(list()->GetTitle()), "Сделать публикуемым");
    const std::vector<CellChange> all = list()->checked();
    const unsigned n = list()->list()->GetCount();
    ASSERT_EQ(n, 2u);
    ASSERT_EQ(all.size(), n);
    EXPECT_EQ(text(list()->count()->GetLabel()), "Изменены 2 клетки из 64");
    EXPECT_EQ(text(list()->list()->GetString(0)), "(" + std::to_string(all[0].x + 1) + ", " +
                                                      std::to_string(all[0].y + 1) + ") → " +
                                                      (all[0].colour ? "цвет 1" : "белый"));
    // Every change on the field, the picture itself as it was.
    EXPECT_EQ(view()->changePreview(), all);
    EXPECT_EQ(cw().cells(), picture(rows).cells());
    EXPECT_FALSE(document()->IsModified());

    // The first left out: the count and the field follow.
    toggle(0);
    const std::vector<CellChange> rest(all.begin() + 1, all.end());
    EXPECT_EQ(list()->checked(), rest);
    EXPECT_EQ(view()->changePreview(), rest);
    EXPECT_EQ(text(list()->count()->GetLabel()), "Изменена 1 клетка из 64");
    toggle(0);
    EXPECT_EQ(view()->changePreview(), all);

    // Every one left out: nothing to apply.
    for (unsigned i = 0; i < n; ++i)
        toggle(i);
    EXPECT_FALSE(list()->applyButton()->IsEnabled());
    EXPECT_TRUE(view()->changePreview().empty());
    EXPECT_EQ(text(list()->count()->GetLabel()), "Изменено 0 клеток из 64");

    // Closing changes nothing.
    list()->Close();
    processEvents();
    EXPECT_EQ(list(), nullptr);
    EXPECT_TRUE(view()->changePreview().empty());
    EXPECT_EQ(cw().cells(), picture(rows).cells());
    EXPECT_EQ(cw().history().undoCount(), 0u);
}

TEST_F(PublishableTest, TheResultIsOneUndoableEditThatLogicSolves) {
    const Rows rows = kTwoRings;
    openPicture(rows);
    command(idOf(CommandId::MakePublishable));
    ASSERT_NE(list(), nullptr);
    const std::vector<CellChange> all = list()->checked();
    pressApply();
    EXPECT_EQ(list(), nullptr);
    EXPECT_TRUE(view()->changePreview().empty());
    EXPECT_EQ(cw().cells(), withChanges(rows, all).cells());
    EXPECT_TRUE(document()->IsModified());
    EXPECT_EQ(cw().history().undoCount(), 1u);
    command(idOf(CommandId::Solve));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message.rfind("Решение окончено успешно", 0), 0u);
    command(idOf(CommandId::Undo));
    EXPECT_EQ(cw().cells(), picture(rows).cells());
    EXPECT_EQ(cw().history().undoCount(), 0u);

    // With one change left out, only the others are made.
    command(idOf(CommandId::MakePublishable));
    ASSERT_NE(list(), nullptr);
    toggle(1);
    const std::vector<CellChange> kept = list()->checked();
    pressApply();
    EXPECT_EQ(cw().cells(), withChanges(rows, kept).cells());
    EXPECT_EQ(cw().history().undoCount(), 1u);
}

TEST_F(PublishableTest, AChangeOfThePictureClosesTheList) {
    openPicture(kTwoRings);
    command(idOf(CommandId::MakePublishable));
    ASSERT_NE(list(), nullptr);
    clickCell(7, 0);
    EXPECT_EQ(list(), nullptr);
    EXPECT_TRUE(view()->changePreview().empty());
}

TEST_F(PublishableTest, ABoxSaysWhyNothingIsToChange) {
    struct Case {
        Rows rows;
        const char* message;
    };
    const Case cases[] = {
        {{"0110", "1111", "0110"},
         "Кроссворд уже публикуемый: решение единственное и находится логикой."},
        {{"000", "000", "000"}, "Картинка в один цвет: из неё не сделать кроссворд."},
    };
    for (const Case& c : cases) {
        openPicture(c.rows);
        dialogs.shown.clear();
        command(idOf(CommandId::MakePublishable));
        EXPECT_EQ(list(), nullptr);
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.message;
        EXPECT_EQ(dialogs.shown[0].message, c.message);
        EXPECT_EQ(dialogs.shown[0].caption, "Сделать публикуемым");
        EXPECT_EQ(cw().cells(), picture(c.rows).cells());
        EXPECT_EQ(cw().history().undoCount(), 0u);
    }
}

TEST_F(PublishableTest, AStopAtOnceSaysSoAndChangesNothing) {
    // Noise: far more to change than the stop leaves time for.
    std::mt19937 random(36);
    Rows rows(40, std::string(40, '0'));
    for (std::string& row : rows)
        for (char& c : row)
            c = random() % 2 ? '1' : '0';
    openPicture(rows);
    startCommand(idOf(CommandId::MakePublishable));
    frame().jobs().stop();
    settle();
    EXPECT_EQ(list(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "Поиск прерван, публикуемый рисунок не найден.");
    EXPECT_EQ(cw().cells(), picture(rows).cells());
    EXPECT_EQ(cw().history().undoCount(), 0u);
    EXPECT_FALSE(document()->IsModified());
}

} // namespace vek2
