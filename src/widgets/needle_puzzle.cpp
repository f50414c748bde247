/*
 * Follows a hand dragged round a face and checks that each grip's hit area meets its marks in
 * order. Every move is cut into small steps, and the route is checked after each of them. Letting
 * go finishes at most one grip and returns the hand to rotation 0. Progress is kept for each grip
 * while the widget lives, and the puzzle succeeds when all grips are finished.
 */
#include "widgets/needle_puzzle.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvarn {
namespace {

/// A quick finger jumps over marks between two moves, so the hand follows it in steps of at most this many
/// degrees.
constexpr double largestStep = 4;

class Play : public PuzzleOf<NeedlePuzzle> {
public:
    using PuzzleOf::PuzzleOf;

    void buttonfunc() override {
        progress_.resize(values().grips.size());
        armPieces("sev", values().grips.size(), [this](int number) { bigdragFun(number); });
    }

private:
    struct Progress {
        std::size_t marksPassed = 0;
        bool finished = false;
    };

    Node& hand() const { return node().at("bigneedle"); }
    bool touches(const Node& part, const std::string& mark) const {
        return part.bounds().overlaps(node().at(mark).bounds());
    }

    void bigdragFun(int number) {
        // Undoes the offset that movebigFun() adds, so that the drag starts from where the hand
        // stands.
        angle_ = hand().rotation() - values().grips[number - 1].offset;
        node().beginDrag([this, number](Point pointer) { movebigFun(number, pointer); },
                         [this](Point) { upbigFun(); });
    }

    void movebigFun(int number, Point pointer) {
        // The hand turns about the widget's origin, so the angle must be measured in the widget's
        // own coordinates.
        const Point local = node().toStage().inverted().map(pointer);
        const double goal = std::floor(std::atan2(local.y, local.x) * 180 / std::numbers::pi + 0.5);
        // Takes the shorter way round: from 170 to -170 the difference is -340, which becomes 20,
        // and the hand makes five steps of 4 degrees instead of turning back through 0.
        double left = std::remainder(goal - angle_, 360);
        do {
            left -= std::clamp(left, -largestStep, largestStep);
            angle_ = goal - left;
            hand().setRotation(angle_ + values().grips[number - 1].offset);
            // Ends exactly, because the last step subtracts the whole remainder and leaves 0. A
            // move of no degrees still checks the route once.
            followRoute(number);
        } while (left != 0);
    }

    void followRoute(int number) {
        const NeedlePuzzle::Grip& grip = values().grips[number - 1];
        std::size_t& passed = progress_[number - 1].marksPassed;
        const Node& hitArea = piece("hit", number);
        // At most one mark is passed in a step, and the next mark wins over a reset mark touched
        // at the same time.
        if (passed < grip.route.size() && touches(hitArea, grip.route[passed]))
            ++passed;
        else if (touches(hitArea, grip.resetMark))
            passed = 0;
    }

    // Any grip whose route is complete may be finished, not only the one that was dragged.
    void upbigFun() {
        for (std::size_t i = 0; i < progress_.size() && gateOpen(); ++i) {
            const std::vector<std::string>& route = values().grips[i].route;
            // Each route needs at least one mark, since its last one is read here.
            if (!progress_[i].finished && progress_[i].marksPassed == route.size() &&
                touches(hand(), route.back())) {
                progress_[i].finished = true;
                flash(node().at("lite"));
                // The hand rests on the mark for as long as the lamp is lit.
                node().after(stepTime, [this] { hand().setRotation(0); });
                callfn();
                return;
            }
        }
        // Only the hand goes back; marksPassed is kept, so a later drag can carry the route on.
        hand().setRotation(0);
    }

    void callfn() {
        if (std::ranges::all_of(progress_, &Progress::finished)) {
            disarm();
            succeedAtOnce();
        }
    }

    std::vector<Progress> progress_;
    /// Where the dragged grip stands.
    double angle_ = 0;
};

} // namespace

NeedlePuzzle::operator Widget() const {
    constexpr auto part = Mention::Kind::part;
    Mentions mentions =
        mentionPieces("bigneedle.sev", grips.size(), 1, {{part, "bigneedle"}, {part, "lite", 2}});
    for (const Grip& grip : grips) {
        mentions.push_back({part, grip.resetMark});
        for (const std::string& mark : grip.route)
            mentions.push_back({part, mark});
    }
    return makeWidget<Play>(*this, mentionPieces("bigneedle.hit", grips.size(), 1, mentions));
}

} // namespace kelvarn
