/*
 * Puts every room through the same checks: its drawings against its tables, its walkthrough to the
 * end, and what can be seen and touched on the way. Most tests start a level, feed it the
 * walkthrough line by line and look at the game after each line. Those that gather faults in a map
 * keep the first line at which each appeared, so a lasting fault is reported once. The last test
 * turns to the drawing check itself and feeds it a spoilt table.
 */
#include "platform/files/folders.hpp"
#include "support/asset_check.hpp"
#include "support/random_player.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace kelvarn {
namespace {

using testing::Contains;
using testing::HasSubstr;

class EveryRoom : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Level, EveryRoom, testing::ValuesIn(roomLevels()),
                         testing::PrintToStringParamName());

TEST_P(EveryRoom, HasDrawnWhatItsTablesUseAndNothingElse) {
    Play play;
    play.startLevel(GetParam());
    SvgLibrary library(SvgLibrary::folder(assetFolder()));
    for (const std::string& fault : mismatches(play.room()->table(), library))
        ADD_FAILURE() << fault;
}

TEST_P(EveryRoom, IsEscapedByItsWalkthroughAndTheScoreIsStored) {
    const int level = GetParam();
    // Declared before the game, so that the folder is removed after the game has ended.
    const TemporaryFolder data;
    Play play({.dataDir = data.path()});
    std::ifstream script(KELVARN_SOURCE_DIR "/tests/rooms/walkthroughs/level" + std::to_string(level) +
                         ".txt");
    for (std::string line; std::getline(script, line);) {
        play(line);
        play.checkTouchAreas();
    }
    const nlohmann::json end = play.state();
    EXPECT_EQ(end["screen"], level == roomCount ? "scorepage" : "escapepage");
    // An assertion, not an expectation, because the next line divides by the seconds. The division
    // drops the remainder: 300 seconds score 16,666.
    ASSERT_GT(end["seconds"][level - 1], 0);
    EXPECT_EQ(end["scores"][level - 1], 5'000'000 / end["seconds"][level - 1].get<int>());
    // A second game on the same folder has just the stored file to take its scores from.
    EXPECT_EQ(Play({.dataDir = data.path()}).state()["scores"], end["scores"]);
}

// Checked after every line of the walkthrough: whatever can be taken then sparkles, and nothing else does.
TEST_P(EveryRoom, SparklesOnWhatATouchTakesAndNowhereElse) {
    Play play;
    play.startLevel(GetParam());
    SvgLibrary library(SvgLibrary::folder(assetFolder()));
    const std::set<std::string> loose = looseThings(play.room()->table(), library);
    // Without this, an empty set of loose things would let the test pass with nothing looked at.
    ASSERT_THAT(loose, Contains(testing::StartsWith("object")));
    std::map<std::string, std::string> faults;
    for (const std::string& line : walkthrough(GetParam())) {
        play(line);
        for (const std::string& fault : play.looseFaults(loose))
            faults.try_emplace(fault, line);
    }
    for (const auto& [fault, line] : faults)
        ADD_FAILURE() << fault << ", after \"" << line << '"';
}

TEST_P(EveryRoom, ShowsNoSparkleInTheBarOnAnyFrameOfAnItem) {
    Play play;
    play.startLevel(GetParam());
    Node& bar = play.room()->at(play.room()->table().variant.bar);
    int pictures = 0;
    for (const auto& icon : bar.children()) {
        if (!icon->name().starts_with("obj"))
            continue;
        ++pictures;
        // An icon may be hidden because its item is not held. Shown here, it cannot be the reason
        // why a sparkle in it is hidden.
        icon->setVisible(true);
        for (int frame = 1; frame <= icon->frameCount(); ++frame) {
            icon->gotoAndStop(frame);
            for (const Node* sparkle : icon->findAll(sparkleName))
                EXPECT_FALSE(sparkle->shown()) << icon->name() << " on frame " << frame;
        }
    }
    // Guards against a bar whose icons no longer begin with "obj", where the loop would check
    // nothing.
    EXPECT_GT(pictures, 5);
}

