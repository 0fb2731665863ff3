// The new-field and resize-field dialogs: their controls, layout and the
// rules by which the caller reads them.
#include "command_ids.h"
#include "crossword.h"
#include "gui_test.h"
#include "new_field_dlg.h"
#include "resize_field_dlg.h"
#include "settings.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace vek2 {

namespace {

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

// The cast is unchecked, so the id must be that of a text control. An id that is not found gives a
// null pointer.
wxTextCtrl* field(wxWindow* dialog, int id) {
    return static_cast<wxTextCtrl*>(dialog->FindWindow(id));
}

} // namespace

// Adds nothing to GuiTest. Some tests below read a dialog that is never shown, the others run its
// modal loop and act from inside it.
class FieldDialogsTest : public GuiTest {};

TEST_F(FieldDialogsTest, NewFieldDialogStartsEmpty) {
    NewFieldDlg dialog(&frame(), L"Новый рисунок");
    EXPECT_EQ(text(dialog.GetTitle()), "Новый рисунок");
    EXPECT_EQ(dialog.GetName(), "dialog");
    // Both fields are asserted first, because the lines below dereference them.
    ASSERT_NE(field(&dialog, NewFieldDlg::kWidthId), nullptr);
    ASSERT_NE(field(&dialog, NewFieldDlg::kHeightId), nullptr);
    EXPECT_TRUE(field(&dialog, NewFieldDlg::kWidthId)->HasFlag(wxTE_RIGHT));
    EXPECT_EQ(field(&dialog, NewFieldDlg::kWidthId)->GetValue(), "");
    EXPECT_EQ(field(&dialog, NewFieldDlg::kHeightId)->GetValue(), "");
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetLabel(), L"ОК");
    EXPECT_EQ(dialog.GetDefaultItem(), ok); // Enter confirms
    auto* cancel = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetLabel(), L"Отмена");
    // The escape id is the button that Escape and closing the window stand for, so both end in a
    // cancel.
    EXPECT_EQ(dialog.GetEscapeId(), wxID_CANCEL);
    // Width field, "X", height field side by side, the button below them.
    const wxRect width = field(&dialog, NewFieldDlg::kWidthId)->GetRect();
    const wxRect height = field(&dialog, NewFieldDlg::kHeightId)->GetRect();
    EXPECT_LT(width.GetRight(), height.GetLeft());
    EXPECT_GT(ok->GetRect().GetTop(), width.GetBottom());
    // The smallest size is the laid-out size, so the window cannot be shrunk until controls are
    // cut off.
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
}

// The command offers the size the last new field was made with, and the
// offered text is selected: what the author types replaces it.
TEST_F(FieldDialogsTest, TheNewFieldCommandOffersTheLastSizeUsed) {
    // One pair of texts for each time the dialog is filled in, taken before anything is typed.
    std::vector<std::pair<std::string, std::string>> offered;
    // modified: the open field is left unsaved when the new one comes.
    const auto typeSize = [&](const char* width, const char* height, bool modified) {
        dialogs.answers.push_back([&offered, width, height](wxDialog* d) {
            // width and height are copied into both lambdas; offered is taken by reference and
            // outlives them, because the command runs to its end within the test.
            d->CallAfter([d, &offered, width, height] {
                wxTextCtrl* first = field(d, NewFieldDlg::kWidthId);
                offered.emplace_back(text(first->GetValue()),
                                     text(field(d, NewFieldDlg::kHeightId)->GetValue()));
                // Simulated keys go to whichever window holds the keyboard. SetFocus is left out
                // on purpose here: the dialog has to put the focus on the width field by itself.
                if (!waitUntil([&] { return d->IsShownOnScreen() && first->HasFocus(); })) {
                    ADD_FAILURE() << "the width field does not hold the keyboard";
                    // Without an end the modal loop would wait for ever. wxID_ABORT is neither OK
                    // nor Cancel, so it cannot pass for a user's choice.
                    d->EndModal(wxID_ABORT);
                    return;
                }
                wxUIActionSimulator keys;
                // This works if the offered text is selected: "30" then replaces "20". Were it not
                // selected, the digits would join into a text such as "2030" and the size checks
                // below would fail.
                keys.Text(width);
                keys.Char(WXK_TAB);
                keys.Text(height);
                keys.Char(WXK_RETURN);
                if (!waitUntil([d] { return !d->IsModal(); })) {
                    ADD_FAILURE() << "Enter did not confirm";
                    d->EndModal(wxID_ABORT);
                }
            });
            return static_cast<int>(wxID_NONE);
        });
        // The No to the question about the unsaved field is queued after the answer for the size
        // dialog.
        if (modified)
            dialogs.answer(wxID_NO);
        command(idOf(CommandId::NewField));
    };
    typeSize("30", "12", false);
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(document()->crossword().sizex(), 30);
    EXPECT_EQ(document()->crossword().sizey(), 12);
    // The field of 30 x 12 made just before is still open and unsaved, hence true.
    typeSize("7", "9", true);
    EXPECT_EQ(document()->crossword().sizex(), 7);
    ASSERT_EQ(offered.size(), 2u);
    // The first pair is what is offered before any field was made; the second is what the first
    // call typed.
    EXPECT_EQ(offered[0], std::make_pair(std::string("20"), std::string("20"))); // at first
    EXPECT_EQ(offered[1], std::make_pair(std::string("30"), std::string("12")));
    EXPECT_EQ(settings().newFieldSize().width, 7);
    EXPECT_EQ(settings().newFieldSize().height, 9);

    // A cancelled dialog keeps the size the last field was made with.
    dialogs.answer(wxID_CANCEL);
    command(idOf(CommandId::NewField));
    // Still 7 from the second field: opening the dialog and cancelling it stores nothing.
    EXPECT_EQ(settings().newFieldSize().width, 7);
}

