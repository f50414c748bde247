// The families of scene clips: the things in a room that have frames.
//
// A thing is drawn once and stands in every view. Its scripts run only in the views that its row names; in
// the others it is a picture that the view restore keeps on the right frame. So the passive copy of a clip
// needs no row, and neither does hiding what has been picked up. A clip may have several rows.
#pragma once

#include "rooms/framework/steps.hpp"

namespace kelvarn {

struct FrameScript {
    int frame;
    Step script;
};

/// What every family comes to.
struct SceneClip {
    std::string path;
    /// Where its scripts run: everywhere if this is empty, as for the content of a panel.
    Views views;
    std::vector<FrameScript> frames;
};

/// The frames from `first` to `last`.
std::vector<int> frames(int first, int last);

/// Shows the room's state on some frames, in every view.
SceneClip displayClip(std::string path, std::vector<FrameScript> frames);
/// Is only there to be seen.
SceneClip decorClip(std::string path);
/// Offers what lies in it on one frame.
SceneClip pickupClip(std::string path, Views views, int frame, const Step& offers);
/// Is moved through its frames by its own buttons.
SceneClip openerClip(std::string path, Views views, std::vector<FrameScript> frames);
/// The simplest opener: a press on `handle` sets `flag` and shows frame 2.
SceneClip openerClip(std::string path, Views views, const std::string& handle, Flag flag,
                     const Step& offers = {});
/// Has a zoom button on one frame, which leads to `view`.
SceneClip navClip(std::string path, Views views, int frame, const std::string& zoomButton,
                  const std::string& view);
/// Holds use targets on one frame.
SceneClip targetClip(std::string path, Views views, int frame, const std::vector<std::string>& targets);
/// An examine panel with use targets of its own.
SceneClip panelClip(std::string path, const std::vector<std::string>& targets);

/// Steps through its frames on timers, from the moment that it is sent to the first of them.
struct AnimClip {
    std::string path;
    Views views;
    std::vector<int> steps;
    Duration delay = stepTime;
    /// Up on every frame of `steps` but the last, which lifts it unless `staysBlocked`.
    Blocker blocker = Blocker::stop;
    bool staysBlocked = false;
    Step atEnd;
    /// The frames before and after the animation.
    std::vector<FrameScript> others;

    operator SceneClip() const;
};

/// An animation behind the blocker that ends the room.
SceneClip exitClip(std::string path, Views views, std::vector<int> steps);

} // namespace kelvarn
