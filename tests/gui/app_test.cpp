/*
 * Runs the real application through the GuiTest fixture and checks how crossword files are opened,
 * replaced and saved. Each test writes its files to a temporary folder, opens them through the
 * command line entry point or the document manager, then looks at the current document, the window
 * title and the dialogs recorded in dialogs.shown. That record accumulates, so tests clear it
 * before an action whose messages they count. Across the tests one rule holds: at most one
 * document is open, and a failed open or save leaves the current one as it was.
 */
#include "crossword_files.h"
#include "gui_test.h"
#include "message_box.h"
#include "picture.h"
#include "temp_dir.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <wx/button.h>
#include <wx/stockitem.h>

#include <algorithm>
#include <libintl.h>

#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace vek2 {

namespace {

// The sample is 4 cells wide and 2 high with cell (0, 0) empty, which is why later tests expect
// sizex() to be 4 and paint that cell to make a visible change. The path is returned so that a
// test can open or reload the same file.
std::string saveSample(const TempDir& dir, const std::string& name) {
    Crossword cw = picture({"0110", "1001"});
    const std::string path = dir.file(name);
    files::save(path, cw);
    return path;
}

} // namespace

class AppTest : public GuiTest {};

TEST_F(AppTest, StartsWithoutADocument) {
    EXPECT_EQ(document(), nullptr);
    EXPECT_EQ(title(), "Vek2 23.04");
    EXPECT_TRUE(frame().IsShown());
}

// The buttons of the save question and the file chooser come from GTK, the
// progress dialog's and the stock labels from the toolkit: both speak
// Russian also where the user's locale is C.
TEST_F(AppTest, TheToolkitsOwnTextsAreRussian) {
    // dgettext returns the message id itself when it finds no translation, so a missing catalogue
    // or a wrong locale shows up here as the English "_Cancel".
    EXPECT_EQ(std::string(dgettext("gtk30", "_Cancel")), "_Отмена");
    EXPECT_EQ(std::string(dgettext("gtk30", "_Open")), "_Открыть");
    EXPECT_EQ(std::string(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS).utf8_str()), "Отмена");
}

// A window manager cuts a caption wider than its window short.
TEST_F(AppTest, MessageBoxesAreAsWideAsTheirCaptionsAndSpeakRussian) {
    const wxString caption = L"Заголовок сообщения намного длиннее самого сообщения";
    int width = 0;
    std::vector<std::string> labels;
    // The answer is called before the box is up, so measuring is queued with CallAfter and runs
    // inside the modal loop, once the box has its size and buttons. Returning wxID_NONE lets the
    // box be shown for real. The dialog pointer is captured by value because the parameter is gone
    // when the queued call runs.
    dialogs.answers.push_back([&](wxDialog* dialog) {
        dialog->CallAfter([&, dialog] {
            width = dialog->GetSize().x;
            for (wxWindow* child : dialog->GetChildren())
                if (auto* button = dynamic_cast<wxButton*>(child))
                    labels.push_back(std::string(button->GetLabelText().utf8_str()));
            // Ends the modal loop; without it showMessage would never return. The id wxID_NO comes
            // back to the caller as wxNO.
            dialog->EndModal(wxID_NO);
        });
        return wxID_NONE;
    });
    EXPECT_EQ(showMessage(L"Да?", caption, wxYES_NO | wxCANCEL, &frame()), wxNO);
    // The extent covers the text alone, so the box has to be strictly wider to leave room for the
    // window's frame.
    EXPECT_GT(width, frame().GetTextExtent(caption).x);
    std::sort(labels.begin(), labels.end()); // the order is the desktop's
    EXPECT_EQ(labels, (std::vector<std::string>{"Да", "Нет", "Отмена"}));
}

TEST_F(AppTest, CommandLineFileOfAnotherTypeOpensNothing) {
    TempDir dir;
    app().openFromArguments(wxArrayString(1, wxString::FromUTF8(dir.write("cat.png", "x"))));
    EXPECT_EQ(document(), nullptr);
    EXPECT_EQ(title(), "Vek2 23.04");
}

TEST_F(AppTest, OpensTheFileNamedByASingleArgument) {
    TempDir dir;
    const std::string path = saveSample(dir, "some.vek");
    app().openFromArguments(wxArrayString(1, wxString::FromUTF8(path)));
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(title(), "some.vek -- Vek2 23.04");
    EXPECT_EQ(document()->crossword().sizex(), 4);
    EXPECT_TRUE(document()->GetDocumentSaved());
    EXPECT_FALSE(document()->IsModified());
    EXPECT_NE(view(), nullptr);
}