// Tab goes round the cross as it reads: top, left, right, bottom, then the
// buttons; typed for real.
TEST_F(FieldDialogsTest, TabInTheResizeDialogGoesRoundTheCross) {
    ResizeFieldDlg dialog(&frame());
    std::vector<wxWindow*> visited;
    dialogs.answers.push_back([&visited](wxDialog* d) {
        d->CallAfter([d, &visited] {
            auto* resize = static_cast<ResizeFieldDlg*>(d);
            resize->topField()->SetFocus();
            // The focus may arrive some time after SetFocus, so it is waited for; a Tab sent too
            // early would start from another window.
            if (!waitUntil([&] { return resize->topField()->HasFocus(); })) {
                ADD_FAILURE() << "the top field never got the focus";
                d->EndModal(wxID_ABORT);
                return;
            }
            visited.push_back(wxWindow::FindFocus());
            // Four Tabs after the starting field make five stops, as many as expected lists.
            for (int i = 0; i < 4; ++i) {
                wxWindow* before = wxWindow::FindFocus();
                wxUIActionSimulator().Char(WXK_TAB);
                // The result is not checked: if the focus stays put, the same window is recorded
                // twice and the comparison at the end fails.
                waitUntil([before] { return wxWindow::FindFocus() != before; });
                visited.push_back(wxWindow::FindFocus());
            }
            d->EndModal(wxID_CANCEL);
        });
        return static_cast<int>(wxID_NONE);
    });
    dialog.ShowModal();
    // Reading order, not clockwise: the right field comes before the bottom one. The fifth stop is
    // the OK button.
    const std::vector<wxWindow*> expected = {dialog.topField(), dialog.leftField(),
                                             dialog.rightField(), dialog.bottomField(),
                                             dialog.FindWindow(wxID_OK)};
    EXPECT_EQ(visited, expected);
}

