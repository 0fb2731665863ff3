// Opening the puzzle files of other programs (webpbn .xml, .non) from the
// window, and refusing files of no known kind with the program's own
// message while the open document stays.
#include "command_ids.h"
#include "crossword_files.h"
#include "gui_test.h"
#include "import_dialog.h"
#include "picture.h"
#include "temp_dir.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <wx/dnd.h>
#include <wx/filedlg.h>

#include <filesystem>

namespace vek2 {

namespace {

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

// One row of two cells in two shades, scarlet and crimson. WhatTheReaderNoticedIsSaidInOneMessage
// opens it and expects a message that names both.
const char kMergedColoursXml[] = R"(<?xml version="1.0"?>
<puzzleset><puzzle type="grid" defaultcolor="scarlet" backgroundcolor="white">
<color name="white" char=".">fff</color>
<color name="scarlet" char="s">ff2400</color>
<color name="crimson" char="c">dc143c</color>
<clues type="columns"><line><count color="scarlet">1</count></line><line><count color="crimson">1</count></line></clues>
<clues type="rows"><line><count color="scarlet">1</count><count color="crimson">1</count></line></clues>
<solution><image>|sc|</image></solution>
</puzzle></puzzleset>
)";

} // namespace

class OpenFormatsTest : public GuiTest {
protected:
    // Answers the next file dialog with the path, as if the user chose it.
    void answerFile(const std::string& path) {
        dialogs.answers.push_back([path](wxDialog* dialog) {
            auto* files = static_cast<wxFileDialog*>(dialog);
            files->SetPath(wxString::FromUTF8(path));
            if (!waitUntil([&] { return files->GetPath() == wxString::FromUTF8(path); })) {
                ADD_FAILURE() << "the file dialog never took " << path;
                return static_cast<int>(wxID_CANCEL);
            }
            return static_cast<int>(wxID_OK);
        });
    }
    // A modified crossword open under a name, to see that it stays.
    Vek2Doc* openEdited() {
        Crossword cw = picture({"110", "011"});
        const std::string path = dir.file("edited.vek");
        files::save(path, cw);
        Vek2Doc* doc = open(path);
        if (doc)
            command(idOf(CommandId::Mirror));
        return doc;
    }
    void expectStillOpen(Vek2Doc* doc) {
        EXPECT_EQ(document(), doc);
        EXPECT_EQ(docManager().GetDocuments().size(), 1u);
        ASSERT_NE(document(), nullptr);
        EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"011", "110"}));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(title(), "*edited.vek -- Vek2 23.04");
    }

    TempDir dir;
};

TEST_F(OpenFormatsTest, AFileWithAPictureOpensAsThatPictureUnderAVekName) {
    const Crossword drawn = picture({"1200", "0345", "6078"});
    for (const char* name : {"кот.xml", "кот.non", "пёс.XML"}) {
        Crossword cw = drawn;
        const std::string path = dir.file(name);
        files::save(path, exchangePuzzleOf(cw, "кот"));
        const std::string bytes = TempDir::read(path);
        dialogs.shown.clear();

        // From the file dialog, as the author opens it.
        answerFile(path);
        command(idOf(CommandId::OpenFile));
        ASSERT_EQ(dialogs.shown.size(), 1u) << name; // no message: nothing to say
        Vek2Doc* doc = document();
        ASSERT_NE(doc, nullptr) << name;
        EXPECT_EQ(rowsOf(doc->crossword()), rowsOf(drawn));
        const std::string vekName = std::filesystem::path(path).stem().string() + ".vek";
        EXPECT_EQ(text(doc->GetFilename()), dir.file(vekName));
        EXPECT_EQ(title(), vekName + " -- Vek2 23.04");
        EXPECT_FALSE(doc->GetDocumentSaved());
        EXPECT_FALSE(doc->IsModified());
        EXPECT_TRUE(doc->crossword().history().undoCount() == 0u);

        // Save asks for a name, proposing the .vek one; cancelled, nothing
        // is written and the file read stays as it was.
        std::string proposed;
        dialogs.answers.push_back([&proposed](wxDialog* dialog) {
            proposed = text(static_cast<wxFileDialog*>(dialog)->GetFilename());
            return static_cast<int>(wxID_CANCEL);
        });
        command(wxID_SAVE);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(proposed, vekName);
        EXPECT_FALSE(std::filesystem::exists(dir.file(vekName)));
        EXPECT_EQ(TempDir::read(path), bytes);
    }
}