TEST_F(AppTest, OpensTheNamedFilesInTurnAndKeepsTheLastThatOpens) {
    TempDir dir;
    const wxString a = wxString::FromUTF8(saveSample(dir, "a.vek"));
    const wxString b = wxString::FromUTF8(saveSample(dir, "b.vek"));
    const wxString picture = wxString::FromUTF8(dir.write("cat.png", "x"));
    struct Case {
        std::vector<wxString> files;
        std::string title;
    };
    // The files are opened in order, so the title tells which one was opened last: {a, b} ends
    // with b and {b, a} with a. Naming one file twice still has to leave a single document.
    const Case cases[] = {
        {{a, b}, "b.vek -- Vek2 23.04"},
        {{b, a}, "a.vek -- Vek2 23.04"},
        {{a, a}, "a.vek -- Vek2 23.04"},
        // A file of no known type opens nothing and leaves the open one.
        {{b, picture}, "b.vek -- Vek2 23.04"},
    };
    for (const Case& c : cases) {
        // Passing true forces the close without a save question, so each case starts with nothing
        // open and its title can't come from the case before.
        docManager().CloseDocuments(true);
        ASSERT_EQ(document(), nullptr);
        wxArrayString files;
        for (const wxString& file : c.files)
            files.push_back(file);
        app().openFromArguments(files);
        EXPECT_EQ(docManager().GetDocuments().size(), 1u) << c.title;
        EXPECT_EQ(title(), c.title);
        ASSERT_NE(document(), nullptr);
        EXPECT_FALSE(document()->IsModified());
    }
}

