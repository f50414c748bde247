// A step is one thing that a room does: the stuff that its tables are made of. It also says which names and
// frames it relies on, so that the tables can be checked against the drawings without playing them.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace kelvarn {

class Node;
class Room;

/// What a step runs for.
struct Cue {
    Room& room;
    /// The clip or widget whose script runs, the scene for a view's script, else the room.
    Node& self;
    /// The item of the use rule or panel.
    int item = 0;
    /// The name of the use rule's target.
    std::string target;
};

/// Something that a step expects to have been drawn.
struct Mention {
    enum class Kind {
        /// `path` inside the clip whose script it is; the clip itself if the path is empty.
        part,
        /// `path` inside that clip, or else anywhere in the room.
        anywhere,
        /// `path` inside the picture of the cue's item; the picture itself if the path is empty.
        icon,
        /// The view labelled `path`.
        view,
        /// `path` inside the clip whose script it is, which a touch takes: it is drawn with the sparkle.
        loose,
    };

    Kind kind;
    std::string path;
    int frame = 1;
};

using Mentions = std::vector<Mention>;

class Step {
public:
    using Action = std::function<void(const Cue&)>;

    /// Does nothing.
    Step() = default;
    explicit Step(Action action, Mentions mentions = {});
    /// One after the other.
    Step(std::initializer_list<Step> steps);

    void operator()(const Cue& cue) const;
    const Mentions& mentions() const { return mentions_; }

private:
    Action action_;
    Mentions mentions_;
};

} // namespace kelvarn
