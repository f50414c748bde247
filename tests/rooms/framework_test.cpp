// The framework, as room 2 shows it.
#include "platform/files/folders.hpp"
#include "support/play.hpp"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>

namespace kelvarn {
namespace {

using nlohmann::json;

// Each test brings room 2 to the state it needs, by collecting items or by playing the walkthrough
// up to a given line, and goes its own way from there. playUpTo stops short of the line it is
// given, which is why several tests then tap that same thing themselves.
class Framework : public testing::Test {
protected:
    /// Items 1, 18, 10, 11, 2, 3, 13 and 14, in that order.
    void gatherEight() {
        // Every close-up is left with backbtn before the next hit area is touched. The order of
        // the taps decides the order in the bar, and the tests below rely on it.
        play.startLevel(2);
        play.tap("hit3 object1 backbtn hit2 cloth1 object18 backbtn hit4 object10 object11 backbtn "
                 "hit7 object2 backbtn hit8 object3 backbtn hit16 object13 backbtn hit6 object14 backbtn");
    }

    Play play;
};

TEST_F(Framework, BackLeadsToTheParentAndOtherViewsShowButDoNotOfferAThing) {
    play.playUpTo(2, "tap object4");
    EXPECT_EQ(play.state()["view"], "s2");
    EXPECT_FALSE(play.canTouch("hita4"));
    play.tap("backbtn");
    EXPECT_EQ(play.state()["view"], "s1");
    // From the main view the thing can be seen but not taken; the tap on hita1 opens the view
    // where it can be.
    EXPECT_EQ(play.node("colorcup.object4")["shown"], true);
    EXPECT_FALSE(play.canTouch("object4"));
    play.tap("hita1 object4 backbtn backbtn");
    EXPECT_EQ(play.node("colorcup.object4")["shown"], false);
    EXPECT_FALSE(play.canTouch("backbtn"));
}

TEST_F(Framework, EveryShowingOfTheMainViewLeavesItsClockRunning) {
    play.startLevel(2);
    const int before = play.state()["seconds"][1];
    // Each showing comes sooner than a tick, so a clock that started anew would never tick.
    for (int visit = 0; visit < 10; ++visit)
        play.run({"tap hit3", "wait 400", "tap backbtn", "wait 400"});
    // Ten visits of 400 + 400 ms make 8 seconds. The tolerance of 1 covers where between two ticks
    // the first visit began.
    EXPECT_NEAR(play.state()["seconds"][1].get<int>() - before, 8, 1);
}

TEST_F(Framework, TheBarPagesAndClosesEveryGap) {
    gatherEight();
    // A page holds five items. Of the eight, 1, 18, 10, 11 and 2 are on the first page and 3, 13
    // and 14 on the second, so obj3 cannot be touched until the page is turned.
    EXPECT_FALSE(play.canTouch("prev_inv"));
    EXPECT_FALSE(play.canTouch("obj3"));
    play.tap("next_inv");
    EXPECT_TRUE(play.canTouch("obj3"));
    EXPECT_FALSE(play.canTouch("obj1"));
    EXPECT_FALSE(play.canTouch("next_inv"));
    play.tap("prev_inv");

    // Setting the flag by hand spares the test the way to it. Freeing then takes out 1, 18 and 10
    // together, and the five that are left must move up onto one page, with obj14 in reach and
    // nothing to turn to.
    play.room()->flags().set({"opentool"});
    play.room()->freefun(1);
    EXPECT_EQ(play.state()["bar"], json({11, 2, 3, 13, 14}));
    EXPECT_TRUE(play.canTouch("obj14"));
    EXPECT_FALSE(play.canTouch("next_inv"));
}

TEST_F(Framework, AnyTargetEndsTheSelectionAndOnlyTheRightItemFiresItsRule) {
    gatherEight();
    // The tap on bags ends the selection of 11, so the next tap selects 18. It is the second item
    // in the bar, hence the glow on pos2.
    play.tap("obj11 bags obj18");
    EXPECT_EQ(play.node("obj18")["glow"], true);
    EXPECT_EQ(play.node("pos2")["glow"], true);
    play.tap("hitobj1");
    EXPECT_EQ(play.state()["selected"], 0);
    EXPECT_EQ(play.node("pos2")["glow"], false);
    EXPECT_FALSE(play.has("use1"));

    // Stops 1 ms short of the 600 after which the panel can be used. The advert has been counted
    // by then, and everything else must still be out of reach.
    play.run({"tap obj2", "tap hitobj1", "wait 599"});
    EXPECT_EQ(play.adverts(), 1);
    for (const char* covered : {"close4", "obj1", "next_inv"})
        EXPECT_FALSE(play.canTouch(covered)) << covered;
    play.run({"wait 1", "tap diamnd12"});
    play.tap("close4");
    // 11 and 2 have left the bar, the rest have closed up, and 12 has joined at the end.
    EXPECT_EQ(play.state()["bar"], json({1, 18, 10, 3, 13, 14, 12}));
}

TEST_F(Framework, AnOpenPanelCoversTheViewAndTheOptionsButNotTheBar) {
    gatherEight();
    // The first tap opens the panel of item 1, the second selects 11 while that panel is open. The
    // icon of item 1 leaves the bar for as long as its panel is shown.
    play.tap("obj1 obj11");
    EXPECT_EQ(play.state()["panel"], 9);
    EXPECT_EQ(play.state()["selected"], 11);
    EXPECT_EQ(play.node("panel9_mc")["origin"], json({550.4, 314.4}));
    EXPECT_EQ(play.node("inventory.obj1")["shown"], false);
    EXPECT_FALSE(play.canTouch("hit12"));
    EXPECT_FALSE(play.canTouch("options"));
    play("tap close9");
    // Closing the panel also ends the selection made while it was open, and gives back what it
    // covered.
    EXPECT_EQ(play.state()["selected"], 0);
    for (const char* freed : {"hit12", "options", "obj1"})
        EXPECT_TRUE(play.canTouch(freed)) << freed;
}

TEST_F(Framework, AnItemUsedUpWhileItsPanelIsOpenStaysGone) {
    play.playUpTo(2, "tap keyboardpuz.s5");
    // Closing a panel normally brings its item's icon back to the bar. Here item 15 is used up
    // before the panel is closed, so close6 must find nothing to bring back.
    play.run({"tap keyboardpuz.s5", "tap obj15", "wait 1000"});
    const json bar = play.state()["bar"];
    EXPECT_THAT(bar, testing::Not(testing::Contains(15)));
    play.tap("close6");
    EXPECT_EQ(play.state()["bar"], bar);
    EXPECT_EQ(play.node("inventory.obj15")["shown"], false);
}

TEST_F(Framework, TheCountedItemIsOfNoUseUntilItIsComplete) {
    play.playUpTo(2, "tap hit10");
    EXPECT_EQ(play.node("diamnd_txt")["text"], "1");
    // With a count of 1, item 12 can be selected and tried, but the rule of hitobj4 must not fire.
    play.tap("obj8 obj12 hitobj4");
    EXPECT_FALSE(play.has("use4"));

    Play later;
    later.playUpTo(2, "tap hitobj5");
    EXPECT_EQ(later.node("diamnd_txt")["text"], "3");
    later.tap("close8");
    EXPECT_EQ(later.frame("obj8.m1"), 2);
    EXPECT_EQ(later.frame("obj8.m2"), 1);
}

TEST_F(Framework, ClosingAPanelShutsAnUnsolvedLock) {
    play.playUpTo(2, "tap puzzleb4");
    // One touch moves the lock off its first frame. After the panel is closed and opened again
    // through obj4 and canbox, it must be back on it.
    play.tap("puzzleb4.z1 close10 obj4 canbox");
    EXPECT_EQ(play.frame("puzzleb4.z1"), 1);
}

TEST_F(Framework, LeavingDuringTheExitScoresNothingAndTheNextVisitStartsClean) {
    play.playUpTo(2, "tap hitobj9");
    // The player leaves 500 ms into the exit. The 5000 ms that follow give whatever the exit had
    // still planned the time to happen, so a score stored late would be caught.
    play.run({"tap hitobj9", "tap options", "wait 500", "tap levelSelectBtn", "wait 5000"});
    EXPECT_EQ(play.state()["screen"], "levelpage");
    EXPECT_EQ(play.state()["scores"][1], 0);
    play.startLevel(2);
    // Flags set in the visit that was broken off must not carry over into the new one.
    EXPECT_EQ(play.state()["flags"], json::array());
}

TEST(Room2, TheLittlePianoWantsItsTuneInOrderAndItsCardSeen) {
    Play play;
    play.playUpTo(2, "tap obj9");
    const std::string tune = "piyanopuz.s1 piyanopuz.s2 piyanopuz.s3 piyanopuz.s4";
    // The tune is in the right order, but the card has not been looked at yet, so it must not
    // count. obj9 and clues1 then show the card.
    play.tap("hit9 " + tune + " obj9 clues1 close2");
    EXPECT_EQ(play.frame("piyanopuz.score"), 1);
    play.tap(tune);
    EXPECT_FALSE(play.has("ph19")) << "the first press only resets the keys";
    play.tap(tune);
    EXPECT_TRUE(play.has("ph19"));
    // Leaving and coming back must keep the lock solved and its keys dead.
    play.tap("backbtn hit9");
    EXPECT_EQ(play.frame("piyanopuz.score"), 2);
    EXPECT_FALSE(play.canTouch("piyanopuz.s1"));
}

/// Every drawing that the element shows through its <use>s and theirs, as "file#id".
class Shown {
public:
    // Starts at the first element whose attribute has that value. The element's own drawing is not
    // in the result unless a use leads back to it.
    std::set<std::string> by(const std::string& file, const char* attribute, const std::string& value) {
        std::set<std::string> found;
        walk(file, find(file, attribute, value), found);
        return found;
    }

private:
    // Reads each file once and keeps it. A file that cannot be read stays as an empty document, so
    // it is reported once, and searches in it find nothing.
    pugi::xml_document& document(const std::string& file) {
        auto [place, isNew] = documents_.try_emplace(file);
        if (isNew && !place->second.load_file((assetFolder() / file).c_str()))
            ADD_FAILURE() << "cannot read " << file;
        return place->second;
    }

