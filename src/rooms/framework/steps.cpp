/*
 * Each function here returns a step that captures its arguments and does its work only when a cue
 * arrives. The cue supplies the room, the clip, the item and the target, so one step in a table
 * can serve any showing. Beside the action goes a list of mentions, and steps that wrap others
 * pass on the mentions of what they wrap, so that a check sees them without running anything.
 */
#include "rooms/framework/steps.hpp"

#include "rooms/framework/room.hpp"

namespace kelvarn {
namespace {

using Kind = Mention::Kind;

Mentions with(Mentions mentions, Mention more) {
    mentions.push_back(std::move(more));
    return mentions;
}

// The nodes are looked up at each run, not when the table is built, so no node pointer is kept
// between runs.
Step onEach(const std::string& path, int frame, std::function<void(Node&)> act) {
    return Step(
        [path, act = std::move(act)](const Cue& cue) {
            for (Node* node : cue.room.lookUp(cue.self, path))
                act(*node);
        },
        {{Kind::anywhere, path, frame}});
}

Mention iconOf(int item) {
    return {Kind::anywhere, Inventory::itemName(item)};
}

} // namespace

std::string numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

Step set(Flag flag) {
    return Step([flag](const Cue& cue) { cue.room.flags().set(flag); });
}

Step clear(Flag flag) {
    return Step([flag](const Cue& cue) { cue.room.flags().clear(flag); });
}

// The flags are read at the moment the step runs. The mentions are passed on whether or not the
// condition ever holds.
Step when(const Condition& condition, const Step& step) {
    return Step(
        [=](const Cue& cue) {
            if (condition.holds(cue.room.flags()))
                step(cue);
        },
        step.mentions());
}

// The guard is set before `step` runs, so if `step` leads back here, the condition already fails
// and nothing runs twice.
Step once(const Condition& condition, Flag guard, const Step& step) {
    return when(condition && !guard, {set(guard), step});
}

Step inViews(const Views& views, const Step& step) {
    Mentions mentions = step.mentions();
    for (const std::string& view : views)
        mentions.push_back({Kind::view, view});
    return Step(
        [=](const Cue& cue) {
            if (cue.room.showsOneOf(views))
                step(cue);
        },
        mentions);
}

// The timer hangs on the clip because the copied cue still refers to it by reference.
Step after(Duration delay, const Step& step) {
    return Step([=](const Cue& cue) { cue.self.after(delay, [cue, step] { step(cue); }); }, step.mentions());
}

// The clip may be gone when the timer fires, so the new cue names the room as `self` and keeps
// only the item and target. A `go` inside `step` would therefore act on the room, not on the clip
// that started the timer.
Step later(Duration delay, const Step& step) {
    return Step(
        [=](const Cue& cue) {
            cue.room.after(
                delay, [step, roomCue = Cue{cue.room, cue.room, cue.item, cue.target}] { step(roomCue); });
        },
        step.mentions());
}

Step go(int frame) {
    return Step([frame](const Cue& cue) { cue.self.gotoAndStop(frame); }, {{Kind::part, "", frame}});
}

Step send(const std::string& path, int frame) {
    return onEach(path, frame, [frame](Node& node) { node.gotoAndStop(frame); });
}

// `last` does not stop the clip; it only extends the mentions. With 2 and 4 the clip plays from 2,
// and frames 2, 3 and 4 are mentioned in place of the single one from `onEach`.
Step play(const std::string& path, int first, int last) {
    Mentions passed;
    for (int frame = first; frame <= last; ++frame)
        passed.push_back({Kind::anywhere, path, frame});
    return Step(onEach(path, first, [first](Node& node) { node.gotoAndPlay(first); }), passed);
}

Step hide(const std::string& path) {
    return onEach(path, 1, [](Node& node) { node.setVisible(false); });
}

Step show(const std::string& path) {
    return onEach(path, 1, [](Node& node) { node.setVisible(true); });
}

Step setAlpha(const std::string& path, double alpha) {
    return onEach(path, 1, [alpha](Node& node) { node.setAlpha(alpha); });
}

Step toView(const std::string& label) {
    return Step([label](const Cue& cue) { cue.room.showView(label); }, {{Kind::view, label}});
}

Step block(Blocker blocker) {
    return Step([blocker](const Cue& cue) { cue.room.blockers().hold(blocker, true); });
}

Step unblock(Blocker blocker) {
    return Step([blocker](const Cue& cue) { cue.room.blockers().hold(blocker, false); });
}

// Looks only inside the clip whose script runs. The handler keeps a copy of that script's cue, so
// `onPress` acts on the clip that armed the button and not on the button itself.
Step button(const std::string& path, const Step& onPress) {
    return Step(
        [=](const Cue& cue) {
            for (Node* node : cue.self.findAll(path))
                node->arm([cue, onPress] { onPress(cue); });
        },
        with(onPress.mentions(), {Kind::part, path}));
}

Step hotspot(const std::string& path, const std::string& view) {
    return button(path, toView(view));
}

// The condition is tested when the script runs. A flag that changes later hides the hotspot only
// once the script runs again.
Step hotspot(const std::string& path, const std::string& view, const Condition& hiddenWhen) {
    return {hotspot(path, view), when(hiddenWhen, hide(path))};
}

// Beyond the part that `button` mentions, this asks for the item's picture in the bar and for the
// object drawn loose.
Step offer(int item) {
    const std::string object = Room::objectName(item);
    return button(object, Step([item](const Cue& cue) { cue.room.addfun(item); },
                               {iconOf(item), {Kind::loose, object}}));
}

Step offerPiece(const std::string& piece) {
    return button(piece, Step([piece](const Cue& cue) { cue.room.addfun1(piece); }, {{Kind::loose, piece}}));
}

// Has no effect when run; it exists for its mention.
Step takes(const std::string& path) {
    return Step([](const Cue&) {}, {{Kind::loose, path}});
}

std::string target(int number) {
    return numbered("hitobj", number);
}

Step armTarget(const std::string& name) {
    return button(name, Step([name](const Cue& cue) { cue.room.hitfunction(name); }));
}

Step armTarget(int number) {
    return armTarget(target(number));
}

Step store(int item) {
    return Step([item](const Cue& cue) { cue.room.inventory().addstorage(item); }, {iconOf(item)});
}

// Relies on the cue's item, which is 0 unless a use rule or panel has filled it in.
Step discard() {
    return Step([](const Cue& cue) { cue.room.inventory().discard(cue.item); });
}

Step discard(int item) {
    return Step([item](const Cue& cue) { cue.room.inventory().discard(item); }, {iconOf(item)});
}

Step discardInPlace(int item) {
    return Step([item](const Cue& cue) { cue.room.inventory().discardInPlace(item); }, {iconOf(item)});
}

Step dropSelection() {
    return Step([](const Cue& cue) { cue.room.inventory().dropSelection(); });
}

Step hideItem() {
    return Step([](const Cue& cue) { cue.room.inventory().setShown(cue.item, false); });
}

Step showItem(int item) {
    return Step([item](const Cue& cue) { cue.room.inventory().setShown(item, true); }, {iconOf(item)});
}

Step spendPiece() {
    return Step([](const Cue& cue) { cue.room.spendPiece(); });
}

Step icon(int frame) {
    return Step([frame](const Cue& cue) { cue.room.inventory().icon(cue.item).gotoAndStop(frame); },
                {{Kind::icon, "", frame}});
}

Step icon(const std::string& part, int frame) {
    return Step(
        [=](const Cue& cue) {
            for (Node* node : cue.room.inventory().icon(cue.item).findAll(part))
                node->gotoAndStop(frame);
        },
        {{Kind::icon, part, frame}});
}

// The order matters when both flags are set: box and picture first go to frame 1, then the second
// step sends the picture to 2 and the box to `open`, so solved wins.
Step putAway(const std::string& box, Flag uncovered, Flag solved, int open) {
    return {when(uncovered, {icon(1), send(box, 1)}), when(solved, {icon(2), send(box, open)})};
}

// Searches the whole room rather than `self`, and hides every node of the target's name.
Step hideTarget() {
    return Step([](const Cue& cue) {
        for (Node* node : cue.room.findAll(cue.target))
            node->setVisible(false);
    });
}

Step freefun(int number) {
    return Step([number](const Cue& cue) { cue.room.freefun(number); });
}

Step advert() {
    return Step([](const Cue& cue) { cue.room.root().interAdFun(); });
}

Step hideBack() {
    return Step([](const Cue& cue) { cue.room.backButton().setVisible(false); });
}

// This can also hide the button: in a view without a way back it sets it invisible.
Step showBack() {
    return Step([](const Cue& cue) { cue.room.backButton().setVisible(cue.room.hasWayBack()); });
}

Step hideOptions() {
    return Step([](const Cue& cue) { cue.room.root().options().setVisible(false); });
}

Step score() {
    return Step([](const Cue& cue) {
        cue.room.root().scoreFunc(cue.room.table().level);
        cue.room.root().incFunc();
    });
}

Step leave() {
    return Step([](const Cue& cue) { cue.room.tweeningFunc(); });
}

// The score is taken at once and only the leaving waits. That wait uses `later`, so it does not
// end with the clip that started it.
Step endSequence() {
    return {hideBack(), hideOptions(), score(), later(400ms, leave())};
}

} // namespace kelvarn
