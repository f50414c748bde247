#include "rooms/room8/zoom.hpp"

#include "stage/touch_map.hpp"

#include <algorithm>

namespace kelvarn::room8 {
namespace {

constexpr double restingScale = 3;
constexpr Duration zoomInTime = 1s;
constexpr Duration zoomOutTime = 500ms;
constexpr double fingerWidth = 64;

void enableAll(Node& node) {
    node.setTouchEnabled(true);
    for (const auto& child : node.children())
        enableAll(*child);
}

/// The place that puts `point` of the picture in the middle of the room's window.
TweenTarget pcenterOn2(Point point, double magnification) {
    return {.x = roomArea.w / 2 - magnification * point.x,
            .y = roomArea.h / 2 - magnification * point.y,
            .scale = magnification};
}

} // namespace

Mentions Zoom::mentions(const std::vector<Hotspot>& hotspots) {
    Mentions mentions;
    for (int number = 1; number <= std::ssize(hotspots); ++number) {
        mentions.push_back({Mention::Kind::anywhere, numbered("hit", number)});
        if (hotspots[number - 1].sets)
            mentions.push_back({Mention::Kind::anywhere, numbered("clue", number)});
    }
    return mentions;
}

Zoom::Zoom(Room& room, std::vector<Hotspot> hotspots)
    : room_(room), baseImage_(room.scene()), hotspots_(std::move(hotspots)) {
    baseImage_.setScale(restingScale);
    baseImage_.setTouchEnabled(false);
    room_.backButton().arm([this] { backfuc(); });
    for (int number = 1; number <= std::ssize(hotspots_); ++number)
        room_.at(numbered("hit", number)).arm([this, number] { phitfun(number); });
}

void Zoom::phitfun(int number) {
    pzhbg1_ = number;
    const Hotspot& hotspot = hotspots_[number - 1];
    if (hotspot.sets)
        room_.flags().set(*hotspot.sets);
    room_.blockers().hold(Blocker::stop, true);
    showHotspots(false);
    glide(pcenterOn2(room_.at(numbered("hit", number)).position(), hotspot.pnumm), 1, zoomInTime,
          [this] { arrive(); });
}

void Zoom::arrive() {
    room_.blockers().hold(Blocker::stop, false);
    room_.backButton().setVisible(true);
    armPicture();
}

/// The window's edge cuts the neighbours of what is looked at. A sliver too small for a finger is only a
/// picture, and so is a lock that is not all there.
void Zoom::armPicture() {
    enableAll(baseImage_);
    const TouchMap map(room_);
    for (Node* node : map.touchable())
        if (node->isWithin(baseImage_) && !map.hasRoomFor(*node, fingerWidth))
            node->setTouchEnabled(false);

    const auto isCutOff = [&](const auto& piece) {
        return piece->hasListener() && !map.hasRoomFor(*piece, fingerWidth);
    };
    for (const Widget& widget : room_.table().widgets)
        if (Node* lock = baseImage_.find(widget.name))
            lock->setTouchEnabled(std::ranges::none_of(lock->children(), isCutOff));
}

void Zoom::backfuc() {
    room_.backButton().setVisible(false);
    baseImage_.setTouchEnabled(false);
    glide({.x = 0, .y = 0, .scale = restingScale}, 0, zoomOutTime, [this] { pfun1(); });
}

void Zoom::pfun1() {
    showHotspots(true);
}

/// A clue is a layer of its own that travels with the picture, so that it fades without anything being
/// repainted.
void Zoom::glide(TweenTarget to, double clueAlpha, Duration duration, Callback done) {
    baseImage_.tween(to, duration, std::move(done));
    if (Node* clue = room_.find(numbered("clue", pzhbg1_))) {
        to.alpha = clueAlpha;
        clue->tween(to, duration);
    }
}

void Zoom::showHotspots(bool shown) {
    for (int number = 1; number <= std::ssize(hotspots_); ++number)
        room_.at(numbered("hit", number)).setVisible(shown);
}

} // namespace kelvarn::room8