    pugi::xml_node find(const std::string& file, const char* attribute, const std::string& value) {
        return document(file).find_node(
            [&](pugi::xml_node node) { return node.attribute(attribute).as_string() == value; });
    }

    // A null element means that the search found nothing, which fails the test here instead of
    // passing as an element that shows nothing.
    void walk(const std::string& file, pugi::xml_node element, std::set<std::string>& found) {
        if (!element) {
            ADD_FAILURE() << "nothing to show in " << file;
            return;
        }
        // The axis includes the element itself, which may be a use and not just hold some.
        for (const pugi::xpath_node& use : element.select_nodes("descendant-or-self::use")) {
            const std::string href = use.node().attribute("href").as_string();
            const std::size_t hash = href.find('#');
            // "#a" stays in the same file; any other reference is taken from the folder of the
            // file it stands in. From rooms/room2/panels.svg, "laptop.svg#a" becomes
            // rooms/room2/laptop.svg. Normalising gives a drawing one name whichever way it is
            // reached, without which the sets could not be compared.
            const std::string target =
                hash == 0 ? file
                          : (std::filesystem::path(file).parent_path() / href.substr(0, hash))
                                .lexically_normal()
                                .string();
            const std::string id = href.substr(hash + 1);
            std::string drawing = target;
            drawing.append("#").append(id);
            // Going on only from a drawing that is new keeps shared ones from being walked twice
            // and ends any circle of uses.
            if (found.insert(std::move(drawing)).second)
                walk(target, find(target, "id", id), found);
        }
    }

