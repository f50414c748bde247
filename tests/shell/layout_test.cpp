// What must hold of the drawing of every screen.
#include "platform/paint/text.hpp"
#include "shell_fixture.hpp"

#include <set>

namespace kelvarn {
namespace {

// Spans x from 480 to 800 and y from 664 to 720.
constexpr Rect bannerArea{480, 664, 320, 56};
constexpr double fingerSide = 64;
constexpr double smallestLegibleSize = 16;

// Visits a node before its children and does not ask whether it is visible, so hidden texts are
// checked too.
void forEachNode(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children())
        forEachNode(*child, visit);
}

class ShellLayout : public Shell {
protected:
    /// Calls `look` at every screen, page and panel, each at rest and with no clock running.
    void tour(int strloc, const Callback& look) {
        // Opens all levels, so that levl13 can be tapped, and stores a long time and a high score
        // to strain the text fields: 360000 seconds are 6000 minutes.
        start({{"selectCnt", levelCount}, {"timeCount1", 360000}, {"gameScore1", 65000000}});
        tap("combobox");
        look();
        tap("lb" + std::to_string(strloc));
        look();
        // Brings up the exit question, which no_btn then sends away again.
        main->handleKeys();
        look();
        slide("no_btn");
        tap("play_btn");
        look();
        // prevlevel leads to the higher levels and hides on the last page, where levl13 is.
        while (at("prevlevel").visible()) {
            slide("prevlevel");
            look();
        }
        tap("levl13");
        look();
        // A level in play has a running clock, so it is looked at only behind the options panel,
        // where the clock stands. Tapping sound then brings up the button's other wording.
        slide("options");
        look();
        tap("sound");
        look();
        for (const int level : {13, 10, 1}) {
            // Level 13 is still open from above and is simply finished. The others are started
            // from the level-done screen.
            if (level != main->lev())
                play(level);
            finish();
            look();
        }
        play(8);
        finish(screen::allDone);
        look();
    }
};

TEST_F(ShellLayout, EveryTextIsThereAndLegibleInEveryLanguage) {
    // Kept across all languages and screens, so a symbol with the same text is measured once,
    // however often the tour passes it.
    std::set<std::pair<const Symbol*, std::string>> seen;
    const auto check = [&](const Node& node) {
        const std::optional<TextStyle>& style = node.symbol().textStyle;
        if (!style || !seen.emplace(&node.symbol(), node.text()).second)
            return;
        SCOPED_TRACE(node.path() + ": " + node.text());
        const SetText text(node.text(), node.language(), *style);
        EXPECT_FALSE(node.text().empty());
        EXPECT_EQ(text.missingGlyphs(), 0);
        EXPECT_FALSE(text.overflows());
        // The size after shrinking counts: a style of 20 shrunk by 0.8 comes to 16 and just
        // passes.
        EXPECT_GE(style->size * text.shrinkage(), smallestLegibleSize);
    };
    for (int strloc = 1; strloc <= languageCount; ++strloc) {
        SCOPED_TRACE(languages[strloc].table);
        tour(strloc, [&] { forEachNode(*main, check); });
    }
}

TEST_F(ShellLayout, EveryButtonFitsAFingerAndAvoidsTheBanner) {
    tour(1, [&] {
        // Built anew at each stop, because what can be touched changes from screen to screen.
        const TouchMap map(stage->root());
        for (const Node* node : map.touchable()) {
            // The language box itself only lies behind its rows.
            EXPECT_TRUE(node->name() == "langbox" || map.hasRoomFor(*node, fingerSide)) << node->path();
            EXPECT_FALSE(node->bounds().overlaps(bannerArea)) << node->path();
        }
    });
}

TEST_F(ShellLayout, NoTimerRunsWhileNothingMoves) {
    tour(1, [&] { EXPECT_EQ(stage->idleFor(), std::nullopt) << main->label(); });
}

} // namespace
} // namespace kelvarn
