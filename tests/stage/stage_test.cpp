/*
 * Builds small symbol trees on a real Stage, moves its clock and pointer by hand, and checks what
 * the nodes then show or report. The callbacks made by the fixture append to one log, so the order
 * of events can be compared as a list. The last test leaves the stage aside and works through a
 * perspective projection in numbers.
 */
#include "stage/stage.hpp"
#include "stage/touch_map.hpp"

#include <gmock/gmock.h>

namespace kelvarn {
namespace {

using testing::ElementsAre;

Symbol area(std::string name, Rect rect) {
    return {.name = std::move(name), .touchArea = rect};
}

Symbol onFrames(std::vector<int> frames, Symbol symbol) {
    symbol.frames = std::move(frames);
    return symbol;
}

class StageTest : public testing::Test {
protected:
    Node& add(Symbol symbol) { return stage.root().add(std::make_shared<const Symbol>(std::move(symbol))); }
    Callback note(std::string event) {
        return [this, event = std::move(event)] { log.push_back(event); };
    }
    void touch(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }

    Stage stage;
    std::vector<std::string> log;
};

TEST_F(StageTest, AFrameChangeKeepsSharedChildrenAndMakesTheOthersAnew) {
    Node& box = add({.name = "box",
                     .frameCount = 3,
                     .children = {onFrames({1}, {.name = "lid"}), onFrames({1, 2}, {.name = "hinge"})}});
    // Hiding both marks them: a node that survives the frame change stays hidden, and one made
    // anew is visible again. The lid stands on frame 1 alone, the hinge on 1 and 2.
    box.at("lid").setVisible(false);
    box.at("hinge").setVisible(false);
    box.gotoAndStop(2);
    EXPECT_EQ(box.find("lid"), nullptr);
    box.gotoAndStop(1);
    EXPECT_TRUE(box.at("lid").visible());
    EXPECT_FALSE(box.at("hinge").visible());
}

TEST_F(StageTest, APlayingTimelineStepsOncePerFrameUntilAScriptStopsIt) {
    Node& clip = add({.frameCount = 30});
    clip.setFrameScript(26, [&] { clip.stop(); });
    clip.gotoAndPlay(2);
    stage.advance(200ms);
    // 12 steps in 200 ms, from frame 2 to 14, make 60 frames a second. The next second has time
    // for 60 more, but the script on 26 ends the run after 12.
    EXPECT_EQ(clip.frame(), 14);
    stage.advance(1s);
    EXPECT_EQ(clip.frame(), 26);
    EXPECT_EQ(stage.idleFor(), std::nullopt);
}

TEST_F(StageTest, TimersRunInOrderAndEndWithTheirNode) {
    Node& stays = add({});
    Node& leaves = add({.children = {{.name = "child"}}});
    stays.after(300ms, note("second"));
    stays.after(300ms, note("third"));
    leaves.at("child").every(200ms, note("first"));
    leaves.tween({.x = 50}, 1s, note("never"));
    // By 350 ms the child's timer has run once, at 200 ms. The removal cuts off its next turn at
    // 400 ms and the tween's end at 1 s, and a timer set on the removed node does not run even
    // with no delay.
    leaves.after(350ms, [&] {
        leaves.remove();
        leaves.after(0ms, note("never"));
    });
    stage.advance(2s);
    EXPECT_THAT(log, ElementsAre("first", "second", "third"));
}

TEST_F(StageTest, ANewTweenReplacesTheRunningOne) {
    Node& node = add({});
    node.tween({.x = 100}, 1s, note("replaced"));
    stage.advance(500ms);
    // Half the time covers three quarters of the way, as a quadratic ease-out does: 1 - 0.5 * 0.5
    // = 0.75.
    EXPECT_NEAR(node.position().x, 75, 0.1);
    node.tween({.x = -10, .alpha = 0}, 1s, note("done"));
    stage.advance(1s);
    EXPECT_EQ(node.position().x, -10);
    EXPECT_EQ(node.alpha(), 0);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(StageTest, AClickNeedsPressAndReleaseOnTheSameNode) {
    Symbol symbol = area("button", {0, 0, 100, 100});
    symbol.button = true;
    symbol.frameCount = 2;
    Node& button = add(symbol);
    button.on(PointerEvent::over, note("over"));
    button.on(PointerEvent::press, note("press"));
    button.on(PointerEvent::click, note("click"));
    button.on(PointerEvent::out, note("out"));
    touch({50, 50});
    stage.pointerDown({50, 50});
    EXPECT_EQ(button.frame(), 2);
    // The pointer still rested on the button after the first touch, so the second press brings no
    // new over. Letting go outside gives out in place of click.
    stage.pointerUp({200, 50});
    EXPECT_EQ(button.frame(), 1);
    EXPECT_THAT(log, ElementsAre("over", "press", "click", "press", "out"));
}

TEST_F(StageTest, OnlyListenersAndBlockersCoverWhatLiesBelow) {
    Node& below = add(area("below", {0, 0, 100, 100}));
    below.arm(note("below"));
    add(area("drawing", stageArea));
    Symbol cover = area("cover", {0, 0, 60, 100});
    cover.blocker = true;
    Node& blocker = add(cover);

    touch({50, 50});
    EXPECT_TRUE(log.empty());
    const TouchMap map(stage.root());
    // The drawing neither listens nor blocks, so it takes nothing away. The blocker covers x from
    // 0 to 60 and leaves a strip 40 wide, where a square of 40 fits and one of 41 does not.
    EXPECT_TRUE(map.hasRoomFor(below, 40));
    EXPECT_FALSE(map.hasRoomFor(below, 41));
    touch(map.pointOn(below).value());
    blocker.setVisible(false);
    touch({50, 50});
    EXPECT_THAT(log, ElementsAre("below", "below"));
}

TEST_F(StageTest, ADragFollowsThePointerAnywhereAndEndsWithItsNode) {
    Node& grip = add(area("grip", {0, 0, 10, 10}));
    grip.arm([&] {
        grip.beginDrag([this](Point) { log.emplace_back("move"); },
                       [this](Point) { log.emplace_back("up"); });
    });
    stage.pointerDown({5, 5});
    // The release lies far outside the grip, yet it reaches the drag, first as a move and then as
    // its end.
    stage.pointerUp({500, 5});
    stage.pointerDown({5, 5});
    grip.remove();
    stage.pointerUp({500, 5});
    EXPECT_THAT(log, ElementsAre("move", "up"));
}

TEST_F(StageTest, APathMaySkipAncestorsButNotReorderThem) {
    add({.name = "a", .children = {{.name = "b", .children = {{.name = "c"}}}}});
    const Node& c = stage.root().at("c");
    EXPECT_EQ(c.path(), "a.b.c");
    EXPECT_TRUE(c.matches("a.c"));
    EXPECT_FALSE(c.matches("b.a.c"));
    // The last name has to be that of the node itself; gaps are allowed before it.
    EXPECT_FALSE(c.matches("a.b"));
}

TEST(Perspective, PullsWhatIsFarTowardsItsCentre) {
    // With a field of view of 90 degrees the eye is half a stage away, so twice that distance halves a size.
    const Matrix3D pushedBack{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 640, 1};
    const Projection projection = Projection::of(pushedBack, Matrix::translation(100, 0), {90, {300, 200}});
    // The translation takes x from 400 to 500, and halving the distance to the centre gives 300 +
    // 200 / 2 = 400. For y it is 200 - 200 / 2 = 100.
    const Point seen = projection.map(Point{400, 0});
    EXPECT_NEAR(seen.x, 400, 1e-9);
    EXPECT_NEAR(seen.y, 100, 1e-9);
    EXPECT_NEAR(projection.inverted().map(seen).x, 400, 1e-9);
}

} // namespace
} // namespace kelvarn
