// The whole game, put together: the assets, the shell, the rooms and the level packages.
// The window and the driver differ only in the devices that they hand it.
#pragma once

#include "packages/remote_packages.hpp"
#include "platform/files/settings.hpp"
#include "platform/net/https_downloader.hpp"
#include "platform/paint/svg_library.hpp"
#include "shell/main.hpp"
#include "stage/stage.hpp"

namespace kelvarn {

class Game {
public:
    /// Starts the game on `stage`, which must outlive it, as must the devices. Throws AssetError.
    /// `wake` is called on another thread when `downloads()` has something to deliver.
    Game(Stage& stage, const Devices& devices, const Settings& settings, std::uint32_t seed,
         Callback wake = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Stage& stage() const { return stage_; }
    Main& main() const { return main_; }
    HttpsDownloader& downloads() { return downloads_; }

    void back() { main_.handleKeys(); }
    void deactivate() { main_.onDeactivate(); }
    void activate() { main_.onActivate(); }

private:
    Stage& stage_;
    SvgLibrary library_;
    std::vector<Random> randoms_;
    Random packageRandom_;
    RoomRegistry rooms_;
    HttpsDownloader downloads_;
    RemotePackages packages_;
    Main& main_;
};

} // namespace kelvarn
