// Everything that tells one room from another. docs/adding-a-room.md goes through it with an example.
#pragma once

#include "rooms/framework/scene_clips.hpp"
#include "stage/node.hpp"

#include <any>
#include <optional>

namespace kelvarn {

/// The names and measures in which the rooms' frameworks differ.
struct Variant {
    std::string bar = "inventory";
    std::string slot = "pos";
    std::string back = "backbtn";
    std::string stop = "stop_mc";
    std::string panelStop = "panel_stop";
    std::string panelSuffix = "_mc";
    Flag (*picked)(int item) = n;
    Point panelOpen{550.4, 314.4};
    Point panelHidden{1984.65, 314.4};
    /// With 0 a panel is there, and gone, at once.
    Duration panelSlide = 1s;
    PointerEvent closesPanel = PointerEvent::click;
    /// Whether only a use ends the selection, and neither a miss nor a panel does.
    bool keepsSelection = false;
    /// Set by every use rule.
    std::optional<Flag> anyUse = fix;
    /// Set while a panel is open.
    std::optional<Flag> panelIsOpen;
    /// Whether every press on Back shows it at full strength first, whatever faded it.
    bool backTurnsOpaque = false;

    std::string panelName(int number) const { return "panel" + std::to_string(number) + panelSuffix; }
};

/// The variant of rooms 6 and 7.
inline Variant secondVariant() {
    return {.bar = "invent",
            .back = "back_btn",
            .picked = v,
            .panelOpen = {500, 330},
            .panelHidden = {-1037, 330},
            .panelSlide = 500ms,
            .backTurnsOpaque = true};
}

struct View {
    std::string label;
    /// Where Back leads. A view without a parent has no Back button.
    std::string parent;
    /// Runs on every showing, before the view restore.
    Step script;
};

/// The name that a clip goes by in one view.
struct Twin {
    std::string path;
    std::string view;
    std::string name;
};

/// Fires when `item` is selected, `target` is pressed and `needs` holds.
struct UseRule {
    int item;
    std::string target;
    Flag sets;
    Step then;
    Condition needs;
};

/// Takes items out of the bar, the first time that `needs` holds. Without a guard it tries every time, and
/// finds nothing to take once the item has gone.
struct DiscardOnce {
    Condition needs;
    std::optional<Flag> guard;
};

struct Panel {
    int item;
    /// Brings the item's picture in line with the panel's content.
    Step onClose;
    /// When a closing panel takes its item with it.
    std::optional<DiscardOnce> emptied;
};

/// What a solved puzzle calls to take the items that it has used up.
struct FreeOnce {
    int number;
    DiscardOnce once;
    std::vector<int> items;
};

/// An item that gathers several pieces in one slot.
struct CountedItem {
    struct Piece {
        std::string name;
        Flag picked;
    };

    int item;
    std::string textField;
    std::vector<Piece> pieces;
};

/// A puzzle with code of its own, which comes to life on the node of its name.
struct Widget {
    std::string name;
    /// Where it can be played: everywhere if this is empty, as inside a panel.
    Views views;
    std::function<void(Room&, Node&)> attach;
    Mentions mentions;
    /// Its family's row, for those who want to know the solution.
    std::any values;
};

struct RoomTable {
    int level;
    Variant variant;
    std::string endScreen = "escapepage";
    /// Whether overlay.svg lies over every view, in the stage's coordinates.
    bool hasOverlay = false;

    /// The views of the main hotspots, `hit1` first.
    std::vector<std::string> zoomarr;
    /// The main view first.
    std::vector<View> views;
    /// Puts the scene into the state that the flags call for, on every showing of every view.
    Step restore;
    std::vector<SceneClip> clips;
    std::vector<Twin> twins;
    std::vector<Widget> widgets;

    std::vector<UseRule> useRules;
    /// Panel 1 first.
    std::vector<Panel> panels;
    std::vector<FreeOnce> freeOnce;
    std::optional<CountedItem> countedItem;
    /// Runs at every pick-up, after the picked flag is set and before the item is stored.
    Step onPickUp;
    /// Runs at every press on Back, before the view is left.
    Step onBack;
    /// The item of each hi flag, `hi1` first. Where there are any, they say which item a use is made with.
    std::vector<int> hiItems;
    /// What the room's own code, if it has any, expects in the drawings.
    Mentions mentions;

    /// The path of one of the room's drawings.
    std::string asset(const std::string& file) const {
        return "rooms/room" + std::to_string(level) + "/" + file;
    }
};

} // namespace kelvarn
