/*
 * Paints small drawings, written out in the tests, on a 1280 by 720 stage and checks single pixels
 * or the whole picture. The text goes through a library that reads from memory instead of a
 * folder, becomes nodes under the stage's root, and is painted. A painter keeps its picture from
 * one paint to the next and mends it, so several tests paint, change the stage, and compare with a
 * painter that has no past.
 */
#include "platform/paint/painter.hpp"
#include "platform/paint/svg_library.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace kelvarn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::uint32_t red = 0xff0000;
constexpr std::uint32_t blue = 0x0000ff;

// Gives `body` as room/set.svg and `other` as common/other.svg; any other path fails as a missing
// file would. The wrapper adds no line break, so line numbers in errors are those of `body`. The
// library ends with this call, and the drawing is used after it.
DrawingRef load(const std::string& body, const std::string& other = {}) {
    SvgLibrary library([&](const std::string& path) {
        if (path != "room/set.svg" && path != "common/other.svg")
            throw AssetError("cannot read " + path);
        return "<svg xmlns='http://www.w3.org/2000/svg'>" + (path == "room/set.svg" ? body : other) +
               "</svg>";
    });
    return library.drawing("room/set.svg");
}

class PainterTest : public testing::Test {
protected:
    // Paints first, so the pixel shows the stage as it is now. The top byte is masked off, which
    // leaves a colour to compare with `red` and `blue`.
    std::uint32_t colourAt(int x, int y) {
        painter.paint(stage);
        return painter.pixels()[y * painter.width() + x] & 0xffffff;
    }
    /// Whether the picture, mended step by step, is what a new painter makes of the stage.
    bool isAsIfFresh() {
        // The fresh painter has nothing to mend and must paint everything. Calling this also
        // brings the fixture's painter up to date, so the next call tests the mending of what
        // changed in between.
        Painter fresh(painter.width(), painter.height());
        fresh.paint(stage);
        painter.paint(stage);
        return std::ranges::equal(painter.pixels(), fresh.pixels(),
                                  [](std::uint32_t a, std::uint32_t b) { return ((a ^ b) & 0xffffff) == 0; });
    }

    Stage stage;
    Painter painter{1280, 720};
};

