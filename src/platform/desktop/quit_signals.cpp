#include "platform/desktop/quit_signals.hpp"

#include <semaphore.h>

#include <cerrno>
#include <csignal>

namespace kelvarn {
namespace {

/// Posting a semaphore is one of the few things that a signal handler may do.
sem_t signalled;

void handleWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(Application& application) {
    sem_init(&signalled, 0, 0);
    handleWith([](int) { sem_post(&signalled); });
    watcher_ = std::jthread([&application](const std::stop_token& stop) {
        while (sem_wait(&signalled) != 0 && errno == EINTR) {
        }
        if (!stop.stop_requested())
            application.quit();
    });
}

QuitSignals::~QuitSignals() {
    handleWith(SIG_DFL);
    watcher_.request_stop();
    sem_post(&signalled);
}

} // namespace kelvarn
