// The bar: 30 slots, shown five at a time, the items in them, and which of them is selected.
#pragma once

#include "rooms/framework/room_table.hpp"
#include "stage/node.hpp"

#include <array>

namespace kelvarn {

class Inventory {
public:
    static constexpr int slotCount = 30;
    static constexpr int slotsPerPage = 5;
    static constexpr int lastPage = 3;

    static std::string itemName(int item) { return numbered("obj", item); }
    /// The view label of the items' pictures, for `data-view`: what stands only in the room stays out of the
    /// bar.
    static constexpr std::string_view view = "bar";

    /// Builds the bar inside `parent`, from the rooms' common drawing and the room's own items.
    Inventory(Node& parent, const Variant& variant, const DrawingRef& common, const DrawingRef& items,
              const std::function<void(int item)>& onPress);

    /// Puts the item after the others, unless it is held already.
    void addstorage(int item);
    /// Changes nothing if the item is not held.
    void discard(int item);
    /// The same, but the slot stays empty until the next item comes or goes.
    void discardInPlace(int item);
    /// Shows or hides a held item in its slot. Changes nothing if the item is not held.
    void setShown(int item, bool shown);
    bool holds(int item) const;
    Node& icon(int item) const { return *icons_.at(item); }
    bool contains(const Node& node) const { return node.isWithin(bar_); }

    /// 0 for none.
    int selected() const { return dummy_; }
    /// Selects the item, and makes it and its slot glow.
    void select(int item);
    /// Ends the selection but leaves the glow.
    void dropSelection() { dummy_ = 0; }
    /// Ends the glow but leaves the selection.
    void dropGlow();
    /// Ends the selection and the glow.
    void stagefix() { select(0); }

    int page() const { return scount1_; }
    /// The item in each slot, up to the last one taken.
    std::vector<int> slots() const;

private:
    /// A page button and the cover that takes its presses while it is off.
    struct PageButton {
        Node& button;
        Node& cover;
        bool isOn() const { return !cover.visible(); }
        void turn(bool on, double offAlpha = 0.5) const;
    };

    void move_inv();
    void movenext_inv();
    void moveprev_inv();
    bool hasNextPage() const;
    void layOut();

    Node& bar_;
    PageButton prev_;
    PageButton next_;
    std::vector<Node*> slotNodes_;
    std::map<int, Node*> icons_;

    std::array<int, slotCount> objId_{};
    int scount1_ = 0;
    int dummy_ = 0;
    int glowing_ = 0;
};

} // namespace kelvarn
