/*
 * Turns the state that a puzzle shows into the commands that solve it, without sending any.
 * `AnyFamily` finds the type held in the widget's values and so picks the `Solver::solve` overload
 * for it. The two tile puzzles go through `sort`, which lists the swaps still needed, and
 * `conjugate`, which builds each swap from the moves that the puzzle allows. As everything is read
 * from the nodes up front, a script fits only the state it was made for.
 */
#include "support/solver.hpp"

#include "widgets/count_puzzle.hpp"
#include "widgets/dial_puzzle.hpp"
#include "widgets/keypad_puzzle.hpp"
#include "widgets/lights_puzzle.hpp"
#include "widgets/needle_puzzle.hpp"
#include "widgets/path_puzzle.hpp"
#include "widgets/rotate_puzzle.hpp"
#include "widgets/tile_swap_puzzle.hpp"

#include <algorithm>
#include <deque>
#include <utility>

namespace kelvarn {
namespace {

/// Tile numbers, each of which takes the picture of the next.
using Ring = std::vector<int>;

/// A way to turn one ring.
struct Move {
    Ring ring;
    Script taps;
};

void append(Script& script, const Script& more, std::size_t times = 1) {
    for (std::size_t i = 0; i < times; ++i)
        script.insert(script.end(), more.begin(), more.end());
}

/// Brings the tiles of `wanted` onto the ring of one of `tools` by `moves`, uses it, and undoes the moves;
/// which turns `wanted` and leaves every other tile as it was.
Script conjugate(const Ring& wanted, const std::vector<Move>& moves, const std::vector<Move>& tools) {
    // A breadth-first search over where the wanted pictures have got to, with the moves that took
    // them there, so the first tool found needs the fewest moves. The order within a ring counts:
    // {1, 2} and {2, 1} are different entries. With a swap of 1 and 2 and the ring {1, 3, 4}, the
    // pair {1, 4} goes to {2, 4}, {2, 3} and {2, 1}, where the swap applies.
    std::map<Ring, std::vector<const Move*>> ways{{wanted, {}}};
    for (std::deque<Ring> open{wanted}; !open.empty(); open.pop_front()) {
        const std::vector<const Move*> way = ways.at(open.front());
        if (const auto tool = std::ranges::find(tools, open.front(), &Move::ring); tool != tools.end()) {
            Script script;
            for (const Move* move : way)
                append(script, move->taps);
            append(script, tool->taps);
            // A run of one move is undone as a whole: a needless full turn would solve the puzzle twice.
            for (auto run = way.rbegin(); run != way.rend();) {
                const Move* move = *run;
                const auto end =
                    std::find_if(run, way.rend(), [&](const Move* next) { return next != move; });
                // A ring of n tiles is back where it began after n turns, so k turns are undone by
                // n - k more: two turns of a ring of three take one. The search never visits an
                // order twice, so k stays below n and the difference above zero.
                append(script, move->taps, move->ring.size() - static_cast<std::size_t>(end - run));
                run = end;
            }
            return script;
        }
        for (const Move& move : moves) {
            Ring moved = open.front();
            // Follows the pictures rather than the tiles: as each tile takes the picture of the
            // next, a picture moves to the tile before, and the first one's goes to the last. On
            // the ring {1, 3, 4}, the picture on 3 goes to 1 and that on 1 goes to 4.
            for (int& tile : moved)
                if (const auto at = std::ranges::find(move.ring, tile); at != move.ring.end())
                    tile = at == move.ring.begin() ? move.ring.back() : *(at - 1);
            if (const auto [entry, isNew] = ways.try_emplace(moved, way); isNew) {
                entry->second.push_back(&move);
                open.push_back(moved);
            }
        }
    }
    throw std::runtime_error("the puzzle's moves cannot reach every order");
}

class Solver {
public:
    explicit Solver(const Node& node) : node_(node) {}

    Script solve(const DialPuzzle& dials) const {
        Script script;
        // Fixed pieces come first in the numbering, so with two of them the code starts at piece
        // 3.
        int number = static_cast<int>(dials.fixed.size());
        for (const int frame : dials.code) {
            ++number;
            // A press moves a dial on by one frame and wraps after the last. With three frames,
            // going from 2 to 1 takes (1 - 2 + 3) % 3 = 2 presses.
            append(script, {tap(dials.dials, number)},
                   (frame - piece(dials.dials, number).frame() + dials.frames) % dials.frames);
        }
        // A code that stands already has to be entered again.
        if (script.empty())
            append(script, {tap(dials.dials, number)}, dials.frames);
        return script;
    }

    Script solve(const LightsPuzzle& lights) const {
        return inOrder(lights.groups * LightsPuzzle::groupSize);
    }
    Script solve(const PathPuzzle& path) const { return inOrder(path.length); }

    Script solve(const KeypadPuzzle& keypad) const {
        // Clears what was typed before, which would otherwise stand in front of the word.
        Script script{"tap " + node_.name() + ".delete1"};
        append(script, inOrder(static_cast<int>(keypad.word.size())));
        return script;
    }

    Script solve(const CountPuzzle& count) const {
        Script script;
        int number = 0;
        for (const CountPuzzle::Button& button : count.buttons)
            append(script, {tap("s", ++number)}, button.presses);
        return script;
    }

