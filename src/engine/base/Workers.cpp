/*
 * Runs jobs from one shared queue on a fixed set of threads and lets callers wait for them. `Run`
 * pushes a job, a pool thread takes it out under the lock and runs it unlocked, and the count of
 * unfinished jobs tells waiters when all is done. `ForEach` adds a shared batch from which the
 * pool and the caller both claim indexes.
 */
#include "engine/base/Workers.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Workers {
namespace {

class Pool {
public:
    /// Never destroyed: its threads are not joined at the exit, where one may still wait on a stalled disk.
    static Pool& Instance() {
        static Pool& pool = *new Pool;
        return pool;
    }

    int Size() const { return static_cast<int>(threads.size()); }

    void Push(std::function<void()> job) {
        const std::scoped_lock guard(lock);
        jobs.push_back(std::move(job));
        // Counts running jobs as well as queued ones, so an empty queue alone does not count as
        // idle.
        ++unfinished;
        queued.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock guard(lock);
        idle.wait(guard, [this] { return unfinished == 0; });
    }

    bool WaitUntilIdle(double maxSeconds) {
        std::unique_lock guard(lock);
        return idle.wait_for(guard, std::chrono::duration<double>(maxSeconds), [this] { return unfinished == 0; });
    }

private:
    Pool() {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        // Leaves a core for the caller. An unknown core count is reported as 0 and gives 2
        // threads; 16 cores give 7.
        for (int i = std::clamp(cores - 1, 2, 7); i > 0; --i)
            threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }

    void Work(const std::stop_token& stop) {
        std::unique_lock guard(lock);
        // The wait yields false only when a stop is requested and the queue is empty.
        while (queued.wait(guard, stop, [this] { return !jobs.empty(); })) {
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            // Released while the job runs, so that other threads can take jobs and the job can
            // queue more itself.
            guard.unlock();
            Log::Guarded(job);
            // Destroys what the job captured before it counts as finished, and outside the lock.
            job = nullptr;
            guard.lock();
            if (--unfinished == 0) idle.notify_all();
        }
    }

    std::mutex lock;
    std::condition_variable_any queued, idle;
    std::deque<std::function<void()>> jobs;
    int unfinished = 0;
    std::vector<std::jthread> threads;  // last, so that they stop before the rest goes
};

/// One `ForEach`. Shared, because a pool thread may turn up after the caller has finished all the work and left.
struct Batch {
    Batch(int count, const std::function<void(int)>& body) : count(count), body(body), done(count) {}

    void Drain() {
        // The atomic increment hands each index to one thread. A latecomer gets an index of at
        // least `count` and never touches `body`, whose referent may be gone by then.
        for (int index = next++; index < count; index = next++) {
            try {
                body(index);
            } catch (...) {
                // Only the first thread to fail writes `failure`. The count-down after it makes
                // the write visible to the waiting caller, and the remaining indexes still run.
                if (!failed.exchange(true)) failure = std::current_exception();
            }
            done.count_down();
        }
    }

    const int count;
    const std::function<void(int)>& body;
    std::latch done;
    std::atomic<int> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
};

}  // namespace

void Run(std::function<void()> job) {
    Pool::Instance().Push(std::move(job));
}

void ForEach(int count, const std::function<void(int)>& body) {
    if (count <= 0) return;
    const auto batch = std::make_shared<Batch>(count, body);
    // The caller works too, so a count of 3 needs at most two helpers and a count of 1 none.
    for (int i = std::min(count - 1, Pool::Instance().Size()); i > 0; --i) Run([batch] { batch->Drain(); });
    batch->Drain();
    batch->done.wait();
    if (batch->failure) std::rethrow_exception(batch->failure);
}

void WaitUntilIdle() {
    Pool::Instance().WaitUntilIdle();
}

bool WaitUntilIdle(double maxSeconds) {
    return Pool::Instance().WaitUntilIdle(maxSeconds);
}

}  // namespace Engine::Workers
