/*
 * Plays a room by the rules in its RoomTable. The window, panels, bar and touch covers are built
 * once, but the set is made anew for each view that is shown. What the player has done therefore
 * lives in the flags and the inventory, and nodes get their names, widgets and frame scripts from
 * the table as they appear. Presses lead to picking up, using or examining, which change that
 * state and call the table's hooks.
 */
#include "rooms/framework/room.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace kelvarn {
namespace {

Node& addGroup(Node& parent) {
    return parent.add(std::make_unique<Node>());
}

std::string_view firstName(std::string_view path) {
    return path.substr(0, path.find('.'));
}

/// The number after `prefix` in `name`; 0 if the name is not of that form.
int numberAfter(std::string_view prefix, std::string_view name) {
    // from_chars stops at the first character that is not a digit, so "panel3.close3" gives 3, and
    // it leaves the 0 alone if no digit follows the prefix.
    int number = 0;
    if (name.starts_with(prefix))
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    return number;
}

} // namespace

Room::Room(const LevelServices& services, const RoomTable& table)
    : Level(numbered("level", table.level)), services_(services), table_(table),
      common_(services.assets.drawing("common/room.svg")),
      set_(services.assets.drawing(table.asset("set.svg"))), window_(addGroup(*this)),
      views_(addGroup(window_)), sceneHolder_(addGroup(views_)),
      backButton_(addPart(window_, "backbtn", table.variant.back)),
      panelStop_(addPart(window_, "panel_stop", table.variant.panelStop)),
      shade_(addPart(window_, "shade", {})), panels_(addGroup(window_)),
      inventory_(*this, table.variant, common_, services.assets.drawing(table.asset("items.svg")),
                 [this](int item) { selectfn(item); }),
      blockers_(addPart(*this, "stop_mc", table.variant.stop), panelStop_) {
    window_.setClip(roomArea);
    // The scene has a holder of its own, added earlier, so that each new set still lies beneath
    // the vignette and the overlay.
    addPart(views_, "vignette", {});
    if (table.hasOverlay)
        views_.add(rootOf(services.assets.drawing(table.asset("overlay.svg"))));
    backButton_.arm([this] { backfun(); });
    addPanels();
    onDescendantAdded([this](Node& node) { bringToLife(node); });
}

Node& Room::addPart(Node& parent, std::string_view drawnAs, std::string name) {
    Node& part = parent.add(symbolOf(common_, drawnAs));
    part.rename(std::move(name));
    return part;
}

void Room::addPanels() {
    const DrawingRef contents = services_.assets.drawing(table_.asset("panels.svg"));
    // Panels count from 1 and are added in table order, because slide finds panel n as child n -
    // 1.
    for (int number = 1; number <= std::ssize(table_.panels); ++number) {
        const std::string name = table_.variant.panelName(number);
        Node& panel = addPart(panels_, "panel", {});
        Node& content = panel.add(symbolOf(contents, name));
        content.setTransform({});
        Node& close = addPart(content, "close", numbered("close", number));
        close.on(table_.variant.closesPanel, [this, number] { closefunc(number); });
        panel.setPosition(table_.variant.panelHidden);
        panel.setTouchEnabled(false);
    }
}

// The first view waits for the stage, since showView skips the restore for a scene that is not on
// it.
void Room::addedToStage() {
    showView(table_.views.front().label);
}

/// Every showing of the main view uncovers the options button, as every showing of a view lifts the blocker;
/// only the first starts the clock.
void Room::startGame() {
    root().ophide().setVisible(false);
    if (std::exchange(gameStart_, true))
        return;
    root().startClock(table_.level);
}

RoomStatus Room::status() const {
    return {.view = scene_ ? scene_->view() : std::string(),
            .flags = {flags_.names().begin(), flags_.names().end()},
            .bar = inventory_.slots(),
            .page = inventory_.page(),
            .selected = inventory_.selected(),
            .panel = panelvar1_};
}

std::vector<Node*> Room::lookUp(const Node& self, std::string_view path) const {
    if (&self != this)
        if (std::vector<Node*> parts = self.findAll(path); !parts.empty())
            return parts;
    // A path that finds nothing under the node itself is looked up in the views alone, unless it
    // starts with the bar or a numbered panel: "panel2.close2" searches the whole room,
    // "panel_stop" does not.
    const bool outsideTheView = firstName(path) == table_.variant.bar || numberAfter("panel", path) > 0;
    return outsideTheView ? findAll(path) : views_.findAll(path);
}

// Views.

