#include "live_verdict_commands.h"

#include "clock.h"
#include "command_ids.h"
#include "crossword.h"
#include "grade_status.h"
#include "job_window.h"
#include "settings.h"
#include "solve_commands.h"
#include "translate.h"
#include "vek2_doc.h"
#include "vek2_view.h"

#include <wx/menu.h>
#include <wx/statusbr.h>

#include <cmath>

namespace vek2 {

namespace {

// A check shorter than this shows "Проверка…" alone.
constexpr double kShowElapsedAfter = 2.0;
constexpr int kTickMilliseconds = 1000;

// The clock of the debounce and the elapsed time: the real one, whatever
// clock the solving runs are given.
double now() {
    // LiveCheck keeps due and start times and compares them with later readings, so schedule(),
    // onDebounce() and statusText() must all read this one clock.
    return SteadyClock().now();
}

} // namespace

LiveVerdictCommands::LiveVerdictCommands(const WindowParts& parts)
    : parts_(parts), check_(runUniquenessJob) {
    makeLiveCheck();
    subscription_ = std::make_unique<DocumentSubscription>(parts_.events, *this);
    debounce_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { onDebounce(); });
    ticks_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (!live_->runningSince())
            ticks_.Stop();
        parts_.signals.statusChanged();
    });
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { onTurn(!parts_.settings.liveCheck()); },
        idOf(CommandId::LiveCheck));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { onHatch(!parts_.settings.liveHatch()); },
        idOf(CommandId::LiveHatch));
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) { event.Check(parts_.settings.liveCheck()); },
        idOf(CommandId::LiveCheck));
    parts_.window.Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            event.Check(parts_.settings.liveHatch());
            event.Enable(parts_.settings.liveCheck());
        },
        idOf(CommandId::LiveHatch));
    parts_.window.GetStatusBar()->Bind(wxEVT_LEFT_DOWN, &LiveVerdictCommands::onStatusClick, this);
}

LiveVerdictCommands::~LiveVerdictCommands() {
    subscription_.reset();
    debounce_.Stop();
    ticks_.Stop();
    if (wxStatusBar* bar = parts_.window.GetStatusBar())
        bar->Unbind(wxEVT_LEFT_DOWN, &LiveVerdictCommands::onStatusClick, this);
}

void LiveVerdictCommands::makeLiveCheck() {
    live_.reset();
    // After a unique verdict the same background job grades the picture.
    // The grade reaches the window as the frame's event, kept only for the
    // revision it was made for (a later change has stopped the job).
    LiveCheck::Check graded = [check = check_, window = &parts_.window, current = &parts_.current](
                                  const UniquenessJob& job, const AnalysisControl& control,
                                  const UniquenessStages& stages) {
        UniquenessResult result = check(job, control, stages);
        if (result.verdict != Verdict::unique || result.stopped)
            return result;
        LadderControl ladder;
        ladder.stop = control.stop;
        GradeReport grade = gradePuzzle(job.puzzle, ladder, true);
        if (grade.graded())
            window->CallAfter([current, revision = job.revision, grade = std::move(grade)] {
                Vek2Doc* doc = current->currentDocument();
                if (!doc)
                    return;
                if (std::optional<PictureFindings> findings =
                        findingsWithGrade(doc->crossword(), revision, grade))
                    doc->showFindings(std::move(*findings));
            });
        return result;
    };
    live_ = std::make_unique<LiveCheck>(std::move(graded), parts_.jobs.runner(),
                                        [this](const LiveVerdict& verdict) { show(verdict); });
}

void LiveVerdictCommands::setCheck(LiveCheck::Check check) {
    check_ = std::move(check);
    makeLiveCheck();
}

void LiveVerdictCommands::appendItems(wxMenu& menu) {
    menu.AppendCheckItem(idOf(CommandId::LiveCheck), _(L"Проверять единственность при рисовании"));
    menu.AppendCheckItem(idOf(CommandId::LiveHatch),
                         _(L"Штриховать неоднозначные клетки при рисовании"));
}

void LiveVerdictCommands::documentChanged(Vek2Doc& doc, DocumentChange change) {
    if (change == DocumentChange::Picture)
        schedule(doc);
}

void LiveVerdictCommands::documentShown(Vek2Doc* doc) {
    if (!doc) {
        stopChecking();
        return;
    }
    doc->setLiveHatch(parts_.settings.liveHatch());
    // A document that stayed open keeps the check it has.
    if (live_->revision() != doc->crossword().revision())
        schedule(*doc);
}

void LiveVerdictCommands::stopChecking() {
    debounce_.Stop();
    ticks_.Stop();
    live_->forget();
}