TEST_F(PainterTest, AUseOfAnotherFileIsAClipWithItsFramesPaintsAndInheritedColour) {
    Node& set = stage.root().add(rootOf(load(
        R"svg(<linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
              <g transform="scale(2)" color="#00f">
                <use data-name="lamp" href="../common/other.svg#lamp" x="50" y="10"/></g>)svg",
        R"svg(<linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
              <g id="lamp"><rect data-frame="1" width="10" height="10" fill="url(#paint)"/>
                <rect data-frame="2-3" display="none" x="-20" width="30" height="10" fill="currentColor"/></g>)svg")));
    // The scale of 2 doubles the use's place, 50 and 10, to 100 and 20, and the square of 10 to
    // 20. Both files have a gradient called "paint": red shows that the lamp took the one of its
    // own file, not the green one of the file that uses it.
    Node& lamp = set.at("lamp");
    EXPECT_EQ(lamp.frameCount(), 3);
    EXPECT_EQ(lamp.position(), (Point{100, 20}));
    EXPECT_NEAR(lamp.bounds().w, 20, 0.3);
    EXPECT_EQ(colourAt(110, 30), red);
    lamp.gotoAndStop(3);
    // On frames 2 and 3 the rectangle begins at -20, on screen at 100 - 40 = 60, so 70 lies in it.
    // It has to show in spite of display="none", in the blue that comes down from the group around
    // the use.
    EXPECT_EQ(colourAt(70, 30), blue);
}

TEST_F(PainterTest, AViewShowsOnlyWhatStandsInIt) {
    const DrawingRef drawing = load(R"svg(<view id="s1" viewBox="1 2 3 4"/>
        <g data-view="s1 s2"><g data-name="both"/><g data-name="one" data-view="not s2"/></g>)svg");
    EXPECT_EQ(drawing->cameras.at("s1"), (Rect{1, 2, 3, 4}));
    // The outer group has no name and makes no node, so its two named parts count as children
    // directly. In s2 "one" is shut out by its own "not s2", and in bg1 the whole group is.
    EXPECT_EQ(Node(rootOf(drawing), "s1").children().size(), 2);
    EXPECT_EQ(Node(rootOf(drawing), "s2").find("one"), nullptr);
    EXPECT_TRUE(Node(rootOf(drawing), "bg1").children().empty());
}

TEST(Layout, AFaultyFileIsNamedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g>\n<rect</g>", "room/set.svg:2"},
        {"<rect fill='url(#gone)'/>", "#gone"},
        {"<use href='gone.svg#a'/>", "room/gone.svg"},
        {"<g id='a'/><g id='a'/>", "two elements"},
        {"<g id='a'><use href='#a'/></g>", "shows itself"},
        {"<g data-frame='soon'/>", "not a frame"},
        {"<g data-name='a' transform='turn(3)'/>", "not a transform"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { load(fault.first); }, ThrowsMessage<AssetError>(HasSubstr(fault.second)));
}

TEST_F(PainterTest, OnlyWhatChangedIsPaintedAgainAndNothingStaleRemains) {
    Node& set = stage.root().add(rootOf(load(R"svg(
        <g data-layer=""><rect width="1280" height="720" fill="#123"/>
          <rect data-name="tile" x="100" y="100" width="40" height="40" fill="#f00"/>
          <text data-name="txt" x="600" y="300" font-size="30" fill="#fff"/></g>
        <g data-name="panel" data-layer="" transform="translate(1500 300)">
          <rect data-name="card" width="200" height="100" fill="#00f"/></g>)svg")));
    painter.paint(stage);
    EXPECT_TRUE(painter.paint(stage).empty());
    set.at("tile").setPosition({10, 0});
    // paint() returns the area it painted again. The tile went from 100..140 to 110..150 across,
    // so old and new place together are 50 by 40; the rectangle allows two pixels more on each
    // side.
    EXPECT_TRUE((Rect{98, 98, 54, 44}).contains(painter.paint(stage)));

    // The changes add up, and each is checked before the next. The panel starts off the screen at
    // 1500 and slides for 1 s, so at 300 ms a step the changes to the card and the text fall into
    // its motion. "K" after "Kelvarn" would leave old letters behind if just the new text were
    // painted.
    const Callback changes[] = {
        [&] { set.at("tile").setGlow(true); },
        [&] { set.at("txt").setText("Kelvarn"); },
        [&] { set.at("panel").tween({.x = 300}, 1s); },
        [&] { set.at("card").setAlpha(0.5); },
        [&] { set.at("txt").setText("K"); },
        [&] { set.at("tile").setVisible(false); },
    };
    for (const Callback& change : changes) {
        change();
        stage.advance(300ms);
        EXPECT_TRUE(isAsIfFresh());
    }
}

TEST_F(PainterTest, ALayerThatWasPackedAwayComesBackAndIsStillMended) {
    Node& set = stage.root().add(rootOf(load(R"svg(<rect width="2000" height="720" fill="#123"/>
        <rect data-name="tile" x="100" y="100" width="40" height="40" fill="#f00"/>)svg")));
    set.makeLayer();
    // Twelve offsets, from 0 to -110, each painted. The ground is 2000 wide, so it fills the
    // screen at every one of them.
    for (int camera = 0; camera < 12; ++camera) {
        set.setPosition({-10.0 * camera, 0});
        painter.paint(stage);
    }
    // The tile moves in the same step that brings back the first offset. A picture kept from that
    // offset and not mended would show the tile at 100 instead of 150.
    set.at("tile").setPosition({50, 0});
    set.setPosition({0, 0});
    EXPECT_TRUE(isAsIfFresh());
}

TEST(Motion, EveryFrameShowsAllThatTheLayerHoldsThere) {
    // The layer reaches past the screen's right edge, and both motions end on a part of it that the screen
    // did not show at their start: a zoom into it, and a slide down and to the left.
    const TweenTarget motions[] = {{.x = 640 - 3 * 1200, .y = 360 - 3 * 360, .scale = 3},
                                   {.x = -640, .y = -360}};
    // The zoom keeps the layer's point 1200, 360 heading for the middle of the screen: 640 - 3 *
    // 1200 = -2960. Each motion gets a stage and a painter of its own, so nothing painted for the
    // first can help the second.
    for (const TweenTarget& motion : motions) {
        Stage stage;
        Painter painter(1280, 720);
        Node& set = stage.root().add(rootOf(load("<rect width='2560' height='1440' fill='#f00'/>")));
        set.makeLayer();
        painter.paint(stage);
        set.tween(motion, 1s);
        // Five steps of 150 ms end at 750 ms, so every frame looked at lies within the 1 s motion.
        // All 921,600 pixels must be red, since the layer covers the screen throughout.
        for (int frame = 0; frame < 5; ++frame) {
            stage.advance(150ms);
            painter.paint(stage);
            EXPECT_EQ(std::ranges::count(painter.pixels(), red,
                                         [](std::uint32_t pixel) { return pixel & 0xffffff; }),
                      painter.width() * painter.height())
                << "frame " << frame << " of the motion to " << motion.x.value();
        }
    }
}

TEST_F(PainterTest, AShapeFarFromTheOriginStaysInItsPlaceUnderAnyCamera) {
    Node& set = stage.root().add(rootOf(load("<rect x='1000' y='500' width='20' height='20' fill='#f00'/>")));
    for (const double zoom : {1.3, 2.9, 5.45, 11.7}) {
        // The offset cancels the shape's distance, so its corner is at 100, 100 whatever the zoom.
        // At 11.7 that is 11,700 - 11,600, where a small error in either would show. The last
        // pixel follows the size: at 1.3 the square is 26 wide and ends at 125.
        set.setTransform(Matrix::translation(100 - 1000 * zoom, 100 - 500 * zoom) *
                         Matrix::scaling(zoom, zoom));
        const int last = static_cast<int>(100 + 20 * zoom) - 1;
        EXPECT_EQ(colourAt(101, 101), red) << zoom;
        EXPECT_EQ(colourAt(last, last), red) << zoom;
    }
}

TEST_F(PainterTest, AGlowLightsTheSurroundingsAndPerspectiveShrinksWhatIsFar) {
    stage.setPerspective({90, {0, 0}});
    Node& set = stage.root().add(rootOf(load(R"svg(
        <rect data-name="tile" x="100" y="100" width="40" height="40" fill="#f00"/>
        <g data-matrix3d="1 0 0 0  0 1 0 0  0 0 1 0  0 0 640 1">
          <rect x="800" y="800" width="100" height="100" fill="#00f"/></g>)svg")));
    set.at("tile").setGlow(true);
    EXPECT_EQ(colourAt(120, 120), red);
    EXPECT_GT(colourAt(99, 120), 0xc0c0c0);
    // At depth 640 the square is drawn at half size, 640 / (640 + 640), so 800..900 becomes
    // 400..450: 425 is in it and 455 is past it.
    EXPECT_EQ(colourAt(425, 425), blue);
    EXPECT_EQ(colourAt(455, 425), 0);
}

TEST_F(PainterTest, AGlowStaysNarrowInADeepCloseUp) {
    // Scaled by 10, the tile covers 100..140, as in the test above. The glow must still be bright
    // one pixel outside it and gone 16 pixels out, which it would not be if it grew with the
    // layer.
    Node& set = stage.root().add(rootOf(load(R"svg(
        <g data-layer="" transform="scale(10)">
          <rect data-name="tile" x="10" y="10" width="4" height="4" fill="#f00"/></g>)svg")));
    set.at("tile").setGlow(true);
    EXPECT_GT(colourAt(99, 120), 0xc0c0c0);
    EXPECT_EQ(colourAt(84, 120), 0);
}

} // namespace
} // namespace kelvarn
