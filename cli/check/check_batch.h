#pragma once
// The checker's files, on several threads: each file's report is written as
// soon as it and every file before it are done, and flushed, so the output
// is in input order, the same whatever the number of threads, and a batch
// stopped or killed midway keeps the reports it had.
#include "crossword_check.h"
#include "file_error.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vek2 {

// One crossword of the batch: a file, or puzzle `index` of a set, whose
// puzzles, read once for all of them, come along.
struct CheckItem {
    CheckItem(std::string name, std::optional<int> number = std::nullopt,
              std::shared_ptr<const std::vector<LoadedPuzzle>> puzzles = nullptr,
              std::optional<FileError> failure = std::nullopt)
        : file(std::move(name)), index(number), set(std::move(puzzles)),
          readError(std::move(failure)) {}
    std::string file;
    std::optional<int> index;
    std::shared_ptr<const std::vector<LoadedPuzzle>> set;
    std::optional<FileError> readError; // read elsewhere, and failed so
};

// The items of one file: one for a file of one puzzle (or one that cannot be
// read, whose check says why), one per puzzle for a set, which is read here
// once.
std::vector<CheckItem> checkItemsOf(const std::string& file);
// The items of puzzles read already (from standard input), named `name`.
std::vector<CheckItem> checkItemsOf(const std::string& name, std::vector<LoadedPuzzle> puzzles);

struct BatchOutcome {
    CheckStatus status = CheckStatus::Passed; // the worst over the files reported
    bool interrupted = false; // options.stop ended it before every file was reported
};

// jobs: files checked at once, at least 1. Each file's messages go to err
// before its report goes to out.
BatchOutcome checkBatch(const std::vector<CheckItem>& files, const CheckOptions& options, int jobs,
                        std::ostream& out, std::ostream& err);
inline BatchOutcome checkBatch(const std::vector<CheckItem>& files, const CheckOptions& options,
                               int jobs, std::ostream& out) {
    return checkBatch(files, options, jobs, out, out);
}

} // namespace vek2
