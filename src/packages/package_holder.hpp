// `ldr`: the node in which a package runs, from when it comes onto the stage until it leaves it.
#pragma once

#include "packages/package.hpp"
#include "root/root.hpp"

namespace kelvarn {

class Script;

class PackageHolder : public Node {
public:
    /// `seed` starts the script's math.random. `stopped` is told why, if the script has to be stopped.
    PackageHolder(Package package, Root& root, int seed, std::function<void(const std::string&)> stopped);

private:
    void addedToStage() override;
    void start();

    std::shared_ptr<Script> script_;
    int seed_;
};

} // namespace kelvarn
