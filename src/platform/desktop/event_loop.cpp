#include "platform/desktop/event_loop.hpp"

#include <algorithm>

namespace kelvarn {
namespace {

using Clock = std::chrono::steady_clock;

/// SDL keeps some screen savers off by nudging them, which it can only do while it is awake.
constexpr Duration longestSleep = 20s;

void wake() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

/// Leaves the event in the queue. The time is rounded up, or its last millisecond would be spent spinning.
void sleepUntilEventOr(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left > 0ms)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

} // namespace

void EventLoop::run(Stage& stage, Input& input) {
    const Clock::time_point origin = Clock::now() - stage.now();
    const auto catchUp = [&] {
        stage.advance(std::chrono::floor<Duration>(Clock::now() - origin) - stage.now());
    };

    while (!quitting_) {
        // Timers that an event starts count from the event, not from when the loop fell asleep.
        catchUp();
        for (SDL_Event event; !quitting_ && SDL_PollEvent(&event);) {
            dispatch(event, input);
            catchUp();
        }
        if (quitting_)
            break;
        window_.show(stage);
        sleepUntilEventOr(origin + stage.now() +
                          std::min(stage.idleFor().value_or(longestSleep), longestSleep));
    }
}

void EventLoop::post(Callback task) {
    {
        const std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(task));
    }
    wake();
}

void EventLoop::quit() {
    quitting_ = true;
    wake();
}

void EventLoop::dispatch(const SDL_Event& event, Input& input) {
    if (event.type == SDL_QUIT)
        quit();
    else if (event.type == SDL_USEREVENT)
        runPosted();
    else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                               event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        window_.expose();
    else
        input.handle(event, window_.area());
}

void EventLoop::runPosted() {
    std::vector<Callback> tasks;
    {
        const std::lock_guard lock(postedMutex_);
        tasks.swap(posted_);
    }
    for (const Callback& task : tasks)
        task();
}

} // namespace kelvarn