void Room::showView(const std::string& label) {
    // An unknown label throws before anything has changed, so the old view stays.
    const auto view = std::ranges::find(table_.views, label, &View::label);
    if (view == table_.views.end())
        throw AssetError(name() + " has no view " + label);

    // An animation ends with its view, and would never lift its blocker.
    blockers_.hold(Blocker::stop, false);
    // This ends only the animation's claim; an open panel still keeps the cover up.
    blockers_.hold(Blocker::panelStop, false);
    backButton_.setVisible(!view->parent.empty());
    if (!view->parent.empty())
        backArray_.push_back(view->parent);

    if (scene_)
        scene_->remove();
    // scene_ is set before the node is added, because adding it brings bringToLife into play,
    // which asks scene_ for the current view.
    auto made = std::make_unique<Node>(rootOf(set_), label);
    Node& scene = *(scene_ = made.get());
    scene.makeLayer();
    if (const auto camera = set_->cameras.find(label); camera != set_->cameras.end())
        scene.setTransform(Matrix::fitting(camera->second, roomArea));
    sceneHolder_.add(std::move(made));

    const Cue cue{*this, scene};
    if (view == table_.views.begin()) {
        // Before the script and the restore, so that an animation that they start keeps its blocker.
        startGame();
        // The set is new on each showing, so its hits are armed again. A press on hit2 leads to
        // the second entry of zoomarr.
        for (int number = 1; number <= std::ssize(table_.zoomarr); ++number)
            for (Node* hit : scene.findAll(numbered("hit", number)))
                hit->arm([this, number] { hitfun(number); });
    }
    // If the script shows another view, that nested call runs its own script and restore, and this
    // one must not restore a scene that has left the stage.
    view->script(cue);
    // The script may have gone on to another view.
    if (scene.onStage())
        table_.restore(cue);
}

// An empty list stands for every view; a list with entries matches nothing until a scene exists.
bool Room::showsOneOf(const Views& views) const {
    return views.empty() || (scene_ && std::ranges::find(views, scene_->view()) != views.end());
}

bool Room::hasWayBack() const {
    // Needs a scene. The search finds its label, since showView took it from the same list.
    return !std::ranges::find(table_.views, scene_->view(), &View::label)->parent.empty();
}

void Room::hitfun(int number) {
    showView(table_.zoomarr[number - 1]);
}

void Room::backfun() {
    if (table_.variant.backTurnsOpaque)
        backButton_.setAlpha(1);
    table_.onBack({*this, *this});
    if (backArray_.empty())
        return;
    // The label comes off before showView, which pushes the parent of the view it shows: going
    // back to B removes B and then adds B's own parent, if it has one.
    const std::string label = std::move(backArray_.back());
    backArray_.pop_back();
    showView(label);
}

/// Gives a node that has just appeared its name in this view, its scripts and its puzzle.
void Room::bringToLife(Node& node) {
    if (isPicked(node))
        node.setVisible(false);
    // Twins come first, for the widgets below are matched by the name that a twin may have given.
    for (const Twin& twin : table_.twins)
        if (twin.view == node.view() && node.matches(twin.path))
            node.rename(twin.name);

    // An item's picture shares its drawing with its panel's content, but not its behaviour.
    const bool inBar = inventory_.contains(node);
    for (const Widget& widget : table_.widgets)
        if (!inBar && node.name() == widget.name && showsOneOf(widget.views))
            widget.attach(*this, node);

    // Several clips can script the same frame of one node. They are gathered first, so that a
    // single frame script runs them all in table order.
    std::map<int, std::vector<const Step*>> scripts;
    for (const SceneClip& clip : table_.clips)
        if (node.matches(clip.path) && showsOneOf(clip.views) &&
            inBar == (firstName(clip.path) == table_.variant.bar))
            for (const FrameScript& frame : clip.frames)
                scripts[frame.frame].push_back(&frame.script);
    for (const auto& [frame, steps] : scripts)
        node.setFrameScript(frame, [this, &node, steps = steps] {
            for (const Step* step : steps)
                (*step)({*this, node});
        });
    node.runFrameScript();
}

// Picking up.

bool Room::isPicked(const Node& node) const {
    if (const int item = numberAfter("object", node.name()); item > 0)
        return flags_.has(table_.variant.picked(item));
    return table_.countedItem && std::ranges::any_of(table_.countedItem->pieces, [&](const auto& piece) {
               return piece.name == node.name() && flags_.has(piece.picked);
           });
}

void Room::hidePicked(const std::string& name) {
    // This hides the copies that exist now; bringToLife hides later ones by the picked flag.
    for (Node* copy : findAll(name))
        copy->setVisible(false);
}

void Room::addfun(int item) {
    hidePicked(objectName(item));
    flags_.set(table_.variant.picked(item));
    // The hook finds the picked flag already set, but runs before the item is put in the bar.
    table_.onPickUp({*this, *this, item});
    inventory_.addstorage(item);
}

