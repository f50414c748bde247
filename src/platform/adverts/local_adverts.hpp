// An advertising service without a network: it shows pictures from a folder, on the stage, over the game.
#pragma once

#include "platform/adverts/advert_pictures.hpp"
#include "stage/device.hpp"
#include "stage/stage.hpp"

namespace kelvarn {

class LocalAdverts : public Adverts {
public:
    /// `assets` has the card that frames a full-screen advert. Throws AssetError.
    LocalAdverts(Library& assets, std::filesystem::path pictureFolder);

    /// Puts the adverts on top of all that is on the stage, which owns them from then on. Call it once.
    void coverStage(Stage& stage) { stage.root().add(std::move(unplaced_)); }
    /// Closes the full-screen advert, and tells whether one stood.
    bool dismiss();

    void showBanner(const std::string& unitId) override;
    bool isFullScreenReady() const override { return prepared_ != nullptr; }
    void showFullScreen() override;
    void prepareFullScreen(const std::string& unitId) override;

private:
    AdvertPictures pictures_;
    SymbolRef card_;
    /// The game asks for its banner while it is still being made, before anything can be put over it.
    std::unique_ptr<Node> unplaced_ = std::make_unique<Node>("adverts");
    Node& overlay_ = *unplaced_;
    std::unique_ptr<Node> prepared_;
};

} // namespace kelvarn
