/*
 * Builds the rows for a room's clips from a path, the views and the scripts of single frames. The
 * steps are only stored here, not run. Most families fill in the row directly, while an animation
 * is described as an `AnimClip` and converted.
 */
#include "rooms/framework/scene_clips.hpp"

namespace kelvarn {

std::vector<int> frames(int first, int last) {
    std::vector<int> all;
    for (int frame = first; frame <= last; ++frame)
        all.push_back(frame);
    return all;
}

SceneClip displayClip(std::string path, std::vector<FrameScript> frames) {
    return {std::move(path), {}, std::move(frames)};
}

SceneClip decorClip(std::string path) {
    return {std::move(path)};
}

SceneClip pickupClip(std::string path, Views views, int frame, const Step& offers) {
    return {std::move(path), std::move(views), {{frame, offers}}};
}

SceneClip openerClip(std::string path, Views views, std::vector<FrameScript> frames) {
    return {std::move(path), std::move(views), std::move(frames)};
}

// The flag is set before the frame changes, so the script of frame 2 finds it set.
SceneClip openerClip(std::string path, Views views, const std::string& handle, Flag flag,
                     const Step& offers) {
    return {std::move(path), std::move(views), {{1, button(handle, {set(flag), go(2)})}, {2, offers}}};
}

SceneClip navClip(std::string path, Views views, int frame, const std::string& zoomButton,
                  const std::string& view) {
    return {std::move(path), std::move(views), {{frame, hotspot(zoomButton, view)}}};
}

SceneClip targetClip(std::string path, Views views, int frame, const std::vector<std::string>& targets) {
    SceneClip clip{std::move(path), std::move(views)};
    for (const std::string& name : targets)
        clip.frames.push_back({frame, armTarget(name)});
    return clip;
}

SceneClip panelClip(std::string path, const std::vector<std::string>& targets) {
    return targetClip(std::move(path), {}, 1, targets);
}

AnimClip::operator SceneClip() const {
    SceneClip clip{path, views, others};
    // Steps 2, 3, 4 make frames 2 and 3 block and move on after `delay`, and frame 4 unblock and
    // run `atEnd`. `steps` must not be empty, as its last frame is read regardless.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        clip.frames.push_back({steps[i], {block(blocker), after(delay, go(steps[i + 1]))}});
    clip.frames.push_back({steps.back(), {staysBlocked ? block(blocker) : unblock(blocker), atEnd}});
    return clip;
}

// Even the last frame holds the blocker, so it stays up while `endSequence` waits to leave.
SceneClip exitClip(std::string path, Views views, std::vector<int> steps) {
    return AnimClip{.path = std::move(path),
                    .views = std::move(views),
                    .steps = std::move(steps),
                    .staysBlocked = true,
                    .atEnd = endSequence()};
}

} // namespace kelvarn
