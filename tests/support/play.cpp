/*
 * Plays the game through its driver and judges what the stage then shows. Commands pass through
 * operator(), which turns a failed answer into an exception, so the helpers built on it stop at
 * the first failure. The checks work on the stage as it stands: some ask a TouchMap what a pointer
 * would reach, others paint the stage with and without a node and compare the pixels. Those that
 * change the stage for a picture put it back, so play can go on afterwards.
 */
#include "support/play.hpp"

#include "platform/paint/svg_library.hpp"
#include "rooms/registry/registry.hpp"
#include "stage/touch_map.hpp"
#include "support/asset_check.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kelvarn {
namespace {

constexpr double smallestTouchArea = 64;
/// Across, on the stage.
constexpr double smallestSparkle = 14;

// Goes by the dynamic type of the nodes, depth first, so the room is found under any name.
Room* findRoom(const Node& node) {
    for (const auto& child : node.children()) {
        if (auto* room = dynamic_cast<Room*>(child.get()))
            return room;
        if (Room* room = findRoom(*child))
            return room;
    }
    return nullptr;
}

// Climbs to the root, so a still thing inside a moving parent counts as moving.
bool isMoving(const Node& node) {
    return node.motion() || (node.parent() && isMoving(*node.parent()));
}

bool isSparkle(const Node& node) {
    return node.symbol().name == sparkleName;
}

bool inSight(const Node& node) {
    return node.shown() && node.alpha() > 0 && node.bounds().overlaps(stageArea);
}

void collectSparkles(const Node& node, std::vector<const Node*>& found) {
    for (const auto& child : node.children()) {
        if (isSparkle(*child) && inSight(*child))
            found.push_back(child.get());
        collectSparkles(*child, found);
    }
}

/// The greatest difference of a channel between two pixels, 0 to 255.
int difference(std::uint32_t one, std::uint32_t other, std::initializer_list<int> shifts = {0, 8, 16}) {
    // The largest difference counts, not the sum: 0x102030 and 0x104030 differ by 32. The top byte
    // is not compared by default.
    int most = 0;
    for (const int shift : shifts)
        most = std::max(
            most, std::abs(static_cast<int>(one >> shift & 0xff) - static_cast<int>(other >> shift & 0xff)));
    return most;
}

/// The middles of the pixels of the room's window where `differ` holds for two pictures of the stage.
template <class Differ>
std::vector<Point> inTheRoom(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other,
                             Differ differ) {
    // A row is as long as the stage is wide, although just the window is scanned. Counting from 0
    // relies on the window starting at the stage's top left corner.
    const auto width = static_cast<std::size_t>(stageArea.w);
    std::vector<Point> found;
    for (std::size_t y = 0; y < static_cast<std::size_t>(roomArea.h); ++y)
        for (std::size_t x = 0; x < static_cast<std::size_t>(roomArea.w); ++x)
            if (differ(one[y * width + x], other[y * width + x]))
                found.push_back({static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5});
    return found;
}

} // namespace

std::vector<int> roomLevels() {
    std::vector<int> levels;
    // The key level12 gives 12; a key with no number after the prefix makes std::stoi throw.
    for (const auto& room : builtInRooms())
        levels.push_back(std::stoi(room.first.substr(std::string_view("level").size())));
    return levels;
}

Script walkthrough(int level) {
    const std::string name = "level" + std::to_string(level) + ".txt";
    std::ifstream file(KELVARN_SOURCE_DIR "/tests/rooms/walkthroughs/" + name);
    std::string line;
    // Skips everything up to and including the tap that enters the room. The whole line is
    // compared, so a search for levl1 does not stop at levl12. A file that cannot be opened or
    // lacks the line leaves the script empty, which throws below.
    while (std::getline(file, line) && line != "tap levl" + std::to_string(level)) {
    }
    Script script;
    while (std::getline(file, line))
        script.push_back(line);
    if (script.empty())
        throw std::runtime_error(name + " never enters its room");
    return script;
}

nlohmann::json Play::operator()(const std::string& command) {
    nlohmann::json answer = driver_.run(command);
    // A null answer passes. The state is asked of `driver_` directly, as `state()` would come back
    // through here and could throw in turn.
    if (!answer.is_null() && answer["ok"] != true)
        throw std::runtime_error(command + ": " + answer.dump() + " in " + driver_.run("state").dump());
    return answer;
}

void Play::run(const Script& script) {
    for (const std::string& command : script)
        (*this)(command);
}

