#include "game/game.hpp"

#include "packages/seal.hpp"
#include "platform/files/folders.hpp"
#include "rooms/registry/registry.hpp"

#include <iostream>

namespace kelvarn {
namespace {

std::unique_ptr<Library> makePackageLibrary(SvgLibrary::Reader read) {
    return std::make_unique<SvgLibrary>(std::move(read));
}

} // namespace

Game::Game(Stage& stage, const Devices& devices, const Settings& settings, std::uint32_t seed, Callback wake)
    : stage_(stage), library_(SvgLibrary::folder(assetFolder())), randoms_(roomCount, Random(seed)),
      packageRandom_(seed), rooms_(builtInRooms()),
      downloads_({.maxBytes = maxPackageBytes, .caFile = settings.packageCaFile, .wake = std::move(wake)}),
      packages_({settings.packageServer, settings.packagePublicKey}, downloads_, makePackageLibrary,
                packageRandom_, std::cerr),
      main_(stage.root().add(std::make_unique<Main>(devices, settings.shell,
                                                    LevelSources{library_, randoms_, rooms_, packages_}))) {}

// The stage keeps a removed node until its next step, and this one must not outlive what it was made from.
Game::~Game() {
    main_.remove();
    stage_.advance(0ms);
}

} // namespace kelvarn
