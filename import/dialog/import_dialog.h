#pragma once
// The picture import dialog: loads an image file, reduces it to three
// candidate pictures of the typed field size (two-tone, three-tone, palette
// colour), tuned live with six sliders, and ends when the author clicks one.
// "Сделать публикуемым" turns the three candidates into publishable ones
// and says how many cells each changed.
// Enter chooses the candidate that has (or last had) the focus, the
// two-tone one at first; Escape leaves without one.
#include <wx/dialog.h>
#include <wx/image.h>

#include <array>

class wxBitmapButton;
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
    };
    static constexpr int kNotChosen = 3;

    Scan2VK(wxWindow* parent, wxWindowID id, const wxString& title);

    // Asks for a picture file and loads it.
    void loadPicture();
    // Loads the picture at `path`; a file that cannot be read as a picture is
    // reported and leaves the dialog as it was. True when it loaded.
    bool loadPicture(const wxString& path);
    // Recomputes the candidates from the sizes and sliders as they stand.
    void updateVariants();
    // Makes each candidate publishable where the search finds a way (the
    // preview then shows it) and says under the candidates how many cells
    // each changed; the next update shows the plain candidates again.
    void makePublishable();
    // The line under the candidates after makePublishable; empty otherwise.
    wxString publishableNote() const;

    // Results after the dialog ended with wxID_OK.
    int chosenVariant() const { return chosenVariant_; }
    // The candidate of the clicked button; ConsistencyError when none was.
    const wxImage& chosenImage() const;
    // The name proposed for the new crossword; empty until a picture loaded.
    const wxString& fileName() const { return fileName_; }

    const wxImage& sourceImage() const { return sourceImage_; }
    const wxImage& fieldImage() const { return fieldImage_; }
    const wxImage& twoToneImage() const { return twoToneImage_; }
    const wxImage& threeToneImage() const { return threeToneImage_; }
    const wxImage& colourImage() const { return colourImage_; }
    // Why the typed size is refused; empty while it is accepted.
    wxString sizeMessage() const;

private:
    void buildLayout();
    void onLoad(wxCommandEvent& event);
    void onSettingChanged(wxCommandEvent& event);
    void chooseVariant(wxCommandEvent& event);
    void onKey(wxKeyEvent& event);
    // A picture is loaded and the candidates show the typed size.
    bool candidatesChoosable() const;
    ConversionSettings settings() const;
    void showSizeMessage(const wxString& text);
    void showCandidates(int width, int height);
    // Candidates can be chosen only while they show the typed size.
    void enableCandidates(bool on);

    wxString fileName_;
    wxImage sourceImage_;
    wxImage fieldImage_;
    wxImage twoToneImage_;
    wxImage threeToneImage_;
    wxImage colourImage_;
    int chosenVariant_ = kNotChosen;
    int markedVariant_ = idTwoTone;

    wxTextCtrl* widthField_ = nullptr;
    wxTextCtrl* heightField_ = nullptr;
    wxStaticText* sizeMessage_ = nullptr;
    wxStaticText* publishableNote_ = nullptr;
    wxStaticBitmap* preview_ = nullptr;
    std::array<wxBitmapButton*, 3> candidateButtons_{};
    std::array<wxSlider*, 6> sliders_{};
};

} // namespace vek2
