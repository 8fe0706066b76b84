#include "analysis/workers.h"

#include <sched.h>

#include <thread>
#include <vector>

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
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(std::max(0, count - 1)));
    for (int worker = 1; worker < count; ++worker)
        threads.emplace_back(work, worker);
    work(0);
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace Workers
