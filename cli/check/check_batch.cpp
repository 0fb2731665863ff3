/*
 * Splits files into items to check and checks them, on the calling thread or on a pool, with the
 * reports written in input order. Workers draw indices from an atomic counter and fill the report
 * slot of the same index under the mutex. The calling thread walks the slots in order, waits for
 * each and does all the writing to the streams. A set stop flag keeps workers from taking further
 * items and ends the walk at the first report still absent.
 */
#include "check_batch.h"

#include "file_error.h"
#include "file_format.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

namespace vek2 {

namespace {

struct Report {
    // Set under the mutex together with the other fields; the reporting thread takes a slot's
    // contents only after seeing it true.
    bool done = false;
    std::string text;
    std::string messages;
    FileCheck check;
};

bool stopped(const CheckOptions& options) {
    return options.stop && options.stop->load();
}

FileCheck checkItem(const CheckItem& item, const CheckOptions& options, std::ostream& out,
                    std::ostream& err) {
    // A copy, because the options are shared by all threads and the index differs from item to
    // item.
    CheckOptions one = options;
    one.puzzleIndex = item.index;
    if (item.readError)
        return checkUnread(item.file, *item.readError, one, out, err);
    // An item without an index has a set of one puzzle, hence 0; at() throws if an index is out of
    // range.
    if (item.set)
        return checkFile(item.file, item.set->at(static_cast<std::size_t>(item.index.value_or(0))),
                         one, out, err);
    return checkFile(item.file, one, out, err);
}

} // namespace

std::vector<CheckItem> checkItemsOf(const std::string& file) {
    const std::optional<FileFormat> format = fileFormatOf(file);
    // Formats of one puzzle per file are read by their check alone.
    if (!format || !isReadableFormat(*format) || *format == FileFormat::Vek ||
        *format == FileFormat::Cwd)
        return {CheckItem{file, std::nullopt, nullptr}};
    try {
        return checkItemsOf(file, readPuzzleFile(file));
    } catch (const FileError&) {
        // The error is dropped here: with neither a set nor a readError, checkItem reads the file
        // again and that check reports the failure.
        return {CheckItem{file, std::nullopt, nullptr}};
    }
}

std::vector<CheckItem> checkItemsOf(const std::string& file, std::vector<LoadedPuzzle> puzzles) {
    // All items share one constant copy of the puzzles, which several threads may read at once and
    // which goes away with the last item.
    const auto set = std::make_shared<const std::vector<LoadedPuzzle>>(std::move(puzzles));
    // Left without an index, so that a single puzzle is not reported with " #1" after its name. An
    // empty list yields no items.
    if (set->size() == 1)
        return {CheckItem{file, std::nullopt, set}};
    std::vector<CheckItem> items;
    items.reserve(set->size());
    for (std::size_t i = 0; i < set->size(); ++i)
        items.push_back(CheckItem{file, static_cast<int>(i), set});
    return items;
}

BatchOutcome checkBatch(const std::vector<CheckItem>& files, const CheckOptions& options, int jobs,
                        std::ostream& out, std::ostream& err) {
    BatchOutcome outcome;
    // Returns false for an interrupted check and writes nothing of it; otherwise writes the report
    // and keeps the worst status so far.
    const auto take = [&](const Report& report) {
        if (report.check.interrupted)
            return false;
        if (!report.messages.empty())
            err << report.messages << std::flush;
        out << report.text << std::flush;
        outcome.status = std::max(outcome.status, report.check.status);
        return true;
    };
    // Jobs below 1 count as 1, and there are no more threads than files: 3 files with 8 jobs get
    // 3. An empty list gives 0 and takes the serial path, whose loop then does nothing.
    const std::size_t threads = std::min(files.size(), static_cast<std::size_t>(std::max(jobs, 1)));
    if (threads <= 1) {
        for (const CheckItem& file : files) {
            Report report;
            std::ostringstream text, messages;
            report.check = checkItem(file, options, text, messages);
            report.text = text.str();
            report.messages = messages.str();
            if (!take(report) || stopped(options)) {
                outcome.interrupted = true;
                break;
            }
        }
        return outcome;
    }

    // Sized before the threads start, so the slots stay in place while workers write to them.
    std::vector<Report> reports(files.size());
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (;;) {
            // fetch_add hands every index to one thread alone, so no file is checked twice.
            const std::size_t i = next.fetch_add(1);
            if (i >= files.size() || stopped(options))
                break;
            std::ostringstream text, messages;
            const FileCheck check = checkItem(files[i], options, text, messages);
            {
                const std::lock_guard<std::mutex> lock(mutex);
                reports[i].check = check;
                reports[i].text = text.str();
                reports[i].messages = messages.str();
                reports[i].done = true;
            }
            ready.notify_all();
        }
        // A stopped batch: the reporting thread need not wait for files
        // that no thread takes any more.
        ready.notify_all();
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::size_t i = 0; i < files.size(); ++i) {
        Report report;
        {
            std::unique_lock<std::mutex> lock(mutex);
            // The stop flag is set without a notification: looked at now and then.
            while (!reports[i].done && !stopped(options))
                ready.wait_for(lock, std::chrono::milliseconds(50));
            if (!reports[i].done && stopped(options)) {
                // A thread may still finish it: wait for the ones at work.
                lock.unlock();
                // Joined with the mutex released, since a worker needs it to store its report.
                // Afterwards nobody writes to the slots, and done is final.
                for (std::thread& t : pool)
                    t.join();
                // Keeps the loop at the end from joining the same threads again, which would
                // throw.
                pool.clear();
                lock.lock();
            }
            if (!reports[i].done) {
                outcome.interrupted = true;
                break;
            }
            report = std::move(reports[i]);
        }
        if (!take(report)) {
            outcome.interrupted = true;
            break;
        }
    }
    // The workers use this function's locals by reference, so they must end before it returns,
    // also after an early break.
    for (std::thread& t : pool)
        t.join();
    return outcome;
}

} // namespace vek2
