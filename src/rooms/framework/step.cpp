/*
 * Joins steps into one that runs their actions in order with the same cue and carries the mentions
 * of them all.
 */
#include "rooms/framework/step.hpp"

namespace kelvarn {

Step::Step(Action action, Mentions mentions) : action_(std::move(action)), mentions_(std::move(mentions)) {}

Step::Step(std::initializer_list<Step> steps) {
    std::vector<Action> actions;
    for (const Step& step : steps) {
        // A default step has no action, and calling an empty `std::function` would throw.
        if (step.action_)
            actions.push_back(step.action_);
        mentions_.insert(mentions_.end(), step.mentions_.begin(), step.mentions_.end());
    }
    action_ = [actions = std::move(actions)](const Cue& cue) {
        for (const Action& action : actions)
            action(cue);
    };
}

void Step::operator()(const Cue& cue) const {
    if (action_)
        action_(cue);
}

} // namespace kelvarn
