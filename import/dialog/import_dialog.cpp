/*
 * Turns a loaded picture into three candidate pictures of the typed field size and lets the user
 * pick one of them. A picture enters through loadPicture or usePicture, which lay any transparency
 * on white and keep the result as the source; updateVariants then converts it again after each
 * change of a size, the proportions box or a slider. An empty fileName_ means that no picture is
 * loaded, and most handlers do nothing until it is set. The optional publishable search runs as a
 * job on a copy of the pixels and paints its answer over the candidates, so it has to be dropped
 * before they are replaced or the dialog goes away. The framed candidate is only marked; confirm
 * makes it the chosen one that chosenImage returns.
 */
#include "import_dialog.h"

#include "candidate_search.h"
#include "caption_width.h"
#include "consistency_error.h"
#include "dialog_buttons.h"
#include "import_field_size.h"
#include "message_box.h"
#include "palette.h"
#include "picture_conversion.h"
#include "picture_header.h"
#include "proposed_name.h"
#include "slider_icon.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

namespace vek2 {

namespace {

constexpr int kGap = 4;
// The frame around a candidate, in the selection's colour when chosen.
constexpr int kFrame = 3;

// A stand-by bitmap that gives the preview and the candidate buttons something valid to show
// before a picture is loaded.
wxBitmap blackDot() {
    return wxBitmap(wxImage(1, 1)); // a new image is black
}

// The copy gives each candidate its own pixels; a plain assignment would share the buffer, and
// writing here would change `shape` too. rgb must hold no more than three bytes for each pixel of
// `shape`, since its length is not checked against the image.
wxImage withPixels(const wxImage& shape, const std::vector<std::uint8_t>& rgb) {
    wxImage image = shape.Copy(); // keeps the picture's transparency
    std::memcpy(image.GetData(), rgb.data(), rgb.size());
    return image;
}

// Registering again would only log that the handlers exist.
void registerImageHandlers() {
    wxLogNull quiet;
    wxInitAllImageHandlers();
}

} // namespace

// A search still running holds a callback into this dialog, so it is ended before the members go.
// The runner must therefore outlive the dialog.
Scan2VK::~Scan2VK() {
    dropSearch();
}

Scan2VK::Scan2VK(wxWindow* parent, wxWindowID id, const wxString& title, const ImportSetup& setup)
    : wxDialog(parent, id, title) {
    // ImportVariant counts from 0 in the same order as the ids idTwoTone, idThreeTone and
    // idColour, so the sum is a button id: variant 2 gives 4 + 2 = 6, idColour. setup() does the
    // reverse.
    markedVariant_ = idTwoTone + static_cast<int>(setup.variant);
    buildLayout(setup);
    // Escape and the close box leave without a candidate; OK or Enter
    // imports the chosen one (see onKey).
    SetEscapeId(wxID_CANCEL);
    SetIcon(sliderIcon());
    GetSizer()->SetSizeHints(this);
    Layout();
    keepCaptionWhole(*this);
    CentreOnParent(wxBOTH);

    // The handlers are bound after buildLayout, when the controls they read exist. Those bound to
    // a pair of ids serve the whole range between them, so the ids in the enum must stay
    // consecutive.
    Bind(wxEVT_BUTTON, &Scan2VK::onLoad, this, idLoad);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            // One button both starts and stops the search. Stopping leaves searching_ set; it is
            // cleared by the job's finished callback or by dropSearch.
            if (!searching_)
                makePublishable();
            else if (runner_)
                runner_->stop(JobLane::foreground);
        },
        idPublishable);
    // The candidate buttons sit inside panels, but button events travel up to the parents, so the
    // dialog receives them here.
    Bind(wxEVT_BUTTON, &Scan2VK::chooseVariant, this, idTwoTone, idColour);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { confirm(); }, wxID_OK);
    Bind(wxEVT_TEXT, &Scan2VK::onSizeTyped, this, idWidth, idHeight);
    Bind(wxEVT_CHECKBOX, &Scan2VK::onKeepProportions, this, idKeepProportions);
    Bind(wxEVT_SLIDER, &Scan2VK::onSettingChanged, this, idThreshold, idBlueShift);
    // The hook sees a key before the focused control does, which lets Enter import even while the
    // cursor is in a size field.
    Bind(wxEVT_CHAR_HOOK, &Scan2VK::onKey, this);
}

