#include "shell/play_screen.hpp"

namespace kelvarn {

PlayScreen::PlayScreen(Node& main, Root& root, const LevelSources& sources)
    : root_(root), sources_(sources), cont_mc_(main.at("cont_mc")), loader_mc_(main.at("loader_mc")),
      ophide_(main.at("ophide")), options_(main.at("options")) {
    // A level's clips are not the shell's labels, whatever they are called.
    cont_mc_.onDescendantAdded([](Node&) {});
    cont_mc_.after(0ms, [this] { startFunc(); });
}

void PlayScreen::startFunc() {
    // Whatever becomes of the level, the player can leave through the options.
    ophide_.setVisible(false);
    if (root_.lev() <= roomCount)
        startRoom();
    else
        download_ = sources_.packages.load(
            root_.lev(), root_, [this](std::unique_ptr<Node> ldr) { startPackage(std::move(ldr)); });
}

void PlayScreen::startRoom() {
    const auto found = sources_.rooms.find("level" + std::to_string(root_.lev()));
    if (found == sources_.rooms.end())
        return;
    std::unique_ptr<Level> room =
        found->second({root_, sources_.assets, sources_.randoms.at(root_.lev() - 1)});
    loader_mc_.setVisible(false);
    bgClip_ = room.get();
    cont_mc_.add(std::move(room));
}

void PlayScreen::startPackage(std::unique_ptr<Node> ldr) {
    if (!cont_mc_.onStage())
        return;
    loader_mc_.setVisible(false);
    // The clock first: the package runs as soon as it is added, and may stop it.
    root_.startClock(root_.lev());
    cont_mc_.add(std::move(ldr));
}

} // namespace kelvarn
