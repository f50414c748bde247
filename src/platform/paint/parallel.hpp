// Sharing out work among the processors.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace kelvarn {

inline std::size_t workerCount() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
}

/// Calls `work` with every number below `count`, and returns when all are done.
inline void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(count, workerCount()))
        others.emplace_back(drain);
    drain();
}

} // namespace kelvarn
