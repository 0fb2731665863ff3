#pragma once
// The recovery copy in the main window. While the document on show is
// modified, its crossword is copied aside (recovery/) by a job of the
// window's housekeeping lane, once the author pauses or after a minute of
// changes, at most once a minute; a save, or a close the author decided on
// (saved or discarded), removes the copy. At start-up the copies that
// editors which ended without closing their crossword left are offered
// back, one question each; a restored one opens as a modified document
// named after its file, and the copy becomes this editor's.
#include "clock.h"
#include "copy_schedule.h"
#include "document_events.h"
#include "window_parts.h"

#include <wx/string.h>
#include <wx/timer.h>

#include <memory>
#include <optional>
#include <string>

namespace vek2 {

namespace recovery {
struct LeftCopy;
class OwnCopy;
struct Recovered;
} // namespace recovery

class RecoveryCommands : public DocumentObserver {
public:
    // The copies live where the environment says (recoveryFolder); without
    // a home the editor keeps none.
    explicit RecoveryCommands(const WindowParts& parts);
    ~RecoveryCommands() override;
    RecoveryCommands(const RecoveryCommands&) = delete;
    RecoveryCommands& operator=(const RecoveryCommands&) = delete;

    // DocumentObserver: a closed document's copy goes when it was closed
    // on purpose; changes of a modified one are copied.
    void documentShown(Vek2Doc* doc) override;
    void documentChanged(Vek2Doc& doc, DocumentChange change) override;

    // Asks about each copy left behind, the newest first: "Да" restores it
    // (and asks no more), "Нет" removes it, "Отмена" keeps it and the rest
    // for the next start. A copy that cannot be read is refused with the
    // reader's message and moved aside.
    void offerLeftCopies();

    // Starts the copy when it is due; the timer asks every second while
    // there are changes to copy.
    void poll();
    // The clock of the schedule, which starts anew on it; tests put one they
    // move by hand.
    void setClock(std::unique_ptr<Clock> clock);
    // Where the copies live; none without a home. Tests give each their
    // own; this editor's copy so far is let go of.
    const std::optional<std::string>& folder() const { return folder_; }
    void setFolder(std::optional<std::string> folder);
    // This editor's copy of the crossword, while there is one on disk.
    std::optional<std::string> copyPath() const;
    // A copy is being written.
    bool copying() const { return schedule_.inFlight(); }

private:
    // This editor's copy, made at the first need; null when it cannot be.
    recovery::OwnCopy* ownCopy();
    void startCopy(const Vek2Doc& doc);
    void copyFinished(const std::string& failure);
    // The document is saved or closed on purpose: no copy is wanted.
    void dropCopy();
    // The document goes without the author's decision (the session ends):
    // what it has is copied now, on this thread, as the last chance.
    void copyBeforeLoss(const Vek2Doc& doc);
    void restore(recovery::LeftCopy copy, recovery::Recovered recovered);
    void tellFailure(const wxString& message);
    void updateTicks();

    WindowParts parts_;
    std::optional<std::string> folder_;
    std::shared_ptr<recovery::OwnCopy> own_;
    recovery::CopySchedule schedule_;
    std::unique_ptr<Clock> clock_;
    // The document on show; the copy is of it.
    Vek2Doc* shown_ = nullptr;
    // A copy of the document on show is on disk.
    bool onDisk_ = false;
    // A failure to copy was told; the next is told only after a success.
    bool failureTold_ = false;
    wxTimer ticks_;
    std::unique_ptr<DocumentSubscription> subscription_;
};

} // namespace vek2
