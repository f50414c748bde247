/*
 * Counts one per frame; at 100 it cancels the count, so that the wait is set only once, then plays
 * `Main` from frame 2.
 */
#include "shell/preloader.hpp"

namespace kelvarn {

PreloaderClass::PreloaderClass(Node& clip, Node& main)
    : clip_(clip), main_(main), counting_(clip.everyFrame([this] { loadStep(); })) {}

void PreloaderClass::loadStep() {
    if (++loadedval_ < txtPerct)
        return;
    clip_.cancel(counting_);
    clip_.after(1s, [this] { loadCompleteFun(); });
}

void PreloaderClass::loadCompleteFun() {
    main_.gotoAndPlay(2);
}

} // namespace kelvarn
