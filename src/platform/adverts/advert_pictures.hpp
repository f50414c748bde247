// The pictures of the ad units: SVG, PNG and JPEG files, in a folder named by the unit's id.
#pragma once

#include "stage/node.hpp"

#include <filesystem>

namespace kelvarn {

class AdvertPictures {
public:
    explicit AdvertPictures(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The unit's pictures come in turn, by name, each stretched over `area` and deaf to touches. One that
    /// cannot be read is passed over. Null if the unit has none.
    std::unique_ptr<Node> next(const std::string& unitId, const Rect& area);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::size_t> turns_;
};

} // namespace kelvarn
