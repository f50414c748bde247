/*
 * Checks that work posted from another thread runs on the loop's own thread, and that a timer set
 * by that work counts from then.
 */
#include "platform/desktop/event_loop.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace kelvarn {
namespace {

TEST(EventLoop, RunsPostedWorkOnItsOwnThreadAndCountsTimersFromThen) {
    using Clock = std::chrono::steady_clock;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window(Window::Mode::windowed);
    EventLoop loop(window);
    Stage stage;
    Input input(stage, {[] {}, [] {}, [] {}});

    std::thread::id ranOn;
    Clock::time_point posted;
    const std::jthread other([&] {
        // Leaves the loop idle for longer than the timer's 100 ms. Counted from before the sleep,
        // the timer would be due at once and the last check would fail.
        std::this_thread::sleep_for(200ms);
        posted = Clock::now();
        loop.post([&] {
            ranOn = std::this_thread::get_id();
            stage.root().after(100ms, [&] { loop.quit(); });
        });
    });
    loop.run(stage, input);

    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_GE(Clock::now() - posted, 99ms);
}

} // namespace
} // namespace kelvarn
