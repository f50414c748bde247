#include "shell_fixture.hpp"

namespace kelvarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Shell, LoaderStandsForAHundredFramesAndASecond) {
    settings.bannerID = "banner";
    launch();
    EXPECT_THAT(device.banners, ElementsAre("banner"));
    // A hundred frames at 60 a second and one second more make about 2667 ms, so the change falls
    // between 2660 and 2670. The title follows one frame later.
    wait(2660ms);
    EXPECT_EQ(main->frame(), 1);
    wait(10ms);
    EXPECT_EQ(main->frame(), 2);
    EXPECT_EQ(device.musicPlaying, 0);
    wait(20ms);
    EXPECT_EQ(main->label(), screen::title);
    EXPECT_EQ(at("title1.txt").text(), "Kelvarn");
    EXPECT_EQ(device.musicPlaying, 1);
}

TEST_F(Shell, PagesTurnOneAtATimeAndAreRemembered) {
    start();
    tap("play_btn");
    EXPECT_FALSE(at("nextlevel").visible());
    EXPECT_FALSE(pointOn("levl3"));

    // The point is kept because the second touch comes while the page is still sliding. It must be
    // ignored: after both touches the strip has moved by one page of 810, not two.
    const Point onward = pointOn("prevlevel").value();
    touch(onward);
    wait(900ms);
    touch(onward);
    wait(2s);
    EXPECT_EQ(at("comlevel").position().x, 51 - 810);

    for (int page = 2; page <= 6; ++page)
        slide("prevlevel");
    EXPECT_EQ(at("comlevel").position().x, 51 - 6 * 810);
    EXPECT_FALSE(at("prevlevel").visible());

    // Two pages back from page 6 is page 4, counted from 0, which holds levels 9 and 10. With an
    // empty store level 9 is open, at frame 2, and level 10 is locked, at frame 1.
    slide("nextlevel");
    slide("nextlevel");
    EXPECT_EQ(at("levl9").frame(), 2);
    EXPECT_EQ(at("levl10").frame(), 1);
    EXPECT_FALSE(pointOn("levl10"));
    tap("levl9");
    leaveBy("levelSelectBtn");
    // Coming back from a level shows the page it was chosen on, not the first.
    EXPECT_EQ(at("comlevel").position().x, 51 - 4 * 810);
    EXPECT_TRUE(pointOn("prevlevel") && pointOn("nextlevel"));
}

TEST_F(Shell, EachVisitHasANewRoomAClosedPanelAndItsOptionsButton) {
    start();
    play(5);
    EXPECT_EQ(main->bgClip()->path(), "cont_mc.level5");
    EXPECT_FALSE(at("loader_mc").visible());
    // Leaves the visit in disorder, with the cover up and the options button hidden. The next
    // visit must have the button back, or `slide` below would throw.
    main->ophide().setVisible(true);
    EXPECT_FALSE(pointOn("options"));
    main->options().setVisible(false);
    finish();
    EXPECT_EQ(main->bgClip(), nullptr);
    EXPECT_EQ(at("levelComplete.txt").text(), "level 5 completed");

    play(5);
    slide("options");
    EXPECT_EQ(at("optionsPanel").position(), (Point{590, 378}));
    EXPECT_EQ(TouchMap(stage->root()).nodeAt({20, 20}), &at("stopPanel"));
    // Leaves with the panel still open. The next visit must find it parked above the stage, and
    // only one room in the container.
    tap("menuBtn");
    play(5);
    EXPECT_EQ(at("cont_mc").children().size(), 1U);
    EXPECT_EQ(at("optionsPanel").position(), (Point{560, -540.15}));
    wait(2s);
    EXPECT_EQ(seconds(5), 2);
}

TEST_F(Shell, MusicPlaysOnceAndStaysMuted) {
    start();
    // The music already plays since the title, so a second notice must not start it twice.
    main->onActivate();
    EXPECT_EQ(device.musicPlaying, 1);
    play(1);
    main->onDeactivate();
    EXPECT_EQ(device.musicPlaying, 0);
    // The notice stops the music but not the level's clock.
    wait(3s);
    EXPECT_EQ(seconds(1), 3);
    main->onActivate();
    EXPECT_EQ(device.musicPlaying, 1);

    slide("options");
    EXPECT_EQ(at("sound.txt").text(), "sound off");
    tap("sound");
    tap("menuBtn");
    // Once muted, coming back to the front must not start the music again.
    main->onActivate();
    EXPECT_EQ(device.musicPlaying, 0);

    play(8);
    slide("options");
    EXPECT_EQ(at("sound.txt").text(), "sound on");
    tap("sound");
    EXPECT_EQ(at("sound.txt").text(), "sound off");
    finish(screen::allDone);
    main->onDeactivate();
    EXPECT_EQ(device.musicPlaying, 1) << "the all-done screen does not answer the notices";
    tap("Again_btn");
    EXPECT_EQ(device.musicPlaying, 1);
}

