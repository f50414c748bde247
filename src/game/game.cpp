#include "game/game.hpp"

#include "platform/files/folders.hpp"

namespace kelvarn {
namespace {

class NoPackages : public PackageLoader {
public:
    std::unique_ptr<Pending> load(int, Root&, std::function<void(std::unique_ptr<Node>)>) override {
        return nullptr;
    }
};

} // namespace

Game::Game(Stage& stage, const Devices& devices, const Settings& settings, std::uint32_t seed)
    : stage_(stage), library_(SvgLibrary::folder(assetFolder())), random_(seed),
      packages_(std::make_unique<NoPackages>()),
      main_(stage.root().add(std::make_unique<Main>(devices, settings.shell,
                                                    LevelSources{library_, random_, rooms_, *packages_}))) {}

// The stage keeps a removed node until its next step, and this one must not outlive what it was made from.
Game::~Game() {
    main_.remove();
    stage_.advance(0ms);
}

} // namespace kelvarn
