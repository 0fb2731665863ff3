/*
 * Drives a crossword document through a real document manager: importing pictures, replacing
 * colours, moving areas and telling views about changes. Most tests build a small field from
 * strings of digits, one digit for each cell, apply an edit or a menu command, then compare the
 * rows, the undo count and the modified flag. Dialogs are answered from a queue filled before the
 * call that opens them, so an answer has to be in place first. The last test hangs a second view
 * on the document and reads the notifications it gets.
 */
#include "command_ids.h"
#include "consistency_error.h"
#include "gui_test.h"
#include "picture.h"
#include "picture_document.h"
#include "temp_dir.h"
#include "test_pictures.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <functional>

namespace vek2 {

namespace {

void setRgb(wxImage& image, int x, int y, Rgb c) {
    image.SetRGB(x, y, c.r, c.g, c.b);
}

} // namespace

class PictureDocumentTest : public GuiTest {
protected:
    // Creates the document through the manager, then replaces its content with the rows. The
    // result is null when no document came up, so callers assert on it before use. The new
    // document starts unmodified and with nothing to undo, which later checks rely on.
    Vek2Doc* newDocument(const std::vector<std::string>& rows) {
        docManager().CreateDocument(wxEmptyString, wxDOC_NEW);
        processEvents();
        Vek2Doc* doc = document();
        if (doc)
            doc->setContent(picture(rows));
        return doc;
    }
    TempDir dir;
};

TEST_F(PictureDocumentTest, ImportedPictureBecomesAnUnsavedUnmodifiedDocument) {
    wxImage image(3, 2);
    setRgb(image, 0, 0, {255, 0, 0});
    setRgb(image, 1, 0, {128, 128, 128});
    setRgb(image, 2, 0, {255, 255, 255});
    setRgb(image, 0, 1, {0, 153, 0});
    setRgb(image, 1, 1, {100, 100, 100});
    setRgb(image, 2, 1, {0, 0, 0});
    // A new wxImage has no alpha channel and SetAlpha needs one. InitAlpha starts it opaque, so
    // only the one pixel set below is transparent.
    image.InitAlpha();
    image.SetAlpha(2, 1, 0); // a transparent black pixel is still black

    const wxString path = wxString::FromUTF8(dir.file("кот.vek"));
    Vek2Doc* doc = createPictureDocument(docManager(), path, image);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc, document());
    // Row by row: red gives 4, the 128 grey 2, white 0; then green gives 6, the 100 grey 8 and
    // black 1.
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"420", "681"}));
    EXPECT_TRUE(doc->crossword().linesValid()); // the document keeps them current
    EXPECT_EQ(doc->GetFilename(), path);
    EXPECT_EQ(doc->GetTitle(), L"кот.vek");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->GetDocumentSaved()); // the first Save asks for a name
    EXPECT_EQ(title(), "кот.vek -- Vek2 23.04");
    EXPECT_TRUE(doc->crossword().history().undoCount() == 0u);
}

