/*
 * Runs a program as a child process in a temporary home, with its output kept in a file there. The
 * constructor does all preparation before the fork. Afterwards exitStatus() is the one place that
 * collects the child, and what it stores in status_ tells signal() and the destructor whether that
 * has happened.
 */
#include "process.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace kelvarn {
namespace {

// The pointers lead into `words`, which must stay alive and unchanged while they are used.
std::vector<char*> pointersTo(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 1min;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(Words command, Words environment) {
    environment.push_back("HOME=" + home_.path().string());
    for (const std::string name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name.c_str()))
            environment.push_back(name + "=" + value);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variables = pointersTo(environment);

    id_ = fork();
    if (id_ < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (chdir(home_.path().c_str()) == 0) {
            const int output = creat("output", 0600);
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            execvpe(arguments.front(), arguments.data(), variables.data());
        }
        // Reached only if chdir or execvpe fails. Unlike exit(), it neither runs the test's exit
        // handlers nor flushes its copied buffers.
        _exit(127);
    }
}

Process::~Process() {
    signal(SIGTERM);
    if (!exitStatus()) {
        signal(SIGKILL);
        exitStatus();
    }
}

void Process::signal(int number) const {
    // The system may give the number of a collected child to another process, which must not be
    // hit.
    if (!status_)
        kill(id_, number);
}

std::optional<int> Process::exitStatus() {
    int status = 0;
    // waitpid reports an end only once, so it is stored for later calls. SIGKILL, number 9, gives
    // 128 + 9 = 137.
    if (!status_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; }))
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

std::string Process::output() const {
    std::ifstream file(home_.path() / "output");
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace kelvarn
