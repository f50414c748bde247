// A fixture: the whole game in the driver, with a key pair and a server of its own to fetch packages from.
#pragma once

#include "https_server.hpp"

#include "drive/driver.hpp"
#include "packages/archive.hpp"
#include "packages/seal.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace kelvarn {

inline const std::string level9Path = "/game/brenvoll/level9.kvl";

inline std::string svg(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>";
}

class PackagePlay : public testing::Test {
protected:
    ~PackagePlay() override { std::cerr.rdbuf(standardError_); }

    std::string sealed(const Files& files, int level = 9) const {
        return seal(zipped(files), level, parseSecretKey(keys.secretKey));
    }

    /// Serves as level 9 a package of `script` and a drawing that fills the stage.
    void serveScript(const std::string& script) {
        const std::string art = svg(R"(<g data-name="wall" data-blocker=""><rect width="1280" height="720"/>
                                         <g data-frame="2" data-name="lamp"><circle r="9"/></g></g>
                                       <g data-name="sheet" data-layer=""><circle r="9"/></g>)");
        server.answer(level9Path, fileResponse(sealed({{"level.lua", script}, {"art.svg", art}})));
    }

    std::filesystem::path writeSettings() const {
        std::ofstream(folder.path() / "ca.pem") << trusted;
        std::ofstream(folder.path() / "kelvarn.toml") << "[packages]\ncaFile = 'ca.pem'\nserver = '"
                                                      << address << "'\npublicKey = '" << publicKey << "'\n";
        return folder.path() / "kelvarn.toml";
    }

    /// Starts the game anew, and goes as far as the start of the download.
    void chooseLevel9() {
        log.str({});
        driver.emplace(DriverOptions{.dataDir = dataDir, .config = writeSettings()});
        play({"wait 4000", "tap play_btn"});
        chooseOnLevelSelect();
    }

    void chooseOnLevelSelect() {
        for (int page = 0; page < 7 && driver->run("tap levl9")["ok"] == false; ++page)
            play({"tap prevlevel", "wait 1000"});
        ASSERT_EQ(state("screen"), "addlevel");
    }

    /// Without waiting for the panel, since a wait would let a download in.
    void leaveThroughOptions() {
        play({"tap options"});
        driver->stage().advance(600ms);
        play({"tap levelSelectBtn"});
        EXPECT_EQ(state("screen"), "levelpage");
    }

    void play(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) {
            const nlohmann::json answer = driver->run(command);
            EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
        }
    }

    nlohmann::json state(const std::string& field) { return driver->run("state")[field]; }
    bool shown(const std::string& path) { return driver->run("node " + path)["shown"] == true; }

    void expectOneLine(const std::string& reason) const {
        EXPECT_THAT(log.str(), testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(log.str(), '\n'), 1) << log.str();
    }

    TemporaryFolder folder;
    std::filesystem::path dataDir = folder.path() / "data";
    HttpsServer server;
    KeyPair keys = makeKeyPair();

    // The settings.
    std::string address = server.address();
    std::string trusted = server.certificate();
    std::string publicKey = keys.publicKey;

    std::ostringstream log;
    std::optional<Driver> driver;

private:
    std::streambuf* standardError_ = std::cerr.rdbuf(log.rdbuf());
};

} // namespace kelvarn
