// The whole game without a window, on a virtual clock, steered line by line. It can do only what a player
// can. docs/driver.md lists the commands and their answers.
#pragma once

#include "drive/command_line.hpp"
#include "drive/stand_ins.hpp"
#include "drive/temporary_folder.hpp"
#include "game/game.hpp"
#include "platform/files/file_store.hpp"
#include "platform/paint/painter.hpp"

#include <nlohmann/json.hpp>

namespace kelvarn {

struct DriverOptions {
    /// If empty, progress goes to a temporary folder.
    std::filesystem::path dataDir;
    /// If empty, no settings are read.
    std::filesystem::path config;
    std::uint32_t seed = 1;
    /// Of a shot, in pixels.
    int width = static_cast<int>(stageArea.w);
    int height = static_cast<int>(stageArea.h);
};

class Driver {
public:
    /// Starts on the loader screen at time 0. Throws SettingsError and AssetError.
    explicit Driver(DriverOptions options = {});

    /// The answer to one line; null for a blank line or a comment.
    nlohmann::json run(std::string_view line);

    Game& game() { return game_; }
    Stage& stage() { return stage_; }

private:
    std::filesystem::path dataFolder();
    nlohmann::json carryOut(const CommandLine& command);
    bool act(const CommandLine& command);
    void wait(double milliseconds);
    void await(const CommandLine& command);
    void deliverDownloads(std::chrono::milliseconds patience);
    nlohmann::json tap(std::string_view path);
    void touch(Point point);
    void pointer(void (Stage::*event)(Point), Point point);
    void notify(void (Game::*event)(), const CommandLine& command);
    const Node& node(std::string_view path) const;
    std::vector<Node*> matchesOf(std::string_view path) const;
    void shot(const std::filesystem::path& file);

    DriverOptions options_;
    std::optional<TemporaryFolder> temporaryFolder_;
    FileStore store_;
    StandIns standIns_;
    Stage stage_;
    Game game_;
    std::optional<Painter> painter_;
};

} // namespace kelvarn