void Play::tap(const std::string& paths) {
    std::istringstream words(paths);
    for (std::string path; words >> path;)
        run({"tap " + path, "wait 5000"});
}

void Play::showLevel(int level) {
    // The state is read anew before each test, since a step can lead to a screen that a later test
    // handles.
    if (state()["screen"] == "loader")
        (*this)("wait 3000");
    if (state()["screen"] == "scorepage")
        (*this)("tap Again_btn");
    if (state()["screen"] == "playPage")
        (*this)("tap play_btn");
    if (state()["screen"] == "escapepage")
        (*this)("tap nextbtnn");
    const std::string button = "levl" + std::to_string(level);
    // The side of the stage on which the button lies tells which way to turn, and is asked again
    // after each page.
    while (!canTouch(button))
        tap(node(button)["origin"][0] > stageArea.centre().x ? "prevlevel" : "nextlevel");
}

void Play::startLevel(int level) {
    showLevel(level);
    (*this)("tap levl" + std::to_string(level));
}

void Play::playUpTo(int level, const std::string& line) {
    startLevel(level);
    for (const std::string& command : walkthrough(level)) {
        // Returns before the matching command is run. The beginning is enough, so "tap a" also
        // stops at "tap ab".
        if (command.starts_with(line))
            return;
        (*this)(command);
    }
    throw std::runtime_error("the walkthrough has no line " + line);
}

std::set<std::string> Play::looseFaults(const std::set<std::string>& loose) {
    Room* inside = room();
    if (!inside)
        return {};
    const nlohmann::json now = state();
    const std::string where = " in " + now["view"].dump();
    const bool panelOpen = now["panel"] != 0;
    // Either name will do, the node's own or that of its symbol.
    const auto isLoose = [&](const Node& node) {
        return loose.contains(node.name()) || loose.contains(node.symbol().name);
    };
    std::set<std::string> faults;
    const TouchMap map(stage().root());
    const std::vector<Node*> touchable = map.touchable();
    // From things to sparkles: what can be taken has to show one at least 14 wide. The second loop
    // goes the other way, from sparkles to things.
    for (const Node* node : touchable) {
        if (!node->isWithin(*inside) || !isLoose(*node) || isMoving(*node))
            continue;
        std::vector<const Node*> sparkles;
        collectSparkles(*node, sparkles);
        if (std::ranges::none_of(sparkles,
                                 [](const Node* sparkle) { return sparkle->bounds().w >= smallestSparkle; }))
            faults.insert(node->path() + where + ": taken, with no sparkle that reads");
    }
    std::vector<const Node*> sparkles;
    collectSparkles(*inside, sparkles);
    for (const Node* sparkle : sparkles) {
        const Node* thing = sparkle->parent();
        // Climbs to the nearest loose thing. The sparkles were gathered below the room, so the
        // climb ends there at the latest.
        while (thing != inside && !isLoose(*thing))
            thing = thing->parent();
        const bool onLoose = thing != inside;
        // What lies under an open panel waits for its turn.
        const Node* over = map.nodeAt(sparkle->bounds().centre());
        // A node that takes touches without listening to them hides what lies behind it. While a
        // panel is open, a sparkle hidden like this is let off, provided that its thing is loose
        // and has a listener.
        const bool covered = panelOpen && over && !over->hasListener() && over->takesTouches();
        const bool takes = onLoose && std::ranges::count(touchable, thing) > 0;
        if (!isMoving(*sparkle) && !takes && !(covered && onLoose && thing->hasListener()))
            faults.insert(sparkle->path() + where + ": a sparkle on what cannot be taken here");
    }
    return faults;
}