// fieldSize reads the leading number of a text, after blanks and a sign, and ignores what follows
// it.
TEST_F(FieldDialogsTest, NewFieldSizesFollowTheLeadingNumberRule) {
    struct Case {
        const char* width;
        const char* height;
        int w;
        int h;
    };
    // The low 16 bits are kept: 65536 becomes 0 and 65546 becomes 10. A height without a number
    // takes the width's, so " 12ab" and "x" give 12 x 12, but a missing width stays 0 next to
    // "20". "-0" counts as a number, so "+7" and "-0" give 7 x 0 and not 7 x 7.
    const Case cases[] = {
        {"10", "15", 10, 15},      {"", "", 0, 0},
        {"20", "", 20, 20}, // no height: the width's number again
        {"", "20", 0, 20},         {" 12ab", "x", 12, 12},
        {"-1", "1", 65535, 1},                                // low 16 bits
        {"65536", "65546", 0, 10}, {"99999999999", "", 0, 0}, // beyond 32 bits: kept 0
        {"+7", "-0", 7, 0},        {"\t3", "4 5", 3, 4},
    };
    for (const Case& c : cases) {
        // A fresh dialog for each case, so no text is left over from the one before. It is never
        // shown: fieldSize reads the controls as they stand.
        NewFieldDlg dialog(&frame(), "t");
        // ChangeValue sets the text without sending a text event.
        field(&dialog, NewFieldDlg::kWidthId)->ChangeValue(c.width);
        field(&dialog, NewFieldDlg::kHeightId)->ChangeValue(c.height);
        const NewFieldDlg::Size size = dialog.fieldSize();
        EXPECT_EQ(size.width, c.w) << "'" << c.width << "' '" << c.height << "'";
        EXPECT_EQ(size.height, c.h) << "'" << c.width << "' '" << c.height << "'";
    }
}

TEST_F(FieldDialogsTest, ResizeDialogIsACrossOfFourZeroFields) {
    ResizeFieldDlg dialog(&frame());
    EXPECT_EQ(text(dialog.GetTitle()), "Изменить размер поля");
    EXPECT_EQ(dialog.GetName(), "dialog");
    for (wxTextCtrl* f :
         {dialog.topField(), dialog.leftField(), dialog.bottomField(), dialog.rightField()}) {
        EXPECT_EQ(f->GetValue(), "0");
        // Without this style the control sends no wxEVT_TEXT_ENTER, the event by which Enter in a
        // field is noticed.
        EXPECT_TRUE(f->HasFlag(wxTE_PROCESS_ENTER));
    }
    const wxRect top = dialog.topField()->GetRect(), left = dialog.leftField()->GetRect(),
                 bottom = dialog.bottomField()->GetRect(), right = dialog.rightField()->GetRect();
    EXPECT_LT(top.GetBottom(), left.GetTop());
    EXPECT_EQ(left.GetTop(), right.GetTop());
    EXPECT_LT(left.GetBottom(), bottom.GetTop());
    EXPECT_LT(left.GetRight(), top.GetLeft()); // the centre of the cross is free
    EXPECT_GT(right.GetLeft(), top.GetRight());
    // Top and bottom share a left edge, so they form the upright of the cross, with the left and
    // right fields on one line between them.
    EXPECT_EQ(top.GetLeft(), bottom.GetLeft());
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    EXPECT_GT(ok->GetRect().GetTop(), bottom.GetBottom());
    // GetLabelText drops a mnemonic mark, so one in the label would not matter here.
    EXPECT_EQ(ok->GetLabelText(), L"ОК");
    EXPECT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);
    EXPECT_EQ(dialog.GetEscapeId(), wxID_CANCEL);
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
}