void Room::addfun1(const std::string& piece) {
    const CountedItem& counted = table_.countedItem.value();
    hidePicked(piece);
    flags_.set(std::ranges::find(counted.pieces, piece, &CountedItem::Piece::name)->picked);
    // With four pieces and none spent, the fourth call sets ggvar. All pieces share one item, so
    // addstorage below passes over the later ones while it is held.
    if (++ggcout_ == std::ssize(counted.pieces))
        flags_.set(ggvar);
    showCount();
    inventory_.addstorage(counted.item);
}

void Room::spendPiece() {
    --ggcout_;
    showCount();
    if (ggcout_ == 0)
        inventory_.discard(table_.countedItem.value().item);
}

void Room::showCount() {
    const CountedItem& counted = table_.countedItem.value();
    inventory_.icon(counted.item).at(counted.textField).setText(std::to_string(ggcout_));
}

// Using.

void Room::selectfn(int item) {
    select(item);
    // The item is selected even if a panel is already open; only the opening is left out then.
    const auto panel = std::ranges::find(table_.panels, item, &Panel::item);
    if (panel != table_.panels.end() && panelvar1_ == 0)
        openPanel(static_cast<int>(panel - table_.panels.begin()) + 1);
}

/// 0 for none.
void Room::select(int item) {
    inventory_.select(item);
    int place = 0;
    // With usable items 4 and 9, selecting 9 clears hi1 and sets hi2, and selecting 0 clears both.
    for (const int usable : table_.hiItems)
        flags_.put(hi(++place), usable == item);
}

int Room::itemInHand() const {
    if (table_.hiItems.empty())
        return inventory_.selected();
    // A discard does not clear the hi flag, so the item must also still be held.
    int place = 0;
    for (const int usable : table_.hiItems)
        if (flags_.has(hi(++place)) && inventory_.holds(usable))
            return usable;
    return 0;
}

void Room::hitfunction(const std::string& target) {
    const int item = itemInHand();
    if (item == 0)
        return;
    bool fired = false;
    // Every matching rule fires, in table order. Each condition is tested in its turn, so a flag
    // set by one rule can let a later one fire on the same press.
    for (const UseRule& rule : table_.useRules) {
        if (rule.item == item && rule.target == target && rule.needs.holds(flags_)) {
            fired = true;
            if (table_.variant.anyUse)
                flags_.set(*table_.variant.anyUse);
            flags_.set(rule.sets);
            rule.then({*this, *this, item, target});
        }
    }
    if (fired || !table_.variant.keepsSelection)
        select(0);
}

bool Room::isDue(const DiscardOnce& once) {
    // The order matters: the guard is used up only when the condition holds, so a call that comes
    // too early does not waste the one time. Without a guard it is due whenever the condition
    // holds.
    return once.needs.holds(flags_) && (!once.guard || flags_.firstTime(*once.guard));
}

void Room::freefun(int number) {
    for (const FreeOnce& method : table_.freeOnce)
        if (method.number == number && isDue(method.once))
            for (const int item : method.items)
                inventory_.discard(item);
}

// Examining.

void Room::openPanel(int number) {
    // Set before the call of slide, which reads from it whether a panel is open.
    panelvar1_ = number;
    if (!table_.variant.keepsSelection)
        inventory_.dropSelection();
    inventory_.setShown(table_.panels[number - 1].item, false);
    slide(number, table_.variant.panelOpen);
}

void Room::closefunc(int number) {
    const Panel& panel = table_.panels[number - 1];
    panelvar1_ = 0;
    slide(number, table_.variant.panelHidden);
    // The hook runs before isDue, so flags that it sets count there. If the item is then
    // discarded, setShown below changes nothing.
    panel.onClose({*this, *this, panel.item});
    if (panel.emptied && isDue(*panel.emptied))
        inventory_.discard(panel.item);
    inventory_.setShown(panel.item, true);
    if (table_.variant.keepsSelection)
        inventory_.dropGlow();
    else
        inventory_.stagefix();
}

/// The room is free again as soon as a panel starts to leave.
void Room::slide(int number, Point to) {
    const bool open = panelvar1_ != 0;
    root().ophide().setVisible(open);
    blockers_.holdForPanel(open);
    shade_.setVisible(open);
    if (table_.variant.panelIsOpen)
        flags_.put(*table_.variant.panelIsOpen, open);
    Node& panel = *panels_.children()[number - 1];
    // A panel takes touches only while it is open, so its close button cannot be pressed again on
    // the way out.
    panel.setTouchEnabled(open);
    if (table_.variant.panelSlide == 0ms)
        panel.setPosition(to);
    else
        panel.tween({.x = to.x, .y = to.y}, table_.variant.panelSlide);
}

void Room::tweeningFunc() {
    root().showScreen(table_.endScreen);
}

} // namespace kelvarn
