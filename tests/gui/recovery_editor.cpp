// The editor in a process of its own, for the window tests of the recovery
// copy: it starts as the program does (its own start-up, the files named on
// its command line) and then
//   recovery_editor draw FILE   paints the top left cell of the crossword it
//                               opened and works on until it is killed;
//   recovery_editor start       answers every question of the start with
//                               "Да" and prints what it asked and what it
//                               opened, then ends at once.
#include "crossword.h"
#include "field_edit.h"
#include "vek2_app.h"
#include "vek2_doc.h"

#include <wx/docview.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

wxIMPLEMENT_APP_NO_MAIN(vek2::Vek2App);

namespace {

// Says "Да" to every box, and prints what it said.
class AnswerYes : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            const wxString extended = box->GetExtendedMessage();
            std::string text((extended.empty() ? box->GetMessage() : extended).utf8_str());
            for (char& c : text)
                if (c == '\n')
                    c = ' ';
            std::printf("asked %s\n", text.c_str());
        }
        return wxID_YES;
    }
    void Exit(wxDialog*) override {}
};

vek2::Vek2Doc* document() {
    return dynamic_cast<vek2::Vek2Doc*>(wxGetApp().docManager()->GetCurrentDocument());
}

void printDocument() {
    vek2::Vek2Doc* doc = document();
    if (!doc) {
        std::printf("no document\n");
        return;
    }
    const vek2::Crossword& cw = doc->crossword();
    for (int y = 0; y < cw.sizey(); ++y) {
        std::string row;
        for (int x = 0; x < cw.sizex(); ++x)
            row.push_back(static_cast<char>('0' + cw.cell(x, y)));
        std::printf("row %s\n", row.c_str());
    }
    std::printf("file %s\n", std::string(doc->GetFilename().utf8_str()).c_str());
    std::printf("saved %d\n", doc->GetDocumentSaved() ? 1 : 0);
    std::printf("modified %d\n", doc->IsModified() ? 1 : 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string mode = argv[1];
    // The program sees its own name and the files, as it would be started.
    std::vector<char*> arguments{argv[0]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    AnswerYes answers;
    if (mode == "start")
        answers.Register();
    if (!wxEntryStart(count, arguments.data()) || !wxTheApp->CallOnInit())
        return 1;
    if (mode == "start") {
        printDocument();
        std::fflush(stdout);
        // Ends as a crash would: whatever the start took over stays on disk.
        ::_exit(0);
    }
    vek2::Vek2Doc* doc = document();
    if (mode != "draw" || !doc)
        return 1;
    vek2::edits::PaintRectangle paint;
    paint.colour = static_cast<std::uint8_t>(doc->crossword().cell(0, 0) == 2 ? 1 : 2);
    if (!doc->apply(paint).empty())
        return 1;
    std::printf("drawn\n");
    std::fflush(stdout);
    return wxTheApp->OnRun();
}