    // A map, because its entries stay where they are when others are added: walk() still holds
    // elements of one document while it loads the next.
    std::map<std::string, pugi::xml_document> documents_;
};

TEST(Room2, TheMosaicAndItsCardShowNoPictureThatALockShows) {
    Shown shown;
    // The envelope that the card comes in may carry a sign: only what the card and the laptop show is read.
    ASSERT_THAT(shown.by("rooms/room2/panels.svg", "id", "mosaic-card-frames"),
                testing::Contains("rooms/room2/laptop.svg#mosaic-solved"));
    std::set<std::string> mosaic = shown.by("rooms/room2/laptop.svg", "data-name", "roundpuz");
    mosaic.merge(shown.by("rooms/room2/laptop.svg", "id", "mosaic-solved"));
    // This and the check on the locks below show that the walk reached drawings in both sets. Two
    // empty sets would have nothing in common either.
    ASSERT_THAT(mosaic, testing::Contains("rooms/room2/laptop.svg#z-tile"));
    std::set<std::string> locks;
    for (const std::string lock : {"puzzleb1", "puzzleb2", "puzzleb3", "piyanopuz"})
        locks.merge(shown.by("rooms/room2/set.svg", "data-name", lock));
    locks.merge(shown.by("rooms/room2/panels.svg", "data-name", "puzzleb4"));
    locks.merge(shown.by("rooms/room2/laptop.svg", "data-name", "keyboardpuz"));
    ASSERT_THAT(locks, testing::Contains("rooms/room2/signs.svg#instrument-dial"));
    // The names hold the file and the id, so a drawing from a shared file is found even where
    // mosaic and lock reach it from different files.
    for (const std::string& drawing : mosaic)
        EXPECT_FALSE(locks.contains(drawing)) << drawing << " is drawn both on the mosaic and on a lock";
}

} // namespace
} // namespace kelvarn
