/*
 * Folds constants out of each clause, drops the clause if it is always true, and passes the rest
 * to the solver, if there is one. Clauses and literals are counted either way, but dropped clauses
 * are not.
 */
#include "clause_sink.h"

#include <algorithm>
#include <cstdlib>

namespace vek2 {

void ClauseSink::add(const int* first, const int* last) {
    buffer_.clear();
    for (const int* p = first; p != last; ++p) {
        if (*p == kTrueLit)
            return;
        if (*p != kFalseLit)
            buffer_.push_back(*p);
    }
    // A literal and its negation: always true (the encoders produce these
    // where literals were merged).
    if (buffer_.size() <= 8) {
        for (std::size_t a = 0; a < buffer_.size(); ++a)
            for (std::size_t b = a + 1; b < buffer_.size(); ++b)
                if (buffer_[a] == -buffer_[b])
                    return;
    } else {
        sorted_ = buffer_;
        std::sort(sorted_.begin(), sorted_.end(),
                  [](int a, int b) { return std::abs(a) < std::abs(b); });
        // After sorting by variable, a literal and its negation meet as neighbours somewhere, even
        // among repeats such as 5, 5, -5.
        for (std::size_t a = 1; a < sorted_.size(); ++a)
            if (sorted_[a] == -sorted_[a - 1])
                return;
    }
    // Nothing is left when all literals were false; the solver then receives only the closing 0,
    // an empty clause.
    if (buffer_.empty())
        contradiction_ = true;
    if (solver_) {
        for (int literal : buffer_)
            solver_->add(literal);
        solver_->add(0);
    }
    ++clauses_;
    literals_ += static_cast<long long>(buffer_.size());
    if (clauses_ >= nextStopCheck_) {
        nextStopCheck_ = clauses_ + 16 * 1024;
        if (stop_ && stop_())
            halted_ = true;
    }
}

} // namespace vek2
