#include "bench.hpp"

#include <gtest/gtest.h>

namespace kelvarn {
namespace {

/// What the path and count puzzles keep in their room.
bool isProgress(const std::string& flag) {
    return flag.starts_with("jkk") || flag.starts_with("skk") || flag.starts_with("clvar");
}

class WidgetsOfRoom : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Level, WidgetsOfRoom, testing::ValuesIn(roomLevels()),
                         testing::PrintToStringParamName());

TEST_P(WidgetsOfRoom, OpenOnlyBehindTheirGatesAndAfterTheirDelay) {
    Play play;
    play.startLevel(GetParam());
    const RoomTable& table = play.room()->table();
    // By the end of the walkthrough every gate has been opened.
    Flags atTheEnd;
    for (const std::string& command : walkthrough(GetParam())) {
        if (Room* room = play.room())
            atTheEnd = room->flags();
        play(command);
    }

    for (const Widget& widget : table.widgets) {
        const Lock* lock = lockOf(widget);
        if (!lock)
            continue;
        SCOPED_TRACE(widget.name);
        Bench bench(widget, table.views);
        if (!lock->gate.holds({})) {
            bench.visit();
            bench.solve();
            bench.wait(1s);
            EXPECT_FALSE(bench.solved());
            EXPECT_EQ(bench.adverts(), 0);
        }
        for (const std::string& name : atTheEnd.names())
            if (name != lock->solved.name() && !isProgress(name))
                bench.room().flags().set({name});
        bench.visit();
        bench.solve();
        // Room 1's puzzles ask for no advert, and two of them set their flag ahead of the delay.
        if (GetParam() != 1) {
            EXPECT_EQ(bench.adverts(), 1);
            EXPECT_EQ(bench.solved(), lock->successDelay == 0ms);
        }
        bench.wait(lock->successDelay);
        EXPECT_TRUE(bench.solved());
    }
}

} // namespace
} // namespace kelvarn
