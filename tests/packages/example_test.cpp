// The author's road and the player's, through the real programs.

#include "package_play.hpp"

namespace kelvarn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

const std::string example = KELVARN_SOURCE_DIR "/examples/cabin";

// Runs the built command-line programs inside the fixture's folder, so that arguments name files
// relative to it. Every test starts with a new author's key pair and the cabin example packed and
// signed for level 9.
class Example : public PackagePlay {
protected:
    Example() {
        // The keys must exist before anything can be packed. These are EXPECT and not ASSERT
        // because a fatal assertion returns, with a value that a constructor cannot have.
        EXPECT_TRUE(run("kelvarn-pack", "keygen author")) << output;
        EXPECT_TRUE(run("kelvarn-pack", "pack '" + example + "' --level 9 --key author.key -o level9.kvl"))
            << output;
    }

    /// Runs one of the programs in the test's folder. Whether it succeeded.
    bool run(const std::string& program, const std::string& arguments) {
        // The cd happens in the shell and leaves the test's own directory alone. The arguments are
        // inserted unquoted, so they may hold several words and a redirection such as "<script".
        const std::string command = "cd '" + folder.path().string() + "' && '" KELVARN_BINARY_DIR "/" +
                                    program + "' " + arguments + " >output 2>&1";
        const bool succeeded = std::system(command.c_str()) == 0;
        output = contentOf("output");
        return succeeded;
    }

    /// The answer to the last command of `script`.
    json drive(const std::string& script) {
        std::ofstream(folder.path() / "script") << script;
        EXPECT_TRUE(run("kelvarn-drive", "--config kelvarn.toml --data-dir data <script")) << output;
        // Takes the last line that starts with a brace. If the output has no earlier line, rfind
        // gives npos, and adding 1 wraps to 0, so the text is parsed from its start.
        return json::parse(output.substr(output.rfind("\n{") + 1));
    }

    std::string contentOf(const fs::path& file) const { return SvgLibrary::folder(folder.path())(file); }

    std::string output;
};

TEST_F(Example, IsPlayedAsLevel9AndUnlocksLevel10) {
    publicKey = contentOf("author.pub");
    // Drops the line end that closes the key file, so that the bare key goes into the settings.
    publicKey.pop_back();
    writeSettings();
    server.answer(level9Path, fileResponse(contentOf("level9.kvl")));

    const json done = drive(contentOf(KELVARN_SOURCE_DIR "/tests/packages/cabin.drive"));
    EXPECT_EQ(done["screen"], "escapepage");
    EXPECT_EQ(done["seconds"][8], 40);
    EXPECT_EQ(done["adverts"], 1);

    // A second process with the same data folder, which can know the score only from what the
    // first one stored.
    const json restarted = drive("wait 4000\nstate\n");
    EXPECT_EQ(restarted["scores"][8], 125'000);
    EXPECT_EQ(restarted["selectCnt"], 10);
}

TEST_F(Example, TheToolGuardsItsKeyAndTellsWhyAPackageIsBad) {
    const std::string secret = contentOf("author.key");
    EXPECT_EQ(fs::status(folder.path() / "author.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(run("kelvarn-pack", "keygen author"));
    EXPECT_EQ(contentOf("author.key"), secret);

    EXPECT_TRUE(run("kelvarn-pack", "verify level9.kvl --level 9 --pub author.pub")) << output;
    ASSERT_TRUE(run("kelvarn-pack", "keygen other"));
    std::ofstream(folder.path() / "level.lua") << "end";
    const std::pair<std::string, std::string> failures[] = {
        {"verify level9.kvl --level 10 --pub author.pub", "that of level 9"},
        {"verify level9.kvl --level 9 --pub other.pub", "signature"},
        {"verify missing.kvl --level 9 --pub author.pub", "cannot read"},
        {"pack '" + example + "' --level 9 --key author.pub -o bad.kvl", "secret key"},
        {"pack . --level 9 --key author.key -o bad.kvl", "level.lua:1:"},
    };
    for (const auto& [arguments, reason] : failures) {
        EXPECT_FALSE(run("kelvarn-pack", arguments)) << arguments;
        EXPECT_THAT(output, HasSubstr(reason));
    }
    // Both failing pack commands name this file, and neither may leave it behind.
    EXPECT_FALSE(exists(folder.path() / "bad.kvl"));

    std::ofstream(folder.path() / "level.lua") << "";
    ASSERT_TRUE(run("kelvarn-pack", "pack . --level 9 --key author.key -o small.kvl")) << output;
    // By now the folder also holds keys, packages and the last output, of which the package must
    // contain nothing.
    const Files packed = unzipped(unseal(contentOf("small.kvl"), 9, parsePublicKey(contentOf("author.pub"))));
    EXPECT_THAT(packed, testing::ElementsAre(testing::Key("level.lua"))) << "the keys beside it stay out";
}

} // namespace
} // namespace kelvarn
