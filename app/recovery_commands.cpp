#include "recovery_commands.h"

#include "copy_content.h"
#include "file_error.h"
#include "file_names.h"
#include "job_window.h"
#include "left_copies.h"
#include "message_box.h"
#include "own_copy.h"
#include "recovery_folder.h"
#include "vek2_doc.h"

#include <wx/datetime.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace vek2 {

namespace {

constexpr int kTickMilliseconds = 1000;

// A path as the system gave it, for the toolkit.
wxString fromNative(const std::string& path) {
    const wxString text(path.c_str(), *wxConvFileName);
    return text.empty() && !path.empty() ? userText(path) : text;
}

recovery::CopyRecord recordOf(const Vek2Doc& doc) {
    recovery::CopyRecord record;
    record.originalPath = nativePath(doc.GetFilename());
    record.title = std::string(doc.GetUserReadableName().utf8_str());
    record.everSaved = doc.GetDocumentSaved();
    return record;
}

wxString caption() {
    return _(L"Восстановление кроссворда");
}

// The name the author knew the crossword by.
wxString shownName(const recovery::CopyRecord& record) {
    if (!record.title.empty())
        return userText(record.title);
    if (!record.originalPath.empty())
        return wxFileName(fromNative(record.originalPath)).GetFullName();
    return _(L"без имени");
}

wxString question(const recovery::CopyRecord& record, std::int64_t writtenAt) {
    const wxString when = wxDateTime(static_cast<time_t>(writtenAt)).Format(_(L"%d.%m.%Y в %H:%M"));
    return wxString::Format(_(L"Восстановить кроссворд «%s»?\n\nVek2 закрылся, не сохранив его "
                              "изменения; их копия записана %s. «Нет» удалит копию, «Отмена» "
                              "оставит её до следующего запуска."),
                            shownName(record), when);
}

} // namespace

RecoveryCommands::RecoveryCommands(const WindowParts& parts)
    : parts_(parts), folder_(recovery::recoveryFolder([](const char* name) {
          return static_cast<const char*>(std::getenv(name));
      })),
      clock_(std::make_unique<SteadyClock>()) {
    subscription_ = std::make_unique<DocumentSubscription>(parts_.events, *this);
    ticks_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { poll(); });
}

RecoveryCommands::~RecoveryCommands() {
    subscription_.reset();
    ticks_.Stop();
}

void RecoveryCommands::setClock(std::unique_ptr<Clock> clock) {
    clock_ = std::move(clock);
    // Times of the clock before mean nothing on this one; what waits to be
    // copied changed just now.
    const bool pending = schedule_.pending() || schedule_.inFlight();
    parts_.jobs.runner().cancelAndWait(JobLane::housekeeping);
    schedule_ = recovery::CopySchedule();
    if (pending)
        schedule_.changed(clock_->now());
    updateTicks();
}

void RecoveryCommands::setFolder(std::optional<std::string> folder) {
    parts_.jobs.runner().cancelAndWait(JobLane::housekeeping);
    own_.reset();
    folder_ = std::move(folder);
    onDisk_ = false;
    schedule_.forget();
    updateTicks();
}

std::optional<std::string> RecoveryCommands::copyPath() const {
    if (!own_ || !own_->exists())
        return std::nullopt;
    return own_->names().crossword;
}

recovery::OwnCopy* RecoveryCommands::ownCopy() {
    if (own_ || !folder_)
        return own_.get();
    try {
        own_ = std::make_shared<recovery::OwnCopy>(*folder_, static_cast<long>(::getpid()));
    } catch (const FileError& e) {
        tellFailure(userText(e.what()));
    }
    return own_.get();
}

void RecoveryCommands::documentShown(Vek2Doc* doc) {
    if (doc == shown_)
        return;
    if (shown_) {
        // Closed after the save question: saved, or discarded on purpose,
        // it is no longer modified. Still modified, nobody decided.
        if (shown_->IsModified())
            copyBeforeLoss(*shown_);
        else
            dropCopy();
    }
    shown_ = doc;
    onDisk_ = false;
    schedule_.forget();
    updateTicks();
}

void RecoveryCommands::documentChanged(Vek2Doc& doc, DocumentChange change) {
    if (&doc != shown_)
        return;
    if (!doc.IsModified()) {
        // Saved: the file holds what the copy would.
        dropCopy();
        return;
    }
    if (change == DocumentChange::Picture) {
        schedule_.changed(clock_->now());
        updateTicks();
    }
}

void RecoveryCommands::poll() {
    JobRunner& runner = parts_.jobs.runner();
    // Dropped by a cancel of every lane: it may or may not have been
    // written, so it counts as not.
    if (schedule_.inFlight() && !runner.busy(JobLane::housekeeping))
        schedule_.finished(false);
    if (shown_ && shown_->IsModified() && schedule_.due(clock_->now()))
        startCopy(*shown_);
    updateTicks();
}

