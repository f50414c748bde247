// The game's only clock. It stands still until it is advanced, by the window's loop or by a test.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kelvarn {

using namespace std::chrono_literals;

class Node;

using Callback = std::function<void()>;
using Duration = std::chrono::microseconds;
using TimerId = std::uint64_t;
inline constexpr TimerId noTimer = 0;
inline constexpr int framesPerSecond = 60;

class Scheduler {
public:
    Duration now() const { return now_; }

    TimerId after(const Node& owner, Duration delay, Callback callback);
    TimerId every(const Node& owner, Duration period, Callback callback);
    TimerId everyFrame(const Node& owner, Callback callback);
    void cancel(TimerId id);
    /// Cancels the timers of every node that has left the stage.
    void dropOrphans();

    /// When the next timer is due, if there is any.
    std::optional<Duration> nextDue() const;
    /// Runs the first timer that is due by `limit`: the earliest, and of those the oldest. If there is none,
    /// moves the clock to `limit` and returns false.
    bool runNext(Duration limit);

private:
    enum class Kind { once, repeating, perFrame };
    struct Timer {
        TimerId id;
        const Node* owner;
        Kind kind;
        Duration due;
        Duration period;
        Callback callback;
    };

    TimerId add(Timer timer);
    Duration nextFrame() const;

    Duration now_{0};
    TimerId lastId_ = noTimer;
    std::vector<Timer> timers_;
};

} // namespace kelvarn
