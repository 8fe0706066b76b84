#include "analysis/workers.h"

#include <sched.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Whether this thread takes part in a run of the pool: a call from there must not wait on it.
thread_local bool t_inRun = false;

// Threads that wait for the next run, woken by a new generation.
class Pool
{
public:
    ~Pool()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    // False when the pool is running another call.
    bool run(int count, const std::function<void(int worker)>& work)
    {
        if (t_inRun)
            return false;
        std::unique_lock busy(m_busy, std::try_to_lock);
        if (!busy.owns_lock())
            return false;
        {
            std::unique_lock lock(m_mutex);
            while (static_cast<int>(m_threads.size()) < count - 1) {
                const int worker = static_cast<int>(m_threads.size()) + 1;
                m_threads.emplace_back(&Pool::loop, this, worker, m_generation);
            }
            m_work = &work;
            m_count = count;
            m_pending = count - 1;
            ++m_generation;
        }
        m_wake.notify_all();
        t_inRun = true;
        work(0);
        t_inRun = false;
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return m_pending == 0; });
        m_work = nullptr;
        return true;
    }

private:
    void loop(int worker, std::uint64_t seen)
    {
        t_inRun = true;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
            if (m_stop)
                return;
            seen = m_generation;
            if (worker >= m_count)
                continue;
            const std::function<void(int)>* work = m_work;
            lock.unlock();
            (*work)(worker);
            lock.lock();
            if (--m_pending == 0)
                m_done.notify_one();
        }
    }

    std::mutex m_busy; // held for the whole of a run
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads;
    const std::function<void(int)>* m_work = nullptr;
    int m_count = 0;
    int m_pending = 0;
    std::uint64_t m_generation = 0;
    bool m_stop = false;
};

} // namespace

namespace Workers {

int available()
{
    // The affinity mask, so that a run pinned to one core (taskset) gets one worker.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void run(int count, const std::function<void(int worker)>& work)
{
    if (count <= 1) {
        work(0);
        return;
    }
    static Pool pool;
    if (pool.run(count, work))
        return;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(std::max(0, count - 1)));
    for (int worker = 1; worker < count; ++worker)
        threads.emplace_back(work, worker);
    work(0);
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace Workers