// Each margin is read by itself: a field without a number is 0 and takes nothing from its
// neighbours, unlike the height of a new field.
TEST_F(FieldDialogsTest, ResizeMarginsAreReadFieldByField) {
    // The texts are listed top, left, bottom, right, but Margins is filled top, right, bottom,
    // left. In the second case the "-3" typed on the left is therefore the last number of the
    // expected value.
    struct Case {
        const char* top;
        const char* left;
        const char* bottom;
        const char* right;
        ResizeFieldDlg::Margins expected;
    };
    // The sign is kept, and so is the whole int range: -2147483648 is read as it is, while
    // 2147483648, one above the largest int, gives 0. The smallest int is written as -2147483647 -
    // 1 because 2147483648 does not fit an int literal before the minus is applied.
    const Case cases[] = {
        {"2", "0", "0", "0", {2, 0, 0, 0}},
        {"0", "-3", "0", "0", {0, 0, 0, -3}},
        {"a", "", " 4x", "-2147483648", {0, -2147483647 - 1, 4, 0}},
        {"2147483648", "1", "1", "1", {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        ResizeFieldDlg dialog(&frame());
        dialog.topField()->ChangeValue(c.top);
        dialog.leftField()->ChangeValue(c.left);
        dialog.bottomField()->ChangeValue(c.bottom);
        dialog.rightField()->ChangeValue(c.right);
        const ResizeFieldDlg::Margins m = dialog.margins();
        EXPECT_EQ(m.top, c.expected.top) << c.top;
        EXPECT_EQ(m.right, c.expected.right) << c.right;
        EXPECT_EQ(m.bottom, c.expected.bottom) << c.bottom;
        EXPECT_EQ(m.left, c.expected.left) << c.left;
    }
}

TEST_F(FieldDialogsTest, EnterInAFieldConfirmsTheResizeAndClosingCancelsBoth) {
    // Shown for real: the answer lets the modal loop run and acts inside it.
    ResizeFieldDlg byEnter(&frame());
    dialogs.answers.push_back([](wxDialog* d) {
        d->CallAfter([d] {
            auto* dialog = static_cast<ResizeFieldDlg*>(d);
            dialog->bottomField()->ChangeValue("5");
            // The event is built by hand and carries the field's id and object, so that a handler
            // bound to either can recognise it. ProcessEvent runs the handler before it returns.
            wxCommandEvent enter(wxEVT_TEXT_ENTER, dialog->bottomField()->GetId());
            enter.SetEventObject(dialog->bottomField());
            dialog->bottomField()->GetEventHandler()->ProcessEvent(enter);
        });
        return wxID_NONE;
    });
    EXPECT_EQ(byEnter.ShowModal(), wxID_OK);
    // The dialog object outlives its modal loop, so its fields can still be read after ShowModal.
    EXPECT_EQ(byEnter.margins().bottom, 5);

    ResizeFieldDlg byClosing(&frame());
    dialogs.answers.push_back([](wxDialog* d) {
        // Close takes the path of the window's close button, which for a modal dialog ends in its
        // cancel result.
        d->CallAfter([d] { d->Close(); });
        return wxID_NONE;
    });
    EXPECT_EQ(byClosing.ShowModal(), wxID_CANCEL);

    NewFieldDlg newField(&frame(), "t");
    dialogs.answers.push_back([](wxDialog* d) {
        d->CallAfter([d] { d->Close(); });
        return wxID_NONE;
    });
    EXPECT_EQ(newField.ShowModal(), wxID_CANCEL);
}

// Typed for real: Return in a field confirms, Escape cancels.
TEST_F(FieldDialogsTest, ReturnConfirmsAndEscapeCancelsWithRealKeys) {
    struct Case {
        int key;
        int result;
    };
    // The same digits are typed in both rounds; just the last key differs, and it alone decides
    // the result.
    for (const Case& c : {Case{WXK_RETURN, wxID_OK}, Case{WXK_ESCAPE, wxID_CANCEL}}) {
        NewFieldDlg dialog(&frame(), L"Новый рисунок");
        dialogs.answers.push_back([&](wxDialog* d) {
            // The key is copied into the deferred call, which runs later, inside ShowModal.
            d->CallAfter([d, key = c.key] {
                wxTextCtrl* width = field(d, NewFieldDlg::kWidthId);
                width->SetFocus();
                if (!waitUntil([&] { return width->HasFocus(); }))
                    ADD_FAILURE() << "the width field never got the focus";
                wxUIActionSimulator keys;
                keys.Text("12");
                // Tab has to move on to the height field. If it did not, "8" would land in the
                // width and the 12 x 8 below would not come out.
                keys.Char(WXK_TAB);
                keys.Text("8");
                keys.Char(key);
            });
            return wxID_NONE;
        });
        EXPECT_EQ(dialog.ShowModal(), c.result) << c.key;
        if (c.result == wxID_OK) {
            EXPECT_EQ(dialog.fieldSize().width, 12);
            EXPECT_EQ(dialog.fieldSize().height, 8);
        }
    }

    for (const Case& c : {Case{WXK_RETURN, wxID_OK}, Case{WXK_ESCAPE, wxID_CANCEL}}) {
        ResizeFieldDlg dialog(&frame());
        dialogs.answers.push_back([&](wxDialog* d) {
            d->CallAfter([d, key = c.key] {
                wxTextCtrl* top = static_cast<ResizeFieldDlg*>(d)->topField();
                top->SetFocus();
                // The field starts with "0". With that selected, the typed "3" replaces it;
                // otherwise the digits could join to "30".
                top->SelectAll();
                if (!waitUntil([&] { return top->HasFocus(); }))
                    ADD_FAILURE() << "the top field never got the focus";
                wxUIActionSimulator keys;
                keys.Text("3");
                keys.Char(key);
            });
            return wxID_NONE;
        });
        EXPECT_EQ(dialog.ShowModal(), c.result) << c.key;
        if (c.result == wxID_OK) {
            EXPECT_EQ(dialog.margins().top, 3);
        }
    }
}

// Return with a size that makes no field says why in a box and leaves the
// dialog open for a better one, which it then takes.
TEST_F(FieldDialogsTest, ReturnWithASizeThatMakesNoFieldSaysWhyAndKeepsTheDialog) {
    struct Case {
        const char* width;
        const char* height;
        const char* why;
    };
    // The first three have a width that reads as 0. In the last, -1 becomes 65535 and the empty
    // height repeats it, so both sides are non-zero and the refusal names the size instead of
    // asking for one. Each why is a piece of the text expected in the box.
    const Case cases[] = {
        {"", "", "ширину и высоту"},
        {"0", "5", "ширину и высоту"},
        {"abc", "3", "ширину и высоту"},
        {"-1", "", "65535 x 65535"}, // the low 16 bits: too many cells
    };
    for (const Case& c : cases) {
        NewFieldDlg dialog(&frame(), L"Новый рисунок");
        // The record of shown dialogs is shared by the cases, and the counts below start from
        // zero.
        dialogs.shown.clear();
        dialogs.answers.push_back([&](wxDialog* d) {
            // Capturing by reference is sound because ShowModal does not return before this has
            // run, so c and the dialog are still there.
            d->CallAfter([&, d] {
                // Empties both fields before typing, so the second attempt does not add its digits
                // to the refused ones.
                const auto typeAndReturn = [&](const char* width, const char* height) {
                    wxTextCtrl* first = field(d, NewFieldDlg::kWidthId);
                    first->ChangeValue("");
                    field(d, NewFieldDlg::kHeightId)->ChangeValue("");
                    first->SetFocus();
                    if (!waitUntil([&] { return first->HasFocus(); }))
                        ADD_FAILURE() << "the width field never got the focus";
                    wxUIActionSimulator keys;
                    // An empty text means that no key is pressed and the field stays empty.
                    if (*width)
                        keys.Text(width);
                    keys.Char(WXK_TAB);
                    if (*height)
                        keys.Text(height);
                    keys.Char(WXK_RETURN);
                };
                typeAndReturn(c.width, c.height);
                // The first entry is the size dialog itself, the second the box with the reason.
                if (!waitUntil([&] { return dialogs.shown.size() == 2; }))
                    ADD_FAILURE() << "no reason given for '" << c.width << "' '" << c.height << "'";
                // The refusal must not have ended the modal loop, as the next size is typed into
                // the same dialog.
                EXPECT_TRUE(d->IsModal());
                typeAndReturn("4", "3");
                if (!waitUntil([&] { return !d->IsModal(); })) {
                    ADD_FAILURE() << "a good size was not taken";
                    // Ends the loop after a failure, so that the test reports it instead of
                    // hanging; the expected wxID_OK then fails too.
                    d->EndModal(wxID_ABORT);
                }
            });
            return wxID_NONE;
        });
        EXPECT_EQ(dialog.ShowModal(), wxID_OK) << c.width << " x " << c.height;
        ASSERT_EQ(dialogs.shown.size(), 2u) << c.width << " x " << c.height;
        // The reason box carries the title the dialog was made with.
        EXPECT_EQ(dialogs.shown[1].caption, "Новый рисунок");
        EXPECT_NE(dialogs.shown[1].message.find(c.why), std::string::npos)
            << dialogs.shown[1].message;
        // The values come from the second attempt, which shows that nothing of the refused size is
        // left.
        EXPECT_EQ(dialog.fieldSize().width, 4);
        EXPECT_EQ(dialog.fieldSize().height, 3);
    }
}

} // namespace vek2
