// Another program, run by a test, and waiting for it without guessing how slow the machine is.
#pragma once

#include "drive/temporary_folder.hpp"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvarn {

using Words = std::vector<std::string>;

/// Whether `condition` comes to hold within a minute.
bool eventually(const std::function<bool()>& condition);

/// It has a home of its own, and of the test's environment only PATH and the sanitizers' options. It ends
/// with the test at the latest.
class Process {
public:
    /// `environment` holds NAME=value.
    explicit Process(Words command, Words environment = {});
    ~Process();

    void signal(int number) const;
    /// Waits for it. 128 plus the signal if one killed it; nothing if it does not end.
    std::optional<int> exitStatus();
    /// Its standard output and error so far.
    std::string output() const;

private:
    TemporaryFolder home_;
    pid_t id_;
    std::optional<int> status_;
};

} // namespace kelvarn
