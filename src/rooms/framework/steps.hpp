// The words that the rooms' tables are written in.
//
// A path is dotted names, which may skip ancestors. It is looked for in the clip whose script runs, and then
// in the view; a path into a panel or the bar begins with that one's name. A step acts on every match, and on
// none if the view does not show the thing.
#pragma once

#include "rooms/framework/flags.hpp"
#include "rooms/framework/step.hpp"
#include "stage/scheduler.hpp"

namespace kelvarn {

/// The labels of some views. An empty list stands for all of them.
using Views = std::vector<std::string>;

/// What keeps the player's touches off a scene in motion.
enum class Blocker {
    none,
    /// Covers the whole room.
    stop,
    /// Covers the view, but leaves the bar and an open panel usable.
    panelStop,
};

inline constexpr Duration stepTime = 300ms;

/// A name of a numbered family, such as "rod3".
std::string numbered(std::string_view stem, int number);

// Flags and flow.

Step set(Flag flag);
Step clear(Flag flag);
Step when(const Condition& condition, const Step& step);
/// Runs `step` the first time that `condition` holds.
Step once(const Condition& condition, Flag guard, const Step& step);
Step inViews(const Views& views, const Step& step);
/// The timer ends with the clip whose script starts it.
Step after(Duration delay, const Step& step);
/// The timer belongs to the room, and so outlasts the view.
Step later(Duration delay, const Step& step);

// Frames and looks.

/// Sends the clip whose script runs to a frame.
Step go(int frame);
Step send(const std::string& path, int frame);
/// Lets a clip play by itself, one frame per displayed frame, from `first` to its last frame, `last`.
Step play(const std::string& path, int first, int last);
Step hide(const std::string& path);
Step show(const std::string& path);
Step setAlpha(const std::string& path, double alpha);
Step toView(const std::string& label);
Step block(Blocker blocker = Blocker::stop);
Step unblock(Blocker blocker = Blocker::stop);

// Things to press. These arm parts of the clip whose script runs, or of the view.

Step button(const std::string& path, const Step& onPress);
Step hotspot(const std::string& path, const std::string& view);
Step hotspot(const std::string& path, const std::string& view, const Condition& hiddenWhen);
/// Lets `objectN` be picked up. Every copy of a picked object is hidden by the room itself.
Step offer(int item);
Step offerPiece(const std::string& piece);
/// Says that a press on `path` takes it, for a thing that `store` puts into the bar: it is drawn loose.
Step takes(const std::string& path);
/// The name of use target `number`.
std::string target(int number);
Step armTarget(const std::string& name);
Step armTarget(int number);

// Items. Without a number these mean the item of the use rule or panel.

/// Puts an item into the bar that no scene object stands for.
Step store(int item);
Step discard();
Step discard(int item);
/// Leaves a gap in the bar until the next item comes or goes.
Step discardInPlace(int item);
/// Ends the selection but leaves its glow.
Step dropSelection();
/// Keeps the item's slot.
Step hideItem();
Step showItem(int item);
/// Uses up one piece of the counted item, and the item with the last.
Step spendPiece();
Step icon(int frame);
Step icon(const std::string& part, int frame);
/// Closes the panel of a box whose lock is uncovered by a press: the box is shut again, or else it stays on
/// the frame `open`, and its picture on frame 2.
Step putAway(const std::string& box, Flag uncovered, Flag solved, int open = 2);
Step hideTarget();
Step freefun(int number);

// The shell.

Step advert();
Step hideBack();
/// Only in a view that has a way back.
Step showBack();
Step hideOptions();
/// Stops the level's clock, and computes and stores its score.
Step score();
/// Hands over to the shell's end screen.
Step leave();
/// Hides Back and the options button, scores, and leaves 400 ms later.
Step endSequence();

} // namespace kelvarn
