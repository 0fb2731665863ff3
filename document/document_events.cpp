/*
 * Passes news of documents to the subscribed observers, in order of subscription. The list holds
 * plain pointers, so an observer must unsubscribe before it is destroyed.
 */
#include "document_events.h"

#include <algorithm>

namespace vek2 {

void DocumentEvents::subscribe(DocumentObserver& observer) {
    observers_.push_back(&observer);
}

// Removes every entry of this observer; one that never subscribed changes nothing.
void DocumentEvents::unsubscribe(DocumentObserver& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void DocumentEvents::shown(Vek2Doc* document) {
    // An observer may subscribe or leave while it is told.
    const std::vector<DocumentObserver*> told = observers_;
    // Looking in the live list skips an observer that left during the round and may already be
    // gone.
    for (DocumentObserver* observer : told)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            observer->documentShown(document);
}

void DocumentEvents::changed(Vek2Doc& document, DocumentChange change) {
    const std::vector<DocumentObserver*> told = observers_;
    for (DocumentObserver* observer : told)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            observer->documentChanged(document, change);
}

} // namespace vek2
