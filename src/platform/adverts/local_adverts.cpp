/*
 * Builds adverts as nodes under overlay_, a reference that stays valid after coverStage has handed
 * the node to the stage. A banner is added at once. A full-screen advert takes two steps:
 * prepareFullScreen fills a copy of the card and keeps it in prepared_, and showFullScreen moves
 * it out, so each showing needs a new preparation.
 */
#include "platform/adverts/local_adverts.hpp"

namespace kelvarn {
namespace {

constexpr Rect bannerArea{(stageArea.w - 320) / 2, stageArea.h - 50, 320, 50};

} // namespace

LocalAdverts::LocalAdverts(Library& assets, std::filesystem::path pictureFolder)
    : pictures_(std::move(pictureFolder)), card_(symbolOf(assets.drawing("adverts/card.svg"), "card")) {}

bool LocalAdverts::dismiss() {
    Node* card = overlay_.find("card");
    if (card)
        card->remove();
    return card != nullptr;
}

void LocalAdverts::showBanner(const std::string& unitId) {
    if (std::unique_ptr<Node> picture = pictures_.next(unitId, bannerArea)) {
        Node& banner = overlay_.add(std::make_unique<Node>("banner"));
        banner.makeLayer();
        banner.add(std::move(picture));
    }
}

void LocalAdverts::showFullScreen() {
    if (!prepared_)
        return;
    dismiss();
    Node& card = overlay_.add(std::move(prepared_));
    card.at("close_btn").on(PointerEvent::click, [&card] { card.remove(); });
}

void LocalAdverts::prepareFullScreen(const std::string& unitId) {
    auto card = std::make_unique<Node>(card_);
    Node& slot = card->at("slot");
    // Without a picture, an advert that was prepared earlier stays ready.
    if (std::unique_ptr<Node> picture = pictures_.next(unitId, slot.localBounds())) {
        slot.add(std::move(picture));
        prepared_ = std::move(card);
    }
}

} // namespace kelvarn