void Scan2VK::onKey(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        EndModal(wxID_CANCEL);
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (candidatesChoosable()) {
            confirm();
            return;
        }
        // Nothing to import yet: a focused button still takes its Enter
        // (the load button opens the file chooser).
        break;
    default:
        break;
    }
    // Every key not handled above goes on to the focused control; without this nothing could be
    // typed into the size fields.
    event.Skip();
}

// Reached from both the OK button and Enter. Only a modal dialog may be ended with EndModal, hence
// the second check.
void Scan2VK::confirm() {
    if (!candidatesChoosable() || !IsModal())
        return;
    // The only place that sets chosenVariant_, so leaving the dialog another way keeps it at
    // kNotChosen.
    chosenVariant_ = markedVariant_;
    EndModal(wxID_OK);
}

// Asking the first button is enough, because enableCandidates switches all three together.
bool Scan2VK::candidatesChoosable() const {
    return !fileName_.empty() && candidateButtons_[0]->IsEnabled();
}

void Scan2VK::buildLayout(const ImportSetup& setup) {
    auto* load = new wxButton(this, idLoad, _(L"Загрузить файл"));

    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    sizeRow->Add(new wxStaticText(this, wxID_ANY, _(L"Размер: ")), 0, wxALIGN_CENTER_VERTICAL);
    widthField_ = new wxTextCtrl(this, idWidth, wxString::Format("%d", setup.width),
                                 wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
    sizeRow->Add(widthField_, 1);
    sizeRow->Add(new wxStaticText(this, wxID_ANY, " X "), 0, wxALIGN_CENTER_VERTICAL);
    heightField_ = new wxTextCtrl(this, idHeight, wxString::Format("%d", setup.height));
    sizeRow->Add(heightField_, 1);
    keepProportions_ = new wxCheckBox(this, idKeepProportions, _(L"Сохранять пропорции рисунка"));
    keepProportions_->SetValue(setup.keepProportions);
    keepProportions_->SetToolTip(_(L"Вторая сторона поля следует за первой, как у рисунка; "
                                   "снимите отметку, чтобы задать обе"));

    // Refusals of the typed size are shown here rather than in a box, which
    // would interrupt every keystroke.
    sizeMessage_ = new wxStaticText(this, wxID_ANY, "");
    sizeMessage_->SetForegroundColour(*wxRED);
    sizeMessage_->Hide();

    preview_ = new wxStaticBitmap(this, idPreview, blackDot());
    // Index i means the same candidate everywhere: 0 two-tone, 1 three-tone, 2 colour. The button
    // ids follow that order, and so do the arrays in showCandidates and showPublishable.
    for (std::size_t i = 0; i < 3; ++i) {
        candidateFrames_[i] = new wxPanel(this);
        candidateButtons_[i] = new wxBitmapButton(
            candidateFrames_[i], idTwoTone + static_cast<int>(i), blackDot(), wxDefaultPosition,
            wxDefaultSize, wxBORDER_NONE | wxBU_EXACTFIT | wxBU_LEFT);
        // The button leaves a margin of kFrame pixels inside its panel; showMark colours the
        // panel, and that margin is what appears as the frame.
        auto* framed = new wxBoxSizer(wxVERTICAL);
        framed->Add(candidateButtons_[i], 1, wxEXPAND | wxALL, kFrame);
        candidateFrames_[i]->SetSizer(framed);
    }
    for (std::size_t i = 0; i < 6; ++i)
        sliders_[i] = new wxSlider(this, idThreshold + static_cast<int>(i), setup.sliders[i], 0,
                                   255, wxDefaultPosition, wxDefaultSize, wxSL_VERTICAL);

    // Tips and names are matched to the sliders by index, in the order of the ids from idThreshold
    // to idBlueShift; settings() reads the sliders by the same indices.
    const wxString sliderTips[6] = {
        _(L"Двухцветный рисунок: порог яркости; что светлее — белое, что темнее — чёрное"),
        _(L"Трёхцветный рисунок: что темнее этого порога — чёрное"),
        _(L"Трёхцветный рисунок: что светлее этого порога — белое, между порогами — серое"),
        _(L"Цветной рисунок: сдвиг красного (середина — без сдвига)"),
        _(L"Цветной рисунок: сдвиг зелёного (середина — без сдвига)"),
        _(L"Цветной рисунок: сдвиг синего (середина — без сдвига)"),
    };
    const wxString sliderNames[6] = {_(L"Порог"),   _(L"Тёмное"),  _(L"Светлое"),
                                     _(L"Красный"), _(L"Зелёный"), _(L"Синий")};
    // A slider under its name.
    const auto named = [&](std::size_t i) {
        sliders_[i]->SetToolTip(sliderTips[i]);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(this, wxID_ANY, sliderNames[i]), 0,
                    wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, kGap);
        column->Add(sliders_[i], 1, wxALIGN_CENTER_HORIZONTAL);
        return column;
    };
    // A picture under its name.
    const auto titled = [&](const wxString& name, wxWindow* picture) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(this, wxID_ANY, name), 0, wxBOTTOM, kGap);
        // As large as the picture shown: a frame no larger than its picture.
        column->Add(picture, 0);
        return column;
    };

    auto* toneSliders = new wxBoxSizer(wxHORIZONTAL);
    toneSliders->Add(named(1), 0, wxEXPAND | wxRIGHT, 2 * kGap);
    toneSliders->Add(named(2), 0, wxEXPAND);
    auto* shiftSliders = new wxBoxSizer(wxHORIZONTAL);
    for (std::size_t i = 3; i < 6; ++i)
        shiftSliders->Add(named(i), 0, wxEXPAND | (i < 5 ? wxRIGHT : 0), 2 * kGap);

    // Wide gaps between the columns keep each name with its own picture.
    auto* grid = new wxFlexGridSizer(4, kGap, 4 * kGap);
    // The empty text fills the first of the four columns, so the upper row reads blank, picture,
    // two-tone, threshold and the lower one tone sliders, three-tone, colour, shift sliders. Each
    // group of sliders thus stands beside its own candidate.
    grid->Add(new wxStaticText(this, wxID_ANY, ""), 0, wxEXPAND);
    grid->Add(titled(_(L"Рисунок"), preview_), 0, wxEXPAND | wxALL, kFrame);
    grid->Add(titled(_(L"Двухцветный"), candidateFrames_[0]), 0, wxEXPAND);
    grid->Add(named(0), 0, wxEXPAND);
    grid->Add(toneSliders, 0, wxEXPAND);
    grid->Add(titled(_(L"Трёхцветный"), candidateFrames_[1]), 0, wxEXPAND);
    grid->Add(titled(_(L"Цветной"), candidateFrames_[2]), 0, wxEXPAND);
    grid->Add(shiftSliders, 0, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kGap);
    column->Add(load, 0, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(sizeRow, 0, wxEXPAND);
    column->Add(keepProportions_, 0, wxTOP, kGap);
    column->Add(sizeMessage_, 0, wxEXPAND | wxTOP, kGap);
    column->AddSpacer(kGap);
    column->Add(grid, 1, wxEXPAND);
    column->AddSpacer(kGap);
    publishableButton_ = new wxButton(this, idPublishable, _(L"Сделать публикуемым"));
    column->Add(publishableButton_, 0, wxEXPAND);
    publishableNote_ = new wxStaticText(this, wxID_ANY, "");
    publishableNote_->Hide();
    column->Add(publishableNote_, 0, wxEXPAND | wxTOP, kGap);
    column->AddSpacer(2 * kGap);
    column->Add(confirmButtons(*this), 0, wxEXPAND);
    column->AddSpacer(kGap);
    // The OK button is created by confirmButtons, so it can be looked up only now.
    // enableCandidates uses ok_ without a check and must come after this.
    ok_ = dynamic_cast<wxButton*>(FindWindow(wxID_OK));

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->AddSpacer(kGap);
    outer->Add(column, 1, wxEXPAND);
    outer->AddSpacer(kGap);
    SetSizer(outer);
    enableCandidates(false);
    showMark();
}

