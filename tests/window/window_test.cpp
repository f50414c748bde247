// The real program in a real window. A driver plays along, and tells where to click and what must be seen.

#include "support/play.hpp"
#include "virtual_screen.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

// Each move is made twice: by mouse or key in the real program, and by command in a driver inside
// the test. The driver's stage, painted to the size of the window, is then the picture that the
// screen must come to show.
class WindowTest : public testing::Test {
protected:
    /// Not the shape of the stage, so that it must be stretched.
    static constexpr Rect screenArea{0, 0, 1024, 768};

    void start(const Words& command, const std::string& audioDriver = "dummy") {
        game.emplace(command, Words{screen.variable(), "SDL_AUDIODRIVER=" + audioDriver});
        twin.run("wait 5000");
    }

    // The twin stands still while the screen is polled, so one painted picture serves for the
    // whole minute.
    testing::AssertionResult showsWhatTheTwinDoes() {
        Painter expected(static_cast<int>(window.w), static_cast<int>(window.h));
        expected.paint(twin.stage());
        if (eventually([&] { return screen.shows(expected); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the window does not show " << twin.run("state") << '\n'
                                           << game->output();
    }

    // The twin's answer to the tap gives the point on the stage, which the matrix maps into the
    // window; it is rounded because the mouse moves by whole pixels.
    void click(const std::string& path, const std::string& thenWait = "1000") {
        const nlohmann::json tapped = twin.run("tap " + path);
        const Point point = Matrix::fitting(stageArea, window).map(Point{tapped.at("x"), tapped.at("y")});
        screen.xdotool({"mousemove", std::to_string(std::lround(point.x)),
                        std::to_string(std::lround(point.y)), "click", "1"});
        twin.run("wait " + thenWait);
    }

    void pressEscape() {
        screen.xdotool({"key", "Escape"});
        twin.run("back");
    }

    // Members are destroyed from the last to the first, so the game ends before the server that it
    // draws on.
    VirtualScreen screen{static_cast<int>(screenArea.w), static_cast<int>(screenArea.h)};
    Rect window = screenArea;
    Driver twin;
    std::optional<Process> game;
};

void install(const fs::path& prefix) {
    Process cmake({KELVARN_CMAKE, "--install", KELVARN_BINARY_DIR, "--prefix", prefix});
    ASSERT_EQ(cmake.exitStatus(), 0) << cmake.output();
}

TEST_F(WindowTest, FromTheTitleToLevelSelectAndOutThroughTheExitQuestion) {
    start({KELVARN_PROGRAM});
    ASSERT_TRUE(showsWhatTheTwinDoes());
    click("play_btn");
    ASSERT_EQ(twin.run("state")["screen"], "levelpage");
    ASSERT_TRUE(showsWhatTheTwinDoes());
    pressEscape();
    ASSERT_TRUE(showsWhatTheTwinDoes());
    click("yes_btn");
    EXPECT_EQ(game->exitStatus(), 0);
    EXPECT_EQ(game->output(), "");
}

TEST_F(WindowTest, ARoomIsEscapedWithTheMouseAndItsScoreIsStored) {
    const TemporaryFolder data;
    start({KELVARN_PROGRAM, "--data-dir", data.path()});
    for (const char* button : {"play_btn", "levl2"}) {
        ASSERT_TRUE(showsWhatTheTwinDoes());
        click(button);
    }
    for (const std::string& command : walkthrough(2)) {
        // `tap door` clicks `door` and adds no time, since the walkthrough has waits of its own:
        // `wait 300` moves the twin on by 300 and, further down, sleeps as many milliseconds for
        // the game.
        if (command.starts_with("tap "))
            click(command.substr(4), "0");
        if (!command.starts_with("wait "))
            continue;
        twin.run(command);
        // The scores differ, since the real clock has run longer.
        if (twin.run("state")["screen"] == "escapepage")
            break;
        // The picture tells that the click has arrived; timers that show nothing then need their time.
        ASSERT_TRUE(showsWhatTheTwinDoes());
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(command.substr(5))));
    }
    // The game is another process and stores the score in its own time, so a new FileStore looks
    // again at each try.
    EXPECT_TRUE(eventually([&] { return FileStore(data.path()).number("gameScore2") > 0; }))
        << game->output();
}

TEST_F(WindowTest, PictureAndPointerFollowAResizedWindow) {
    start({KELVARN_PROGRAM, "--windowed"});
    // The size must agree with the one given to xdotool below, as both the expected picture and
    // the clicks are reckoned from it. The window goes to 0,0 because shows() compares the top
    // left of the screen.
    window = {0, 0, 800, 500};
    screen.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Kelvarn$", "windowmove", "0", "0",
                    "windowsize", "800", "500"});
    ASSERT_TRUE(showsWhatTheTwinDoes());
    click("play_btn");
    EXPECT_TRUE(showsWhatTheTwinDoes());
}

TEST_F(WindowTest, AnInstalledGameRunsWithoutAudioAndQuitsCleanlyOnSigterm) {
    const TemporaryFolder prefix;
    install(prefix.path());
    start({prefix.path() / "bin/kelvarn"}, "absent");
    ASSERT_TRUE(showsWhatTheTwinDoes());
    game->signal(SIGTERM);
    // Status 0 means that the game caught the signal and left by itself; killed by it, it would
    // give 128 + 15 = 143.
    EXPECT_EQ(game->exitStatus(), 0);
    EXPECT_THAT(game->output(), MatchesRegex("kelvarn: no sound[^\n]*\n"));
}

TEST(Start, WithoutADisplayIsOneLine) {
    if (fs::exists("/dev/dri"))
        GTEST_SKIP() << "the game could take over this machine's console";
    // The first round has no DISPLAY at all, for Process does not pass on the test's own.
    for (const Words& environment : {Words{}, Words{"DISPLAY=:4000"}}) {
        Process game({KELVARN_PROGRAM}, environment);
        EXPECT_EQ(game.exitStatus(), 1);
        // The expression must match the whole output, and its middle admits no line break, so a
        // second line fails.
        EXPECT_THAT(game.output(), MatchesRegex("kelvarn: cannot open a display[^\n]*\n"));
    }
}

TEST(Start, WithAnAssetMissingIsOneLineThatNamesIt) {
    const TemporaryFolder prefix;
    install(prefix.path());
    ASSERT_TRUE(fs::remove(prefix.path() / "share/kelvarn/assets/shell/all_done.svg"));
    Process game({prefix.path() / "bin/kelvarn"});
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_THAT(game.output(), MatchesRegex("kelvarn: [^\n]*shell/all_done.svg\n"));
}

TEST(Start, WithMalformedSettingsGivesFileLineAndStatus2) {
    const TemporaryFolder config;
    const fs::path file = config.path() / "kelvarn/kelvarn.toml";
    fs::create_directory(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // programs start. The value is missing on its second line, hence the `:2: ` expected below.
    std::ofstream(file) << "[links]\nstorePage = \n";

    Process named({KELVARN_PROGRAM, "--config", file});
    Process found({KELVARN_PROGRAM}, {"XDG_CONFIG_HOME=" + config.path().string()});
    for (Process* game : {&named, &found}) {
        EXPECT_EQ(game->exitStatus(), 2);
        EXPECT_THAT(game->output(), HasSubstr(file.string() + ":2: "));
    }
}

} // namespace
} // namespace kelvarn
