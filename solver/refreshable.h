#pragma once

namespace vek2 {

// Long work calls refresh to let the user interface show progress and to
// learn whether the user asked to stop.
class Refreshable {
public:
    virtual void refresh() = 0;
    virtual ~Refreshable() = default;
};

} // namespace vek2
