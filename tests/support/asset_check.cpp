/*
 * Compares a room's tables with its drawings in both directions. The names that the tables mention
 * are looked up in the symbol trees, which yields faults for what is lacking and leaves marks for
 * the names and frames that were asked for. A second walk, over the trees, then reports what
 * carries no mark, so it depends on the lookups being finished. Faults are lines in a set, so two
 * rows that lead to the same line report it once. The names of loose things are gathered during
 * the same run.
 */
#include "support/asset_check.hpp"

#include "rooms/framework/room.hpp"

#include <algorithm>
#include <sstream>

namespace kelvarn {
namespace {

using Kind = Mention::Kind;
using Symbols = std::vector<const Symbol*>;

// An empty path gives no names, and `resolve` then hands back its whole scope.
std::vector<std::string> namesOf(const std::string& path) {
    std::vector<std::string> names;
    std::istringstream dotted(path);
    for (std::string name; std::getline(dotted, name, '.');)
        names.push_back(name);
    return names;
}

// Goes on below a match, so a clip inside another of the same name is found too. The parent itself
// is not compared. The pointers lead into the drawing's own tree and last no longer than it does.
void collectNamed(const Symbol& parent, std::string_view name, Symbols& found) {
    for (const Symbol& child : parent.children) {
        if (child.name == name)
            found.push_back(&child);
        collectNamed(child, name, found);
    }
}

/// Where steps run: in some views, all of them if there are none, and on one frame of their clip, or on any.
struct Running {
    Views views;
    // 0 stands for any frame.
    int frame = 0;
};

/// Whether `symbol`, which lies in `parent`, stands where the steps of `parent` run, by its filters and
/// frames and those of what holds it.
bool standsWhere(const Symbol& parent, const Symbol& symbol, const Running& running,
                 std::vector<const ViewFilter*> filters = {}, bool top = true) {
    // `filters` is passed by value, so a branch gathers those on its own way down and siblings do
    // not mix. A single view has to pass them all: with views a and b, where one filter admits
    // just a and the next just b, the symbol stands in neither.
    for (const ViewFilter& filter : parent.viewFilters)
        filters.push_back(&filter);
    if (&parent == &symbol)
        return running.views.empty() || std::ranges::any_of(running.views, [&](const std::string& view) {
                   return std::ranges::all_of(filters,
                                              [&](const ViewFilter* filter) { return filter->admits(view); });
               });
    return std::ranges::any_of(parent.children, [&](const Symbol& child) {
        // The frame belongs to the clip that runs the steps, so it sorts out that clip's direct
        // children and nothing deeper.
        return (!top || running.frame == 0 || child.standsOn(running.frame)) &&
               standsWhere(child, symbol, running, filters, false);
    });
}

bool drawsSomething(const Symbol& symbol, int frame) {
    return symbol.children.empty() ||
           std::ranges::any_of(symbol.children, [&](const Symbol& child) { return child.standsOn(frame); });
}

class Check {
public:
    // `set_` and `items_` are declared ahead of `drawings_`, and so are ready when it copies them.
    // `roots_` holds bare pointers into the drawings, so these have to stay held in `drawings_`.
    Check(const RoomTable& table, Library& library)
        : table_(table), set_(library.drawing(table.asset("set.svg"))),
          items_(library.drawing(table.asset("items.svg"))), drawings_{
                                                                 set_,
                                                                 library.drawing(table.asset("panels.svg")),
                                                                 items_} {
        if (table.hasOverlay)
            drawings_.push_back(library.drawing(table.asset("overlay.svg")));
        for (const DrawingRef& drawing : drawings_)
            roots_.push_back(&drawing->root);
    }

    std::set<std::string> run() {
        checkViews();
        checkClips();
        checkItems();
        // Reads the marks in `used_` that the three checks above leave, so it has to follow them.
        for (const DrawingRef& drawing : drawings_)
            checkUsed(drawing->root, drawing != items_);
        for (const auto& camera : set_->cameras)
            expectView(camera.first, set_->root.source);
        return std::move(faults_);
    }

