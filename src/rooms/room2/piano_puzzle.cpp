/*
 * Lets the four keys of the little piano be played in order, records the solved tune in the flags,
 * and supplies the frames that show it as played.
 */
#include "rooms/room2/piano_puzzle.hpp"

#include "rooms/framework/room.hpp"
#include "rooms/room2/flags.hpp"

namespace kelvarn::room2 {
namespace {

constexpr int keyCount = 4;

class PianoPuzzle : public Behaviour {
public:
    PianoPuzzle(Room& room, Node& piano) : room_(room), piano_(piano) {
        for (int number = 1; number <= keyCount; ++number)
            key(number).arm([this, number] { press(number); });
    }

private:
    Node& key(int number) const { return piano_.at(numbered("s", number)); }

    void press(int number) {
        if (number == ccnt_ + 1) {
            key(++ccnt_).gotoAndStop(2);
        } else {
            // A wrong key never counts as a new start: after 1, 2, 1 the count is 0, and key 1
            // must be pressed again.
            ccnt_ = 0;
            for (int each = 1; each <= keyCount; ++each)
                key(each).gotoAndStop(1);
        }
        // Without the music card unrolled, a full run stays at 4, so the next press resets it and
        // the tune must be replayed.
        if (ccnt_ == keyCount && room_.flags().has(ph3)) {
            for (int each = 1; each <= keyCount; ++each)
                key(each).disarm();
            Step{set(ph19), freefun(3), pianoPlayed()}({room_, room_});
        }
    }

    Room& room_;
    Node& piano_;
    /// How many keys have been played in the right order.
    int ccnt_ = 0;
};

} // namespace

Widget pianoPuzzle() {
    return {.name = "piyanopuz", .views = {"s11"}, .attach = [](Room& room, Node& piano) {
                if (!room.flags().has(ph19))
                    piano.own(std::make_unique<PianoPuzzle>(room, piano));
            }};
}

// Used both on solving and by restore(); 5 and 4 are the last frames of the key clips.
Step pianoPlayed() {
    return {send("piyanopuz.s1", 5), send("piyanopuz.s2", 4), send("piyanopuz.s3", 4),
            send("piyanopuz.s4", 4), send("piyanopuz.score", 2)};
}

} // namespace kelvarn::room2
