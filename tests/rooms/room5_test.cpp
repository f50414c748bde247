// What is special to the conservatory.
#include "support/play.hpp"

#include <gmock/gmock.h>

namespace kelvarn {
namespace {

using nlohmann::json;

// press exists because this room's bar can run over more than one page, so an item may need paging
// before a tap can reach it. Tests whose items are in sight use tap directly.
class Room5 : public testing::Test {
protected:
    /// Presses an item, on whichever page of the bar it is.
    void press(int item) {
        // Goes back to the first page and then forward until the item can be touched, so the page
        // shown before does not matter. The item must be in the bar, as the second loop ends on
        // nothing else.
        while (play.canTouch("prev_inv"))
            play("tap prev_inv");
        while (!play.canTouch(Inventory::itemName(item)))
            play("tap next_inv");
        play.tap(Inventory::itemName(item));
    }

    Play play;
};

TEST_F(Room5, TheBookAndTheCoinAreTakenFromTheMainView) {
    play.startLevel(5);
    for (const char* object : {"object5", "object14"}) {
        const json bounds = play.node(object);
        // Start plus half the size gives the middle of the object. Touching a point instead of a
        // name lets anything lying over the object get in the way, as it would for a player.
        const auto middle = [&](const char* from, const char* size) {
            return std::to_string(bounds[from].get<double>() + bounds[size].get<double>() / 2);
        };
        play("touch " + middle("x", "w") + " " + middle("y", "h"));
    }
    EXPECT_EQ(play.state()["view"], "bg1");
    EXPECT_EQ(play.state()["bar"], json({5, 14}));
}

TEST_F(Room5, TheBookGivesItsPotsInOrderAndGoesWithTheLast) {
    play.startLevel(5);
    play.tap("object5 obj5 bookclick");
    EXPECT_FALSE(play.canTouch("flower2"));
    // flower2 becomes touchable only after flower1. The book remembers two pots taken by standing
    // at frame 3, and the other two follow after it is opened again.
    play.tap("flower1 flower2 close3");
    EXPECT_EQ(play.frame("obj5.addfl"), 3);
    play.tap("obj5 flower3 flower4 close3");
    EXPECT_EQ(play.state()["bar"], json({16, 17, 18, 19}));
    EXPECT_FALSE(play.has("n16"));
}

TEST_F(Room5, TheCanIsAwayWhileAFlowerGrowsAndGoesWithTheFourth) {
    struct Pot {
        // item is the pot, target where it is put, panel the one to close afterwards, flower the
        // object that grows, growth its time in milliseconds and adverts how many this pot asks
        // for.
        int item, target, panel, flower, growth, adverts;
    };
    play.playUpTo(5, "tap close3");
    play.tap("close3");
    for (const Pot& pot : {Pot{19, 11, 6, 23, 2400, 1}, Pot{18, 10, 5, 22, 1500, 0},
                           Pot{17, 9, 7, 21, 2100, 1}, Pot{16, 8, 4, 20, 4200, 0}}) {
        SCOPED_TRACE(pot.item);
        const int before = play.adverts();
        press(pot.item);
        press(4);
        // Waits until 50 ms before the flower is due and then to 50 ms after: for pot 19 that is
        // 2350 and 2450 ms. The can must be away and the flower out of reach at the first moment.
        play.run({"tap " + target(pot.target), "wait " + std::to_string(pot.growth - 50)});
        EXPECT_FALSE(play.shown("obj4"));
        EXPECT_FALSE(play.canTouch(Room::objectName(pot.flower)));
        play("wait 100");
        // Pot 16 is the last of the four, so it is the one after which the can does not come back.
        EXPECT_EQ(play.shown("obj4"), pot.item != 16);
        EXPECT_EQ(play.adverts() - before, pot.adverts);
        play.tap(Room::objectName(pot.flower) + " close" + std::to_string(pot.panel));
    }
    EXPECT_EQ(play.state()["bar"], json({14, 6, 23, 22, 21, 20}));
}

TEST_F(Room5, ThePictureOpensAndAsksForItsAdvertEvenIfThePlayerHasTurnedAway) {
    play.playUpTo(5, "tap hitobj15");
    const int before = play.adverts();
    // The player leaves the picture at once and enters another view, so the opening and its advert
    // have to happen without the picture's view being shown.
    play.run({"tap hitobj15", "tap backbtn", "tap hit7", "wait 350"});
    EXPECT_EQ(play.adverts(), before + 1);
    play.tap("backbtn hit6");
    EXPECT_TRUE(play.canTouch("object7"));
}

TEST_F(Room5, TheBirdHouseWantsBothBirdsAndRemembersTheFirst) {
    play.playUpTo(5, "tap hit8");
    play.tap("hit10 hita8 obj11 hitobj4");
    EXPECT_FALSE(play.has("use4"));

    play.tap("backbtn backbtn");
    play.room()->addfun1("vilobj12");
    // The view is left after the first bird, and its frame 2 and the remaining count of 1 must
    // still be there on return before the second one goes in.
    play.tap("hit10 hita8 obj11 hitobj4 backbtn hita8");
    EXPECT_EQ(play.frame("villtarget"), 2);
    EXPECT_EQ(play.node("vill_txt")["text"], "1");
    play.tap("obj11 hitobj4 backbtn hita8 object13");
    EXPECT_EQ(play.state()["bar"], json({14, 10, 13}));
}

TEST_F(Room5, TheSolvedButtonsKeepShowingTheirFruits) {
    play.playUpTo(5, "tap hita5");
    play.tap("hita3");
    EXPECT_FALSE(play.canTouch("hita4"));
    // Packing the four frames into one array compares them in a single check, and a failure prints
    // all four.
    EXPECT_EQ(json({play.frame("puzzleeclick.r1"), play.frame("puzzleeclick.r2"),
                    play.frame("puzzleeclick.r3"), play.frame("puzzleeclick.r4")}),
              json({4, 3, 5, 2}));
}

TEST_F(Room5, TheRopeScoresAndStoresASecondAfterItIsThrown) {
    // A folder of its own lets a second game read back what this one stores. It is declared first
    // so that it outlives the game using it.
    const TemporaryFolder data;
    Play game({.dataDir = data.path()});
    game.playUpTo(5, "tap rope");
    EXPECT_FALSE(game.canTouch("backbtn"));
    EXPECT_EQ(game.adverts(), 13);

    game.run({"tap rope", "wait 550"});
    EXPECT_TRUE(game.canTouch("options"));
    // 950 ms after the throw the options are shut but the score is still 0. At 1050 ms the screen
    // has changed, and a new Play on the same folder must find the score, which proves it was
    // stored and not merely held in memory.
    game("wait 400");
    EXPECT_FALSE(game.canTouch("options"));
    EXPECT_EQ(game.frame("longrope"), 4) << "the room ends with the rope hanging down";
    EXPECT_EQ(game.state()["scores"][4], 0);
    game("wait 100");
    EXPECT_EQ(game.state()["screen"], "escapepage");
    EXPECT_GT(Play({.dataDir = data.path()}).state()["scores"][4], 0);
}

} // namespace
} // namespace kelvarn
