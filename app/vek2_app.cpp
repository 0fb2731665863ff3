#include "vek2_app.h"

#include "app_info.h"
#include "command_line.h"
#include "document_manager.h"
#include "document_template.h"
#include "file_commands.h"
#include "picture_import.h"
#include "recovery_commands.h"
#include "settings.h"
#include "toolkit_language.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"
#include "wx_key_state.h"

#include <wx/clipbrd.h>
#include <wx/config.h>
#include <wx/docview.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace vek2 {

Vek2App::Vek2App()
    : keyState_(std::make_unique<WxKeyState>()), clock_(std::make_unique<SteadyClock>()) {}

Vek2App::~Vek2App() = default;

bool Vek2App::OnInit() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    SetAppName(kAppName);
    // The settings store is named after the application.
    language_ = chosenLanguage(Settings(*wxConfigBase::Get()).language());
    useInterfaceLanguage(language_);

    docManager_ = std::make_unique<Vek2DocManager>();
    // The template attaches itself to the manager, which owns it.
    template_ = new Vek2DocTemplate(docManager_.get());
    template_->setEvents(&documentEvents_);
    docManager_->SetMaxDocsOpen(1);

    Vek2Frm* mainFrame = createMainFrame();
    // What an editor that ended without closing its crossword left comes
    // first: a file named below then opens after it, as any open does.
    mainFrame->recovery().offerLeftCopies();
    // The entry has answered the options already; what is left names files.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(std::string(argv[i].utf8_str()));
    wxArrayString files;
    for (const std::string& file : parseEditorCommandLine(arguments).files)
        files.push_back(wxString::FromUTF8(file));
    openFromArguments(files);
    return true;
}

void Vek2App::openFromArguments(const wxArrayString& files) {
    if (files.empty())
        return;
    // With one document at a time, each file closes the one before it (a
    // file that cannot be read leaves none); the last that opens stays.
    for (const wxString& file : files)
        if (isPictureFile(file)) {
            // Imported once the window is up, as a picture dropped on it.
            if (Vek2Frm* shown = frame())
                shown->CallAfter(
                    [shown, file] { shown->files().openFiles(wxArrayString(1, &file)); });
        } else {
            docManager_->CreateDocument(file, wxDOC_SILENT);
        }
}

int Vek2App::OnExit() {
    // A closed frame waits for deletion; it must go before the document
    // manager it refers to.
    DeletePendingObjects();
    docManager_.reset();
    // Cells copied last stay on the clipboard after the editor has gone,
    // where the desktop keeps a clipboard manager.
    if (wxTheClipboard->IsOpened() || wxTheClipboard->Open()) {
        wxTheClipboard->Flush();
        wxTheClipboard->Close();
    }
    return wxApp::OnExit();
}

Vek2Frm* Vek2App::createMainFrame() {
    // The frame belongs to the toolkit and is destroyed when it closes.
    auto* mainFrame = new Vek2Frm(docManager_.get(), *this);
    template_->setHost(mainFrame);
    if (auto* manager = dynamic_cast<Vek2DocManager*>(docManager_.get()))
        manager->setJobs(&mainFrame->jobs());
    SetTopWindow(mainFrame);
    return mainFrame;
}

Vek2Frm* Vek2App::frame() const {
    return dynamic_cast<Vek2Frm*>(GetTopWindow());
}

} // namespace vek2
