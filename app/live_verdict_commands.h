#pragma once
// The verdict while the author draws, in the main frame: after each change
// of the picture or the marks (and when a file opens) the check runs in the
// background (LiveCheck), its answers go to the document as the live
// verdict, and a field of the status bar tells it; a click on that field
// opens the full report. The menu "Вид" turns the check and the hatch of
// the ambiguous cells it finds on and off, both kept in the settings.
#include "document_events.h"
#include "live_check.h"
#include "verdict_memory.h"
#include "window_parts.h"

#include <wx/string.h>
#include <wx/timer.h>

#include <memory>

class wxMenu;
class wxMouseEvent;

namespace vek2 {

class Vek2Doc;
struct PublicationProblem;

class LiveVerdictCommands : public DocumentObserver, public VerdictMemory {
public:
    explicit LiveVerdictCommands(const WindowParts& parts);
    ~LiveVerdictCommands();
    LiveVerdictCommands(const LiveVerdictCommands&) = delete;
    LiveVerdictCommands& operator=(const LiveVerdictCommands&) = delete;

    void appendItems(wxMenu& menu);
    // DocumentObserver: a check for every new picture shown.
    void documentShown(Vek2Doc* doc) override;
    void documentChanged(Vek2Doc& doc, DocumentChange change) override;

    // The status field's text for the document.
    wxString statusText(const Vek2Doc* doc) const;
    // The complete answer the check has for this revision; null when it
    // has none (yet).
    const UniquenessResult* finalResult(std::uint64_t revision) const override;
    // The answer of a check the author asked for, which the check while
    // drawing takes as its own when it is for the picture on show.
    void answered(std::uint64_t revision, const UniquenessResult& result) override;
    // The check the window runs, live and when asked; tests put another in
    // its place.
    const LiveCheck::Check& check() const override { return check_; }
    void setCheck(LiveCheck::Check check);

private:
    void makeLiveCheck();
    // What the check before publishing refuses in the picture on show.
    const PublicationProblem* problemOnShow() const;
    // Nothing to check any more (closed, or the check turned off).
    void stopChecking();
    void schedule(const Vek2Doc& doc);
    void onDebounce();
    void onTurn(bool on);
    void onHatch(bool on);
    void onStatusClick(wxMouseEvent& event);
    void show(const LiveVerdict& verdict);

    WindowParts parts_;
    LiveCheck::Check check_;
    std::unique_ptr<LiveCheck> live_;
    wxTimer debounce_; // fires when the scheduled check is due
    wxTimer ticks_;    // while a check runs: the elapsed time in the status
    std::unique_ptr<DocumentSubscription> subscription_;
};

} // namespace vek2