    /// The names of the loose things that the tables mention, once `run` has read them.
    const std::set<std::string>& loose() const { return loose_; }

private:
    void checkViews() {
        const Symbols scene{&set_->root};
        // Entry 0 belongs to the part hit1, entry 1 to hit2.
        for (std::size_t i = 0; i < table_.zoomarr.size(); ++i)
            check({{Kind::part, "hit" + std::to_string(i + 1)}, {Kind::view, table_.zoomarr[i]}}, scene);
        for (const View& view : table_.views) {
            // The script of a view runs in that view alone, which narrows down the copies that
            // need a sparkle.
            check(view.script.mentions(), scene, 0, {.views = {view.label}});
            if (view.parent.empty())
                continue;
            expectView(view.parent, "the tables");
            if (!set_->cameras.contains(view.label))
                faults_.insert(set_->root.source + " lacks the camera of " + view.label);
        }
        check(table_.restore.mentions(), scene);
        check(table_.mentions, roots_);
    }

    void checkClips() {
        for (const SceneClip& clip : table_.clips) {
            // The clip itself becomes the scope, so the paths in its scripts are looked up inside
            // it first.
            const Symbols scope = expect(roots_, clip.path, 1);
            for (const std::string& view : clip.views)
                expectView(view, "the row of " + clip.path);
            for (const FrameScript& frame : clip.frames) {
                // Asks for the clip once more, now on the script's own frame, which tests that
                // frame and marks it as used.
                expect(roots_, clip.path, frame.frame);
                check(frame.script.mentions(), scope, 0, {clip.views, frame.frame});
            }
        }
        for (const Twin& twin : table_.twins)
            check({{Kind::anywhere, twin.path}, {Kind::view, twin.view}}, roots_);
        for (const Widget& widget : table_.widgets) {
            check(widget.mentions, expect(roots_, widget.name, 1));
            for (const std::string& view : widget.views)
                expectView(view, "the row of " + widget.name);
        }
    }

    void checkItems() {
        for (const UseRule& rule : table_.useRules) {
            check({{Kind::anywhere, rule.target}, {Kind::icon, ""}}, roots_, rule.item);
            check(rule.then.mentions(), roots_, rule.item);
        }
        int number = 0;
        // Panels are numbered from 1, by their place in the table.
        for (const Panel& panel : table_.panels) {
            check({{Kind::anywhere, table_.variant.panelName(++number)}, {Kind::icon, ""}}, roots_,
                  panel.item);
            check(panel.onClose.mentions(), roots_, panel.item);
        }
        if (table_.countedItem)
            check({{Kind::icon, table_.countedItem->textField}}, roots_, table_.countedItem->item);
        check(table_.onPickUp.mentions(), roots_);
        check(table_.onBack.mentions(), roots_);
    }

    // `item` matters to icons alone: their path is looked up inside the symbol of that item. A
    // part or a loose thing has to lie in `scope`, while the remaining kinds fall back to all the
    // drawings when the scope lacks them.
    void check(const Mentions& mentions, const Symbols& scope, int item = 0, const Running& running = {}) {
        for (const auto& [kind, path, frame] : mentions) {
            if (kind == Kind::view)
                expectView(path, "the tables");
            else if (kind == Kind::icon)
                expect(expect({&items_->root}, Inventory::itemName(item), 1), path, frame);
            else if (kind == Kind::loose) {
                loose_.insert(namesOf(path).back());
                expectSparkle(scope, expect(scope, path, frame), running);
            } else
                expect(kind == Kind::part || !resolve(scope, path).empty() ? scope : roots_, path, frame);
        }
    }

    /// A thing that a touch takes says so with the sparkle of the common parts, wherever it is drawn.
    /// A copy that stands in none of the views, or on none of the frames, that take it is a picture, and
    /// needs none.
    void expectSparkle(const Symbols& scope, const Symbols& things, const Running& running) {
        // Marks the sparkle as used, or `checkUsed` would report it in a room whose tables do not
        // name it.
        used_[std::string(sparkleName)].insert(1);
        for (const Symbol* thing : things) {
            if (std::ranges::none_of(scope,
                                     [&](const Symbol* clip) { return standsWhere(*clip, *thing, running); }))
                continue;
            Symbols sparkles;
            collectNamed(*thing, sparkleName, sparkles);
            if (sparkles.empty())
                faults_.insert(thing->source + ": " + thing->name + " is taken, and carries no sparkle");
        }
    }

