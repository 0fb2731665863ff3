#pragma once
// The picture import dialog: loads an image file, reduces it to three
// candidate pictures of the typed field size (two-tone, three-tone, palette
// colour), tuned live with six labelled sliders. The other side of the size
// follows the picture's proportions while "Сохранять пропорции рисунка" is
// on. A click chooses a candidate (it is framed); "ОК" or Enter imports the
// chosen one, Escape, "Отмена" and the close box leave without one.
// "Сделать публикуемым" turns the three candidates into publishable ones
// and says how many cells each changed.
#include "candidate_search.h"
#include "import_setup.h"
#include "job_runner.h"

#include <wx/dialog.h>
#include <wx/image.h>

#include <array>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxPanel;
class wxSlider;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

namespace vek2 {

struct ConversionSettings;

class Scan2VK : public wxDialog {
public:
    // Window ids of the controls.
    enum {
        idLoad = 0,
        idWidth = 1,
        idHeight = 2,
        idPreview = 3,
        idTwoTone = 4,
        idThreeTone = 5,
        idColour = 6,
        idThreshold = 7,
        idDark = 8,
        idLight = 9,
        idRedShift = 10,
        idGreenShift = 11,
        idBlueShift = 12,
        idPublishable = 13,
        idKeepProportions = 14,
    };
    static constexpr int kNotChosen = 3;

    // setup: the size, sliders and candidate the last import left.
    Scan2VK(wxWindow* parent, wxWindowID id, const wxString& title,
            const ImportSetup& setup = ImportSetup());
    ~Scan2VK() override;

    // Asks for a picture file and loads it.
    void loadPicture();
    // Loads the picture at `path`; a file that cannot be read as a picture is
    // reported and leaves the dialog as it was. True when it loaded.
    bool loadPicture(const wxString& path);
    // Takes a picture that did not come from a file (the clipboard's), with
    // the name proposed for the crossword made of it.
    void usePicture(wxImage picture, const wxString& crosswordName);
    // Recomputes the candidates from the sizes and sliders as they stand.
    void updateVariants();
    // The editor's job runner, on whose foreground lane the search below
    // runs (the window's thread stays free); without one nothing is made.
    void setRunner(JobRunner* runner) { runner_ = runner; }
    // Makes each candidate publishable where the search finds a way (the
    // preview then shows it) and says under the candidates how many cells
    // each changed; the next update shows the plain candidates again. The
    // search runs on the runner; its button stops it while it runs, and a
    // change of the settings drops it.
    void makePublishable();
    // The search of makePublishable runs.
    bool publishableSearching() const { return searching_; }
    // The line under the candidates after makePublishable; empty otherwise.
    wxString publishableNote() const;

    // Results after the dialog ended with wxID_OK.
    int chosenVariant() const { return chosenVariant_; }
    // The candidate chosen on OK; ConsistencyError when none was.
    const wxImage& chosenImage() const;
    // The name proposed for the new crossword; empty until a picture loaded.
    const wxString& fileName() const { return fileName_; }
    // The candidate framed now, which OK takes.
    int markedVariant() const { return markedVariant_; }
    // What the dialog shows now, for the next import; a size being typed
    // leaves the last accepted one.
    ImportSetup setup() const;

    const wxImage& sourceImage() const { return sourceImage_; }
    const wxImage& fieldImage() const { return fieldImage_; }
    const wxImage& twoToneImage() const { return twoToneImage_; }
    const wxImage& threeToneImage() const { return threeToneImage_; }
    const wxImage& colourImage() const { return colourImage_; }
    // Why the typed size is refused; empty while it is accepted.
    wxString sizeMessage() const;

private:
    void buildLayout(const ImportSetup& setup);
    void onLoad(wxCommandEvent& event);
    void onSizeTyped(wxCommandEvent& event);
    void onSettingChanged(wxCommandEvent& event);
    void onKeepProportions(wxCommandEvent& event);
    void chooseVariant(wxCommandEvent& event);
    void confirm();
    void onKey(wxKeyEvent& event);
    // The other side, made to follow the side typed (idWidth or idHeight)
    // by the picture's proportions.
    void followSide(int typedId);
    // A picture is loaded and the candidates show the typed size.
    bool candidatesChoosable() const;
    ConversionSettings settings() const;
    void showSizeMessage(const wxString& text);
    void showCandidates(int width, int height);
    // Candidates can be chosen only while they show the typed size.
    void enableCandidates(bool on);
    void showMark();
    // The search's answer: each candidate and what became of it.
    void showPublishable(const std::array<PublishableCandidate, 3>& made, int width, int height);
    // Drops a search that runs (its answer never comes).
    void dropSearch();

    JobRunner* runner_ = nullptr;
    bool searching_ = false;
    wxButton* publishableButton_ = nullptr;
    wxString fileName_;
    wxImage sourceImage_;
    wxImage fieldImage_;
    wxImage twoToneImage_;
    wxImage threeToneImage_;
    wxImage colourImage_;
    int chosenVariant_ = kNotChosen;
    int markedVariant_ = idTwoTone;
    // The last size the candidates were made for.
    int acceptedWidth_ = 0;
    int acceptedHeight_ = 0;

    wxTextCtrl* widthField_ = nullptr;
    wxTextCtrl* heightField_ = nullptr;
    wxCheckBox* keepProportions_ = nullptr;
    wxStaticText* sizeMessage_ = nullptr;
    wxStaticText* publishableNote_ = nullptr;
    wxStaticBitmap* preview_ = nullptr;
    wxButton* ok_ = nullptr;
    std::array<wxBitmapButton*, 3> candidateButtons_{};
    // The frames around the candidates: the chosen one's is in the
    // selection's colour.
    std::array<wxPanel*, 3> candidateFrames_{};
    std::array<wxSlider*, 6> sliders_{};
};

} // namespace vek2
