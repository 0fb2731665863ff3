#include "clause_sink.h"

namespace vek2 {

void ClauseSink::add(const int* first, const int* last) {
    buffer_.clear();
    for (const int* p = first; p != last; ++p) {
        if (*p == kTrueLit)
            return;
        if (*p != kFalseLit)
            buffer_.push_back(*p);
    }
    if (buffer_.empty())
        contradiction_ = true;
    for (int literal : buffer_)
        solver_.add(literal);
    solver_.add(0);
    ++clauses_;
    literals_ += static_cast<long long>(buffer_.size());
}

} // namespace vek2
