// What the game asks of the device that it runs on. The platform has the real ones; the driver and the tests
// have stand-ins.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kelvarn {

class Sound {
public:
    virtual ~Sound() = default;
    /// Starts a copy of the background music from its beginning, looping.
    virtual void playMusic() = 0;
    virtual void stopAll() = 0;
};

/// A persistent key-value store. A value of another type than the one asked for counts as absent.
class Store {
public:
    virtual ~Store() = default;
    virtual std::optional<std::int64_t> number(const std::string& key) const = 0;
    virtual std::optional<std::string> text(const std::string& key) const = 0;
    virtual void set(const std::string& key, std::int64_t value) = 0;
    virtual void set(const std::string& key, const std::string& value) = 0;
    /// Writes the store to the device, whole or not at all.
    virtual void flush() = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& address) = 0;
};

class Adverts {
public:
    virtual ~Adverts() = default;
    /// 320 by 50, at the bottom centre, for the rest of the run.
    virtual void showBanner(const std::string& unitId) = 0;
    virtual bool isFullScreenReady() const = 0;
    virtual void showFullScreen() = 0;
    virtual void prepareFullScreen(const std::string& unitId) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual void quit() = 0;
};

/// Work under way in the background. Dropping the handle cancels it: its callback is then never called.
class Pending {
public:
    virtual ~Pending() = default;
};

class Downloader {
public:
    struct Result {
        std::string bytes;
        /// Why the download failed; empty if it did not.
        std::string error;
    };

    virtual ~Downloader() = default;
    /// Returns at once. `done` is called later, on the game's thread, between two other events.
    virtual std::unique_ptr<Pending> fetch(const std::string& address, std::function<void(Result)> done) = 0;
};

} // namespace kelvarn