TEST_F(OpenFormatsTest, TheCommandLineAndRecentPathsOpenThemToo) {
    Crossword cw = picture({"10", "01"});
    const std::string path = dir.file("two.non");
    files::save(path, exchangePuzzleOf(cw, "two"));
    app().openFromArguments(wxArrayString(1, wxString::FromUTF8(path)));
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(title(), "two.vek -- Vek2 23.04");
    EXPECT_EQ(rowsOf(document()->crossword()), (std::vector<std::string>{"10", "01"}));
}

TEST_F(OpenFormatsTest, WhatTheReaderNoticedIsSaidInOneMessage) {
    const std::string path = dir.write("red.xml", kMergedColoursXml);
    ASSERT_NE(open(path), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Открытие файла");
    EXPECT_NE(dialogs.shown[0].message.find("«scarlet» и «crimson»"), std::string::npos)
        << dialogs.shown[0].message;
    EXPECT_EQ(document()->crossword().sizex(), 2);
    EXPECT_EQ(title(), "red.vek -- Vek2 23.04");
}

TEST_F(OpenFormatsTest, AMalformedFileIsToldByLineAndTheOpenDocumentStays) {
    struct Case {
        const char* name;
        const char* content;
        const char* line;
    };
    const Case cases[] = {
        {"bad.non", "width 2\nheight 1\nrows\n1\ncolumns\nx\n0\n", "строка 6"},
        {"bad.xml", "<puzzleset>\n<puzzle>\n<clues type=\"rows\">\n</puzzle>\n", "строка 4"},
        {"empty.xml", "", "bad"},
    };
    // The document is modified, so an attempt to close it would raise a save question and break
    // the counts of one dialog below.
    Vek2Doc* doc = openEdited();
    ASSERT_NE(doc, nullptr);
    for (const Case& c : cases) {
        dialogs.shown.clear();
        open(dir.write(c.name, c.content));
        // No question to save the open one: it was never closed.
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
        EXPECT_TRUE(dialogs.shown[0].style & wxICON_ERROR);
        const std::string& message = dialogs.shown[0].message;
        EXPECT_NE(message.find(c.name), std::string::npos) << message;
        if (std::string(c.line) != "bad") {
            EXPECT_NE(message.find(c.line), std::string::npos) << message;
        }
        expectStillOpen(doc);
    }
    // A missing file, from the file dialog's side as well.
    dialogs.shown.clear();
    open(dir.file("gone.non"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.lastMessage().find("gone.non"), std::string::npos);
    expectStillOpen(doc);
}

TEST_F(OpenFormatsTest, AFileOfNoKnownKindGetsOurMessageAndTheOpenDocumentStays) {
    Vek2Doc* doc = openEdited();
    ASSERT_NE(doc, nullptr);
    for (const char* name : {"cat.png", "noextension", "notes.txt"}) {
        const std::string path = dir.write(name, "whatever");
        dialogs.shown.clear();
        answerFile(path);
        command(idOf(CommandId::OpenFile));
        ASSERT_EQ(dialogs.shown.size(), 2u) << name;
        EXPECT_EQ(dialogs.shown[1].caption, "Открытие файла");
        EXPECT_NE(dialogs.shown[1].message.find(path), std::string::npos)
            << dialogs.shown[1].message;
        EXPECT_NE(dialogs.shown[1].message.find(".xml"), std::string::npos);
        expectStillOpen(doc);

        // Named on the command line, a picture goes to the import, which
        // says it cannot read it once the window is up.
        dialogs.shown.clear();
        app().openFromArguments(wxArrayString(1, wxString::FromUTF8(path)));
        ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 1; })) << name;
        EXPECT_NE(dialogs.shown[0].message.find(std::string(name) == "cat.png" ? name : path),
                  std::string::npos)
            << dialogs.shown[0].message;
        processEvents();
        EXPECT_EQ(dialogs.shown.size(), 1u);
        expectStillOpen(doc);
    }
}

