#pragma once
// The application: sets up the document manager with the one ".vek" document
// type, creates the main frame and opens the files named on the command line.
#include "clock.h"
#include "document_events.h"
#include "interface_language.h"
#include "key_state.h"

#include <wx/app.h>
#include <wx/arrstr.h>

#include <memory>

class wxDocManager;

namespace vek2 {

class Vek2DocTemplate;
class Vek2Frm;

class Vek2App : public wxApp, public KeyStateSource {
public:
    Vek2App();
    ~Vek2App() override;

    bool OnInit() override;
    int OnExit() override;

    // Opens the files in turn, as the document manager allows. Nothing
    // happens for an empty list.
    void openFromArguments(const wxArrayString& files);

    wxDocManager* docManager() const { return docManager_.get(); }
    // Who hears of the documents (the frame and its controllers).
    DocumentEvents& documentEvents() { return documentEvents_; }
    Vek2Frm* frame() const;
    // Creates the main frame (shown, maximised) and makes it the top window.
    Vek2Frm* createMainFrame();

    // The keyboard state seen by editing and solving; tests replace it.
    const KeyState& keyState() const override { return *keyState_; }
    void setKeyState(std::unique_ptr<KeyState> keys) { keyState_ = std::move(keys); }
    // The clock that times solving runs; tests replace it.
    const Clock& clock() const { return *clock_; }
    // The language chosen at start-up, which the interface speaks until the
    // program ends.
    InterfaceLanguage language() const { return language_; }
    void setClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }

private:
    // Outlives the documents, which tell it of themselves to the end.
    DocumentEvents documentEvents_;
    std::unique_ptr<wxDocManager> docManager_;
    Vek2DocTemplate* template_ = nullptr; // owned by the document manager
    std::unique_ptr<KeyState> keyState_;
    std::unique_ptr<Clock> clock_;
    InterfaceLanguage language_ = InterfaceLanguage::Russian;
};

} // namespace vek2

wxDECLARE_APP(vek2::Vek2App);
