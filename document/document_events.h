#pragma once
// Who hears of the documents: the controllers of the window subscribe once
// and are told when a document comes to be shown (or none is), and of every
// change of the one shown, so that no window code has to pass the news on
// by hand and no road of opening a file can forget to.
#include "document_change.h"

#include <vector>

namespace vek2 {

class Vek2Doc;

class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    // A document is shown now: opened, new, imported or read from clues; it
    // may still be empty, its content follows as a change. Null: none is.
    virtual void documentShown(Vek2Doc* /*document*/) {}
    virtual void documentChanged(Vek2Doc& /*document*/, DocumentChange /*change*/) {}
};

class DocumentEvents {
public:
    void subscribe(DocumentObserver& observer);
    void unsubscribe(DocumentObserver& observer);

    void shown(Vek2Doc* document);
    void changed(Vek2Doc& document, DocumentChange change);

private:
    // In the order of subscription, which is the order they are told in.
    std::vector<DocumentObserver*> observers_;
};

// Subscribes for as long as it lives.
class DocumentSubscription {
public:
    DocumentSubscription(DocumentEvents& events, DocumentObserver& observer)
        : events_(events), observer_(observer) {
        events_.subscribe(observer_);
    }
    ~DocumentSubscription() { events_.unsubscribe(observer_); }
    DocumentSubscription(const DocumentSubscription&) = delete;
    DocumentSubscription& operator=(const DocumentSubscription&) = delete;

private:
    DocumentEvents& events_;
    DocumentObserver& observer_;
};

} // namespace vek2