TEST_F(PictureDocumentTest, PictureThatCannotBeAFieldMakesNoDocument) {
    Vek2Doc* doc = newDocument({"12"});
    ASSERT_NE(doc, nullptr);
    // A default wxImage holds no pixels. Both ways in must fail without side effects: the rows
    // stay "12", the same document stays open and the user is asked nothing.
    EXPECT_FALSE(doc->fromImage("x.vek", wxImage()));
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"12"}));
    EXPECT_EQ(createPictureDocument(docManager(), "x.vek", wxImage()), nullptr);
    EXPECT_EQ(document(), doc);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PictureDocumentTest, ImportNeverOverwritesTheOpenDocumentOfTheSameName) {
    const wxString path = wxString::FromUTF8(dir.file("photo.vek"));
    Vek2Doc* first = createPictureDocument(docManager(), path, bands(4, 2, {{0, 0, 0}}));
    ASSERT_NE(first, nullptr);
    // This edit turns the first cell from 1 to 5 and marks the document modified, which is what
    // brings up the question on the next import.
    first->apply(edits::PaintCells{{CellPaint{0, 0, 5}}});

    // The author refuses to close the edited crossword: nothing is imported.
    dialogs.answer(wxID_CANCEL);
    EXPECT_EQ(createPictureDocument(docManager(), path, bands(4, 2, {{255, 255, 255}})), nullptr);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // The lines below read through this pointer, so the test stops here if the document was closed
    // after all.
    ASSERT_EQ(document(), first);
    EXPECT_EQ(rowsOf(first->crossword()), (std::vector<std::string>{"5111", "1111"}));
    EXPECT_TRUE(first->IsModified());

    // Agreeing to drop the edits gives a new document.
    dialogs.answer(wxID_NO);
    // The old document is closed on the way, so the first pointer must not be used after this
    // call.
    Vek2Doc* second = createPictureDocument(docManager(), path, bands(4, 2, {{255, 255, 255}}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(rowsOf(second->crossword()), (std::vector<std::string>{"0000", "0000"}));
    EXPECT_EQ(docManager().GetDocuments().size(), 1u);
}

TEST_F(PictureDocumentTest, ReplaceColoursOffersTheUsedColoursAndAppliesTheChoice) {
    Vek2Doc* doc = newDocument({"0155", "1005"});
    ASSERT_NE(doc, nullptr);
    // An edit and its undo run first, so the counts checked below, one step to undo and none to
    // redo, are taken on a history already in use. Clearing the modified flag then makes the
    // colour change alone answerable for setting it.
    doc->apply(edits::PaintCells{});
    doc->undo();
    doc->Modify(false);
    // The position is the colour: 0, 1 and 5 occur in the rows, and the six colours that do not
    // are -1.
    EXPECT_EQ(coloursInUse(doc->crossword()),
              (std::vector<std::int32_t>{0, 0, -1, -1, -1, 65535, -1, -1, -1}));
    // The position is the old colour and the value the new one: 1 becomes 6 and 5 becomes 1, so
    // "0155" turns into "0611". Each cell is mapped once from its old colour; a 5 that has become
    // 1 must not go on to 6.
    EXPECT_EQ(doc->apply(edits::MapColours{{0, 6, -1, -1, -1, 1, -1, -1, -1}}), "");
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"0611", "6001"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->crossword().history().undoCount(), 1u);
    EXPECT_TRUE(doc->crossword().history().redoCount() == 0u);
    doc->undo();
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"0155", "1005"}));
}

// The author chooses before anything changes: a cancelled choice is no
// edit, and Undo stays as it was.
TEST_F(PictureDocumentTest, ReplaceColoursThroughTheDialog) {
    Vek2Doc* doc = newDocument({"0155", "1005"});
    ASSERT_NE(doc, nullptr);
    // Cancel has to come first, while the history is still empty and the document unmodified. Both
    // passes pick the same colour, so the cancelled one shows that a choice already made in the
    // dialog is dropped.
    for (const int result : {wxID_CANCEL, wxID_OK}) {
        // The answer runs while the dialog is up. It holds the result by reference, which works
        // because the command shows the dialog within the same pass of the loop.
        dialogs.answers.push_back([&](wxDialog* shown) {
            wxCommandEvent pick(wxEVT_TOOL, 1048); // yellow becomes the dark red
            shown->GetEventHandler()->ProcessEvent(pick);
            return result;
        });
        command(idOf(CommandId::ReplaceColours));
        EXPECT_EQ(dialogs.shown.back().caption, "Выбор цветов");
        EXPECT_EQ(doc->crossword().history().undoCount(), result == wxID_OK ? 1u : 0u);
        EXPECT_EQ(doc->IsModified(), result == wxID_OK);
    }
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"0133", "1003"}));
    doc->undo();
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"0155", "1005"}));
}

TEST_F(PictureDocumentTest, ReplaceColoursOnAnEmptyFieldDoesNothing) {
    Vek2Doc* doc = newDocument({});
    ASSERT_NE(doc, nullptr);
    command(idOf(CommandId::ReplaceColours));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->crossword().history().undoCount() == 0u);
}

TEST_F(PictureDocumentTest, MoveAreaIsOneUndoableEdit) {
    Vek2Doc* doc = newDocument({"120"});
    ASSERT_NE(doc, nullptr);
    // The numbers are left, top, width and height of the area, then the shift across and down.
    // Source and target overlap here: "12" moves one cell right over the 0, and the cell it leaves
    // becomes 0. Copying cell by cell from the left would spoil the 2 before it was read.
    doc->apply(edits::MoveArea{0, 0, 2, 1, 1, 0});
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"012"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->crossword().history().undoCount(), 1u);

    doc->Modify(false);
    doc->apply(edits::MoveArea{1, 0, 2, 1, 0, 0}); // nothing moves, still an edit
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"012"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->crossword().history().undoCount(), 2u);

    doc->apply(edits::MoveArea{1, 0, 2, 1, 5, 0}); // out of the field: lost
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"000"}));

    // A target may lie outside the field but the area itself may not: columns 2 and 3 are asked of
    // a field three wide. The throw must leave no undo step behind, so the count stays at 3.
    EXPECT_THROW(doc->apply(edits::MoveArea{2, 0, 2, 1, 0, 0}), ConsistencyError);
    EXPECT_EQ(doc->crossword().history().undoCount(), 3u);
}

} // namespace vek2

