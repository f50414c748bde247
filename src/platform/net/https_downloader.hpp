// Downloads over https, each on a thread of its own, so that no frame ever waits for the network.
#pragma once

#include "stage/device.hpp"

#include <chrono>
#include <filesystem>
#include <vector>

namespace kelvarn {

class HttpsDownloader : public Downloader {
public:
    struct Options {
        std::size_t maxBytes = 0;
        /// For the whole download.
        std::chrono::milliseconds timeLimit = std::chrono::seconds(60);
        /// The certificates to trust in place of the system's.
        std::filesystem::path caFile;
        /// Called on another thread when there is something to `deliver`, so that a loop need not poll.
        std::function<void()> wake;
    };

    explicit HttpsDownloader(Options options);
    ~HttpsDownloader() override;
    HttpsDownloader(const HttpsDownloader&) = delete;
    HttpsDownloader& operator=(const HttpsDownloader&) = delete;

    std::unique_ptr<Pending> fetch(const std::string& address, std::function<void(Result)> done) override;

    /// Calls back for the downloads that have ended. For the game's loop, between two events.
    void deliver();
    /// Blocks until every download that is still wanted has ended, but no longer than `patience`.
    void await(std::chrono::milliseconds patience) const;

private:
    class Transfer;
    class Ticket;

    Options options_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

} // namespace kelvarn
