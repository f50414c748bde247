/*
 * Runs a game on a stage whose clock moves only when a command advances it. A line is parsed,
 * carried out by name and answered with a JSON object, and a failure becomes an answer too, so the
 * next line can still be run. Queries read the tree of nodes or the state of the game, while
 * actions feed pointer events and notices into the stage and the game. Downloads are the exception
 * to the virtual clock: they are waited for in real time and then delivered by hand.
 */
#include "drive/driver.hpp"

#include "drive/reports.hpp"
#include "stage/touch_map.hpp"

#include <algorithm>

namespace kelvarn {
namespace {

using nlohmann::json;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Far beyond any game, and far within the range of the clock.
constexpr Milliseconds longestWait = std::chrono::days(100);

} // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)), store_(dataFolder()),
      game_(stage_, {standIns_, store_, standIns_, standIns_, standIns_},
            options_.config.empty() ? Settings{} : loadSettings(options_.config), options_.seed) {}

std::filesystem::path Driver::dataFolder() {
    return options_.dataDir.empty() ? temporaryFolder_.emplace().path() : options_.dataDir;
}

json Driver::run(std::string_view line) {
    const CommandLine command(line);
    if (command.isBlankOrComment())
        return nullptr;
    // CommandError is a runtime_error, so a bad command and a failure such as an unwritable folder
    // are both answered with "ok" false. Exceptions of other kinds pass through to the caller.
    try {
        json answer = carryOut(command);
        answer["ok"] = true;
        return answer;
    } catch (const std::runtime_error& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

json Driver::carryOut(const CommandLine& command) {
    const std::string_view name = command.name();
    if (name == "tap")
        return tap(command.text());
    if (name == "node")
        return reportNode(node(command.text()));
    if (name == "touchable") {
        command.nothing();
        return reportTouchable(stage_.root());
    }
    if (name == "state") {
        command.nothing();
        return reportState(game_.main(), standIns_);
    }
    // An action has no data to give, so its answer is an empty object, to which run adds "ok". It
    // must be an object, not null.
    if (!act(command))
        throw CommandError("there is no command " + std::string(name));
    return json::object();
}

/// Carries out a command that has nothing to tell. False if there is no such command.
bool Driver::act(const CommandLine& command) {
    // In each branch the arguments are read before the action begins, so a malformed line leaves
    // the game as it was.
    const std::string_view name = command.name();
    if (name == "wait")
        wait(command.number());
    else if (name == "await")
        await(command);
    else if (name == "touch")
        touch(command.point());
    else if (name == "down")
        pointer(&Stage::pointerDown, command.point());
    else if (name == "move")
        pointer(&Stage::pointerMove, command.point());
    else if (name == "up")
        pointer(&Stage::pointerUp, command.point());
    else if (name == "back")
        notify(&Game::back, command);
    else if (name == "deactivate")
        notify(&Game::deactivate, command);
    else if (name == "activate")
        notify(&Game::activate, command);
    else if (name == "shot")
        shot(command.text());
    else
        return false;
    return true;
}

void Driver::wait(double milliseconds) {
    const Milliseconds span(milliseconds);
    // The range is checked before the conversions to whole ticks below, which could overflow on a
    // huge number.
    if (span < 0ms || span > longestWait)
        throw CommandError("a wait lasts from 0 ms to 100 days");
    // A download takes real time, so it is given as much of that as the wait lasts, and arrives at its start.
    deliverDownloads(std::chrono::ceil<std::chrono::milliseconds>(span));
    // The real wait is rounded up, so 0.2 ms still allows 1 ms for a download, while the virtual
    // clock takes the nearest tick.
    stage_.advance(std::chrono::round<Duration>(span));
}

void Driver::await(const CommandLine& command) {
    command.nothing();
    // The long patience is real time; the virtual clock stands still, and the step of 0 ms only
    // runs what is due now.
    deliverDownloads(std::chrono::ceil<std::chrono::milliseconds>(longestWait));
    stage_.advance(0ms);
}

void Driver::deliverDownloads(std::chrono::milliseconds patience) {
    game_.downloads().await(patience);
    game_.downloads().deliver();
}

json Driver::tap(std::string_view path) {
    // One map serves all the matches, as nothing moves until the touch. Matches without a
    // reachable point are passed over, so a covered node does not hide a lower one of the same
    // path that can be touched. After the touch only the copied point is used, because the tree
    // may have changed.
    const TouchMap map(stage_.root());
    for (const Node* match : matchesOf(path)) {
        if (const std::optional<Point> point = map.pointOn(*match)) {
            touch(*point);
            return {{"x", point->x}, {"y", point->y}};
        }
    }
    throw CommandError("no touch can reach " + std::string(path));
}

void Driver::touch(Point point) {
    // The move comes first, so that the pointer is already at the point when it is pressed. Each
    // event has its own step of 0 ms, so timers that the press sets for now fire before the
    // release.
    for (const auto event : {&Stage::pointerMove, &Stage::pointerDown, &Stage::pointerUp})
        pointer(event, point);
}

// In the window, timers of 0 ms fire before the next event arrives.
void Driver::pointer(void (Stage::*event)(Point), Point point) {
    (stage_.*event)(point);
    stage_.advance(0ms);
}

void Driver::notify(void (Game::*event)(), const CommandLine& command) {
    command.nothing();
    (game_.*event)();
}

const Node& Driver::node(std::string_view path) const {
    const std::vector<Node*> matches = matchesOf(path);
    const auto shown = std::ranges::find_if(matches, &Node::shown);
    // If none is shown, the lowest match is reported, so that a hidden node can be asked about
    // too. back() is valid because matchesOf throws rather than return an empty list.
    return shown == matches.end() ? *matches.back() : **shown;
}

/// From the top to the bottom, and at least one.
std::vector<Node*> Driver::matchesOf(std::string_view path) const {
    std::vector<Node*> matches = stage_.root().findAll(path);
    if (matches.empty())
        throw CommandError("there is no node " + std::string(path));
    std::ranges::reverse(matches);
    return matches;
}

void Driver::shot(const std::filesystem::path& file) {
    // The painter is made at the first shot and kept for the later ones, so a run without shots
    // needs none.
    if (!painter_)
        painter_.emplace(options_.width, options_.height);
    painter_->paint(stage_);
    painter_->writePng(file);
}

} // namespace kelvarn
