// kelvarn: the game in a window. It exits with 0 when the player quits, 2 if the command line or the
// settings file is at fault, and 1 if anything else is.

#include "asset_check.hpp"
#include "game/game.hpp"
#include "platform/adverts/local_adverts.hpp"
#include "platform/desktop/event_loop.hpp"
#include "platform/desktop/quit_signals.hpp"
#include "platform/desktop/speaker.hpp"
#include "platform/desktop/system_browser.hpp"
#include "platform/files/file_store.hpp"
#include "platform/files/folders.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;

constexpr int badUsage = 2;

struct Options {
    std::optional<fs::path> config;
    std::optional<fs::path> dataFolder;
    bool windowed = false;
};

/// A file that is asked for must be there; the user's own need not.
Settings settingsFor(const Options& options) {
    if (options.config)
        return loadSettings(*options.config);
    std::error_code unreachable;
    return fs::exists(userSettingsFile(), unreachable) ? loadSettings(userSettingsFile()) : Settings{};
}

void play(const Options& options) {
    const Settings settings = settingsFor(options);
    const fs::path assets = assetFolder();
    checkAssets(assets);

    Window window(options.windowed ? Window::Mode::windowed : Window::Mode::fullScreen);
    EventLoop loop(window);
    const QuitSignals signals(loop);
    Speaker speaker(assets / "music/bgSound.ogg");
    FileStore store(options.dataFolder ? *options.dataFolder : userDataFolder());
    SystemBrowser browser;
    SvgLibrary library(SvgLibrary::folder(assets));
    LocalAdverts adverts(library, settings.advertFolder.empty() ? assets / "adverts" : settings.advertFolder);

    Stage stage;
    Game game(stage, {speaker, store, browser, adverts, loop}, settings, std::random_device()(),
              [&] { loop.post([&] { game.downloads().deliver(); }); });
    adverts.coverStage(stage);

    // Under a full-screen advert the exit question could be neither seen nor answered.
    const auto back = [&] {
        if (!adverts.dismiss())
            game.back();
    };
    Input input(
        stage,
        {.backKey = back, .activate = [&] { game.activate(); }, .deactivate = [&] { game.deactivate(); }});
    loop.run(stage, input);
}

int run(int argc, char** argv) {
    Options options;
    CLI::App command("Kelvarn, an escape-room game.");
    command.add_flag("--windowed", options.windowed, "Play in a window, not on the full screen");
    command.add_option("--config", options.config, "The settings [~/.config/kelvarn/kelvarn.toml]")
        ->type_name("FILE");
    command.add_option("--data-dir", options.dataFolder, "Where progress is kept [~/.local/share/kelvarn]")
        ->type_name("DIR");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return command.exit(error) == 0 ? EXIT_SUCCESS : badUsage;
    }
    play(options);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace kelvarn

int main(int argc, char** argv) {
    try {
        return kelvarn::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "kelvarn: " << error.what() << '\n';
        return dynamic_cast<const kelvarn::SettingsError*>(&error) ? kelvarn::badUsage : EXIT_FAILURE;
    }
}
