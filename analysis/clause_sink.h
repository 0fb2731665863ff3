#pragma once
// Adds clauses to a CaDiCaL solver with the constants folded away: a clause
// with a true literal is dropped, false literals are left out. The encoders
// use the constants for cells and starts that are already known, so what is
// settled costs no memory in the solver. Without a solver the sink only
// counts, which measures an encoding before it is built.
#include <cadical.hpp>

#include <climits>
#include <functional>
#include <initializer_list>
#include <vector>

namespace vek2 {

constexpr int kTrueLit = INT_MAX;
constexpr int kFalseLit = -INT_MAX;

class ClauseSink {
public:
    // solver: none to count only.
    explicit ClauseSink(CaDiCaL::Solver* solver) : solver_(solver) {}

    int newVar() { return ++vars_; }
    int vars() const { return vars_; }

    void add(std::initializer_list<int> literals) { add(literals.begin(), literals.end()); }
    void add(const std::vector<int>& literals) {
        add(literals.data(), literals.data() + literals.size());
    }

    long long clauses() const { return clauses_; }
    long long literals() const { return literals_; }
    // An empty clause was added: no assignment satisfies the clauses.
    bool contradiction() const { return contradiction_; }

    // Asked now and then while clauses are added (about every 16,000); once
    // it answers true, halted() stays true and the encoders give up.
    void setStop(std::function<bool()> stop) { stop_ = std::move(stop); }
    bool halted() const { return halted_; }

    // Beyond this many literals in all the clauses are too many (0: no
    // limit). An encoder about to take memory for `more` literals asks
    // first; once there is no room, halted() and overLimit() stay true.
    void setLiteralLimit(long long limit) { literalLimit_ = limit; }
    bool room(long long more) {
        if (literalLimit_ > 0 && literals_ + more > literalLimit_)
            overLimit_ = halted_ = true;
        return !overLimit_;
    }
    bool overLimit() const { return overLimit_; }

private:
    void add(const int* first, const int* last);

    CaDiCaL::Solver* solver_;
    int vars_ = 0;
    long long clauses_ = 0;
    long long literals_ = 0;
    bool contradiction_ = false;
    bool halted_ = false;
    bool overLimit_ = false;
    long long literalLimit_ = 0;
    long long nextStopCheck_ = 0;
    std::function<bool()> stop_;
    std::vector<int> buffer_;
    std::vector<int> sorted_;
};

} // namespace vek2
