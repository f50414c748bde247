#include "packages/package.hpp"

#include "packages/sandbox.hpp"

#include <pugixml.hpp>

namespace kelvarn {
namespace {

constexpr std::size_t maxScriptBytes = 256 << 10;
/// A file counts each time that it is read: every drawing keeps its own copy of those that it refers to.
constexpr std::size_t maxArtBytes = 16 << 20;
constexpr std::size_t maxArtWeight = 100'000;
/// So many bytes of names, texts and lists weigh as much as a node.
constexpr std::size_t bytesPerNode = 256;

std::size_t listedBytes(const Symbol& symbol) {
    std::size_t bytes = symbol.name.size() + symbol.source.size() + symbol.text.size();
    const auto addWords = [&](const std::vector<std::string>& words) {
        for (const std::string& word : words)
            bytes += sizeof(std::string) + word.size();
    };
    addWords(symbol.labels);
    for (const ViewFilter& filter : symbol.viewFilters)
        addWords(filter.views);
    bytes += symbol.textStyle ? symbol.textStyle->font.size() : 0;
    return bytes + (symbol.frames ? symbol.frames->size() * sizeof(int) : 0);
}

std::string readScript(const Files& files) {
    const auto script = files.find(scriptPath);
    if (script == files.end())
        throw PackageError(std::string("the package has no ") + scriptPath);
    if (script->second.size() > maxScriptBytes)
        throw PackageError(std::string(scriptPath) + " is too long");
    Sandbox().run({}, [&](lua_State* lua) { pushChunk(lua, script->second, scriptPath); });
    return script->second;
}

bool inGroups(pugi::xml_node element, pugi::xml_node root) {
    for (pugi::xml_node around = element.parent(); around != root; around = around.parent())
        if (const std::string_view name = around.name(); name != "g" && name != "defs")
            return false;
    return true;
}

/// Letters are painted by FreeType, which fails on a giant one, and Cairo then gives up that font for the
/// rest of the run. A text field is kept to a size that it can set, but librsvg sets any other text as it
/// stands, under whatever a pattern, a marker or a nested viewport makes of it. So a package's letters are
/// text fields, which are named and lie in groups, or paths.
void checkLetters(const std::string& path, const std::string& bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size()))
        return; // the library tells what is wrong with it
    const pugi::xml_node root = document.document_element();
    for (const pugi::xpath_node found : document.select_nodes("//*[local-name()='text']")) {
        const pugi::xml_node text = found.node();
        if (std::string_view(text.name()) != "text" || !text.attribute("data-name") || !inGroups(text, root))
            throw AssetError(path +
                             ": a <text> is a text field, named and in groups; other letters are paths");
    }
}

std::map<std::string, DrawingRef> readDrawings(const Files& files, const LibraryFactory& makeLibrary) {
    std::size_t bytesRead = 0;
    const std::unique_ptr<Library> library = makeLibrary([&](const std::string& path) {
        const auto file = files.find(path);
        if (file == files.end())
            throw AssetError("the package has no " + path);
        if ((bytesRead += file->second.size()) > maxArtBytes)
            throw AssetError("the drawings are too large");
        return file->second;
    });

    std::map<std::string, DrawingRef> drawings;
    std::size_t weight = 0;
    for (const auto& [path, bytes] : files) {
        if (path == scriptPath)
            continue;
        if (!path.ends_with(".svg"))
            throw AssetError(path + " is neither the script nor an SVG file");
        checkLetters(path, bytes);
        drawings[path] = library->drawing(path);
        if ((weight += weightOf(drawings[path]->root)) > maxArtWeight)
            throw AssetError("the drawings have too many clips");
    }
    return drawings;
}

} // namespace

Package readPackage(const Files& files, const LibraryFactory& makeLibrary) {
    try {
        return {readScript(files), readDrawings(files, makeLibrary)};
    } catch (const AssetError& error) {
        throw PackageError(error.what());
    }
}

std::size_t weightOf(const Symbol& symbol) {
    std::size_t weight = 1 + listedBytes(symbol) / bytesPerNode;
    if (symbol.layer || symbol.transform3D)
        weight += bitmapWeight;
    for (const Symbol& child : symbol.children)
        weight += weightOf(child);
    return weight;
}

} // namespace kelvarn
