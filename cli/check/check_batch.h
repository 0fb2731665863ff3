#pragma once
// The checker's files, on several threads: each file's report is written as
// soon as it and every file before it are done, and flushed, so the output
// is in input order, the same whatever the number of threads, and a batch
// stopped or killed midway keeps the reports it had.
#include "crossword_check.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vek2 {

// One crossword of the batch: a file, or puzzle `index` of a set, whose
// puzzles, read once for all of them, come along.
struct CheckItem {
    std::string file;
    std::optional<int> index;
    std::shared_ptr<const std::vector<LoadedPuzzle>> set = nullptr;
};

// The items of one file: one for a file of one puzzle (or one that cannot be
// read, whose check says why), one per puzzle for a set, which is read here
// once.
std::vector<CheckItem> checkItemsOf(const std::string& file);

struct BatchOutcome {
    CheckStatus status = CheckStatus::Passed; // the worst over the files reported
    bool interrupted = false; // options.stop ended it before every file was reported
};

// jobs: files checked at once, at least 1.
BatchOutcome checkBatch(const std::vector<CheckItem>& files, const CheckOptions& options, int jobs,
                        std::ostream& out);

} // namespace vek2
