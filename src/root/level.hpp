// What the shell knows of the levels: rooms by their class names, and packages by their numbers.
#pragma once

#include "root/root.hpp"
#include "stage/device.hpp"
#include "stage/random.hpp"

namespace kelvarn {

/// A room as an onlooker sees it.
struct RoomStatus {
    /// Empty in a room without views.
    std::string view;
    std::vector<std::string> flags;
    /// The item in each slot up to the last one taken; 0 for an empty slot.
    std::vector<int> bar;
    int page = 0;
    int selected = 0;
    int panel = 0;
};

/// A room. It starts itself when it is added to the stage, and ends when it leaves it.
class Level : public Node {
public:
    using Node::Node;
    virtual RoomStatus status() const = 0;
};

struct LevelServices {
    Root& root;
    Library& assets;
    Random& random;
};

using RoomFactory = std::function<std::unique_ptr<Level>(const LevelServices&)>;
/// By class name: "level1" and so on.
using RoomRegistry = std::map<std::string, RoomFactory>;

class PackageLoader {
public:
    virtual ~PackageLoader() = default;
    /// Fetches and verifies the package of `level`, and calls `loaded` with a holder, which runs the package
    /// from the moment that it is added to the stage. If anything fails, `loaded` is never called.
    virtual std::unique_ptr<Pending> load(int level, Root& root,
                                          std::function<void(std::unique_ptr<Node>)> loaded) = 0;
};

} // namespace kelvarn