void Scan2VK::onLoad(wxCommandEvent&) {
    loadPicture();
}

void Scan2VK::onSettingChanged(wxCommandEvent&) {
    updateVariants();
}

void Scan2VK::onSizeTyped(wxCommandEvent& event) {
    // The other side is adjusted first, so that the candidates are made once from the final pair
    // and not from the new side with the old one.
    followSide(event.GetId());
    updateVariants();
}

// When the box has just been cleared, followSide returns at once and both sides stay as typed.
void Scan2VK::onKeepProportions(wxCommandEvent&) {
    // Locked again: the height follows the width as it stands.
    followSide(idWidth);
    updateVariants();
}

void Scan2VK::followSide(int typedId) {
    if (!keepProportions_->GetValue() || fileName_.empty())
        return;
    const bool widthTyped = typedId == idWidth;
    wxTextCtrl* typed = widthTyped ? widthField_ : heightField_;
    wxTextCtrl* follower = widthTyped ? heightField_ : widthField_;
    // A side without a number yet leaves the other as it is.
    const FieldSides read = readFieldSides(std::string(typed->GetValue().utf8_str()), "");
    // The typed text was read as a width whichever side it belongs to, so read.width is the typed
    // number in both cases.
    if (read.width <= 0)
        return;
    // `along` is the picture's side that matches the typed one. For a picture of 400 x 300, typing
    // 40 as the width calls proportionalSide(40, 400, 300), and typing 30 as the height calls
    // proportionalSide(30, 300, 400).
    const int along = widthTyped ? sourceImage_.GetWidth() : sourceImage_.GetHeight();
    const int other = widthTyped ? sourceImage_.GetHeight() : sourceImage_.GetWidth();
    const std::int64_t side = proportionalSide(read.width, along, other);
    // ChangeValue sends no event of its own: the follower does not lead.
    follower->ChangeValue(std::to_string(side));
}

