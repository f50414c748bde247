// What is special to the observatory: the zoom, the items with two ways out, and the end of the game.
#include "platform/files/folders.hpp"
#include "support/play.hpp"

#include <gmock/gmock.h>

namespace kelvarn {
namespace {

using nlohmann::json;

// Commands given by `play(...)` or `run` leave the clock to the test, so a check can fall in the
// middle of a motion. `play.tap` returns only when the zoom it starts is over: a lock can be
// touched straight after it.
class Room8 : public testing::Test {
protected:
    const Node& picture() { return play.room()->scene(); }

    Play play;
};

TEST_F(Room8, AZoomBlocksForASecondAndOnlyThenLetsThePictureBeTouched) {
    play.startLevel(8);
    EXPECT_TRUE(play.state()["view"].is_null());
    // The zoom in lasts 1000 ms, so 950 ms after the tap the hotspot, the back button and the lock
    // must all still refuse a touch.
    play.run({"wait 500", "tap hit3", "wait 950"});
    for (const char* path : {"hit3", "pback_btn", "numPzl1_lvl8.s1"})
        EXPECT_FALSE(play.canTouch(path)) << path;
    // These 50 ms complete the second, and now both taps count. The way out takes 500 ms, so 450
    // ms after it began nothing can be touched yet.
    play.run({"wait 50", "tap numPzl1_lvl8.s1", "tap pback_btn", "wait 450"});
    for (const char* path : {"hit3", "pback_btn", "numPzl1_lvl8.s1"})
        EXPECT_FALSE(play.canTouch(path)) << path;
    // Touches are refused here although stop_mc is not shown, so the block during a zoom does not
    // depend on it.
    EXPECT_EQ(play.node("stop_mc")["shown"], false);
    play("wait 50");
    EXPECT_EQ(picture().transform(), Matrix::scaling(3, 3));
    EXPECT_FALSE(play.canTouch("numPzl1_lvl8.s1"));
    play.tap("hit3");
    // The one tap made during the first zoom brought this to frame 2, and zooming out and in again
    // must not set it back.
    EXPECT_EQ(play.frame("numPzl1_lvl8.s1"), 2);
}

TEST_F(Room8, EachZoomCentresItsHotspotInsideThePictureAndShowsOnlyItsOwnClue) {
    // Entry `number - 1` belongs to hotspot `number`. These are scales of the picture itself, not
    // multiples of its size at rest: hit1 goes from 3 to 10, which looks about 3.3 times larger.
    constexpr double magnifications[] = {10, 13, 9, 9, 8, 9, 9, 12, 13, 8, 9, 9, 9, 9, 9};
    // Maps a hotspot to the flag that its tap sets. The same three numbers have a clue node of
    // their own.
    const std::map<int, std::string> gates{{2, "ph3"}, {9, "ph1"}, {11, "ph6"}};
    play.startLevel(8);
    // The picture goes on a little to the right of what it shows at rest.
    const Rect whole{0, 0, 414, roomArea.h / 3};
    std::set<std::string> flags;
    for (int number = 1; number <= 15; ++number) {
        const std::string hotspot = "hit" + std::to_string(number);
        SCOPED_TRACE(hotspot);
        play("tap " + hotspot);
        if (gates.contains(number))
            flags.insert(gates.at(number));
        // Compared before any time passes, so the flag must be set by the tap and not by the end
        // of the zoom. The whole set is compared: hit1 sets nothing, hit2 to hit8 leave just ph3,
        // and from hit11 on all three are there.
        EXPECT_EQ(play.room()->flags().names(), flags);

        play("wait 1000");
        // Maps the room's window back through the picture's transform, which gives the part of the
        // picture that is in view, in the picture's own units. Hotspot positions can then be
        // compared with its centre directly.
        const Rect seen = picture().toStage().inverted().map(roomArea);
        EXPECT_NEAR(picture().scale(), magnifications[number - 1], 1e-6);
        EXPECT_NEAR(seen.centre().x, play.room()->at(hotspot).position().x, 1e-6);
        EXPECT_NEAR(seen.centre().y, play.room()->at(hotspot).position().y, 1e-6);
        EXPECT_TRUE(whole.contains(seen));
        play.checkTouchAreas();
        for (const auto& gate : gates) {
            const Node& clue = play.room()->at("clue" + std::to_string(gate.first));
            EXPECT_EQ(clue.alpha(), gate.first == number ? 1 : 0);
            // The clue of the zoomed hotspot must lie exactly on the picture, and the other clues
            // must not. At a hotspot without a gate this demands that all three differ.
            EXPECT_EQ(clue.transform() == picture().transform(), gate.first == number);
        }
        play.tap("pback_btn");
    }
}

TEST_F(Room8, EveryFrameOfEveryZoomInAndOutFillsTheRoomsWindow) {
    play.startLevel(8);
    for (int number = 1; number <= 15; ++number) {
        const std::string hotspot = "hit" + std::to_string(number);
        // Samples the motion every 100 ms, with the last sample on its end: 10 steps cover the
        // 1000 ms in, 5 cover the 500 ms out. That end also leaves the picture ready for the next
        // command.
        const auto frames = [&](const std::string& command, int count, const char* way) {
            play(command);
            for (int frame = 1; frame <= count; ++frame) {
                play("wait 100");
                EXPECT_EQ(play.bareGround(), 0) << way << " " << hotspot << ", at " << frame * 100 << " ms";
            }
        };
        frames("tap " + hotspot, 10, "into");
        frames("tap pback_btn", 5, "out of");
    }
}

TEST_F(Room8, TheTelescopeIsTouchedAllOverAndItsNeighboursKeepTheirOwnTouch) {
    struct Case {
        const char* what;
        int x, y;
        int hotspot;
    };
    const Case cases[] = {
        {"eyepiece", 507, 388, 2},      {"finder", 552, 290, 2},     {"tube at the dew cap", 683, 216, 2},
        {"counterweight", 636, 320, 2}, {"pier", 596, 430, 2},       {"foot", 560, 565, 2},
        {"switch", 462, 328, 1},        {"sea chart", 700, 300, 11}, {"desk", 680, 420, 7},
        {"orrery", 440, 560, 10},       {"owl", 780, 560, 14},
    };
    play.startLevel(8);
    // Gives the transform that a command zooms to, or nothing if no back button appears. It zooms
    // out again before returning, so that the next command starts from the picture at rest.
    const auto zoom = [&](const std::string& command) -> std::optional<Matrix> {
        play.run({command, "wait 1000"});
        if (!play.shown("pback_btn"))
            return std::nullopt;
        const Matrix seen = picture().transform();
        play.run({"tap pback_btn", "wait 500"});
        return seen;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hotspot that answered is recognised by where the picture ends up. A touch at 507,
        // 388 must lead to the same matrix as a tap on hit2.
        EXPECT_EQ(zoom("touch " + std::to_string(c.x) + " " + std::to_string(c.y)),
                  zoom("tap hit" + std::to_string(c.hotspot)));
    }
}

TEST_F(Room8, ANeighbouringLockAnswersOnlyIfItIsAllThere) {
    play.startLevel(8);
    play.tap("hit4");
    EXPECT_TRUE(play.canTouch("numPzl1_lvl8.s1"));
    // This part is in full view, so the refusal below cannot come from the part itself being cut
    // off.
    EXPECT_TRUE(roomArea.contains(picture().at("numPzl4_lvl8.s4").bounds()));
    EXPECT_FALSE(play.canTouch("numPzl4_lvl8.s4"));
    // Its own zoom frees it again, also if that ends behind the options panel.
    play.run({"tap pback_btn", "wait 500", "tap hit6", "tap options", "wait 1500"});
    play.tap("closeOp");
    EXPECT_TRUE(play.canTouch("numPzl4_lvl8.s4"));
}

TEST_F(Room8, TheSwitchLightsTheProjectorAtOnceAndZoomsOut) {
    play.playUpTo(8, "tap son");
    // Sent without `play.tap`, which would wait for the zoom out: the lamp's frame has to be right
    // before any time has passed.
    play("tap son");
    EXPECT_EQ(play.frame("lght"), 2);
    EXPECT_FALSE(play.canTouch("pback_btn"));
    play("wait 500");
    EXPECT_TRUE(play.canTouch("hit1"));
}

TEST_F(Room8, TheRadiosWavesStayOnTheRadioInEveryZoom) {
    play.playUpTo(8, "tap clk4");
    const Node& radio = picture().at("rdo");
    // Taken before the waves start. Waves that reached beyond the radio would widen these bounds.
    const Rect unplayed = radio.bounds();
    play.tap("clk4");
    EXPECT_EQ(radio.bounds(), unplayed);
    // The safe hangs right above it.
    play.tap("pback_btn hit8");
    EXPECT_FALSE(radio.bounds().overlaps(roomArea));
}

TEST_F(Room8, ClosingTheCometBoxDropsItsFlapUntilItIsSolved) {
    play.playUpTo(8, "tap ht");
    // Moves s1 once, closes the box and opens it again from the inventory. Frame 1 shows that the
    // move was lost on closing.
    play.tap("ht numPzl6_lvl8.s1 close3 inventory.obj6 ht");
    EXPECT_EQ(play.frame("numPzl6_lvl8.s1"), 1);

    Play solved;
    solved.playUpTo(8, "tap object7");
    // Closed with object7 still inside, the solved box stays in the inventory at frame 2. Item 6
    // leaves only when the box is closed after object7 was taken.
    solved.tap("close3");
    EXPECT_EQ(solved.frame("inventory.obj6"), 2);
    solved.tap("inventory.obj6 object7 close3");
    EXPECT_FALSE(solved.room()->inventory().holds(6));
}

TEST_F(Room8, ANotebookFoundAfterTheOrbWasOpenedLeavesWithItsPanel) {
    play.startLevel(8);
    const Script script = walkthrough(8);
    const auto notebook = std::ranges::find(script, "# The notebook.");
    play.run({script.begin(), notebook});
    // Skips the notebook's section, which ends at the next empty line of the script, and goes on
    // from there up to the door.
    play.run({std::find(notebook, script.end(), ""), std::ranges::find(script, "# The door.")});
    ASSERT_TRUE(play.has("frq3"));
    play.tap("hit7 object3");
    // The order counts in this comparison: the notebook, item 3, comes in behind item 11.
    EXPECT_EQ(play.state()["bar"], json({11, 3}));
    play.tap("inventory.obj3 close2");
    EXPECT_EQ(play.state()["bar"], json({11}));
}

TEST(Room8End, StoresTheScoreAndShowsTheTotalsOfAllLevels) {
    // Declared before `play`, so the folder is removed only after the run that writes to it has
    // ended.
    const TemporaryFolder data;
    Play play({.dataDir = data.path()});
    play.startLevel(2);
    play.run(walkthrough(2));
    const int advertsBefore = play.adverts();
    play.startLevel(8);
    play.run(walkthrough(8));

    const json end = play.state();
    ASSERT_EQ(end["screen"], "scorepage");
    // Seven locks, the lever, the crank and the key.
    EXPECT_EQ(end["adverts"], advertsBefore + 10);
    // The arrays start at level 1, so entries 1 and 7 are levels 2 and 8, the two played here.
    const auto total = [&](const char* field) { return end[field][1].get<int>() + end[field][7].get<int>(); };
    EXPECT_EQ(play.node("totalscore_mc")["text"], std::to_string(total("scores")));
    const std::string time = play.node("totaltime_mc")["text"];
    // `stoi` stops at the colon, so "12:05" gives 12 * 60 + 5 = 725 seconds.
    EXPECT_EQ(std::stoi(time) * 60 + std::stoi(time.substr(time.find(':') + 1)), total("seconds"));

    // Read by a second run while the first still lives, so the values must already be on disk.
    const json stored = Play({.dataDir = data.path()}).state();
    EXPECT_GT(stored["scores"][7], 0);
    EXPECT_EQ(stored["scores"], end["scores"]);
    EXPECT_EQ(stored["seconds"], end["seconds"]);
}

} // namespace
} // namespace kelvarn
