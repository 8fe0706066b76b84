#pragma once

#include <atomic>
#include <functional>

// Work shared by a number of threads: the calling thread is worker 0 and the others come
// from a pool kept for the process, so that the many short calls of a search do not each
// start threads; run returns when all of them are done. One worker runs everything inline.
// A call made while the pool is busy (from another thread, or from inside a run) starts
// threads of its own.
namespace Workers {

// How many workers a caller gets for "every core": the processors this process may run on.
int available();

// Runs work(worker) for worker = 0 .. count - 1 at once.
void run(int count, const std::function<void(int worker)>& work);

} // namespace Workers

// Jobs 0 .. count - 1 handed out one at a time to whichever worker asks first, so that
// jobs of uneven size still keep every worker busy.
class JobQueue
{
public:
    explicit JobQueue(int count) : m_count(count) {}

    // The next job, or false when none is left.
    bool take(int& job)
    {
        job = m_next.fetch_add(1, std::memory_order_relaxed);
        return job < m_count;
    }

private:
    std::atomic<int> m_next{0};
    int m_count;
};