void Scan2VK::loadPicture() {
    wxFileDialog dialog(this, _(L"Открыть рисунок"), "", "*.*", _(L"Все файлы (*.*)") + "|*.*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                        "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return;
    loadPicture(dialog.GetPath());
}

bool Scan2VK::loadPicture(const wxString& path) {
    const wxString name = wxFileName(path).GetFullName();
    std::ifstream file(path.fn_str(), std::ios::binary);
    // The size is taken from the header before anything is decoded, so a huge picture is refused
    // without memory being spent on its pixels. A file whose header is not recognised passes on to
    // LoadFile, which decides whether it can be read.
    if (const auto header = readPictureHeader(file); header && header->pixels > kMaxPicturePixels) {
        showMessage(wxString::Format(_(L"Рисунок в файле «%s» слишком велик: %lld x %lld точек, "
                                       "а допускается не более %lld точек."),
                                     name, static_cast<long long>(header->width),
                                     static_cast<long long>(header->height),
                                     static_cast<long long>(kMaxPicturePixels)),
                    GetTitle(), wxOK | wxICON_ERROR, this);
        return false;
    }
    // LoadFile opens the path itself, so this handle is released first.
    file.close();

    registerImageHandlers();
    wxImage picture;
    {
        wxLogNull quiet; // our own message below says it plainly
        // With wxBITMAP_TYPE_ANY the registered handlers are tried in turn, which is why they are
        // registered beforehand.
        picture.LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    if (!picture.IsOk() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0) {
        showMessage(wxString::Format(_(L"Не удалось прочитать рисунок из файла «%s»."), name),
                    GetTitle(), wxOK | wxICON_ERROR, this);
        return false;
    }
    // Nothing in the dialog has changed up to here, so each failure above leaves the earlier
    // picture and its candidates in place.
    usePicture(std::move(picture),
               wxString::FromUTF8(proposedCrosswordName(std::string(path.utf8_str()))));
    return true;
}

void Scan2VK::usePicture(wxImage picture, const wxString& crosswordName) {
    if (!picture.IsOk() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
        return;
    // A mask names one colour transparent; once the candidates are painted
    // over a copy that colour could turn up anywhere, so keep the
    // transparency per pixel instead.
    if (picture.HasMask())
        picture.InitAlpha();
    // The conversion reads the colours alone: what is transparent reads as
    // the white paper it is shown on.
    if (picture.HasAlpha())
        layOnWhite(picture.GetData(), picture.GetAlpha(),
                   static_cast<std::size_t>(picture.GetWidth()) *
                       static_cast<std::size_t>(picture.GetHeight()));
    // InitAlpha turns a mask into an alpha channel, so masked pictures also went through the step
    // above. Only the finished picture is stored, as the conversions and the search read their
    // colours from it.
    sourceImage_ = std::move(picture);
    // updateVariants scales the source again only when the size differs from fieldImage_. Without
    // this reset, a second picture imported at the same size, say 30 x 20, would be previewed with
    // the first one's pixels.
    fieldImage_ = wxImage(1, 1);
    // Set before showMark and updateVariants, which both treat an empty name as no picture; a
    // caller must therefore pass a name that is not empty.
    fileName_ = crosswordName;
    showMark();
    if (keepProportions_->GetValue()) {
        // The width the author used last, the height as the picture has it
        // (both within what the dialog shows).
        const FieldSides typed = readFieldSides(std::string(widthField_->GetValue().utf8_str()),
                                                std::string(heightField_->GetValue().utf8_str()));
        // A width that is missing or not above kMinImportSide gives way to the default one, and
        // the result is then capped at kMaxImportSide. The typed height is not used, since it is
        // derived from the picture.
        const std::int64_t width = typed.width > kMinImportSide ? typed.width : ImportSetup().width;
        const FieldSides sides =
            proportionalSides(std::min<std::int64_t>(width, kMaxImportSide),
                              sourceImage_.GetWidth(), sourceImage_.GetHeight());
        // Neither change sends an event, so updateVariants runs once below, with both sides
        // already in agreement.
        widthField_->ChangeValue(std::to_string(sides.width));
        heightField_->ChangeValue(std::to_string(sides.height));
    }
    updateVariants();
    // The candidates may have resized the dialog, so it is centred only after them.
    CentreOnParent(wxBOTH);
}

ConversionSettings Scan2VK::settings() const {
    ConversionSettings s;
    s.threshold = sliders_[0]->GetValue();
    s.darkThreshold = sliders_[1]->GetValue();
    s.lightThreshold = sliders_[2]->GetValue();
    s.redShift = sliders_[3]->GetValue();
    s.greenShift = sliders_[4]->GetValue();
    s.blueShift = sliders_[5]->GetValue();
    return s;
}

// Passes through the checks in order: no picture, a size too short, a size refused, and only then
// the conversion. Each size that fails disables the candidates, because those shown would not
// match the fields.
void Scan2VK::updateVariants() {
    if (fileName_.empty())
        return;
    const ConversionSettings conversion = settings();
    const FieldSides sides = readFieldSides(std::string(widthField_->GetValue().utf8_str()),
                                            std::string(heightField_->GetValue().utf8_str()));
    // Such a size is treated as still being typed, so the candidates are disabled without any
    // message.
    if (fieldSidesTooShort(sides)) {
        showSizeMessage("");
        enableCandidates(false);
        return;
    }
    const std::string refusal = importSizeRefusal(sides);
    showSizeMessage(wxString::FromUTF8(refusal));
    if (!refusal.empty()) {
        // The candidates shown are of an earlier size: not to be chosen.
        enableCandidates(false);
        return;
    }
    // The sides are 64-bit as read, and are narrowed only once the size has been accepted.
    const int width = static_cast<int>(sides.width);
    const int height = static_cast<int>(sides.height);
    // Remembered for setup(), which falls back on this size when the dialog closes with an
    // unfinished or refused one in the fields.
    acceptedWidth_ = width;
    acceptedHeight_ = height;

    // Moving a slider does not alter the scaled picture, so it is kept until the size changes or
    // usePicture resets it.
    if (fieldImage_.GetWidth() != width || fieldImage_.GetHeight() != height)
        fieldImage_ = sourceImage_.Scale(width, height, wxIMAGE_QUALITY_HIGH);

    // The conversion starts from the full-size source. The scaled fieldImage_ serves the preview
    // and lends the candidates their size and transparency.
    const PixelView source{sourceImage_.GetData(), sourceImage_.GetWidth(),
                           sourceImage_.GetHeight()};
    const ConvertedPicture candidates = convertPicture(source, width, height, conversion);
    // Must come before the images are replaced. A search finishing later with the same width and
    // height would pass the size test in showPublishable and paint cells made with the old
    // settings over the new candidates.
    dropSearch();
    // The note describes the candidates about to be replaced, or a search just dropped.
    if (publishableNote_->IsShown()) {
        publishableNote_->SetLabel("");
        publishableNote_->Hide();
    }
    twoToneImage_ = withPixels(fieldImage_, candidates.twoTone);
    threeToneImage_ = withPixels(fieldImage_, candidates.threeTone);
    colourImage_ = withPixels(fieldImage_, candidates.colour);
    showCandidates(width, height);
    enableCandidates(true);
}

void Scan2VK::makePublishable() {
    if (!candidatesChoosable() || !runner_ || searching_)
        return;
    // All three candidates have the same size, so the first one stands for them.
    const int width = twoToneImage_.GetWidth(), height = twoToneImage_.GetHeight();
    // The search reads its own copy of the picture.
    const int sourceWidth = sourceImage_.GetWidth(), sourceHeight = sourceImage_.GetHeight();
    // Three bytes for each pixel; starting the product with a size_t keeps the whole
    // multiplication out of int.
    std::vector<std::uint8_t> pixels(sourceImage_.GetData(),
                                     sourceImage_.GetData() +
                                         std::size_t{3} * static_cast<std::size_t>(sourceWidth) *
                                             static_cast<std::size_t>(sourceHeight));
    const ConversionSettings conversion = settings();
    // Shared by the two callbacks below: the work fills it and the finish reads it, after this
    // function has returned.
    auto made = std::make_shared<std::array<PublishableCandidate, 3>>();
    Job job;
    // Captures only values and the shared result, never the dialog, so it can run off the window's
    // thread.
    job.work = [made, pixels = std::move(pixels), sourceWidth, sourceHeight, width, height,
                conversion](JobContext& context) {
        AnalysisControl control;
        // Passes the job's stop flag down, so that a stop or a cancel reaches the search while it
        // is working.
        control.stop = &context.stopFlag();
        const PixelView source{pixels.data(), sourceWidth, sourceHeight};
        const long long cells = static_cast<long long>(width) * height;
        PublishableOptions options;
        options.threads = 2;
        const PictureVariant variants[3] = {PictureVariant::twoTone, PictureVariant::threeTone,
                                            PictureVariant::colour};
        // The two tone candidates get a fixed budget of 12000 tries. The colour budget shrinks as
        // the field grows: 7200000 / cells, but at least 700. A field of 30 x 30 gets 8000 and one
        // of 100 x 100 gets 720, while 20000 cells would give 360 and are raised to 700.
        for (std::size_t i = 0; i < 3; ++i) {
            // The author waits at the dialog: a third of the converter's
            // search for each candidate.
            options.tryBudget = variants[i] == PictureVariant::colour
                                    ? std::max(700LL, 8000 * 900 / std::max(1LL, cells))
                                    : 12000;
            (*made)[i] = publishableCandidate(source, width, height, conversion, variants[i],
                                              options, control);
        }
    };
    // Width and height are those at the start of the search, so showPublishable can tell whether
    // the candidates still have that size.
    job.finished = [this, made, width, height] {
        searching_ = false;
        publishableButton_->SetLabel(_(L"Сделать публикуемым"));
        showPublishable(*made, width, height);
    };
    // State and texts are set before the job starts, so they cannot overwrite what its finish puts
    // there.
    searching_ = true;
    publishableButton_->SetLabel(_(L"Остановить поиск"));
    publishableNote_->SetLabel(_(L"Идет поиск публикуемого рисунка"));
    publishableNote_->Show();
    Layout();
    runner_->start(JobLane::foreground, std::move(job));
}

// searching_ is set only after makePublishable has found a runner, so runner_ needs no check here.
// The runner must not be exchanged while a search is running.
void Scan2VK::dropSearch() {
    if (!searching_)
        return;
    // The search reads nothing of the dialog, but its end would.
    runner_->cancelAndWait(JobLane::foreground);
    // The finished callback does not run after a cancel, so its resetting of the flag and the
    // label is done here.
    searching_ = false;
    publishableButton_->SetLabel(_(L"Сделать публикуемым"));
}

// Paints the publishable results over the plain candidates. A candidate without one, or of another
// size by now, keeps its picture, but gets its line in the note all the same.
void Scan2VK::showPublishable(const std::array<PublishableCandidate, 3>& made, int width,
                              int height) {
    const long long cells = static_cast<long long>(width) * height;
    const wxString names[3] = {_(L"Двухцветный"), _(L"Трёхцветный"), _(L"Цветной")};
    wxImage* images[3] = {&twoToneImage_, &threeToneImage_, &colourImage_};
    wxString note;
    for (std::size_t i = 0; i < 3; ++i) {
        if (made[i].result.publishable && images[i]->GetWidth() == width &&
            images[i]->GetHeight() == height)
            for (std::size_t c = 0; c < made[i].cells.size(); ++c) {
                const Rgb rgb = paletteColour(made[i].cells[c]);
                // Cells are stored row by row: with a width of 30, cell 65 lies at x = 65 % 30 = 5
                // and y = 65 / 30 = 2. Only the colour is set, so the pixel's transparency stays.
                images[i]->SetRGB(static_cast<int>(c % static_cast<std::size_t>(width)),
                                  static_cast<int>(c / static_cast<std::size_t>(width)), rgb.r,
                                  rgb.g, rgb.b);
            }
        note += (i ? L"\n" : L"") + names[i] + L": " +
                wxString::FromUTF8(candidateNote(made[i].result, cells));
    }
    // The three lines are in place before showCandidates fits the dialog, so that their height is
    // counted.
    publishableNote_->SetLabel(note);
    publishableNote_->Show();
    showCandidates(width, height);
    Layout();
}

// While a search runs, this returns the text saying so.
wxString Scan2VK::publishableNote() const {
    return publishableNote_->IsShown() ? publishableNote_->GetLabel() : wxString();
}

void Scan2VK::enableCandidates(bool on) {
    for (wxBitmapButton* button : candidateButtons_)
        button->Enable(on);
    // The publishable button is not switched here; makePublishable checks for itself whether there
    // are candidates to work on.
    ok_->Enable(on && !fileName_.empty());
}

void Scan2VK::showMark() {
    const wxColour marked = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    for (std::size_t i = 0; i < 3; ++i) {
        // Nothing is framed before there is a picture to choose.
        const bool chosen = !fileName_.empty() && idTwoTone + static_cast<int>(i) == markedVariant_;
        candidateFrames_[i]->SetBackgroundColour(chosen ? marked : GetBackgroundColour());
        // A new background colour does not repaint the panel by itself.
        candidateFrames_[i]->Refresh();
    }
}

// The size comes from the fields if it is acceptable, otherwise from the last accepted one, and
// failing that from the defaults of ImportSetup. The variant is the marked one, so it is available
// even when the dialog was cancelled.
ImportSetup Scan2VK::setup() const {
    ImportSetup kept;
    const FieldSides sides = readFieldSides(std::string(widthField_->GetValue().utf8_str()),
                                            std::string(heightField_->GetValue().utf8_str()));
    if (!fieldSidesTooShort(sides) && importSizeRefusal(sides).empty()) {
        kept.width = static_cast<int>(sides.width);
        kept.height = static_cast<int>(sides.height);
    } else if (acceptedWidth_ > 0) {
        kept.width = acceptedWidth_;
        kept.height = acceptedHeight_;
    }
    kept.keepProportions = keepProportions_->GetValue();
    for (std::size_t i = 0; i < sliders_.size(); ++i)
        kept.sliders[i] = sliders_[i]->GetValue();
    kept.variant = static_cast<ImportVariant>(markedVariant_ - idTwoTone);
    return kept;
}

void Scan2VK::showCandidates(int width, int height) {
    // A whole factor makes all cells equally large, and the smaller quotient keeps both sides
    // within the limit. With a limit of 100, a field 30 wide and 20 high would give min(5, 3) = 3
    // and be shown at 90 x 60. Both sides must lie between 1 and kMaxImportSide: zero would divide
    // by zero, and a larger side would give a scale of 0.
    const int scale = std::min(kMaxImportSide / height, kMaxImportSide / width);
    const wxSize shown(width * scale, height * scale);
    const auto enlarged = [&](const wxImage& image) {
        // Nearest-neighbour scaling turns each cell into a plain block; smoothing would blur the
        // borders between cells.
        return wxBitmap(image.Scale(shown.x, shown.y, wxIMAGE_QUALITY_NEAREST));
    };
    preview_->SetBitmap(enlarged(fieldImage_));
    // The sizers go by the minimum size, so it is set along with the actual one; this also lets
    // the dialog shrink again for a smaller picture.
    preview_->SetMinSize(shown);
    preview_->SetSize(shown);
    const wxImage* images[3] = {&twoToneImage_, &threeToneImage_, &colourImage_};
    for (std::size_t i = 0; i < 3; ++i) {
        candidateButtons_[i]->SetBitmap(enlarged(*images[i]));
        candidateButtons_[i]->SetMinSize(shown);
        candidateButtons_[i]->SetSize(shown);
        candidateFrames_[i]->Fit(); // the frame around the new size
    }
    Fit();
    Layout();
}

void Scan2VK::showSizeMessage(const wxString& text) {
    // While sizes are accepted the message stays empty and hidden, so dragging a slider does not
    // fit the dialog again on its account.
    if (sizeMessage_->GetLabel() == text && sizeMessage_->IsShown() == !text.empty())
        return;
    // Wrap puts line breaks into the label itself, so the full text is set afresh before each
    // wrapping.
    sizeMessage_->SetLabel(text);
    // Wrapped to the width the candidates give the dialog, which it should
    // not widen.
    sizeMessage_->Wrap(std::max(GetClientSize().x - 2 * kGap, 200));
    sizeMessage_->Show(!text.empty());
    Fit();
    Layout();
}

// The text comes back as wrapped, so it may contain line breaks that showSizeMessage was not
// given.
wxString Scan2VK::sizeMessage() const {
    return sizeMessage_->IsShown() ? sizeMessage_->GetLabel() : wxString();
}

void Scan2VK::chooseVariant(wxCommandEvent& event) {
    if (!candidatesChoosable())
        return;
    // The id of the clicked button serves as the variant. This only moves the frame; nothing is
    // chosen until confirm.
    markedVariant_ = event.GetId();
    showMark();
}

// The reference points to a member, so it is valid only as long as the dialog, and a later
// updateVariants changes the picture behind it.
const wxImage& Scan2VK::chosenImage() const {
    switch (chosenVariant_) {
    case idTwoTone:
        return twoToneImage_;
    case idThreeTone:
        return threeToneImage_;
    case idColour:
        return colourImage_;
    default:
        throw ConsistencyError("Image not selected!");
    }
}

} // namespace vek2