// Each close-up in turn as the room starts, and the one shown after each line of the walkthrough.
TEST_P(EveryRoom, ShowsNoLooseThingInACloseUpWhereNoTouchReachesIt) {
    // The bureau's close-up of room 1 cannot leave out the teapot at the window beside it.
    const std::set<std::string> letOff{
        "rooms/room1/set.svg: object1 shows in page7, where no touch reaches it"};
    Play play;
    play.startLevel(GetParam());
    if (play.state()["view"].is_null())
        GTEST_SKIP() << "the room has no close-ups";
    SvgLibrary library(SvgLibrary::folder(assetFolder()));
    const std::set<std::string> loose = looseThings(play.room()->table(), library);
    std::map<std::string, std::string> faults;
    // Goes straight to each view, also to those that the walkthrough passes by. The walk is done
    // in a second game, since these jumps leave the first in a state that no player reached.
    for (const View& view : play.room()->table().views) {
        play.room()->showView(view.label);
        for (const std::string& fault : play.looseOutOfReach(loose))
            faults.try_emplace(fault, "as the room starts");
    }
    Play walk;
    walk.startLevel(GetParam());
    for (const std::string& line : walkthrough(GetParam())) {
        walk(line);
        for (const std::string& fault : walk.looseOutOfReach(loose))
            faults.try_emplace(fault, "after \"" + line + '"');
    }
    // The exception is matched by the whole text of the fault, so another thing in that view, or
    // the same thing in another view, still fails.
    for (const auto& [fault, when] : faults)
        if (!letOff.contains(fault))
            ADD_FAILURE() << fault << ", " << when;
}

// True if a layer that is shown has a motion, at any depth. A hidden layer's motion does not
// count, but the search goes on below it.
bool aLayerMoves(const Node& node) {
    return (node.isLayer() && node.motion() && node.shown()) ||
           std::ranges::any_of(node.children(), [](const auto& child) { return aLayerMoves(*child); });
}

// The walkthrough's waits are cut into frames, and every one on which something slides or zooms is looked at.
TEST_P(EveryRoom, ShowsTheBareGroundOnNoFrameOfAMotion) {
    Play play;
    play.startLevel(GetParam());
    std::string touch;
    for (const std::string& line : walkthrough(GetParam())) {
        if (!line.starts_with("wait ")) {
            play(line);
            // Remembers the last line that did something, for the message; empty lines and
            // comments leave it as it was.
            touch = line.empty() || line.starts_with('#') ? touch : line;
            continue;
        }
        // A wait of 120 becomes 50, 50 and 20, so the total stays that of the walkthrough. `left`
        // still includes the slice just played when the message prints it.
        for (int left = std::stoi(line.substr(5)); left > 0; left -= 50) {
            play("wait " + std::to_string(std::min(left, 50)));
            // The room is tested first because a wait may run past the end of the level, when
            // there may be none.
            if (play.room() && aLayerMoves(play.stage().root())) {
                EXPECT_EQ(play.bareGround(), 0)
                    << "after \"" << touch << "\", " << left << " ms before the next line";
            }
        }
    }
}

// KELVARN_TOUCHES asks for a longer run: that many touches in each room.
TEST_P(EveryRoom, LetsARandomPlayerOut) {
    const char* asked = std::getenv("KELVARN_TOUCHES");
    long touches = 0;
    // Four seeds are played in any case. With KELVARN_TOUCHES set, further seeds follow until the
    // touches of all runs add up to that number; the run that passes it is still played to its
    // end. The seed drives both the game and the player, so the seed in a failure message is
    // enough to repeat it.
    for (std::uint32_t seed = 1; seed <= 4 || (asked && touches < std::stol(asked)); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play play({.seed = seed});
        RandomPlayer player(play, seed, seed % 2 == 0);
        ASSERT_NO_THROW(player.escape(GetParam()));
        EXPECT_GT(play.state()["scores"][GetParam() - 1], 0);
        touches += player.touches();
    }
    std::cout << touches << " touches\n";
}

TEST(AssetCheck, ReportsBothWaysWithTheFile) {
    Play play;
    play.startLevel(2);
    RoomTable table = play.room()->table();
    // The table is a copy, so the room keeps its own. These three ask for a frame, a clip and a
    // view that the drawings lack; taking out clothcandile below tests the other way, a drawing
    // that nothing uses.
    table.restore = {send("wood", 3), hide("woodshed"), toView("s99")};
    std::erase_if(table.clips, [](const SceneClip& clip) { return clip.path == "clothcandile"; });
    SvgLibrary library(SvgLibrary::folder(assetFolder()));
    const std::set<std::string> faults = mismatches(table, library);
    for (const char* fault : {"room2/set.svg lacks frame 3 of wood", "lacks woodshed", "no view s99",
                              "room2/set.svg: nothing uses cloth1", "nothing shows frame 5 of laptop"})
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
}

} // namespace
} // namespace kelvarn
