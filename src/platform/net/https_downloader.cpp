#include "platform/net/https_downloader.hpp"

#include "platform/net/https_request.hpp"

#include <algorithm>
#include <csignal>
#include <future>
#include <thread>

namespace kelvarn {
namespace {

/// Signals are the main thread's business, and a server that hangs up must not end the game with SIGPIPE.
void blockSignalsOnThisThread() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

} // namespace

class HttpsDownloader::Transfer {
public:
    Transfer(const std::string& address, const Options& options, std::function<void(Result)> done)
        : done_(std::move(done)), result_(promise_.get_future()),
          thread_([this, address, &options](const std::stop_token& stop) {
              blockSignalsOnThisThread();
              promise_.set_value(httpsGet(address, options, stop));
              if (options.wake)
                  options.wake();
          }) {}

    bool wanted() const { return done_ != nullptr; }
    bool endsBy(std::chrono::steady_clock::time_point time) const {
        return result_.wait_until(time) == std::future_status::ready;
    }

    /// Does not wait for the thread, which may be stuck in a name lookup.
    void cancel() {
        done_ = nullptr;
        thread_.request_stop();
    }

    // The callback is copied, since it may drop its own ticket.
    void deliver() {
        if (const auto done = done_)
            done(result_.get());
    }

private:
    std::function<void(Result)> done_;
    std::promise<Result> promise_;
    std::future<Result> result_;
    std::jthread thread_;
};

class HttpsDownloader::Ticket : public Pending {
public:
    explicit Ticket(std::weak_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
    ~Ticket() override {
        if (const std::shared_ptr<Transfer> transfer = transfer_.lock())
            transfer->cancel();
    }

private:
    std::weak_ptr<Transfer> transfer_;
};

HttpsDownloader::HttpsDownloader(Options options) : options_(std::move(options)) {}

HttpsDownloader::~HttpsDownloader() = default;

std::unique_ptr<Pending> HttpsDownloader::fetch(const std::string& address,
                                                std::function<void(Result)> done) {
    return std::make_unique<Ticket>(
        transfers_.emplace_back(std::make_shared<Transfer>(address, options_, std::move(done))));
}

// One at a time, since a callback may start or cancel others.
void HttpsDownloader::deliver() {
    const auto hasEnded = [](const auto& transfer) { return transfer->endsBy({}); };
    for (auto ended = std::ranges::find_if(transfers_, hasEnded); ended != transfers_.end();
         ended = std::ranges::find_if(transfers_, hasEnded)) {
        const std::shared_ptr<Transfer> transfer = *ended;
        transfers_.erase(ended);
        transfer->deliver();
    }
}

void HttpsDownloader::await(std::chrono::milliseconds patience) const {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (const auto& transfer : transfers_)
        if (transfer->wanted())
            transfer->endsBy(deadline);
}

} // namespace kelvarn
