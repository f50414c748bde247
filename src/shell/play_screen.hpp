// One visit of the play screen: it makes the room, or fetches the package, of the chosen level.
#pragma once

#include "root/level.hpp"

namespace kelvarn {

/// Where levels come from.
struct LevelSources {
    Library& assets;
    /// One per room, so that a room shuffles the same whatever was played before it.
    std::vector<Random>& randoms;
    const RoomRegistry& rooms;
    PackageLoader& packages;
};

/// It lives as long as `cont_mc`, so a download ends with the visit that asked for it.
class PlayScreen : public Behaviour {
public:
    /// Finds the screen's clips in `main` now, before a level can bring in others of the same names.
    PlayScreen(Node& main, Root& root, const LevelSources& sources);

    Node& ophide() const { return ophide_; }
    Node& options() const { return options_; }
    /// Null until the room is made, and in a package.
    Level* bgClip() const { return bgClip_; }

private:
    void startFunc();
    void startRoom();
    void startPackage(std::unique_ptr<Node> ldr);

    Root& root_;
    LevelSources sources_;
    Node& cont_mc_;
    Node& loader_mc_;
    Node& ophide_;
    Node& options_;
    Level* bgClip_ = nullptr;
    std::unique_ptr<Pending> download_;
};

} // namespace kelvarn
