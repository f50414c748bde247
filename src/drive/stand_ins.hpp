// The devices of a game without a window, which only record what they are asked.
#pragma once

#include "stage/device.hpp"

#include <vector>

namespace kelvarn {

struct StandIns : Sound, Browser, Adverts, Application {
    void playMusic() override { ++musicPlaying; }
    void stopAll() override { musicPlaying = 0; }

    void open(const std::string& address) override { links.push_back(address); }

    void showBanner(const std::string& unitId) override { banners.push_back(unitId); }
    /// An advert is ready as soon as it has been prepared.
    bool isFullScreenReady() const override { return advertsPrepared > advertsShown; }
    void showFullScreen() override { ++advertsShown; }
    void prepareFullScreen(const std::string&) override { ++advertsPrepared; }

    void quit() override { hasQuit = true; }

    int musicPlaying = 0;
    std::vector<std::string> links;
    std::vector<std::string> banners;
    int advertsPrepared = 0;
    int advertsShown = 0;
    bool hasQuit = false;
};

} // namespace kelvarn