    Symbols resolve(Symbols scope, const std::string& path) const {
        // A name may lie at any depth below the one before: if a holds b and b holds c, the path
        // a.c finds c. A name that is not found empties the scope, and those after it find nothing
        // either.
        for (const std::string& name : namesOf(path)) {
            // These two are not drawn inside anything.
            if (name == table_.variant.bar || name == set_->root.name)
                continue;
            Symbols found;
            for (const Symbol* symbol : scope)
                collectNamed(*symbol, name, found);
            scope = std::move(found);
        }
        return scope;
    }

    Symbols expect(const Symbols& scope, const std::string& path, int frame) {
        Symbols found = resolve(scope, path);
        // An empty scope stays silent, as the lookup that came out empty has reported the gap
        // already. A missing item thus gives one line, and not a second one for its icon.
        if (found.empty() && !scope.empty())
            faults_.insert(scope.front()->source + " lacks " + path + " in \"" + scope.front()->name + "\"");
        // Frame 1 is taken as given. A later one has to lie within the clip's count and show at
        // least one child, unless the clip has no children. One copy that meets this is enough.
        const auto has = [&](const Symbol* symbol) {
            return frame == 1 || (frame <= symbol->frameCount && drawsSomething(*symbol, frame));
        };
        if (!found.empty() && std::ranges::none_of(found, has))
            faults_.insert(found.front()->source + " lacks frame " + std::to_string(frame) + " of " +
                           found.front()->name);
        // The names along the way count as used too, not just the last. Marks go by name, so
        // symbols that share a name share their frames.
        for (const std::string& name : namesOf(path))
            used_[name].insert(1);
        for (const Symbol* symbol : found)
            used_[symbol->name].insert({1, frame});
        return found;
    }

    void expectView(const std::string& label, const std::string& where) {
        if (std::ranges::count(table_.views, label, &View::label) == 0)
            faults_.insert(where + ": there is no view " + label);
    }

    /// An item's picture may share frames with its panel that the bar never shows.
    void checkUsed(const Symbol& symbol, bool framesToo) {
        const auto used = used_.find(symbol.name);
        // Nameless symbols and the root of the set are let off.
        if (!symbol.name.empty() && &symbol != &set_->root && used == used_.end())
            faults_.insert(symbol.source + ": nothing uses " + symbol.name);
        for (const Symbol& child : symbol.children) {
            const auto isUsed = [&](int frame) {
                return frame == symbol.startFrame || used->second.contains(frame);
            };
            // If frames 1 and 2 are used and the clip starts on 1, a child that stands on 3 alone
            // is reported. A button is let off, as it changes its frame under the pointer without
            // a table asking. The test for `used_.end()` has to come before `isUsed`, which reads
            // through the iterator.
            if (framesToo && used != used_.end() && !symbol.button && child.frames &&
                std::ranges::none_of(*child.frames, isUsed))
                faults_.insert(symbol.source + ": nothing shows frame " +
                               std::to_string(child.frames->empty() ? 0 : child.frames->front()) + " of " +
                               symbol.name);
            for (const ViewFilter& filter : child.viewFilters)
                for (const std::string& view : filter.views)
                    if (view != Inventory::view)
                        expectView(view, symbol.source);
            checkUsed(child, framesToo);
        }
    }

    const RoomTable& table_;
    DrawingRef set_;
    DrawingRef items_;
    std::vector<DrawingRef> drawings_;
    Symbols roots_;
    /// The frames that the tables use, by the clip's name.
    std::map<std::string, std::set<int>> used_;
    std::set<std::string> faults_;
    std::set<std::string> loose_;
};

} // namespace

std::set<std::string> mismatches(const RoomTable& table, Library& library) {
    return Check(table, library).run();
}

std::set<std::string> looseThings(const RoomTable& table, Library& library) {
    Check check(table, library);
    // Fills the names; the faults it returns are not needed here.
    check.run();
    return check.loose();
}

} // namespace kelvarn
