/*
 * Keeps the held items as a list of numbers, one to a slot, and mirrors that list in the nodes of
 * the bar. Changes to the list, the page or the glow end in a new layout, which places the slots
 * and icons and lights the glowing one. Selection and glow are two separate numbers, so either can
 * end without the other.
 */
#include "rooms/framework/inventory.hpp"

#include <algorithm>

namespace kelvarn {
namespace {

/// In the bar's coordinates, whose origin is the middle of the first slot.
constexpr double slotPitch = 99;
constexpr Point parked{0.45, -428.6};
constexpr Rect itemTouchArea{-56, -48, 112, 96};

Node& addBar(Node& parent, const Variant& variant, const DrawingRef& common) {
    Node& bar = parent.add(symbolOf(common, "inventory"));
    bar.rename(variant.bar);
    return bar;
}

} // namespace

Inventory::Inventory(Node& parent, const Variant& variant, const DrawingRef& common, const DrawingRef& items,
                     const std::function<void(int item)>& onPress)
    : bar_(addBar(parent, variant, common)), prev_{parent.add(symbolOf(common, "prev_inv")),
                                                   parent.add(symbolOf(common, "prev_hit"))},
      next_{parent.add(symbolOf(common, "next_inv")), parent.add(symbolOf(common, "next_hit"))} {
    for (int number = 1; number <= slotCount; ++number) {
        Node& slot = bar_.add(symbolOf(common, "slot"));
        slot.rename(numbered(variant.slot, number));
        slotNodes_.push_back(&slot);
    }
    const auto touchArea = std::make_shared<const Symbol>(Symbol{.touchArea = itemTouchArea});
    for (int item = 1; item <= slotCount; ++item) {
        // An item with a drawing gets its icon here, long before it is held; icon() throws for a
        // number without one.
        if (std::ranges::count(items->root.children, itemName(item), &Symbol::name) == 0)
            continue;
        Node& icon = *(icons_[item] = &bar_.add(
                           std::make_unique<Node>(symbolOf(items, itemName(item)), std::string(view))));
        icon.add(touchArea);
        icon.setTransform(Matrix::translation(parked.x, parked.y));
        icon.setVisible(false);
        icon.arm([onPress, item] { onPress(item); });
    }
    prev_.button.arm([this] { moveprev_inv(); });
    next_.button.arm([this] { movenext_inv(); });
    prev_.turn(false);
    next_.turn(false);
    layOut();
}

void Inventory::PageButton::turn(bool on, double offAlpha) const {
    button.setAlpha(on ? 1 : offAlpha);
    cover.setVisible(!on);
}

void Inventory::addstorage(int item) {
    if (holds(item))
        return;
    // Compaction brings it up from the last slot, which no room fills.
    objId_.back() = item;
    // The item has to be in the list by now, for setShown passes over one that is not held.
    setShown(item, true);
    move_inv();
}

void Inventory::discard(int item) {
    if (!holds(item))
        return;
    discardInPlace(item);
    move_inv();
}

void Inventory::discardInPlace(int item) {
    if (!holds(item))
        return;
    // Hiding comes before the number leaves the list, since setShown looks for it there. The glow
    // is put out by hand because layOut no longer reaches this icon.
    setShown(item, false);
    icon(item).setGlow(false);
    std::ranges::replace(objId_, item, 0);
    if (dummy_ == item)
        dropSelection();
    layOut();
}

void Inventory::setShown(int item, bool shown) {
    if (holds(item))
        icon(item).setVisible(shown);
}

bool Inventory::holds(int item) const {
    return item != 0 && std::ranges::find(objId_, item) != objId_.end();
}

void Inventory::select(int item) {
    dummy_ = glowing_ = item;
    layOut();
}

void Inventory::dropGlow() {
    glowing_ = 0;
    layOut();
}

std::vector<int> Inventory::slots() const {
    // Gaps before the last item stay as 0, so that each place in the result is still a slot.
    std::vector<int> slots(objId_.begin(), objId_.end());
    while (!slots.empty() && slots.back() == 0)
        slots.pop_back();
    return slots;
}

void Inventory::move_inv() {
    // std::remove keeps the order but leaves the tail unspecified, hence the fill: 3, 0, 9 becomes
    // 3, 9, 0.
    std::fill(std::remove(objId_.begin(), objId_.end(), 0), objId_.end(), 0);
    // Turning it off a second time would put the 0.58 that movenext_inv may have set back to 0.5.
    if (next_.isOn() != hasNextPage())
        next_.turn(hasNextPage());
    layOut();
}

void Inventory::movenext_inv() {
    ++scount1_;
    prev_.turn(true);
    next_.turn(hasNextPage(), scount1_ == 1 ? 0.5 : 0.58);
    layOut();
}

void Inventory::moveprev_inv() {
    --scount1_;
    prev_.turn(scount1_ > 0);
    next_.turn(hasNextPage());
    layOut();
}

bool Inventory::hasNextPage() const {
    // Once move_inv has closed the gaps, the next page has items just when its first slot is
    // filled. The highest index read is 15, from page 2.
    return scount1_ < lastPage && objId_.at(static_cast<std::size_t>(scount1_ + 1) * slotsPerPage) != 0;
}

void Inventory::layOut() {
    for (int index = 0; index < slotCount; ++index) {
        // On page 1, index 7 is row 2 at y 198, while index 2 is row -3 and is parked. Rows beyond
        // the page run on downwards.
        const int row = index - scount1_ * slotsPerPage;
        const int item = objId_[index];
        for (Node* node : {slotNodes_[index], item == 0 ? nullptr : &icon(item)}) {
            if (node) {
                node->setPosition(row < 0 ? parked : Point{0, row * slotPitch});
                node->setGlow(item != 0 && item == glowing_);
            }
        }
    }
}

} // namespace kelvarn