void RecoveryCommands::startCopy(const Vek2Doc& doc) {
    const double now = clock_->now();
    if (!ownCopy()) {
        schedule_.started(now);
        schedule_.finished(false);
        return;
    }
    // The field is copied here, the file is made and written on the lane.
    auto content =
        std::make_shared<const recovery::CopyContent>(contentOf(doc.crossword(), recordOf(doc)));
    auto failure = std::make_shared<std::string>();
    schedule_.started(now);
    parts_.jobs.runner().start(
        JobLane::housekeeping,
        Job{[own = std::shared_ptr<const recovery::OwnCopy>(own_), content, failure](JobContext&) {
                try {
                    own->write(*content);
                } catch (const std::exception& e) {
                    *failure = e.what();
                }
            },
            [this, failure] { copyFinished(*failure); }});
}

void RecoveryCommands::copyFinished(const std::string& failure) {
    schedule_.finished(failure.empty());
    if (failure.empty()) {
        onDisk_ = true;
        failureTold_ = false;
    } else {
        tellFailure(userText(failure));
    }
    updateTicks();
}

void RecoveryCommands::dropCopy() {
    if (!onDisk_ && !schedule_.pending() && !schedule_.inFlight())
        return;
    // A copy being written would land after the removal.
    parts_.jobs.runner().cancelAndWait(JobLane::housekeeping);
    if (own_)
        own_->remove();
    onDisk_ = false;
    schedule_.forget();
    updateTicks();
}

void RecoveryCommands::copyBeforeLoss(const Vek2Doc& doc) {
    parts_.jobs.runner().cancelAndWait(JobLane::housekeeping);
    if ((schedule_.pending() || schedule_.inFlight()) && ownCopy()) {
        try {
            own_->write(contentOf(doc.crossword(), recordOf(doc)));
        } catch (const std::exception& e) {
            // No box at this point: the window is going.
            std::fprintf(stderr, "vek2: %s\n", e.what());
        }
    }
    // The copy stays to be offered at the next start, under a name this
    // editor lets go of; another document gets a new one.
    own_.reset();
    schedule_.forget();
}

void RecoveryCommands::offerLeftCopies() {
    if (!folder_)
        return;
    for (recovery::LeftCopy& copy : recovery::leftCopies(*folder_)) {
        recovery::Recovered recovered;
        try {
            recovered = recovery::readCopy(copy);
        } catch (const FileError& e) {
            wxString message = wxString::Format(
                _(L"Копия несохранённого кроссворда не открыта: %s"), userText(e.what()));
            try {
                const std::string aside = recovery::moveAside(std::move(copy));
                message +=
                    "\n\n" + wxString::Format(_(L"Она перенесена в файл «%s»."), fromNative(aside));
            } catch (const FileError&) {
                // It stays where it is, to be refused again.
            }
            showMessage(message, caption(), wxOK | wxICON_ERROR, &parts_.window);
            continue;
        }
        const int answer = showMessage(question(recovered.record, copy.writtenAt), caption(),
                                       wxYES_NO | wxCANCEL | wxICON_QUESTION, &parts_.window);
        if (answer == wxNO) {
            recovery::discard(std::move(copy));
            continue;
        }
        if (answer == wxYES)
            restore(std::move(copy), std::move(recovered));
        return;
    }
}

void RecoveryCommands::restore(recovery::LeftCopy copy, recovery::Recovered recovered) {
    // Refused (it cannot be, at start-up), the copy stays for the next start.
    auto* doc = dynamic_cast<Vek2Doc*>(parts_.documents.CreateDocument(wxString(), wxDOC_NEW));
    if (!doc)
        return;
    const recovery::CopyRecord& record = recovered.record;
    doc->setContent(std::move(recovered.crossword));
    if (!record.title.empty())
        doc->SetTitle(userText(record.title));
    if (!record.originalPath.empty())
        doc->SetFilename(fromNative(record.originalPath), true);
    doc->SetDocumentSaved(record.everSaved);
    doc->Modify(true);
    // The copy becomes this editor's: the restored picture is never without
    // one on disk.
    schedule_.forget();
    bool taken = false;
    if (ownCopy()) {
        try {
            own_->adopt(std::move(copy));
            taken = true;
        } catch (const FileError&) {
            // It stays where it is; this editor writes its own at once.
        }
    }
    onDisk_ = taken;
    if (!taken)
        schedule_.changed(clock_->now() - recovery::CopySchedule::kInterval);
    updateTicks();
    if (!recovered.repairs.empty()) {
        wxString text = wxString::Format(
            _(L"Копия кроссворда «%s» была повреждена; при чтении исправлено:"), shownName(record));
        for (const std::string& repair : recovered.repairs)
            text += "\n" + userText(repair);
        showMessage(text, caption(), wxOK | wxICON_WARNING, &parts_.window);
    }
}

void RecoveryCommands::tellFailure(const wxString& message) {
    if (failureTold_)
        return;
    failureTold_ = true;
    showMessage(wxString::Format(_(L"Копия несохранённого кроссворда не записана: %s\n\n"
                                   "Сохраните кроссворд, чтобы не потерять изменения."),
                                 message),
                caption(), wxOK | wxICON_WARNING, &parts_.window);
}

void RecoveryCommands::updateTicks() {
    const bool wanted = schedule_.pending() || schedule_.inFlight();
    if (wanted && !ticks_.IsRunning())
        ticks_.Start(kTickMilliseconds);
    else if (!wanted && ticks_.IsRunning())
        ticks_.Stop();
}

} // namespace vek2
