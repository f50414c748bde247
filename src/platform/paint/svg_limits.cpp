/*
 * Measures how deep a document goes and how many nodes and bytes it comes to once references are
 * replaced by what they refer to, without building that copy. Surveyor walks from the root through
 * children and referents, adds up an Extent for each node and throws AssetError when a limit is
 * passed. Extents of nodes with an id are kept, so a shared definition is walked once but counted
 * at each use.
 */
#include "platform/paint/svg_limits.hpp"

#include "stage/symbol.hpp"

#include <algorithm>
#include <cstring>

namespace kelvarn {
namespace {

constexpr int maxDepth = 64;
constexpr std::size_t maxElements = 400'000;
constexpr std::size_t maxBytes = 64 << 20;

struct Extent {
    int depth = 1;
    std::size_t elements = 1;
    std::size_t bytes = 0;
};

class Surveyor {
public:
    explicit Surveyor(const SvgDocuments& documents) : documents_(documents) {}

    Extent measure(pugi::xml_node node, int above) {
        // Only what has an id can be reached twice.
        if (!node.attribute("id"))
            return measureAnew(node, above);
        const auto known = known_.find(node);
        // The entry is made only after the measuring, so a node that refers to itself is entered
        // again and again until checkDepth stops it.
        return known != known_.end() ? known->second : known_[node] = measureAnew(node, above);
    }

private:
    Extent measureAnew(pugi::xml_node node, int above) {
        checkDepth(above);
        Extent extent{.bytes = std::strlen(node.name()) + std::strlen(node.value())};
        for (const pugi::xml_attribute attribute : node.attributes())
            extent.bytes += std::strlen(attribute.name()) + std::strlen(attribute.value());
        for (const pugi::xml_node child : node.children())
            add(extent, measure(child, above + 1));
        for (const pugi::xml_node referent : documents_.referentsOf(node))
            add(extent, measure(referent, above + 1));
        // A remembered extent may turn up deeper than where it was measured: one of depth 10 under
        // a node at 60 comes to 71 and is refused here.
        checkDepth(above + extent.depth);
        return extent;
    }

    void add(Extent& extent, const Extent& inner) const {
        extent.depth = std::max(extent.depth, inner.depth + 1);
        extent.elements += inner.elements;
        extent.bytes += inner.bytes;
        if (extent.elements > maxElements || extent.bytes > maxBytes)
            reject("the drawing has too many elements");
    }

    void checkDepth(int depth) const {
        if (depth > maxDepth)
            reject("a <use> shows itself, or drawings are nested too deeply");
    }

    [[noreturn]] void reject(const std::string& reason) const {
        throw AssetError(documents_.fileOf(documents_.root()) + ": " + reason);
    }

    const SvgDocuments& documents_;
    std::map<pugi::xml_node, Extent> known_;
};

} // namespace

void checkUnfolding(const SvgDocuments& documents) {
    Surveyor(documents).measure(documents.root(), 0);
}

} // namespace kelvarn
