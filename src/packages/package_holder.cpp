#include "packages/package_holder.hpp"

#include "packages/script_interface.hpp"

namespace kelvarn {

PackageHolder::PackageHolder(Package package, Root& root, int seed,
                             std::function<void(const std::string&)> stopped)
    : Node("ldr"), script_(std::make_shared<Script>(std::move(package), *this, root, std::move(stopped))),
      seed_(seed) {}

// The script's first line may end the level, so whoever is adding the holder is let finish first.
void PackageHolder::addedToStage() {
    after(0ms, [this] { start(); });
}

void PackageHolder::start() {
    script_->run([this](lua_State* lua) {
        offerInterface(lua, add(std::make_unique<Node>()));
        pushChunk(lua, "math.randomseed(" + std::to_string(seed_) + ")", "seed");
        lua_call(lua, 0, 0);
        pushChunk(lua, script_->package().script, scriptPath);
        lua_call(lua, 0, 0);
    });
}

} // namespace kelvarn
