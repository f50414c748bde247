// The two covers that swallow touches. The panel's cover also serves animations, and stays up for as long as
// either needs it.
#pragma once

#include "rooms/framework/steps.hpp"
#include "stage/node.hpp"

namespace kelvarn {

class Blockers {
public:
    Blockers(Node& stop, Node& panelStop) : stop_(stop), panelStop_(panelStop) {}

    /// For an animation.
    void hold(Blocker blocker, bool held) {
        if (blocker == Blocker::stop)
            stop_.setVisible(held);
        else if (blocker == Blocker::panelStop)
            animating_ = held;
        update();
    }

    void holdForPanel(bool held) {
        panelOpen_ = held;
        update();
    }

private:
    void update() { panelStop_.setVisible(animating_ || panelOpen_); }

    Node& stop_;
    Node& panelStop_;
    bool animating_ = false;
    bool panelOpen_ = false;
};

} // namespace kelvarn
