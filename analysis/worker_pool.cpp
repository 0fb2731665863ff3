/*
 * Worker threads draw task indices from one atomic counter, while the calling thread waits for
 * them, polls the watch and turns its stop into quit.
 */
#include "worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vek2 {

std::size_t runTasks(std::size_t count, int threads, Watch& watch, std::atomic<bool>& quit,
                     const std::function<void(std::size_t)>& task) {
    if (count == 0)
        return 0;
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    int running = std::max(1, std::min(threads, static_cast<int>(count)));
    const auto work = [&] {
        const double cpu = threadCpuSeconds();
        for (;;) {
            if (quit.load())
                break;
            const std::size_t i = next.fetch_add(1);
            if (i >= count)
                break;
            task(i);
        }
        watch.addHelperCpu(threadCpuSeconds() - cpu);
        // running is changed under the mutex because the waiting thread tests it there.
        const std::lock_guard<std::mutex> lock(mutex);
        --running;
        finished.notify_one();
    };
    std::vector<std::thread> pool;
    // A copy, since early workers may lower running while later ones are still being started.
    const int started = running;
    for (int t = 0; t < started; ++t)
        pool.emplace_back(work);
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (running > 0) {
            // The timeout keeps the polling going during long tasks; the lock is dropped meanwhile
            // so that workers can sign off.
            finished.wait_for(lock, std::chrono::milliseconds(40));
            lock.unlock();
            if (watch.poll())
                quit.store(true);
            lock.lock();
        }
    }
    for (std::thread& t : pool)
        t.join();
    // Each worker that runs out of tasks still raises next: 10 tasks on 4 threads leave it at 14.
    return std::min(next.load(), count);
}

} // namespace vek2
