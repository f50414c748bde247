// Levels 9 to 13: fetched from the configured server each time, and run only if their signature holds.
#pragma once

#include "packages/package.hpp"
#include "root/level.hpp"

#include <array>
#include <iosfwd>

namespace kelvarn {

/// With either of them empty, nothing is fetched.
struct PackageSource {
    /// Such as "https://levels.example.org".
    std::string server;
    std::string publicKey;
};

class RemotePackages : public PackageLoader {
public:
    /// `log` gets one line for each package that is refused or stopped. The player is told nothing.
    RemotePackages(const PackageSource& source, Downloader& downloader, LibraryFactory makeLibrary,
                   Random& random, std::ostream& log);

    std::unique_ptr<Pending> load(int level, Root& root,
                                  std::function<void(std::unique_ptr<Node>)> loaded) override;

private:
    void report(int level, const std::string& what, std::string reason) const;

    /// By level; empty for a room, and for all without a server.
    std::array<std::string, levelCount + 1> URLArray;
    std::string publicKey_;
    Downloader& downloader_;
    LibraryFactory makeLibrary_;
    Random& random_;
    std::ostream& log_;
};

} // namespace kelvarn
