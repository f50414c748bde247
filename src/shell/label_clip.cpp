#include "shell/label_clip.hpp"

namespace kelvarn {
namespace {

/// The tables have a text of their own for the completion of each level up to this one.
constexpr int lastNamedCompletion = 10;

/// By instance name. The keys are written without their "IDS_TR_" and "=".
const std::map<std::string_view, std::vector<std::string>> fixedLabels{
    {"play_btn", {"PLAY"}},
    {"title1", {"Title"}},
    {"levelSelectHeading", {"LEVEL_SELECT"}},
    {"more_btn", {"MORE_GAMES"}},
    {"optionsHeading", {"OPTION"}},
    {"menuBtn", {"MENU"}},
    {"walk_mc", {"WALKTHROUGH"}},
    {"levelSelectBtn", {"LEVEL_SELECT"}},
    {"sound", {"SOUND_OFF", "SOUND_ON"}}, // It names what a click brings.
    {"aru", {"ARE_YOU_SURE"}},
    {"yes_btn", {"YES"}},
    {"no_btn", {"NO"}},
    {"levelScoreCaption", {"LEVEL_SCORE"}},
    {"nextbtnn", {"NEXT"}},
    {"congratulations", {"CONGRATULATION"}},
    {"totalTimeCaption", {"OVER_ALL_TIME"}},
    {"totalScoreCaption", {"GAME_SCORE"}},
    {"Again_btn", {"REPLAY"}},
};

std::vector<std::string> keysOf(const std::string& name, int lev) {
    constexpr std::string_view levelButton = "levl";
    if (name.starts_with(levelButton))
        return {"LEVEL_" + name.substr(levelButton.size())};
    if (name == "levelComplete")
        return {lev <= lastNamedCompletion ? "LEVELCOM_" + std::to_string(lev) : "LEVEL_COMPLETED"};
    const auto found = fixedLabels.find(name);
    return found == fixedLabels.end() ? std::vector<std::string>() : found->second;
}

} // namespace

void LabelClip::attach(Node& clip, Texts& texts, int lev) {
    if (const std::vector<std::string> keys = keysOf(clip.name(), lev); !keys.empty())
        clip.own(std::make_unique<LabelClip>(clip, texts, keys));
}

LabelClip::LabelClip(Node& clip, Texts& texts, const std::vector<std::string>& keys)
    : clip_(clip), texts_(texts) {
    lookUpSoon(keys.front());
    if (keys.size() > 1)
        for (int frame = 1; const std::string& key : keys)
            clip.setFrameScript(frame++, [this, key] { lookUpSoon(key); });
}

// Not at once, since the screen that the label appears on has yet to be set up.
void LabelClip::lookUpSoon(const std::string& key) {
    clip_.after(0ms, [this, key] {
        texts_.commanString1 = "IDS_TR_" + key + "=";
        texts_.getLanguage();
        clip_.at("txt").setText(texts_.commanString2, texts_.language());
    });
}

} // namespace kelvarn
