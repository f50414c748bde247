/*
 * Tests local adverts on a stage with a painter: what a banner and a card paint, which touches a
 * card keeps from the game, and how pictures are picked from a folder. The fixture covers the
 * stage with a node that counts its clicks, so a test can tell whether a touch got past the card.
 */
#include "drive/temporary_folder.hpp"
#include "platform/adverts/local_adverts.hpp"
#include "platform/files/folders.hpp"
#include "platform/files/settings.hpp"
#include "platform/paint/painter.hpp"
#include "platform/paint/svg_library.hpp"
#include "stage/touch_map.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;

class AdvertsTest : public testing::Test {
protected:
    AdvertsTest() {
        Node& game = stage.root().add(std::make_shared<Symbol>(Symbol{.touchArea = stageArea}));
        game.arm([this] { ++gameTouches; });
    }
    void tap(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }
    std::uint32_t colourAt(int x, int y) {
        painter.paint(stage);
        // Pixels lie row by row, so (200, 600) is at 600 * 1280 + 200 = 768200. The mask drops the
        // top byte and leaves the three colour bytes.
        return painter.pixels()[y * painter.width() + x] & 0xffffff;
    }

    SvgLibrary assets{SvgLibrary::folder(assetFolder())};
    Stage stage;
    Painter painter{1280, 720};
    int gameTouches = 0;
};

TEST_F(AdvertsTest, TheExampleShowsABannerAndACardThatTakesTheTouchesUntilItIsClosed) {
    const ShellSettings example = loadSettings(KELVARN_SOURCE_DIR "/examples/kelvarn.toml").shell;
    LocalAdverts adverts(assets, assetFolder() / "adverts");
    adverts.showBanner(example.bannerID);
    // This first painting uses up everything that is new on the stage, so the next one returns the
    // banner's area alone: centred at (1280 - 320) / 2 = 480 and ending at the bottom edge, 670 +
    // 50 = 720. The banner was asked for before the stage was covered and must appear all the
    // same.
    painter.paint(stage);
    adverts.coverStage(stage);
    EXPECT_EQ(painter.paint(stage), (Rect{480, 670, 320, 50}));

    adverts.prepareFullScreen(example.fullID);
    ASSERT_TRUE(adverts.isFullScreenReady());
    adverts.showFullScreen();
    // Showing a card uses it up, and another has to be prepared.
    EXPECT_FALSE(adverts.isFullScreenReady());
    tap({640, 360});
    // Close to the corner, since the card has to take touches right up to the edges.
    tap({5, 715});

    const Node& close = stage.root().at("close_btn");
    EXPECT_TRUE(TouchMap(stage.root()).hasRoomFor(close, 64));
    tap(close.bounds().centre());
    EXPECT_EQ(gameTouches, 0);
    // The button has already closed the card, so there is nothing left to dismiss and the next tap
    // reaches the game.
    EXPECT_FALSE(adverts.dismiss());
    tap({640, 360});
    EXPECT_EQ(gameTouches, 1);
}

TEST_F(AdvertsTest, WithoutAnIdOrPicturesThereIsNothingToShow) {
    LocalAdverts adverts(assets, assetFolder() / "adverts");
    adverts.coverStage(stage);
    painter.paint(stage);
    for (const char* id : {"", "unknown"}) {
        adverts.showBanner(id);
        adverts.prepareFullScreen(id);
        EXPECT_FALSE(adverts.isFullScreenReady());
        // Asking for a card that is not ready must do nothing.
        adverts.showFullScreen();
        EXPECT_TRUE(painter.paint(stage).empty());
    }
}

TEST_F(AdvertsTest, PicturesComeInTurnOneCardAtATimeAndABrokenOneIsPassedOver) {
    const TemporaryFolder folder;
    const fs::path unit = folder.path() / "unit";
    fs::create_directory(unit);
    // One red picture, one that breaks off in the middle and, further down, a blue one with an
    // apostrophe in its name.
    std::ofstream(unit / "a.svg") << "<svg><rect width='9' height='9' fill='#f00'/></svg>";
    std::ofstream(unit / "b.svg") << "<svg><rect";
    Stage blue;
    SvgLibrary source([](auto&) { return "<svg><rect width='1280' height='720' fill='#00f'/></svg>"; });
    blue.root().add(rootOf(source.drawing("blue.svg")));
    Painter photograph(32, 18);
    photograph.paint(blue);
    photograph.writePng(unit / "c's.png");

    LocalAdverts adverts(assets, folder.path());
    adverts.coverStage(stage);
    // Red comes again after blue: the broken file is passed over, and the turn goes back to the
    // first picture after the last.
    for (const std::uint32_t colour : {0xff0000, 0x0000ff, 0xff0000}) {
        adverts.prepareFullScreen("unit");
        adverts.showFullScreen();
        EXPECT_EQ(colourAt(200, 600), colour);
    }
    // Three cards were shown and none was closed, yet one call clears them all, as each card
    // replaces the one before.
    EXPECT_TRUE(adverts.dismiss());
    EXPECT_FALSE(adverts.dismiss());
}

} // namespace
} // namespace kelvarn
