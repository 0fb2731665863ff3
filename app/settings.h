#pragma once
// The values the program keeps in the per-user settings store between runs:
// the window's tool, colour and clue numbers switch, the solving options, the
// check while drawing, the interface language, the last new field's size,
// the picture import's last settings and the recent-files list.
#include "import_setup.h"
#include "interface_language.h"
#include "window_tools.h"

#include <optional>

class wxConfigBase;
class wxFileHistory;

namespace vek2 {

class Settings {
public:
    // store: the toolkit's settings store, which outlives this object.
    explicit Settings(wxConfigBase& store);

    // The zoom commands' setting, pixels per cell; 0 = fit to the window.
    // A damaged stored value means fit. A field newly shown fits whatever
    // it says.
    int userscale() const { return userscale_; }
    void setUserscale(int scale) { userscale_ = scale; }

    // The tool, colour and clue numbers switch the window starts with; a
    // damaged stored value means the default.
    const WindowTools& tools() const { return tools_; }
    void setTools(const WindowTools& tools) { tools_ = tools; }

    bool solveWithTrials() const { return solveWithTrials_; }
    bool solveWithEdgeTests() const { return solveWithEdgeTests_; }
    // The solving options are written at once: a crash must not lose them.
    void setSolveWithTrials(bool on);
    void setSolveWithEdgeTests(bool on);

    // The check while drawing (on unless turned off) and the hatch of the
    // ambiguous cells it finds (off unless turned on); written at once.
    bool liveCheck() const { return liveCheck_; }
    bool liveHatch() const { return liveHatch_; }
    void setLiveCheck(bool on);
    void setLiveHatch(bool on);

    // The language the author chose in the menu; nothing: the user's locale
    // decides. Written at once; it applies from the next start.
    std::optional<InterfaceLanguage> language() const;
    void setLanguage(InterfaceLanguage language);

    // The size the last new field was made with, which the next one is
    // offered; 20 x 20 before the first (or for a damaged stored value).
    struct FieldSize {
        int width = 20;
        int height = 20;
    };
    FieldSize newFieldSize() const { return newFieldSize_; }
    // Written at once.
    void setNewFieldSize(FieldSize size);

    // What the last picture import left (its size, proportions, sliders and
    // candidate); the dialog's first settings before any, and for every
    // damaged stored value. Written at once.
    const ImportSetup& importSetup() const { return importSetup_; }
    void setImportSetup(const ImportSetup& setup);

    void loadRecentFiles(wxFileHistory& history) const;
    // Writes the tools and the list, keeping only crossword files in it.
    void saveOnClose(wxFileHistory* history);

private:
    // Sets a switch and stores it under key.
    void keep(bool& value, const char* key, bool on);

    wxConfigBase& store_;
    int userscale_ = 0;
    WindowTools tools_;
    bool solveWithTrials_ = false;
    bool solveWithEdgeTests_ = false;
    bool liveCheck_ = true;
    bool liveHatch_ = false;
    FieldSize newFieldSize_;
    ImportSetup importSetup_;
};

} // namespace vek2