    Script solve(const TileSwapPuzzle& puzzle) const {
        Script script;
        for (const TileSwapPuzzle::Group& group : puzzle.groups) {
            const std::vector<int> tiles = frames(1, static_cast<int>(group.target.size()));
            std::vector<Move> swaps;
            for (const int a : tiles) {
                // A tile left selected would pair up with the first tap of the script, so it is
                // let go first.
                if (piece(group.tiles, a).glow())
                    script.push_back(tap(group.tiles, a));
                for (const int b : tiles)
                    if (a != b && puzzle.mayExchange(a, b))
                        swaps.push_back({{a, b}, {tap(group.tiles, a), tap(group.tiles, b)}});
            }
            // Rings help to bring two tiles together, but only a swap can be the tool, as it alone
            // exchanges two tiles and leaves the rest.
            std::vector<Move> moves = swaps;
            int button = 0;
            for (const Ring& ring : puzzle.rings)
                moves.push_back({ring, {tap("s", ++button)}});
            sort(group.tiles, group.target, [&](int a, int b, int) {
                append(script, conjugate({a, b}, moves, swaps));
            });
        }
        // Tiles that stand right already are only checked when they are pressed.
        if (script.empty())
            append(script, {tap(puzzle.groups.front().tiles, 1)}, 2);
        return script;
    }

    Script solve(const RotatePuzzle& puzzle) const {
        std::vector<Move> turns;
        for (const int button : frames(1, RotatePuzzle::buttonCount))
            turns.push_back({RotatePuzzle::ring(button), {tap("r", button)}});
        // Two blocks that share one tile, turned and turned back, move just three tiles.
        Move threeCycle{{6, 2, 10}, {}};
        // Four turns make a full circle, so three undo one: this is 1, 5, 1 back, 5 back. Tile 6
        // ends up with the picture of 2, 2 with that of 10, and 10 with that of 6, which is the
        // order the ring above has to give.
        for (const int button : {1, 5, 1, 1, 1, 5, 5, 5})
            threeCycle.taps.push_back(tap("r", button));

        Script script;
        // A cycle of three passes for a swap when the third tile shows the same picture as the
        // first: `a` gets the picture of `b`, `b` gets that of `likeA`, and `likeA` gets an equal
        // one back. So each picture has to be there at least twice.
        sort("s", puzzle.target, [&](int a, int b, int likeA) {
            append(script, conjugate({a, b, likeA}, turns, {threeCycle}));
        });
        if (script.empty())
            append(script, {tap("r", 1)}, 4);
        return script;
    }

    Script solve(const NeedlePuzzle& needle) const {
        const auto at = [](const Node& node) {
            const Point centre = node.bounds().centre();
            return " " + std::to_string(centre.x) + " " + std::to_string(centre.y);
        };
        Script script;
        int number = 0;
        for (const NeedlePuzzle::Grip& grip : needle.grips) {
            script.push_back("down" + at(piece("sev", ++number)));
            for (const std::string& mark : grip.route)
                script.push_back("move" + at(node_.at(mark)));
            append(script, {"up" + at(node_.at(grip.route.back())), "wait 300"});
        }
        // Drops the wait after the last grip, so that the script ends with the touch that solves
        // the puzzle. There must be at least one grip.
        script.pop_back();
        return script;
    }

private:
    const Node& piece(const std::string& prefix, int number) const {
        return node_.at(prefix + std::to_string(number));
    }
    std::string tap(const std::string& prefix, int number) const {
        return "tap " + node_.name() + "." + prefix + std::to_string(number);
    }

    Script inOrder(int count) const {
        Script script;
        for (const int number : frames(1, count))
            script.push_back(tap("s", number));
        return script;
    }

    /// Calls `exchange` for each pair of tiles that must swap, with a third that shows what the first does.
    void sort(const std::string& prefix, const std::vector<int>& target,
              const std::function<void(int, int, int)>& exchange) const {
        std::vector<int> shown;
        for (const int number : frames(1, static_cast<int>(target.size())))
            shown.push_back(piece(prefix, number).frame());
        const auto numberOf = [&](auto tile) { return static_cast<int>(tile - shown.begin()) + 1; };
        for (auto tile = shown.begin(); tile != shown.end(); ++tile) {
            const auto right = std::find(tile, shown.end(), target[numberOf(tile) - 1]);
            if (right == tile)
                continue;
            // The search for the third tile relies on this order: `*tile` is already overwritten
            // and `*right` not yet, so neither can be found. If no other tile shows the picture,
            // the number is one past the last, which the tile swap solver ignores.
            const int picture = std::exchange(*tile, *right);
            exchange(numberOf(tile), numberOf(right), numberOf(std::ranges::find(shown, picture)));
            *right = picture;
        }
    }

    const Node& node_;
};

template <class... Families>
struct AnyOf {
    static void visit(const Widget& widget, const auto& visitor) {
        // The cast gives null for every type but the one held, so the visitor runs once at most.
        const auto attempt = [&](const auto* values) {
            if (values)
                visitor(*values);
        };
        (attempt(std::any_cast<Families>(&widget.values)), ...);
    }
};

using AnyFamily = AnyOf<DialPuzzle, LightsPuzzle, PathPuzzle, KeypadPuzzle, CountPuzzle, TileSwapPuzzle,
                        RotatePuzzle, NeedlePuzzle>;

} // namespace

Script solution(const Widget& widget, const Node& node) {
    Script script;
    AnyFamily::visit(widget, [&](const auto& values) { script = Solver(node).solve(values); });
    return script;
}

const Lock* lockOf(const Widget& widget) {
    const Lock* lock = nullptr;
    // Points into the widget's own values, so it is good only as long as the widget is.
    AnyFamily::visit(widget, [&](const auto& values) { lock = &values.lock; });
    return lock;
}

} // namespace kelvarn
