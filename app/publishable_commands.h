#pragma once
// "Сделать публикуемым" of the main frame: the search for the fewest and
// least visible changes after which the crossword is publishable, as the
// window's job; its changes in a list beside the field, shown on it, each
// one to keep or leave out, and made as one edit. The list belongs to the
// picture it was made for: any change of that picture closes it.
#include "document_events.h"
#include "publishable_search.h"
#include "window_parts.h"

#include <cstdint>
#include <memory>
#include <vector>

class wxMenu;

namespace vek2 {

class PublishableChanges;
class Vek2Doc;

class PublishableCommands : public DocumentObserver {
public:
    explicit PublishableCommands(const WindowParts& parts);
    ~PublishableCommands() override;

    void appendItems(wxMenu& menu);
    void makePublishable();

    // The open list of changes, if any.
    PublishableChanges* changesList() const { return changes_; }
    // Seconds the search may take.
    void setTimeLimit(double seconds) { timeLimit_ = seconds; }

    // Closes the list and takes its preview off the field (unless the view
    // is going away).
    void closeChanges(bool viewGoing = false);

    void documentShown(Vek2Doc* doc) override;
    void documentChanged(Vek2Doc& doc, DocumentChange change) override;

private:
    // The search's end: its changes in the list, or a box why there are none.
    void offer(const PublishableResult& result, std::vector<std::uint8_t> picture, int width);
    void apply(std::vector<CellChange> changes);
    bool listFitsPicture() const;

    WindowParts parts_;
    PublishableChanges* changes_ = nullptr;
    std::vector<std::uint8_t> listPicture_; // the picture the list was made for
    int listWidth_ = 0;
    double timeLimit_ = 120;
    std::unique_ptr<DocumentSubscription> subscription_;
};

// Why the search offers no changes, or "" when it does.
std::wstring noPublishableText(const PublishableResult& result);

} // namespace vek2
