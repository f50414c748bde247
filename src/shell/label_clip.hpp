// The captions of the screens: clips that show the text of a language key in their field `txt`.
#pragma once

#include "shell/texts.hpp"

namespace kelvarn {

class LabelClip : public Behaviour {
public:
    /// Makes a label of `clip` if it has the name of one. `lev` is the level being played.
    static void attach(Node& clip, Texts& texts, int lev);

    /// One key, or one for each frame.
    LabelClip(Node& clip, Texts& texts, const std::vector<std::string>& keys);

private:
    void lookUpSoon(const std::string& key);

    Node& clip_;
    Texts& texts_;
};

} // namespace kelvarn
