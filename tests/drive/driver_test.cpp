/*
 * Drives the game by text commands and checks the JSON answers, mostly through a Driver in the
 * same process and at the end through the built program. Commands that must succeed go through
 * run(), while those meant to fail are given to the driver directly. Several tests first wait 3000
 * milliseconds, which takes the game past the loader.
 */
#include "drive/driver.hpp"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <fstream>

namespace kelvarn {
namespace {

using nlohmann::json;

/// Runs commands that must succeed, and gives the last answer.
json run(Driver& driver, std::initializer_list<std::string_view> lines) {
    json answer;
    for (const std::string_view line : lines) {
        answer = driver.run(line);
        // A failure is reported with its command, but the remaining commands still run.
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
    }
    return answer;
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Driver, StartsOnTheLoaderWithEveryField) {
    Driver driver;
    EXPECT_EQ(driver.run("state"), json::parse(R"({
        "ok": true, "screen": "loader", "lev": 2, "selectCnt": 9, "strloc": 1,
        "seconds": [0,0,0,0,0,0,0,0,0,0,0,0,0], "scores": [0,0,0,0,0,0,0,0,0,0,0,0,0],
        "view": null, "flags": [], "bar": [], "page": 0, "selected": 0, "panel": 0,
        "adverts": 0, "links": [], "music": 0, "quit": false})"));
}

TEST(Driver, FailedCommandChangesNothing) {
    Driver driver;
    const json before = run(driver, {"wait 3000", "state"});
    // The revision, the clock and the state are compared once more after all the bad lines, so a
    // command that took effect in part before it failed would show.
    const auto revision = driver.stage().revision();
    // Unknown commands, missing, surplus or malformed numbers, nodes that cannot be tapped, and a
    // shot with no usable path.
    for (const char* line :
         {"dance", "wait", "wait -1", "wait 1x", "wait nan", "wait 1e300", "wait 1 2", "touch 154",
          "touch 154 52 3", "down 154 inf", "back now", "tap", "tap nothing", "tap lb3",
          "tap langbox.play_btn", "node nothing", "shot", "shot /nowhere/shot.png"}) {
        const json answer = driver.run(line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_NE(answer.value("error", ""), "") << line;
    }
    EXPECT_EQ(driver.stage().now(), 3s);
    EXPECT_EQ(driver.stage().revision(), revision);
    EXPECT_EQ(driver.run("state"), before);
}

TEST(Driver, TellsOfNodesAndOfWhatCanBeTouched) {
    Driver driver;
    // Names in between may be left out of a path: this one finds gamesClose_mc.aru.txt.
    const json hidden = run(driver, {"wait 3000", "node gamesClose_mc.txt"});
    EXPECT_EQ(hidden["path"], "gamesClose_mc.aru.txt") << "of hidden matches, the first";
    EXPECT_EQ(hidden["shown"], false);
    // "back" brings up the panel, so there are now shown matches, and these are chosen by another
    // rule than hidden ones.
    EXPECT_EQ(run(driver, {"back", "node txt"})["text"], "no") << "of shown matches, the topmost";
    EXPECT_EQ(run(driver, {"node gamesClose_mc"})["origin"], json({647, 381}));

    std::vector<std::string> paths;
    const json touchable = run(driver, {"touchable"});
    for (const json& node : touchable["nodes"])
        paths.push_back(node["path"]);
    // While the panel is open, its two buttons are all that can be touched.
    EXPECT_THAT(paths, testing::ElementsAre("gamesClose_mc.yes_btn", "gamesClose_mc.no_btn"));
    EXPECT_EQ(run(driver, {"tap yes_btn", "state"})["quit"], true);
}

TEST(Driver, ClickNeedsDownAndUpOnTheButton) {
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "kelvarn.toml") << "links.storePage = 'https://store.example/'\n";
    Driver driver({.config = folder.path() / "kelvarn.toml"});
    // The answer to a tap holds the point that was touched, which the raw commands below use
    // again.
    const json tapped = run(driver, {"wait 3000", "tap Rate_mc"});
    const std::string there = " " + tapped["x"].dump() + " " + tapped["y"].dump();
    // The press is released far from the button and opens nothing, so the single link is the one
    // from the tap. The full touch that follows adds the second.
    EXPECT_EQ(run(driver, {"down" + there, "move 5 700", "up 5 700", "state"})["links"].size(), 1U);
    EXPECT_EQ(run(driver, {"touch" + there, "state"})["links"],
              json({"https://store.example/", "https://store.example/"}));
}

TEST(Driver, KeepsProgressOnlyInAFolderThatItIsGiven) {
    const TemporaryFolder folder;
    // With a folder, the choice of lb12 reaches a new driver as 12; with an empty path, the new
    // driver starts at 1 like a fresh game. The first driver still exists when the second one
    // reads, so progress must be saved before the driver is destroyed.
    for (const auto& [dataDir, strloc] : {std::pair{folder.path(), 12}, {{}, 1}}) {
        Driver first({.dataDir = dataDir});
        run(first, {"wait 3000", "tap combobox", "tap lb12"});
        EXPECT_EQ(Driver({.dataDir = dataDir}).run("state")["strloc"], strloc);
    }
}

TEST(Driver, ShotsHaveTheSizeAskedForAndShowTheScreen) {
    const TemporaryFolder folder;
    const std::string loader = folder.path() / "the loader.png";
    const std::string title = folder.path() / "title.png";
    Driver driver({.width = 200, .height = 100});
    run(driver, {"shot " + loader, "wait 3000", "shot " + title});
    // In a PNG, 8 bytes of signature and 4 of length come before "IHDR", then width and height
    // with the highest byte first: 0xC8 is 200 and 0x64 is 100. The explicit 12 is needed because
    // the text contains zero bytes.
    EXPECT_EQ(contentOf(loader).substr(12, 12), std::string("IHDR\0\0\0\xC8\0\0\0\x64", 12));
    EXPECT_NE(contentOf(loader), contentOf(title));
}

TEST(DriveProgram, AnswersEachCommandAndTellsOfFailureInItsStatus) {
    // The status is 0 if all went well, 1 if a command failed, and 2 if the arguments or the
    // settings are unusable, in which case nothing is answered. Comments and blank lines get no
    // answer, the last line needs no line end, and a failed command does not stop the next.
    const struct {
        std::string arguments;
        std::string input;
        int answers;
        int status;
    } cases[] = {
        {"--seed 7 --size 640x360", "# a comment\n\n  \r\nwait 3000\r\ntap play_btn", 2, 0},
        {"", "tap \xFF\nstate\n", 2, 1},
        {"--size 640", "state\n", 0, 2},
        {"--size 0x360", "state\n", 0, 2},
        {"--config missing.toml", "state\n", 0, 2},
    };
    const TemporaryFolder folder;
    for (const auto& [arguments, input, answers, status] : cases) {
        std::ofstream(folder.path() / "in") << input;
        // Running inside the temporary folder keeps the output files there and makes sure that
        // missing.toml does not exist.
        const std::string command =
            "cd '" + folder.path().string() + "' && '" KELVARN_DRIVE "' " + arguments + " <in >out 2>errors";
        const int outcome = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(outcome));
        EXPECT_EQ(WEXITSTATUS(outcome), status) << arguments << input;
        // Each answer is one line, so counting line ends counts the answers.
        EXPECT_EQ(std::ranges::count(contentOf(folder.path() / "out"), '\n'), answers) << arguments << input;
    }
}

} // namespace
} // namespace kelvarn
