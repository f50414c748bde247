#include "drive/reports.hpp"

#include "stage/touch_map.hpp"

#include <cmath>

namespace kelvarn {
namespace {

using nlohmann::json;

/// Without the noise that a chain of transforms leaves in the last digits.
double tidy(double number) {
    // Keeps four decimals: 12.345678 becomes 123456.78, then 123457, then 12.3457.
    return std::round(number * 1e4) / 1e4;
}

json placeOf(const Node& node) {
    const Rect bounds = node.bounds();
    return {{"path", node.path()},
            {"x", tidy(bounds.x)},
            {"y", tidy(bounds.y)},
            {"w", tidy(bounds.w)},
            {"h", tidy(bounds.h)}};
}

} // namespace

json reportNode(const Node& node) {
    // The node's own point (0, 0) in stage coordinates. It can differ from the x and y of the
    // bounds, which are the corner of what the node covers.
    const Point origin = node.toStage().map(Point{});
    json report = placeOf(node);
    report.update({{"shown", node.shown()},
                   {"frame", node.frame()},
                   {"origin", {tidy(origin.x), tidy(origin.y)}},
                   {"alpha", tidy(node.alpha())},
                   {"rotation", tidy(node.rotation())},
                   {"glow", node.glow()},
                   {"text", node.text()}});
    return report;
}

json reportTouchable(const Node& root) {
    json nodes = json::array();
    for (const Node* node : TouchMap(root).touchable())
        nodes.push_back(placeOf(*node));
    return {{"nodes", nodes}};
}

json reportState(const Main& main, const StandIns& devices) {
    const Progress& progress = main.progress();
    // Without a room, as on the loader screen, a default status stands in, so the answer has the
    // same keys on every screen.
    const RoomStatus room = main.bgClip() ? main.bgClip()->status() : RoomStatus{};
    // An empty label is told as "loader" and an empty view as null. "adverts" adds two counts: two
    // prepared and one shown give 3, so it rises at either event.
    return {{"screen", main.label().empty() ? "loader" : std::string(main.label())},
            {"lev", main.lev()},
            {"selectCnt", progress.selectCnt},
            {"strloc", progress.strloc},
            {"seconds", progress.timeCount.values},
            {"scores", progress.gameScore.values},
            {"view", room.view.empty() ? json() : json(room.view)},
            {"flags", room.flags},
            {"bar", room.bar},
            {"page", room.page},
            {"selected", room.selected},
            {"panel", room.panel},
            {"adverts", devices.advertsPrepared + devices.advertsShown},
            {"links", devices.links},
            {"music", devices.musicPlaying},
            {"quit", devices.hasQuit}};
}

} // namespace kelvarn