void LiveVerdictCommands::schedule(const Vek2Doc& doc) {
    const Crossword& cw = doc.crossword();
    // A picture that is refused before publishing needs no verdict.
    if (!parts_.settings.liveCheck() || cw.cells().empty() || !cw.linesValid() || problemOnShow()) {
        stopChecking();
        return;
    }
    ticks_.Stop();
    // The job is made of the document as it is when the check is due: any
    // change before then schedules again.
    live_->changed(
        cw.revision(),
        [current = &parts_.current, revision = cw.revision()]() -> std::optional<UniquenessJob> {
            const Vek2Doc* shown = current->currentDocument();
            if (!shown || shown->crossword().revision() != revision ||
                !shown->crossword().linesValid())
                return std::nullopt;
            return uniquenessJobOf(shown->crossword());
        },
        now());
    debounce_.StartOnce(static_cast<int>(std::ceil(LiveCheck::kDebounce * 1000)));
}

void LiveVerdictCommands::onDebounce() {
    // One reading serves both calls, so the job cannot fall due between them. The rest is rounded
    // up to whole milliseconds: 0.0042 s arms the timer for 5.
    const double at = now();
    if (live_->startIfDue(at)) {
        ticks_.Start(kTickMilliseconds);
        return;
    }
    // The timer came a little early: wait for the rest.
    if (const std::optional<double> rest = live_->dueIn(at))
        debounce_.StartOnce(std::max(1, static_cast<int>(std::ceil(*rest * 1000))));
}

void LiveVerdictCommands::show(const LiveVerdict& verdict) {
    if (Vek2Doc* doc = parts_.current.currentDocument())
        doc->showLiveVerdict(verdict);
}

void LiveVerdictCommands::onTurn(bool on) {
    parts_.settings.setLiveCheck(on);
    Vek2Doc* doc = parts_.current.documentWithField();
    if (on && doc)
        schedule(*doc);
    else
        stopChecking();
    parts_.signals.statusChanged();
}

void LiveVerdictCommands::onHatch(bool on) {
    parts_.settings.setLiveHatch(on);
    if (Vek2Doc* doc = parts_.current.currentDocument())
        doc->setLiveHatch(on);
}

void LiveVerdictCommands::onStatusClick(wxMouseEvent& event) {
    event.Skip();
    wxRect field;
    if (!parts_.window.GetStatusBar()->GetFieldRect(kLiveVerdictField, field) ||
        !field.Contains(event.GetPosition()) || !parts_.current.documentWithField())
        return;
    // The report's box opens once the click is done with.
    wxCommandEvent check(wxEVT_MENU, idOf(CommandId::CheckUniqueness));
    parts_.window.GetEventHandler()->AddPendingEvent(check);
}

void LiveVerdictCommands::answered(std::uint64_t revision, const UniquenessResult& result) {
    // live_ may ignore this answer, so a timer stops only when nothing is left for it: a job still
    // waiting keeps debounce_, a running check keeps ticks_.
    live_->answered(revision, result);
    if (!live_->dueIn(now()))
        debounce_.Stop();
    if (!live_->runningSince())
        ticks_.Stop();
}

const UniquenessResult* LiveVerdictCommands::finalResult(std::uint64_t revision) const {
    return live_->finalResult(revision);
}

const PublicationProblem* LiveVerdictCommands::problemOnShow() const {
    // The view works it out once for each picture.
    const Vek2View* view = parts_.current.currentView();
    return view && view->problem() ? &view->problem() : nullptr;
}

wxString LiveVerdictCommands::statusText(const Vek2Doc* doc) const {
    if (!doc || !parts_.settings.liveCheck() || doc->crossword().cells().empty())
        return wxString();
    const Crossword& cw = doc->crossword();
    // A picture the check before publishing refuses is refused here too,
    // with its line: the solve would say the same.
    if (const PublicationProblem* problem = problemOnShow())
        return wxString::FromUTF8(problemText(*problem));
    const LiveVerdict& verdict = cw.liveVerdict();
    if (!cw.liveVerdictCurrent())
        return _(L"Проверка…");
    switch (verdict.state) {
    case LiveVerdict::State::checking:
        break;
    case LiveVerdict::State::logic:
        return _(L"Решается логикой");
    case LiveVerdict::State::search:
        return _(L"Единственное, нужен перебор");
    case LiveVerdict::State::ambiguous: {
        // The count is final only with the whole map: until then, and when
        // it was cut short, it is a lower bound.
        const auto n = static_cast<unsigned long long>(verdict.ambiguousCount);
        return wxString::Format(
            wxString::FromUTF8(verdict.mapComplete
                                   ? trn("Неоднозначно: %lld клетка", "Неоднозначно: %lld клетки",
                                         "Неоднозначно: %lld клеток", n)
                                   : trn("Неоднозначно: не менее %lld клетки",
                                         "Неоднозначно: не менее %lld клеток",
                                         "Неоднозначно: не менее %lld клеток", n)),
            verdict.ambiguousCount);
    }
    case LiveVerdict::State::noSolution:
        return _(L"Нет решения");
    case LiveVerdict::State::unknown:
        return _(L"Единственность не установлена");
    }
    const std::optional<double> since = live_->runningSince();
    const double elapsed = since ? now() - *since : 0;
    if (elapsed < kShowElapsedAfter)
        return _(L"Проверка…");
    return wxString::Format(_(L"Проверка… %d с"), static_cast<int>(elapsed));
}

} // namespace vek2
