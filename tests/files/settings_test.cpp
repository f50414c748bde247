/*
 * Writes TOML text into a scratch folder, loads it with loadSettings and compares the resulting
 * Settings or the error message. Every SettingsTest case has a folder of its own, against which
 * the expected paths are formed. The last test needs no file: it sets environment variables and
 * asks where data and settings belong.
 */
#include "drive/temporary_folder.hpp"
#include "platform/files/folders.hpp"
#include "platform/files/settings.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace kelvarn {
namespace {

using testing::Each;
using testing::StartsWith;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
protected:
    Settings load(const std::string& text) const {
        // The stream is a temporary that dies at the semicolon, so the text is on disk before
        // loadSettings opens the file.
        std::ofstream(file) << text;
        return loadSettings(file);
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "kelvarn.toml";
};

TEST_F(SettingsTest, EverySuggestionInTheExampleWorksOnceItIsUncommented) {
    // Matches the start of a commented key, list element or closing bracket. Group 1 leaves out
    // the "# ", so "# port = 1" becomes "port = 1", while a prose line like "# Some words" stays a
    // comment.
    const std::regex suggestion(R"(^# (\w+ = |    "|\]))");
    std::ifstream example(KELVARN_SOURCE_DIR "/examples/kelvarn.toml");
    std::string text;
    for (std::string line; std::getline(example, line);)
        text += std::regex_replace(line, suggestion, "$1") + '\n';

    const Settings settings = load(text);
    EXPECT_EQ(settings.shell.bannerID, "house-banner");
    EXPECT_EQ(settings.shell.fullID, "house-card");
    EXPECT_THAT(settings.shell.storePage, StartsWith("https://store.example/store/apps/details"));
    EXPECT_THAT(settings.shell.developerPage, StartsWith("https://store.example/store/apps/developer"));
    EXPECT_THAT(settings.shell.otherGames, Each(StartsWith("https://store.example/")));
    EXPECT_EQ(settings.shell.walkthroughs.back(), "https://video.example/13");
    EXPECT_EQ(settings.packageServer, "https://levels.example");
    // Expected beside the loaded copy in the scratch folder, not beside the example it was made
    // from.
    EXPECT_EQ(settings.packageCaFile, folder.path() / "levels-ca.pem");
    EXPECT_EQ(settings.advertFolder, folder.path() / "adverts");
}

TEST_F(SettingsTest, AnAbsolutePathStaysAndAnEmptyOneIsUnset) {
    const Settings settings = load("adverts.folder = '/srv/ads'\npackages = {caFile = '', publicKey = 'k'}");
    EXPECT_EQ(settings.advertFolder, "/srv/ads");
    // Joining the folder with an empty path would yield the folder itself, hence the check that
    // empty stays empty.
    EXPECT_EQ(settings.packageCaFile, "");
    EXPECT_EQ(settings.packagePublicKey, "k");
}

TEST_F(SettingsTest, AFaultIsToldWithFileAndLine) {
    const std::pair<std::string, std::string> faults[] = {
        {"[links]\n\nstorePage = 'open", ":3: "},
        {"[links]\nstorePage = 7", ":2: expected a text"},
        {"[links]\nstorepage = ''", ":2: unknown setting \"storepage\""},
        {"\n[link]", ":2: unknown setting \"link\""},
        {"links = ''", ":1: \"links\" must be a section"},
        {"[links]\notherGames = ['', '', '']", ":2: expected a list of at most 2"},
        {"[links]\nwalkthroughs = ''", ":2: expected a list"},
        {"[links]\nwalkthroughs = [\n'',\n2]", ":4: expected a text"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { load(fault.first); },
                    ThrowsMessage<SettingsError>(StartsWith(file.string() + fault.second)));
    EXPECT_THROW(loadSettings(folder.path() / "absent.toml"), SettingsError);
    EXPECT_THROW(loadSettings(folder.path()), SettingsError);
}

TEST(Folders, FollowTheXdgVariablesUnlessTheyAreRelative) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    // A relative value, which must be ignored in favour of .config under HOME.
    setenv("XDG_CONFIG_HOME", "config", 1);
    EXPECT_EQ(userDataFolder(), "/data/kelvarn");
    EXPECT_EQ(userSettingsFile(), "/home/ann/.config/kelvarn/kelvarn.toml");
}

} // namespace
} // namespace kelvarn
