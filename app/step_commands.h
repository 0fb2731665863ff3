#pragma once
// The solution step by step in the window: "Подсказка" shows the next
// deduction from the field on show (a solving run's cells, the steps walked
// so far, or else the field blanked), "Шаг" and "Шаг назад" walk the whole
// solution from the empty field, "Решать по шагам" starts and ends the walk,
// and the solution's steps can be exported as pictures. The step on show
// hatches its cells and the status bar says why. The steps are worked out
// as the window's job, once for each revision of the picture.
#include "document_events.h"
#include "grading.h"
#include "window_parts.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class wxMenu;

namespace vek2 {

class Vek2Doc;

class StepCommands : public DocumentObserver {
public:
    explicit StepCommands(const WindowParts& parts);
    ~StepCommands() override;
    StepCommands(const StepCommands&) = delete;
    StepCommands& operator=(const StepCommands&) = delete;

    void appendItems(wxMenu& menu);
    void appendExportItem(wxMenu& menu);

    // The status bar's note while a step or a hint is on show.
    wxString statusNote() const;

    // What is on show, for tests: the steps walked (while walking), the
    // steps in all, the hint.
    bool walking() const { return walking_; }
    std::size_t stepsShown() const { return shown_; }
    std::size_t stepCount() const { return steps_ ? steps_->steps.size() : 0; }
    const std::optional<Step>& hint() const { return hint_; }

    // DocumentObserver: a new picture has other steps, a field taken by
    // another run ends the walk.
    void documentShown(Vek2Doc* doc) override;
    void documentChanged(Vek2Doc& doc, DocumentChange change) override;

private:
    void stepForward();
    void stepBack();
    void toggleWalk();
    void showHint();
    void exportSteps();
    // Runs then once the steps of the picture on show are known (worked out
    // as the window's job when they are not yet).
    void withSteps(Vek2Doc& doc, std::function<void(Vek2Doc&)> then);
    // The field after the first k steps, the k-th hatched.
    void show(Vek2Doc& doc, std::size_t k);
    // The cells a hint starts from: the steps walked, a solving run's cells
    // on show, or none.
    std::vector<SolCell> fieldOnShow(const Vek2Doc& doc) const;
    void showOnField(Vek2Doc& doc, const std::vector<bool>& mask, std::vector<std::size_t> hatched);
    // Back to the picture; the field is left alone when another run has it.
    void leave(bool fieldIsOurs);

    struct Steps {
        std::uint64_t revision = 0;
        std::vector<Step> steps;
    };
    WindowParts parts_;
    std::optional<Steps> steps_;
    bool walking_ = false;
    std::size_t shown_ = 0;
    std::optional<Step> hint_;
    std::vector<bool> maskShown_; // what this put on the field, to see another run take it
    std::unique_ptr<DocumentSubscription> subscription_;
};

} // namespace vek2
