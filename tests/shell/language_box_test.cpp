/*
 * Checks how a text is looked up in a language table, and how the language box is opened, used and
 * closed by finger and by mouse. The shell tests compare the shown texts with the table read
 * through the same lookup, and the choice with what the store has flushed.
 */
#include "shell_fixture.hpp"

namespace kelvarn {
namespace {

TEST(FindText, TakesTheFirstLineThatBeginsWithTheKey) {
    // The table opens with a byte order mark, which must not hide "A=". "B=" has to pass over the
    // comment line and "B_10=", take the first of its two lines and keep the spaces around the
    // text. "D=" ends without a line break.
    const std::string_view table = "\xEF\xBB\xBF"
                                   "A=first\n// B=comment\n\nB_10=ten\nB= kept \nB=again\n"
                                   "C=x C=twice\nC=cut|here\nD=last";
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"A=", "first"}, {"B=", " kept "}, {"B_1=", std::nullopt}, {"C=", "cut"}, {"D=", "last"}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(findText(table, key), text) << key;
}

TEST_F(Shell, ChosenLanguageShowsAtOnceAndAfterARestart) {
    start();
    tap("combobox");
    touch(at("lb7.flag").bounds().centre());
    EXPECT_EQ(store.flushed, (MemoryStore::Values{{"strloc", 7}, {"loc1", "日本語"}, {"loc2", 7}}));

    const std::string japanese = library.bytes("lang/Main_JP.txt");
    // The first round looks at the run in which the language was chosen, the second at a new run
    // on what that one flushed.
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(at("langbox").visible());
        EXPECT_EQ(at("combobox.txt").text(), "日本語");
        EXPECT_EQ(at("combobox.flag").label(), "jb");
        EXPECT_EQ(at("Rate").frame(), 7);
        EXPECT_EQ(at("play_btn.txt").text(), findText(japanese, "IDS_TR_PLAY="));
        EXPECT_EQ(at("yes_btn.txt").text(), findText(japanese, "IDS_TR_YES="));
        start(store.flushed);
    }
}

TEST_F(Shell, FingerOpensTheLanguageBoxWithoutChoosing) {
    start();
    const Point middle = pointOn("combobox").value();
    for (const double down : {-31, 0, 31}) {
        touch({middle.x, middle.y + down});
        EXPECT_TRUE(at("langbox").visible());
        // A touch outside the box closes it, so each of the three heights starts with the box
        // closed.
        touch({1270, 10});
        EXPECT_FALSE(at("langbox").visible());
    }
    EXPECT_THAT(store.flushed, testing::IsEmpty());
}

TEST_F(Shell, MouseFindsNoGapOnItsWayToTheRows) {
    start();
    // Steps of half a unit from the button down to the bottom of the last row checked, so that
    // even a narrow gap between button and rows would close the box on the way.
    for (Point point = pointOn("combobox").value(); point.y < at("lb7").bounds().bottom(); point.y += 0.5) {
        stage->pointerMove(point);
        ASSERT_TRUE(at("langbox").visible()) << point.y;
    }
    stage->pointerLeave();
    EXPECT_FALSE(at("langbox").visible());
}

} // namespace
} // namespace kelvarn