TEST_F(AppTest, AnUnreadableLastFileKeepsTheOneOpenedBefore) {
    TempDir dir;
    wxArrayString files;
    files.push_back(wxString::FromUTF8(saveSample(dir, "good.vek")));
    // The extension is right but the content is not, so this file fails on reading, with a message
    // that names it, unlike cat.png above, which fails on its type.
    files.push_back(wxString::FromUTF8(dir.write("bad.vek", "not xml")));
    app().openFromArguments(files);
    ASSERT_NE(document(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.lastMessage().find("bad.vek"), std::string::npos) << dialogs.lastMessage();
    EXPECT_EQ(title(), "good.vek -- Vek2 23.04");
}

TEST_F(AppTest, KeepsOneDocumentOpen) {
    TempDir dir;
    // The returned pointer is only checked before the second open, which replaces this document;
    // using it afterwards would risk a dangling pointer.
    Vek2Doc* first = open(saveSample(dir, "a.vek"));
    ASSERT_NE(first, nullptr);
    open(saveSample(dir, "b.vek"));
    EXPECT_EQ(docManager().GetDocuments().size(), 1u);
    EXPECT_EQ(title(), "b.vek -- Vek2 23.04");
}

TEST_F(AppTest, UnreadableFilesGiveAMessageAndOpenNothing) {
    TempDir dir;
    // Each entry fails in its own way: cut-off XML, cell data that is no number, a field of 60000
    // x 60000 = 3.6 billion cells, a path with nothing there, a folder and a pipe. All end in
    // .vek, so none is turned away for its extension.
    const std::string broken[] = {
        dir.write("bad.vek", "<vek sizex=\"2\""),
        dir.write("pixels.vek", "<vek sizex=\"1\" sizey=\"1\">x</vek>"),
        dir.write("huge.vek", "<vek sizex=\"60000\" sizey=\"60000\"/>"),
        dir.file("missing.vek"),
        dir.file("folder.vek"),
        dir.file("pipe.vek"), // a pipe without a writer must not block the editor
    };
    // The folder and the pipe are made here because dir.file only gave their paths; missing.vek is
    // deliberately left without a file.
    std::filesystem::create_directory(dir.file("folder.vek"));
    ::mkfifo(dir.file("pipe.vek").c_str(), 0600);
    for (const std::string& path : broken) {
        // Cleared for each path, so the count of 1 below means one message for this file, not one
        // in total.
        dialogs.shown.clear();
        EXPECT_EQ(open(path), nullptr) << path;
        ASSERT_EQ(dialogs.shown.size(), 1u) << path;
        EXPECT_NE(dialogs.lastMessage().find(std::filesystem::path(path).filename().string()),
                  std::string::npos)
            << dialogs.lastMessage();
        EXPECT_EQ(title(), "Vek2 23.04");
    }
}

TEST_F(AppTest, AFieldWithoutColumnsOpensWithItsLinesAndIsDrawn) {
    TempDir dir;
    // Zero columns by three rows gives no cells at all, yet the rows and their attributes must
    // survive loading. The line number counts from 0, so number="1" is rows()[1].
    Vek2Doc* doc =
        open(dir.write("empty.vek", "<vek sizex=\"0\" sizey=\"3\"><lines><line "
                                    "number=\"1\" isrow=\"1\" mixed=\"1\"/></lines></vek>"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->crossword().rows()[1].mixed);
    // Drawing is forced here so that a zero width passes through the size calculations and the
    // painting code as well as the loader.
    repaint();
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AppTest, AFailedOpenKeepsTheOpenDocument) {
    TempDir dir;
    open(saveSample(dir, "good.vek"));
    Vek2Doc* before = document();
    ASSERT_NE(before, nullptr);
    // Painting makes the document modified, so closing it would raise the save question. The value
    // 3 also serves as a mark: finding it later proves that the crossword was not reloaded.
    document()->apply(edits::PaintCells{{CellPaint{0, 0, 3}}});
    const std::string bad = dir.write("bad.vek", "not xml");
    dialogs.shown.clear();
    open(bad);
    // The broken file is read before anything is closed: one message, no
    // save question, and the modified crossword is still there.
    EXPECT_EQ(document(), before);
    EXPECT_TRUE(document()->IsModified());
    EXPECT_EQ(document()->crossword().cell(0, 0), 3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Открытие файла");
}

TEST_F(AppTest, OnlyTheDocumentManagerReadsAFileAndChecksItsKind) {
    TempDir dir;
    const std::string good = saveSample(dir, "good.vek");
    for (const std::string& path : {dir.write("cat.png", "whatever"), good}) {
        dialogs.shown.clear();
        // Past the manager (as the toolkit's own revert would be): the
        // document reads nothing itself, says nothing and stays empty.
        auto* crosswords = static_cast<wxDocTemplate*>(docManager().GetTemplates()[0]);
        // Creates the document straight from the first registered template, so OnOpenDocument can
        // be called without the manager's own checks. It has to return false even for the good
        // file.
        auto* doc = dynamic_cast<Vek2Doc*>(crosswords->CreateDocument(wxString::FromUTF8(path)));
        ASSERT_NE(doc, nullptr);
        EXPECT_FALSE(doc->OnOpenDocument(wxString::FromUTF8(path))) << path;
        EXPECT_TRUE(dialogs.shown.empty()) << path;
        EXPECT_EQ(doc->crossword().sizex(), 0);
        // The document made by hand is registered with the manager, so it is removed before the
        // next path and before the opens below.
        docManager().CloseDocuments(true);
    }
    // Through the manager a file of another kind gets one box in the
    // interface language, and a crossword opens.
    dialogs.shown.clear();
    // This is the cat.png written in the loop above, so the box is about its kind and not about a
    // missing file.
    EXPECT_EQ(open(dir.file("cat.png")), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Открытие файла");
    ASSERT_NE(open(good), nullptr);
    EXPECT_EQ(document()->crossword().sizex(), 4);
    EXPECT_EQ(correctedVekName("noextension"), "vek");
}

TEST_F(AppTest, SaveWritesTheOpenFileAndAFailedSaveKeepsTheDocumentModified) {
    TempDir dir;
    const std::string path = saveSample(dir, "draw.vek");
    Vek2Doc* doc = open(path);
    ASSERT_NE(doc, nullptr);
    doc->apply(edits::PaintCells{{CellPaint{0, 0, 5}}});
    EXPECT_TRUE(doc->Save());
    EXPECT_FALSE(doc->IsModified());
    // Loads into a separate crossword, so the value compared comes from the disk and not from the
    // document in memory.
    Crossword back;
    files::load(back, path);
    EXPECT_EQ(back.cell(0, 0), 5);
    EXPECT_TRUE(dialogs.shown.empty()); // no file dialog

    doc->apply(edits::PaintCells{{CellPaint{1, 0, 6}}});
    // The folder "gone" was never created, so the write fails. The document must stay modified, or
    // the unsaved cell could be lost without a question on closing, and must keep its old file
    // name, so that a later Save goes to the file that exists.
    EXPECT_FALSE(doc->OnSaveDocument(dir.file("gone/draw.vek")));
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.lastMessage().find("draw.vek"), std::string::npos);
    EXPECT_EQ(std::string(doc->GetFilename().utf8_str()), path);
}

} // namespace vek2
