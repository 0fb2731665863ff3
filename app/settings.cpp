/*
 * Holds the program's choices in memory and mirrors them to a wxConfigBase under short keys. The
 * constructor reads the values once and takes a number only if it lies in its range, so the
 * getters return members without further checks. The switches, the new field's size and the import
 * setup are written and flushed as they are set, while the zoom and the window tools wait in
 * memory for saveOnClose. The language has no member: it is read from the store at each request.
 */
#include "settings.h"

#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/filename.h>

namespace vek2 {

namespace {

// These names are the stored format: after renaming one, the value saved under the old name is no
// longer found and the default is used.
constexpr const char kUserScaleKey[] = "userscale";
constexpr const char kToolKey[] = "tool";
constexpr const char kColourKey[] = "colour";
constexpr const char kDigitsKey[] = "digits";
constexpr const char kSolveWithTrialsKey[] = "trials";
constexpr const char kSolveWithEdgeTestsKey[] = "edgetests";
constexpr const char kLanguageKey[] = "language";
constexpr const char kLiveCheckKey[] = "livecheck";
constexpr const char kLiveHatchKey[] = "livehatch";
constexpr const char kNewWidthKey[] = "newwidth";
constexpr const char kNewHeightKey[] = "newheight";
// The largest side a new field is offered: any larger stored value was not
// made by the dialog.
constexpr long kLargestOfferedSide = 65535;
constexpr const char kImportWidthKey[] = "importwidth";
constexpr const char kImportHeightKey[] = "importheight";
constexpr const char kImportProportionsKey[] = "importproportions";
constexpr const char kImportVariantKey[] = "importvariant";
// importslider1 to importslider6, in the dialog's order.
constexpr const char kImportSliderKey[] = "importslider";
// The sides the import dialog shows.
constexpr long kLargestImportSide = 220;

wxString sliderKey(std::size_t i) {
    return wxString::Format("%s%zu", kImportSliderKey, i + 1);
}

// setup starts with the defaults and takes over what passes its check; first stays untouched as
// the source of fallbacks.
ImportSetup readImportSetup(const wxConfigBase& store) {
    ImportSetup setup;
    const ImportSetup first;
    const long width = store.ReadLong(kImportWidthKey, first.width);
    const long height = store.ReadLong(kImportHeightKey, first.height);
    // The two sides stand or fall together. A stored 300 x 100 fails because 300 exceeds 220, and
    // the 100 is then dropped too, so the size is not half stored and half default.
    if (width >= 1 && width <= kLargestImportSide && height >= 1 && height <= kLargestImportSide) {
        setup.width = static_cast<int>(width);
        setup.height = static_cast<int>(height);
    }
    setup.keepProportions = store.ReadBool(kImportProportionsKey, first.keepProportions);
    for (std::size_t i = 0; i < setup.sliders.size(); ++i) {
        const long value = store.ReadLong(sliderKey(i), first.sliders[i]);
        // Unlike the sides, sliders fall back one by one: a stored 256 gives that slider its
        // default and leaves the others alone.
        setup.sliders[i] = value >= 0 && value <= 255 ? static_cast<int>(value) : first.sliders[i];
    }
    const long variant = store.ReadLong(kImportVariantKey, 0);
    // The bound is the enumerator colour, so a variant with a greater value would be refused when
    // read back; move the bound if the enumeration grows past it.
    if (variant >= 0 && variant <= static_cast<long>(ImportVariant::colour))
        setup.variant = static_cast<ImportVariant>(variant);
    return setup;
}
// A stored zoom beyond this is not one the user chose: the settings file
// was damaged or edited by hand.
constexpr long kLargestStoredScale = 10000;

} // namespace

Settings::Settings(wxConfigBase& store) : store_(store) {
    // Values a damaged or hand-edited file gives are not ones the user chose.
    const long stored = store_.ReadLong(kUserScaleKey, 0);
    // The range is tested on the long before it is narrowed to int. Both -1 and 10001 become 0,
    // which means fit to the window.
    userscale_ = stored >= 0 && stored <= kLargestStoredScale ? static_cast<int>(stored) : 0;
    const long tool = store_.ReadLong(kToolKey, 0);
    // A refused value leaves the tool that tools_ was constructed with. As with the import
    // variant, the bound has to follow the enumeration's greatest value.
    if (tool >= 0 && tool <= static_cast<long>(EditTool::area))
        tools_.tool = static_cast<EditTool>(tool);
    const long colour = store_.ReadLong(kColourKey, 1);
    if (colour >= 1 && colour <= 8)
        tools_.colour = static_cast<std::uint8_t>(colour);
    tools_.showDigits = store_.ReadBool(kDigitsKey, false);
    solveWithTrials_ = store_.ReadBool(kSolveWithTrialsKey, false);
    solveWithEdgeTests_ = store_.ReadBool(kSolveWithEdgeTestsKey, false);
    liveCheck_ = store_.ReadBool(kLiveCheckKey, true);
    liveHatch_ = store_.ReadBool(kLiveHatchKey, false);
    // The fallbacks are the member's own 20 x 20, so missing keys pass the test below. The sides
    // are accepted as a pair: 70000 x 30 leaves 20 x 20.
    const long width = store_.ReadLong(kNewWidthKey, newFieldSize_.width);
    const long height = store_.ReadLong(kNewHeightKey, newFieldSize_.height);
    if (width >= 1 && width <= kLargestOfferedSide && height >= 1 && height <= kLargestOfferedSide)
        newFieldSize_ = {static_cast<int>(width), static_cast<int>(height)};
    importSetup_ = readImportSetup(store_);
}

// Ranges are checked on reading, not here: the setup is kept and written as given.
void Settings::setImportSetup(const ImportSetup& setup) {
    importSetup_ = setup;
    store_.Write(kImportWidthKey, static_cast<long>(setup.width));
    store_.Write(kImportHeightKey, static_cast<long>(setup.height));
    store_.Write(kImportProportionsKey, setup.keepProportions);
    for (std::size_t i = 0; i < setup.sliders.size(); ++i)
        store_.Write(sliderKey(i), static_cast<long>(setup.sliders[i]));
    store_.Write(kImportVariantKey, static_cast<long>(setup.variant));
    store_.Flush();
}

void Settings::setNewFieldSize(FieldSize size) {
    newFieldSize_ = size;
    store_.Write(kNewWidthKey, static_cast<long>(size.width));
    store_.Write(kNewHeightKey, static_cast<long>(size.height));
    store_.Flush();
}

// value refers to one of the switch members, so the caller must pass the key that the constructor
// reads for that same member.
void Settings::keep(bool& value, const char* key, bool on) {
    // Written through at once: a crash later must not lose the choice.
    value = on;
    store_.Write(key, on);
    store_.Flush();
}

void Settings::setLiveCheck(bool on) {
    keep(liveCheck_, kLiveCheckKey, on);
}

void Settings::setLiveHatch(bool on) {
    keep(liveHatch_, kLiveHatchKey, on);
}

void Settings::setSolveWithTrials(bool on) {
    keep(solveWithTrials_, kSolveWithTrialsKey, on);
}

void Settings::setSolveWithEdgeTests(bool on) {
    keep(solveWithEdgeTests_, kSolveWithEdgeTestsKey, on);
}

std::optional<InterfaceLanguage> Settings::language() const {
    // Anything but a known code (a damaged or hand-edited file) means the
    // locale decides.
    return languageOfCode(std::string(store_.Read(kLanguageKey, wxString()).utf8_str()));
}

void Settings::setLanguage(InterfaceLanguage language) {
    store_.Write(kLanguageKey, wxString(languageCode(language)));
    store_.Flush();
}

// wxFileHistory uses its own numbered keys (file1, file2 and so on) in the same store, so the
// settings' keys must not take those names.
void Settings::loadRecentFiles(wxFileHistory& history) const {
    history.Load(store_);
}

// With a null history the list in the store stays as it was and only the zoom and the tools are
// written.
void Settings::saveOnClose(wxFileHistory* history) {
    store_.Write(kUserScaleKey, userscale_);
    store_.Write(kToolKey, static_cast<long>(tools_.tool));
    store_.Write(kColourKey, static_cast<long>(tools_.colour));
    store_.Write(kDigitsKey, tools_.showDigits);
    if (history) {
        // Removing an entry moves the later ones down, so the loop runs from the end and the
        // indices still to visit stay valid. With three entries i takes 2, 1, 0; with none the
        // body does not run.
        for (std::size_t i = history->GetCount(); i-- > 0;)
            if (wxFileName(history->GetHistoryFile(i)).GetExt() != "vek")
                history->RemoveFileFromHistory(i);
        history->Save(store_);
    }
    store_.Flush();
}

} // namespace vek2
