// Named measurements of one kind, and their line in the report.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace kelvarn {

inline double millisecondsOf(const std::function<void()>& work) {
    // A steady clock is not affected when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class Timings {
public:
    explicit Timings(std::string what) : what_(std::move(what)) {}

    void add(double value, std::string name) { samples_.emplace_back(value, std::move(name)); }

    static void printHeading() {
        std::printf("%-34s %7s %7s %7s %7s  %s\n", "", "count", "median", "95th", "worst", "the worst");
    }

    void print() {
        if (samples_.empty())
            return;
        // Orders by value, then by name. percentile() and the worst sample at the back depend on
        // this order, and both need at least one sample.
        std::ranges::sort(samples_);
        std::printf("%-34s %7zu %7.2f %7.2f %7.2f  %s\n", what_.c_str(), samples_.size(), percentile(0.5),
                    percentile(0.95), samples_.back().first, samples_.back().second.c_str());
    }

private:
    // Takes the nearest rank, without interpolating. Of 10 samples, 0.5 gives rank 5 and index 4,
    // while 0.95 gives 9.5, rounded up to rank 10, which is the worst. The share must be above 0,
    // or there would be no rank to take.
    double percentile(double share) const {
        const double rank = std::ceil(share * static_cast<double>(samples_.size()));
        return samples_[static_cast<std::size_t>(rank) - 1].first;
    }

    std::string what_;
    std::vector<std::pair<double, std::string>> samples_;
};

} // namespace kelvarn