namespace vek2 {

namespace {

// A second view of the document that only records what it was told.
class ChangeRecorder : public wxView {
public:
    void OnDraw(wxDC*) override {}
    // Keeps one entry for each notification, so a change announced twice shows up as well as a
    // wrong kind.
    void OnUpdate(wxView*, wxObject* hint) override { seen.push_back(changeOf(hint)); }
    std::vector<DocumentChange> seen;
};

} // namespace

// Every operation of the document tells its views whether the picture (or
// the marks) changed, with a new revision, or only how it is shown.
TEST_F(PictureDocumentTest, EveryOperationTellsTheViewsWhatChanged) {
    Vek2Doc* doc = newDocument({"10", "01"});
    ASSERT_NE(doc, nullptr);
    ChangeRecorder recorder;
    // This also adds the recorder to the document's views, so it is told of changes from here on.
    recorder.SetDocument(doc);
    struct Case {
        const char* name;
        std::function<void()> operation;
        DocumentChange expected;
    };
    // The order matters, since the cases share one document: undo and redo need the edits before
    // them, and the checks after the loop read what the last cases left behind.
    const Case cases[] = {
        {"edit",
         [&] {
             doc->apply(edits::PaintCells{{CellPaint{0, 0, 2}}});
         },
         DocumentChange::Picture},
        {"mark",
         [&] {
             doc->apply(edits::ToggleMixed{true, 0});
         },
         DocumentChange::Picture},
        {"undo", [&] { doc->undo(); }, DocumentChange::Picture},
        {"redo", [&] { doc->redo(); }, DocumentChange::Picture},
        {"content",
         [&] {
             doc->setContent(picture({"11", "01"}));
         },
         DocumentChange::Picture},
        {"difficulty", [&] { doc->setDifficulty(4); }, DocumentChange::Display},
        {"solving",
         [&] {
             doc->showSolving({true, false, false, true});
         },
         DocumentChange::Display},
        {"solved", [&] { doc->endSolving(); }, DocumentChange::Display},
        {"last solve", [&] { doc->setLastSolve(PictureFindings::Solve::solved); },
         DocumentChange::Display},
        {"live verdict",
         [&] {
             LiveVerdict verdict;
             // Read when the case runs, not when the table is built; earlier cases change the
             // revision, and a verdict with an old one is refused.
             verdict.revision = doc->crossword().revision();
             verdict.state = LiveVerdict::State::logic;
             doc->showLiveVerdict(verdict);
         },
         DocumentChange::Display},
        {"live hatch", [&] { doc->setLiveHatch(true); }, DocumentChange::Display},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = doc->crossword().revision();
        recorder.seen.clear();
        c.operation();
        ASSERT_EQ(recorder.seen.size(), 1u) << c.name;
        EXPECT_EQ(recorder.seen[0], c.expected) << c.name;
        // The revision must change exactly when the picture does. A display change that moved it
        // would make current findings look stale.
        EXPECT_EQ(doc->crossword().revision() != before, c.expected == DocumentChange::Picture)
            << c.name;
    }
    EXPECT_EQ(doc->crossword().findings().lastSolve, PictureFindings::Solve::solved);
    EXPECT_EQ(doc->crossword().difficulty(), 4);

    // Findings made before the last change are refused, and nobody is told.
    PictureFindings stale;
    stale.revision = doc->crossword().revision() - 1;
    // One entry for each of the four cells, so the size fits and the old revision is the reason
    // for the refusal.
    stale.ambiguous.assign(4, 1);
    recorder.seen.clear();
    EXPECT_FALSE(doc->showFindings(stale));
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_FALSE(doc->crossword().findings().mapShown());

    // So is a live verdict of a picture that has changed since.
    LiveVerdict late;
    late.revision = doc->crossword().revision() - 1;
    late.state = LiveVerdict::State::noSolution;
    EXPECT_FALSE(doc->showLiveVerdict(late));
    EXPECT_TRUE(recorder.seen.empty());
    // The verdict accepted in the loop is still there; the refused one did not replace it.
    EXPECT_EQ(doc->crossword().liveVerdict().state, LiveVerdict::State::logic);
    // The recorder is a local, so the link is cut at both ends before it goes out of scope.
    doc->RemoveView(&recorder);
    recorder.SetDocument(nullptr);
}

} // namespace vek2
