#pragma once
// The repair suggestions of the main frame: the search as the window's job, the
// list of suggestions, their preview on the field and the edit that makes
// one of them. The list belongs to the picture it was made for: any change
// of that picture closes it.
#include "document_events.h"
#include "repair_search.h"
#include "window_parts.h"

#include <cstdint>
#include <memory>
#include <vector>

class wxMenu;

namespace vek2 {

class SuggestionList;
class Vek2Doc;

class RepairCommands : public DocumentObserver {
public:
    explicit RepairCommands(const WindowParts& parts);
    ~RepairCommands() override;

    void appendItems(wxMenu& menu);
    void suggestRepair();

    // The open list of repair suggestions, if any.
    SuggestionList* suggestionList() const { return suggestions_; }
    // Seconds a repair search may take.
    void setRepairTimeLimit(double seconds) { repairTimeLimit_ = seconds; }

    // Closes the list and takes its preview off the field (unless the view
    // is going away).
    void closeSuggestions(bool viewGoing = false);

    // DocumentObserver: the list goes with its document, and once the
    // picture it was made for has changed.
    void documentShown(Vek2Doc* doc) override;
    void documentChanged(Vek2Doc& doc, DocumentChange change) override;

private:
    // The search's end: its suggestions in the list, or a box why none.
    void offer(const Vek2Doc& doc, const RepairResult& result);
    void applySuggestion(std::vector<CellChange> changes);
    bool suggestionsFitPicture() const;

    WindowParts parts_;
    SuggestionList* suggestions_ = nullptr;
    std::vector<std::uint8_t> suggestedPicture_; // the picture the list was made for
    int suggestedWidth_ = 0;
    double repairTimeLimit_ = 30;
    std::unique_ptr<DocumentSubscription> subscription_;
};

} // namespace vek2