TEST_F(OpenFormatsTest, ACrosswordNamedInCapitalsOpensLikeAnyOther) {
    Crossword cw = picture({"110", "011"});
    for (const char* name : {"CAT.VEK", "Dog.Vek"}) {
        const std::string path = dir.file(name);
        files::save(path, cw);
        dialogs.shown.clear();
        answerFile(path);
        command(idOf(CommandId::OpenFile));
        ASSERT_NE(document(), nullptr) << name;
        EXPECT_EQ(rowsOf(document()->crossword()), (std::vector<std::string>{"110", "011"}));
        EXPECT_EQ(title(), std::string(name) + " -- Vek2 23.04");
        // Only the file dialog: no refusal.
        EXPECT_EQ(dialogs.shown.size(), 1u) << name;
        EXPECT_FALSE(document()->IsModified());
    }
    // The command line takes it as well.
    const std::string upper = dir.file("OTHER.VEK");
    files::save(upper, picture({"1"}));
    dialogs.shown.clear();
    app().openFromArguments(wxArrayString(1, wxString::FromUTF8(upper)));
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(title(), "OTHER.VEK -- Vek2 23.04");
}

TEST_F(OpenFormatsTest, AFileWithCluesOnlyOpensThePictureTheCluesAllow) {
    // One picture only: opened as it is, nothing to say.
    const std::string unique =
        dir.write("unique.non", "width 3\nheight 3\nrows\n2\n2\n1,1\ncolumns\n1,1\n2\n2\n");
    // The clues leave one choice: column 1 (1,1) fills rows 1 and 3, so row 3 (1,1) is 101 and row
    // 1 is 110, and row 2, empty in column 1, is 011.
    Vek2Doc* doc = open(unique);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.lastMessage();
    EXPECT_EQ(rowsOf(doc->crossword()), (std::vector<std::string>{"110", "011", "101"}));
    EXPECT_EQ(title(), "unique.vek -- Vek2 23.04");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->crossword().findings().mapShown());

    // Two pictures: one is opened, the cells where they differ are marked
    // and the other one is there to look at.
    const std::string two = dir.write("two.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n");
    // The document before is unmodified and no dialog has been recorded so far, so the single one
    // counted below is the warning about this file.
    doc = open(two);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.lastMessage().find("допускают несколько картинок"), std::string::npos)
        << dialogs.lastMessage();
    EXPECT_NE(dialogs.lastMessage().find("two.non"), std::string::npos);
    EXPECT_TRUE(dialogs.shown[0].style & wxICON_WARNING);
    const Crossword& cw = doc->crossword();
    // One filled cell per row and column allows just the two diagonals, and either may be found
    // first. They differ in all four cells, hence the four marks expected below.
    const auto rows = rowsOf(cw);
    EXPECT_TRUE(rows == (std::vector<std::string>{"10", "01"}) ||
                rows == (std::vector<std::string>{"01", "10"}))
        << rows[0] << "/" << rows[1];
    EXPECT_EQ(cw.findings().ambiguous, (std::vector<std::uint8_t>{1, 1, 1, 1}));
    EXPECT_TRUE(cw.findings().hasOtherSolution());
    EXPECT_NE(cw.findings().otherSolution, cw.cells());
    EXPECT_EQ(title(), "two.vek -- Vek2 23.04");
}

TEST_F(OpenFormatsTest, CluesThatNoPictureFitsAreToldAndOpenNothing) {
    Vek2Doc* doc = openEdited();
    ASSERT_NE(doc, nullptr);
    // The rows ask for 2 + 2 = 4 filled cells and the columns for 1 + 1 = 2, so no picture can
    // satisfy both.
    const std::string path =
        dir.write("clues.non", "width 2\nheight 2\nrows\n2\n2\ncolumns\n1\n1\n");
    open(path);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.lastMessage().find("Ни одна картинка не подходит"), std::string::npos)
        << dialogs.lastMessage();
    EXPECT_NE(dialogs.lastMessage().find("clues.non"), std::string::npos);
    expectStillOpen(doc);
}

