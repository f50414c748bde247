// What the eight families of puzzles share: a start delay, a gate, and what success does to the room.
#pragma once

#include "rooms/framework/room.hpp"

namespace kelvarn {

/// A puzzle's place in its room.
struct Lock {
    std::string name;
    /// Where it can be played; everywhere if this is empty, as inside a panel.
    Views views;
    /// While this does not hold the right answer counts for nothing, and gives no sign.
    Condition gate;
    Flag solved;
    /// Runs when the solved flag has been set: as a rule a free-once method, and then a view or a frame.
    Step exit;
    Duration startDelay = 300ms;
    Duration successDelay = 300ms;
    /// Runs at the moment of success, without the delay.
    Step onSuccess = advert();
};

/// A puzzle in play. It lives as long as its node, so every showing starts afresh.
class PuzzleWidget : public Behaviour {
public:
    PuzzleWidget(Room& room, Node& node, const Lock& lock) : room_(room), node_(node), lock_(lock) {}

    /// Sets the start frames and arms the pieces.
    virtual void buttonfunc() = 0;

protected:
    Room& room() const { return room_; }
    Node& node() const { return node_; }
    Node& piece(const std::string& prefix, int number) const;
    /// The frames of the pieces numbered 1 to `count`.
    std::vector<int> framesOf(const std::string& prefix, std::size_t count) const;
    void setFrames(const std::string& prefix, const std::vector<int>& frames) const;
    /// Each piece of `ring` takes the picture of the next, and the last that of the first.
    void turnRing(const std::string& prefix, const std::vector<int>& ring) const;
    bool gateOpen() const { return lock_.gate.holds(room_.flags()); }

    void armPieces(const std::string& prefix, std::size_t count, const std::function<void(int)>& onPress);
    void disarm();
    /// Shows frame 2 of `clip` for a moment, unless `staysLit` holds by then.
    void flash(Node& clip, const std::function<bool()>& staysLit = {}) const;
    /// Runs `onSuccess`, and moves the room on after the success delay.
    void succeed();
    /// Moves the room on at once, and then runs `onSuccess`.
    void succeedAtOnce();

private:
    void out1fun1();

    Room& room_;
    Node& node_;
    const Lock& lock_;
    std::vector<Node*> armed_;
};

/// The pieces numbered 1 to `count`, each with `frameCount` frames, and `others`.
Mentions mentionPieces(const std::string& prefix, std::size_t count, int frameCount, Mentions others = {});

/// The row for a room's table that plays `values` with the class `Play`.
template <class Play, class Values>
Widget makeWidget(const Values& values, Mentions mentions) {
    for (const Step& step : {values.lock.onSuccess, values.lock.exit})
        mentions.insert(mentions.end(), step.mentions().begin(), step.mentions().end());
    const auto attach = [values](Room& room, Node& node) {
        PuzzleWidget& widget = node.own(std::make_unique<Play>(room, node, values));
        node.after(values.lock.startDelay, [&widget] { widget.buttonfunc(); });
    };
    return {values.lock.name, values.lock.views, attach, std::move(mentions), values};
}

/// A puzzle in play, with its family's row, which the room's table keeps alive.
template <class Values>
class PuzzleOf : public PuzzleWidget {
public:
    PuzzleOf(Room& room, Node& node, const Values& values)
        : PuzzleWidget(room, node, values.lock), values_(values) {}

protected:
    const Values& values() const { return values_; }

private:
    const Values& values_;
};

} // namespace kelvarn