TEST_F(Shell, ExitQuestionFadesComesBackAndQuits) {
    start();
    const Node& question = at("gamesClose_mc");
    main->handleKeys();
    EXPECT_EQ(question.position(), (Point{647, 381}));
    EXPECT_FALSE(pointOn("play_btn"));
    slide("no_btn");
    EXPECT_FALSE(question.visible());
    EXPECT_EQ(question.position().y, 1500);

    main->handleKeys();
    tap("no_btn");
    // The fade is still under way after 400 ms. Asking again must cancel it, or the question would
    // vanish although it was called up a second time.
    wait(400ms);
    EXPECT_LT(question.alpha(), 1);
    main->handleKeys();
    wait(1s);
    EXPECT_EQ(question.alpha(), 1);
    EXPECT_FALSE(device.hasQuit);
    tap("yes_btn");
    EXPECT_TRUE(device.hasQuit);
    EXPECT_EQ(device.musicPlaying, 0);
}

TEST_F(Shell, AdvertsArePreparedAndShownInTurn) {
    start();
    play(1);
    slide("options");
    // By now one advert is ready and none has been shown. The two calls below show that one and
    // get one more ready.
    EXPECT_EQ(std::pair(device.advertsPrepared, device.advertsShown), std::pair(1, 0));
    main->interAdFun();
    main->interAdFun();
    EXPECT_EQ(std::pair(device.advertsPrepared, device.advertsShown), std::pair(2, 1));
}

TEST_F(Shell, ButtonsOpenTheirLinks) {
    settings = {.storePage = "https://store",
                .developerPage = "https://maker",
                .otherGames = {"https://one", "https://two"},
                .walkthroughs = {"https://video1", "https://video2"}};
    start();
    tap("Rate_mc");
    tap("play_btn");
    tap("more_btn");
    // The buttons for the other games are on the last page.
    for (int page = 1; page <= 6; ++page)
        slide("prevlevel");
    tap("otherGame1");
    tap("otherGame2");
    // The walkthrough link goes by level, so level 2 opens the second address.
    play(2);
    slide("options");
    tap("walk_mc");
    finish(screen::allDone);
    EXPECT_THAT(device.links, ElementsAre("https://store", "https://maker", "https://one", "https://two",
                                          "https://video2", "https://store"));
}

TEST_F(Shell, OnlyHttpsLinksAreOpenedAndTheOthersHaveNoButton) {
    // The address must begin with https, so the last one is refused although it contains it.
    for (const char* address : {"", "http://store", "file:///etc/passwd", "--https://store"}) {
        settings.storePage = address;
        start();
        EXPECT_FALSE(at("Rate_mc").shown()) << address;
        // Touches the place where the button would be, because `tap` throws for a node that cannot
        // be reached.
        touch(at("Rate_mc").bounds().centre());
        EXPECT_THAT(device.links, IsEmpty()) << address;
    }
}

TEST_F(Shell, AButtonShowsOnlyWhereItsLinkIsSet) {
    settings = {.developerPage = "https://maker",
                .otherGames = {"", "https://two"},
                .walkthroughs = {"", "https://video2"}};
    start();
    EXPECT_FALSE(at("Rate_mc").shown());
    tap("play_btn");
    EXPECT_TRUE(at("more_btn").shown());
    EXPECT_FALSE(at("otherGame1").shown());
    EXPECT_TRUE(at("otherGame2").shown());
    play(1);
    slide("options");
    EXPECT_FALSE(at("walk_mc").shown());
    slide("levelSelectBtn");
    play(2);
    slide("options");
    EXPECT_TRUE(at("walk_mc").shown());
    tap("walk_mc");
    EXPECT_THAT(device.links, ElementsAre("https://video2"));
}

} // namespace
} // namespace kelvarn
