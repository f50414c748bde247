/*
 * Decides whether a symbol is shown in a given frame of its parent and a given view, and hands out
 * references to symbols inside a drawing.
 */
#include "stage/symbol.hpp"

#include <algorithm>

namespace kelvarn {

bool ViewFilter::admits(std::string_view view) const {
    // For a listed view the search gives true, so the result is true normally and false when
    // excluding.
    return (std::ranges::find(views, view) != views.end()) != excluding;
}

bool Symbol::standsOn(int parentFrame) const {
    // The binary search relies on the rising order of frames.
    return !frames || std::ranges::binary_search(*frames, parentFrame);
}

bool Symbol::standsIn(std::string_view view) const {
    return std::ranges::all_of(viewFilters, [&](const ViewFilter& filter) { return filter.admits(view); });
}

SymbolRef rootOf(const DrawingRef& drawing) {
    // The pointer aims at the symbol but shares ownership of the whole drawing.
    return {drawing, &drawing->root};
}

SymbolRef symbolOf(const DrawingRef& drawing, std::string_view name) {
    const auto found = std::ranges::find(drawing->root.children, name, &Symbol::name);
    if (found == drawing->root.children.end())
        throw AssetError(drawing->root.source + " has nothing named " + std::string(name));
    return {drawing, &*found};
}

} // namespace kelvarn
