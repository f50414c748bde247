/*
 * Keeps timers in the order they were added and searches for the earliest, so equal due times go
 * to the oldest. The caller repeats `runNext` until it returns false, and each callback starts
 * with the clock at its own due time.
 */
#include "stage/scheduler.hpp"

#include "stage/node.hpp"

#include <algorithm>

namespace kelvarn {

TimerId Scheduler::after(const Node& owner, Duration delay, Callback callback) {
    return add({noTimer, &owner, Kind::once, now_ + std::max(delay, Duration{0}), {}, std::move(callback)});
}

TimerId Scheduler::every(const Node& owner, Duration period, Callback callback) {
    period = std::max<Duration>(period, 1ms);
    return add({noTimer, &owner, Kind::repeating, now_ + period, period, std::move(callback)});
}

TimerId Scheduler::everyFrame(const Node& owner, Callback callback) {
    return add({noTimer, &owner, Kind::perFrame, nextFrame(), {}, std::move(callback)});
}

TimerId Scheduler::add(Timer timer) {
    timer.id = ++lastId_;
    timers_.push_back(std::move(timer));
    return lastId_;
}

void Scheduler::cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

// Reads the owner through its pointer, so it must run before a node that left is destroyed.
void Scheduler::dropOrphans() {
    std::erase_if(timers_, [](const Timer& timer) { return !timer.owner->onStage(); });
}

// Frames lie on one grid from time 0, so that all animations step together.
Duration Scheduler::nextFrame() const {
    constexpr std::int64_t second = Duration(1s).count();
    const std::int64_t frame = now_.count() * framesPerSecond / second + 1;
    // Rounded up: frame 1 is due at 16667 microseconds, the next at 33334. At 16666 the clock
    // would still count as frame 0, and the same frame would be due again.
    return Duration((frame * second + framesPerSecond - 1) / framesPerSecond);
}

std::optional<Duration> Scheduler::nextDue() const {
    if (timers_.empty())
        return std::nullopt;
    return std::ranges::min_element(timers_, {}, &Timer::due)->due;
}

bool Scheduler::runNext(Duration limit) {
    const auto next = std::ranges::min_element(timers_, {}, &Timer::due);
    if (next == timers_.end() || next->due > limit) {
        now_ = limit;
        return false;
    }
    now_ = next->due;
    // Copied, since the callback may cancel its own timer or add others, which destroys or moves
    // the stored one.
    const Callback callback = next->callback;
    if (next->kind == Kind::once)
        timers_.erase(next);
    else
        next->due = next->kind == Kind::repeating ? now_ + next->period : nextFrame();
    callback();
    return true;
}

} // namespace kelvarn