TEST_F(OpenFormatsTest, TheOpenDialogListsEveryFormat) {
    wxString wildcard;
    dialogs.answers.push_back([&wildcard](wxDialog* dialog) {
        wildcard = static_cast<wxFileDialog*>(dialog)->GetWildcard();
        return static_cast<int>(wxID_CANCEL);
    });
    command(idOf(CommandId::OpenFile));
    const wxArrayString parts = wxSplit(wildcard, '|', '\0');
    // In either case, as the program takes them.
    ASSERT_EQ(parts.size(), 12u) << text(wildcard);
    EXPECT_EQ(parts[1], "*.vek;*.VEK;*.xml;*.XML;*.non;*.NON;*.cwd;*.CWD");
    EXPECT_EQ(parts[3], "*.vek;*.VEK");
    EXPECT_EQ(parts[5], "*.xml;*.XML");
    EXPECT_EQ(parts[7], "*.non;*.NON");
    EXPECT_EQ(parts[9], "*.cwd;*.CWD");
    EXPECT_EQ(parts[11], "*");
    EXPECT_EQ(document(), nullptr);
}

} // namespace vek2

namespace vek2 {

// A drop opens as Open does: the save question first, then the file, or the
// program's refusal for a file of no known kind.
TEST_F(OpenFormatsTest, FilesDroppedOntoTheWindowOpenAsFromOpen) {
    auto* target = dynamic_cast<wxFileDropTarget*>(frame().GetDropTarget());
    ASSERT_NE(target, nullptr);
    const auto drop = [&](const std::vector<std::string>& paths) {
        wxArrayString files;
        for (const std::string& path : paths)
            files.push_back(wxString::FromUTF8(path));
        return target->OnDropFiles(10, 10, files);
    };
    Crossword cw = picture({"10", "01"});
    const std::string other = dir.file("other.vek");
    files::save(other, cw);

    // Cancelling the save question keeps the modified document.
    Vek2Doc* doc = openEdited();
    ASSERT_NE(doc, nullptr);
    dialogs.answer(wxID_CANCEL);
    ASSERT_TRUE(drop({other}));
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 1; }));
    processEvents();
    expectStillOpen(doc);

    // A file of no known kind: our message, and the document stays.
    const std::string text = dir.write("notes.txt", "whatever");
    dialogs.shown.clear();
    ASSERT_TRUE(drop({text}));
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 1; }));
    EXPECT_EQ(dialogs.shown[0].caption, "Открытие файла");
    EXPECT_NE(dialogs.lastMessage().find(text), std::string::npos) << dialogs.lastMessage();
    expectStillOpen(doc);

    // A picture is imported: the import window opens with it, and when it
    // is left nothing changes.
    wxImage image(8, 6);
    image.SetRGB(wxRect(0, 0, 4, 6), 0, 0, 0);
    image.SetRGB(wxRect(4, 0, 4, 6), 255, 255, 255);
    const std::string png = dir.file("drawing.png");
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG));
    dialogs.shown.clear();
    wxSize shownSize;
    dialogs.answers.push_back([&](wxDialog* shown) {
        if (auto* import = dynamic_cast<Scan2VK*>(shown))
            shownSize = import->sourceImage().GetSize();
        return static_cast<int>(wxID_CANCEL);
    });
    ASSERT_TRUE(drop({png}));
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 1; }));
    EXPECT_EQ(dialogs.shown[0].caption, "Импортировать картинку");
    EXPECT_EQ(shownSize, wxSize(8, 6));
    expectStillOpen(doc);

    // Not saving lets the dropped file replace it; the last of several stays.
    dialogs.shown.clear();
    dialogs.answer(wxID_NO);
    Crossword first = picture({"111"});
    const std::string another = dir.file("another.vek");
    files::save(another, first);
    ASSERT_TRUE(drop({another, other}));
    ASSERT_TRUE(waitUntil([&] { return title() == "other.vek -- Vek2 23.04"; }));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(rowsOf(document()->crossword()), (std::vector<std::string>{"10", "01"}));
    EXPECT_FALSE(document()->IsModified());
    EXPECT_EQ(docManager().GetDocuments().size(), 1u);
}

} // namespace vek2
