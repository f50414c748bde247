/*
 * Stops with an exception at the first name on a fixed list that is no regular file under the
 * folder.
 */
#include "asset_check.hpp"

#include "asset_list.hpp"
#include "stage/symbol.hpp"

namespace kelvarn {

void checkAssets(const std::filesystem::path& folder) {
    for (const char* asset : assetList)
        if (!std::filesystem::is_regular_file(folder / asset))
            throw AssetError("an asset is missing: " + (folder / asset).string());
}

} // namespace kelvarn
