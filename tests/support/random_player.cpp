/*
 * Plays a level with random input until no room is left, checking the items after each command
 * that goes through `send`. Each round of `escape` either fidgets or acts, and an act comes down
 * to a touch, a drag or a whole puzzle solution. A command can end the room, so code that needs
 * the room after one asks `play_` for it again.
 */
#include "support/random_player.hpp"

#include "stage/touch_map.hpp"
#include "support/solver.hpp"

#include <algorithm>

namespace kelvarn {
namespace {

constexpr long mostActions = 200'000;

/// The puzzle of one of the families that `node` is a piece of.
std::pair<const Widget*, const Node*> puzzleAround(const Room& room, const Node* node) {
    // Climbs towards the root, so the innermost match wins, and both pointers are null when there
    // is none.
    for (; node; node = node->parent())
        for (const Widget& widget : room.table().widgets)
            if (widget.name == node->name() && room.showsOneOf(widget.views) && widget.values.has_value())
                return {&widget, node};
    return {};
}

std::string coordinates(Point point) {
    return " " + std::to_string(point.x) + " " + std::to_string(point.y);
}

} // namespace

void RandomPlayer::escape(int level) {
    enter(level);
    for (long actions = 0; play_.room(); ++actions) {
        if (actions == mostActions)
            throw std::runtime_error("stuck in " + play_.state().dump());
        if (restless_ && chance(0.01))
            fidget(level);
        else
            act(*play_.room());
    }
}

void RandomPlayer::enter(int level) {
    play_.startLevel(level);
    tries_.clear();
    everHeld_.clear();
    // Kept over a restart, this would make `checkItems` report an item as doubled once it is
    // picked up again.
    gone_.clear();
}

void RandomPlayer::act(Room& room) {
    if (chance(0.05))
        flail();
    else
        touchSomething(room);
    // An entry that stands here twice is twice as likely: 0 and 310 each come up in two rounds of
    // eight.
    constexpr int pauses[] = {0, 0, 40, 120, 310, 310, 450, 1100};
    send("wait " + std::to_string(pauses[below(std::size(pauses))]));
    play_.checkTouchAreas();
    if (chance(0.02))
        checkNothingIsHidden();
}

void RandomPlayer::fidget(int level) {
    const std::string pause = "wait " + std::to_string(below(1500));
    // The second chance is drawn only when the first fails: 30% go to the background, 0.7 * 0.4 =
    // 28% to the back key, and 42% to the options if they can be touched. These commands bypass
    // `send`, so they are not counted as touches.
    if (chance(0.3)) {
        play_.run({"deactivate", pause, "activate"});
    } else if (chance(0.4)) {
        play_.run({"back", pause, "tap no_btn", "wait 700"});
    } else if (play_.canTouch("options")) {
        // The room goes on behind the panel, and may even end there.
        play_.run({"tap options", "wait 500", pause});
        if (!play_.room())
            return;
        if (chance(0.02)) {
            play_(chance(0.5) ? "tap menuBtn" : "tap levelSelectBtn");
            enter(level);
        } else {
            play_.run({"tap sound", "tap closeOp", "wait 500"});
        }
    }
}

void RandomPlayer::touchSomething(Room& room) {
    const RoomStatus status = room.status();
    // Part of the key under which tries are counted. A new flag changes it, say from "bench 2 " to
    // "bench 3 ", so everything in the view counts as untried again.
    const std::string situation = status.view + " " + std::to_string(status.flags.size()) + " ";
    const TouchMap map(play_.stage().root());

    // The pieces of a puzzle count as one thing, and each thing is worth a try with each item.
    std::map<std::string, std::vector<const Node*>> things;
    for (const Node* node : map.touchable()) {
        const Widget* widget = puzzleAround(room, node).first;
        if (node->isWithin(room))
            things[situation + (widget ? widget->name : node->path() + " " + std::to_string(status.selected))]
                .push_back(node);
    }
    if (things.empty())
        return;
    auto thing = std::next(things.begin(), static_cast<long>(below(things.size())));
    // Usually moves on to the least tried thing. Only a strictly lower count replaces the choice,
    // so a random pick that is already among the least tried stays.
    if (chance(0.7))
        for (auto other = things.begin(); other != things.end(); ++other)
            if (tries_[other->first] < tries_[thing->first])
                thing = other;

    const Node* node = thing->second[below(thing->second.size())];
    const auto [widget, puzzle] = puzzleAround(room, node);
    // A puzzle is solved on its first, fifth and ninth try and so on; the tries between are single
    // touches on one of its pieces.
    if (++tries_[thing->first] % 4 == 1 && widget)
        solve(*widget, *puzzle);
    else
        send("touch" + coordinates(map.pointOn(*node).value()));
}

/// A drag between any two points of the room.
void RandomPlayer::flail() {
    for (const char* part : {"down", "move", "up"})
        send(part + coordinates({random_.next() * roomArea.w, random_.next() * roomArea.h}));
}

// The puzzle may be solved early, or go out of reach, before the solution is through.
void RandomPlayer::solve(const Widget& widget, const Node& node) {
    for (const std::string& command : solution(widget, node)) {
        if (command.starts_with("tap ") && !play_.canTouch(command.substr(4)))
            return;
        send(command);
    }
}

void RandomPlayer::send(const std::string& command) {
    if (!play_.room())
        return;
    play_(command);
    touches_ += command.starts_with("wait") ? 0 : 1;
    if (Room* room = play_.room())
        checkItems(*room);
}

// An item may go from never held to held to gone, but not back: one that shows up again after it
// left the bar counts as doubled, just like two copies at once. An item whose flag says it was
// picked up must have been in the bar at some check, unless it is a piece of the counted item.
void RandomPlayer::checkItems(Room& room) {
    const auto fail = [&](int item, const std::string& what) {
        throw std::runtime_error("item " + std::to_string(item) + " " + what + " in " + play_.state().dump());
    };
    const std::vector<int> bar = room.inventory().slots();
    const std::optional<CountedItem>& counted = room.table().countedItem;
    for (int item = 1; item <= Inventory::slotCount; ++item) {
        const auto copies = std::ranges::count(bar, item);
        if (copies > 1 || (copies == 1 && gone_.contains(item)))
            fail(item, "is doubled");
        if (copies == 1)
            everHeld_.insert(item);
        else if (everHeld_.contains(item))
            gone_.insert(item);
        const bool isPiece = counted && std::ranges::count(counted->pieces, Room::objectName(item),
                                                           &CountedItem::Piece::name) > 0;
        if (!isPiece && !everHeld_.contains(item) && room.flags().has(room.table().variant.picked(item)))
            fail(item, "was picked up and lost");
    }
}

/// In a main view, with everything at rest and no panel open, every item has to show.
void RandomPlayer::checkNothingIsHidden() {
    send("wait 6000");
    // The wait itself may have ended the room.
    Room* room = play_.room();
    if (!room || room->backButton().visible() || room->status().panel != 0)
        return;
    for (const int item : room->inventory().slots())
        if (item != 0 && !room->inventory().icon(item).visible())
            throw std::runtime_error("item " + std::to_string(item) + " is left hidden in " +
                                     play_.state().dump());
}

} // namespace kelvarn
