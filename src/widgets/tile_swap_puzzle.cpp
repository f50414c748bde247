/*
 * Lets two tiles of a group exchange pictures, or a button turn a ring of tiles, until all groups
 * show their targets. The first press in a group selects a tile, and the next one clears the
 * selection and swaps if the pair is allowed. Swaps and turns end in the same check, which also
 * needs the gate to be open.
 */
#include "widgets/tile_swap_puzzle.hpp"

#include "nature/random_number.hpp"

#include <algorithm>
#include <utility>

namespace kelvarn {
namespace {

using Group = TileSwapPuzzle::Group;

class Play : public PuzzleOf<TileSwapPuzzle> {
public:
    using PuzzleOf::PuzzleOf;

    void buttonfunc() override {
        for (const Group& group : values().groups) {
            const int count = static_cast<int>(group.target.size());
            setFrames(group.tiles, group.start.empty()
                                       ? nature::randomNumber::generateRandom(room().random(), 1, count)
                                       : group.start);
            // The handler holds the group by reference and pressTile() uses its address as a key,
            // so the groups must stay where they are while the tiles are armed.
            armPieces(group.tiles, count, [this, &group](int tile) { pressTile(group, tile); });
        }
        // Buttons count from 1 and the rings from 0.
        armPieces("s", values().rings.size(), [this](int button) {
            turnRing(values().groups.front().tiles, values().rings[button - 1]);
            check();
        });
    }

private:
    void pressTile(const Group& group, int tile) {
        // Takes the selection out and leaves 0 behind, so the second press ends it even if the
        // pair may not swap. A group not pressed before gets its 0 here.
        const int first = std::exchange(selected_[&group], 0);
        if (first == 0) {
            selected_[&group] = tile;
            piece(group.tiles, tile).setGlow(values().glows);
        } else {
            piece(group.tiles, first).setGlow(false);
            if (values().mayExchange(first, tile))
                turnRing(group.tiles, {first, tile});
        }
        // A press that only selects changes no picture, but the gate may have opened since the
        // last check.
        if (first != 0 || values().checksEveryPress)
            check();
    }

    void check() {
        const auto onTarget = [&](const Group& group) {
            return framesOf(group.tiles, group.target.size()) == group.target;
        };
        if (!std::ranges::all_of(values().groups, onTarget) || !gateOpen())
            return;
        if (!values().staysArmed)
            disarm();
        succeed();
    }

    /// The selected tile of each group; 0 for none.
    std::map<const Group*, int> selected_;
};

} // namespace

std::vector<TileSwapPuzzle::Pair> TileSwapPuzzle::neighbours(int side) {
    std::vector<Pair> pairs;
    for (int tile = 1; tile <= side * side; ++tile) {
        // Each pair is listed once, and the two tests drop pairs that would leave the row or the
        // square: side 2 gives {1,2}, {1,3}, {2,4} and {3,4}.
        if (tile % side != 0)
            pairs.emplace_back(tile, tile + 1);
        if (tile + side <= side * side)
            pairs.emplace_back(tile, tile + side);
    }
    return pairs;
}

bool TileSwapPuzzle::mayExchange(int a, int b) const {
    // A pair counts in either order, so the list needs it only once.
    return partners.empty() || std::ranges::any_of(partners, [&](Pair pair) {
               return pair == Pair{a, b} || pair == Pair{b, a};
           });
}

TileSwapPuzzle::operator Widget() const {
    Mentions mentions = mentionPieces("s", rings.size(), 1);
    // Each call is handed the mentions gathered so far. A group's target must not be empty, since
    // the maximum of an empty range is undefined.
    for (const Group& group : groups)
        mentions = mentionPieces(group.tiles, group.target.size(), std::ranges::max(group.target), mentions);
    return makeWidget<Play>(*this, mentions);
}

} // namespace kelvarn