std::set<std::string> Play::looseOutOfReach(const std::set<std::string>& loose) {
    // Fewer pixels than this are a sliver, too small to be seen as a thing.
    constexpr std::size_t sliver = 64;
    Room* inside = room();
    const nlohmann::json now = state();
    if (!inside || now["panel"] != 0 || !now["view"].is_string())
        return {};
    const std::string view = now["view"];
    const auto close = std::ranges::find(inside->table().views, view, &View::label);
    // A view without a parent is no close-up.
    if (close == inside->table().views.end() || close->parent.empty())
        return {};

    std::vector<Node*> things;
    const std::function<void(Node&)> collect = [&](Node& node) {
        // A hidden node takes its whole branch with it.
        if (!node.visible() || node.alpha() <= 0)
            return;
        if (loose.contains(node.name()) && !isMoving(node) && node.bounds().overlaps(roomArea))
            things.push_back(&node);
        for (const auto& child : node.children())
            collect(*child);
    };
    collect(inside->scene());

    std::set<std::string> faults;
    const TouchMap map(stage().root());
    // Taken once, while everything still stands. Each thing is shown again before the next is
    // hidden, so that a comparison with this picture tells of one thing alone.
    const std::vector<std::uint32_t> with = picture();
    for (Node* thing : things) {
        if (thing->hasListener())
            continue;
        // Where it is seen: what would change plainly if it were not there.
        thing->setVisible(false);
        const std::vector<std::uint32_t> without = picture();
        thing->setVisible(true);
        // More than a shadow's edge or a glow's fringe.
        const std::vector<Point> seen = inTheRoom(with, without, [](std::uint32_t one, std::uint32_t other) {
            return difference(one, other) > 32;
        });
        // A finger aims at the middle of what it sees, so a touch on an edge of it does not count.
        const auto touched = std::ranges::count_if(seen, [&](Point point) {
            const Node* over = map.nodeAt(point);
            return over && over->hasListener() && over->isWithin(inside->scene());
        });
        // At least half of what is seen has to be reached: of 100 pixels, 50 pass and 49 do not.
        // Doubling the count avoids the rounding of a division.
        const bool reached = 2 * static_cast<std::size_t>(touched) >= seen.size();
        if (seen.size() >= sliver && !reached)
            faults.insert(thing->symbol().source + ": " + thing->name() + " shows in " + view +
                          ", where no touch reaches it");
    }
    return faults;
}

std::vector<std::uint32_t> Play::picture() {
    if (!painter_)
        painter_.emplace(static_cast<int>(stageArea.w), static_cast<int>(stageArea.h));
    painter_->paint(stage());
    // A copy, since callers compare two pictures and the same painter makes both.
    return {painter_->pixels().begin(), painter_->pixels().end()};
}

bool Play::has(const std::string& flag) {
    // Call this inside a room: `room()` is null elsewhere, and that is not tested here.
    return room()->flags().names().contains(flag);
}

bool Play::canTouch(const std::string& path) {
    // Goes by `matches`, so the path may skip ancestors.
    return std::ranges::any_of(TouchMap(stage().root()).touchable(),
                               [&](const Node* node) { return node->matches(path); });
}

Room* Play::room() {
    return findRoom(stage().root());
}

int Play::bareGround() {
    // Nothing of the play screen lies under the room's window, so a ground laid there into its lowest layer
    // shows wherever nothing else is painted. Two grounds of different colours tell it from the rest. The
    // seams of a drawing let a trace of it through, which is not counted: a bare pixel is one that is half
    // ground.
    static const DrawingRef grounds =
        SvgLibrary([](const std::string&) {
            return R"svg(<svg xmlns="http://www.w3.org/2000/svg"><rect width="1147" height="659" fill="#0f0"/>
            <rect data-name="other" width="1147" height="659" fill="#f0f"/></svg>)svg";
        }).drawing("grounds.svg");
    Node& lowest = *stage().root().at("cont_mc").parent()->children().front();
    Node& ground = lowest.add(rootOf(grounds));
    const std::vector<std::uint32_t> overOne = picture();
    // The magenta ground lies over the green one, so hiding it swaps the colour and leaves the
    // rest of the stage alone.
    ground.at("other").setVisible(false);
    const std::vector<std::uint32_t> overTheOther = picture();
    ground.remove();

    // Green alone tells the two grounds apart.
    return static_cast<int>(inTheRoom(overOne, overTheOther, [](std::uint32_t one, std::uint32_t other) {
                                // Green is 255 in one ground and 0 in the other. A bare pixel
                                // therefore differs by 255, one under an opaque drawing by 0, and
                                // one that is half covered by about 128.
                                return difference(one, other, {8}) > 127;
                            }).size());
}

void Play::checkTouchAreas() {
    const Room* inside = room();
    const TouchMap map(stage().root());
    // `hasRoomFor` measures what other things leave free, so a large node under a blocker can fail
    // too. The first failure ends the check, and outside a room nothing is tested.
    for (const Node* node : map.touchable())
        if (inside && node->isWithin(*inside) && !isMoving(*node) &&
            !map.hasRoomFor(*node, smallestTouchArea))
            throw std::runtime_error(node->path() + " is too small to touch in " + state().dump());
}

} // namespace kelvarn
