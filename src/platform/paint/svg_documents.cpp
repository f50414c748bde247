/*
 * Loads an SVG file together with the files it refers to, and rewrites them so that their elements
 * can be mixed in one document. Each file gets a prefix for its ids, references are turned into
 * plain "#id" form, and images are embedded. Loading and rewriting call each other: a reference
 * met in one file loads the file it names. Once all are loaded, the constructor checks that each
 * reference has a target, and the lookups afterwards rely on that check and on the rewritten form.
 */
#include "platform/paint/svg_documents.hpp"

#include "stage/symbol.hpp"

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace kelvarn {
namespace {

constexpr int maxNesting = 64;
constexpr std::size_t maxAttributes = 200;
constexpr std::string_view urlOpening = "url(";

// The path is taken relative to the folder of `file`: "../b.png" beside "rooms/hall/a.svg" is
// "rooms/b.png". Normalizing lets different spellings of a relative path reach the same entry in
// `files_`.
std::string beside(const std::string& file, const std::string& relative) {
    return (std::filesystem::path(file).parent_path() / relative).lexically_normal().generic_string();
}

// Whatever is not a PNG is labelled JPEG, so the caller must have checked the ending, as qualify
// does.
std::string dataAddress(const std::string& path, const std::string& bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return std::string("data:image/") + (path.ends_with(".png") ? "png" : "jpeg") + ";base64," +
           encoded.get();
}

/// Gives `value` with the inside of each url(...) replaced by what `replace` makes of it.
template <class Replace>
std::string replaceUrls(std::string_view value, Replace replace) {
    std::string result;
    for (std::size_t at = value.find(urlOpening); at != std::string::npos; at = value.find(urlOpening)) {
        result += value.substr(0, at + urlOpening.size());
        value.remove_prefix(at + urlOpening.size());
        // Without a closing bracket the rest of the value counts as the inside. Quotes and spaces
        // are dropped, so if "#a" becomes "#f1-a", then "url('#a') red" becomes "url(#f1-a) red".
        std::string inside(value.substr(0, value.find(')')));
        value.remove_prefix(inside.size());
        std::erase_if(inside, [](char c) { return c == '"' || c == '\'' || c == ' '; });
        result += replace(inside);
    }
    return result += value;
}

/// CSS also reads "URL(" and escaped letters, and a reference written so would get past `replaceUrls`.
bool mayHideUrl(std::string_view value) {
    // The search starts at 3 so that three characters always precede the bracket. "Url(" is
    // caught, while "rotate(" gives "ate(" and passes.
    for (std::size_t at = value.find('(', 3); at != std::string::npos; at = value.find('(', at + 1)) {
        const std::string_view word = value.substr(at - 3, urlOpening.size());
        if (word != urlOpening && g_ascii_strncasecmp(word.data(), urlOpening.data(), word.size()) == 0)
            return true;
    }
    return value.find('\\') != std::string::npos;
}

/// A <view> is only a camera. Its id stays as it is written.
void reduceToCamera(pugi::xml_node view, const std::string& path) {
    // Both values are copied, since removing the attributes would take them away. A missing
    // viewBox comes back as an empty one.
    const std::string id = view.attribute("id").value();
    const std::string box = view.attribute("viewBox").value();
    if ((id + box).find('(') != std::string::npos)
        throw AssetError(path + ": the view " + id + " has a bracket");
    view.remove_children();
    view.remove_attributes();
    view.append_attribute("id") = id.c_str();
    view.append_attribute("viewBox") = box.c_str();
}

// Works only on elements that qualify has rewritten, where the inside of each url(...) starts with
// '#', which is cut off. A shallow call skips href and children. The text that replaceUrls builds
// is thrown away, as it serves here only to visit the references.
void collectReferences(pugi::xml_node element, bool deep, std::vector<std::string>& ids) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        if (std::string_view(attribute.name()) == "href") {
            if (deep && value.starts_with('#'))
                ids.emplace_back(value.substr(1));
        } else if (value.find(urlOpening) != std::string_view::npos) {
            replaceUrls(value, [&](const std::string& url) {
                ids.push_back(url.substr(1));
                return url;
            });
        }
    }
    if (deep)
        for (const pugi::xml_node child : element.children())
            collectReferences(child, true, ids);
}

} // namespace

SvgDocuments::SvgDocuments(const std::string& path, const Reader& read) {
    Loading loading{read, {}};
    root_ = load(path, loading).xml.document_element();
    // Checked only now, because a reference may point to an element that comes later in its file
    // or in a file that was still loading.
    for (const Reference& reference : loading.references)
        if (!elements_.contains(reference.id))
            throw AssetError(reference.file + ": nothing has the id of " + reference.written);
}

const SvgDocuments::File& SvgDocuments::load(const std::string& path, Loading& loading) {
    // The entry is made before the file is read, so files that refer to each other in a circle
    // find it and stop there. `file` is held while nested loads add entries, so `files_` must not
    // move its elements.
    const auto [entry, isNew] = files_.try_emplace(path);
    File& file = entry->second;
    if (!isNew)
        return file;
    // The new entry is already counted, so the first file gets "f1-". The dash ends the number and
    // keeps the prefixes of files 1 and 12 apart.
    file.idPrefix = "f" + std::to_string(files_.size()) + "-";
    const std::string bytes = loading.read(path);
    if (const pugi::xml_parse_result result = file.xml.load_buffer(bytes.data(), bytes.size()); !result) {
        const std::string_view before =
            std::string_view(bytes).substr(0, static_cast<std::size_t>(result.offset));
        throw AssetError(path + ":" + std::to_string(std::ranges::count(before, '\n') + 1) + ": " +
                         result.description());
    }
    qualify(file.xml.document_element(), path, loading, 0);
    return file;
}

/// Rewrites ids and references so that they mean the same in any document.
void SvgDocuments::qualify(pugi::xml_node element, const std::string& path, Loading& loading, int depth) {
    const std::string_view tag = element.name();
    if (depth > maxNesting)
        throw AssetError(path + ": elements are nested too deeply");
    if (tag == "style")
        throw AssetError(path + ": style sheets are not read");
    // This comes before ids are recorded, so a reference to a <view> finds no target and is
    // refused by the constructor.
    if (tag == "view")
        return reduceToCamera(element, path);

    std::vector<std::string_view> seen;
    // The renaming comes before the search for duplicates, so an element with both href and
    // xlink:href is refused. The limit on attributes also bounds that search, which compares each
    // name with those before it.
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (std::string_view(attribute.name()) == "xlink:href")
            attribute.set_name("href");
        const std::string_view name = attribute.name();
        if (std::ranges::find(seen, name) != seen.end())
            throw AssetError(path + ": a <" + std::string(tag) + "> has two of " + std::string(name));
        seen.push_back(name);
        if (seen.size() > maxAttributes)
            throw AssetError(path + ": a <" + std::string(tag) + "> has too many attributes");
        // An editor's own attributes are never painted.
        if (name.find(':') == std::string_view::npos && mayHideUrl(attribute.value()))
            throw AssetError(path + ": " + std::string(name) + " has an escape, or url( in capitals");

        if (name == "id") {
            // collectReferences looks for "url(" in ids too, and would take such an id for a
            // reference.
            if (std::string_view(attribute.value()).find('(') != std::string_view::npos)
                throw AssetError(path + ": the id " + attribute.value() + " has a bracket");
            const std::string id = files_.at(path).idPrefix + attribute.value();
            // The key carries the file's prefix, so the same id in two files is no clash, but
            // twice in one file is an error.
            if (!elements_.emplace(id, element).second)
                throw AssetError(path + ": two elements have the id " + attribute.value());
            attribute.set_value(id.c_str());
        } else if (name == "href" && tag == "image") {
            const std::string image = beside(path, attribute.value());
            if (!image.ends_with(".png") && !image.ends_with(".jpg") && !image.ends_with(".jpeg"))
                throw AssetError(path + ": an <image> can only show a PNG or JPEG file");
            // The image's bytes go into the attribute itself, so showing it later needs no further
            // file.
            attribute.set_value(dataAddress(image, loading.read(image)).c_str());
        } else if (name == "href") {
            attribute.set_value(qualified(attribute.value(), path, loading).c_str());
        } else if (std::string_view(attribute.value()).find(urlOpening) != std::string_view::npos) {
            const auto rewrite = [&](const std::string& url) { return qualified(url, path, loading); };
            attribute.set_value(replaceUrls(attribute.value(), rewrite).c_str());
        }
    }
    for (const pugi::xml_node child : element.children())
        qualify(child, path, loading, depth + 1);
}

// A reference that starts with '#' stays within its own file, whose entry already exists, so load
// returns at once. From "rooms/hall.svg", "../common/lamp.svg#bulb" loads "common/lamp.svg" and,
// if that is the second file, becomes "#f2-bulb". The target is only noted here, to be checked
// when loading is over.
std::string SvgDocuments::qualified(const std::string& reference, const std::string& path, Loading& loading) {
    const std::size_t hash = reference.find('#');
    if (hash == std::string::npos)
        throw AssetError(path + ": the reference " + reference + " names no id");
    const File& file = load(hash == 0 ? path : beside(path, reference.substr(0, hash)), loading);
    const std::string id = file.idPrefix + reference.substr(hash + 1);
    loading.references.push_back({path, reference, id});
    return "#" + id;
}

// Gives a null node for anything but a <use> with a reference.
pugi::xml_node SvgDocuments::shownBy(pugi::xml_node use) const {
    const std::string_view href = use.attribute("href").value();
    if (std::string_view(use.name()) != "use" || href.empty())
        return {};
    return elements_.at(std::string(href.substr(1)));
}

std::vector<pugi::xml_node> SvgDocuments::referentsOf(pugi::xml_node element) const {
    std::vector<std::string> ids;
    collectReferences(element, false, ids);
    // Collected apart, since the shallow call leaves href out. The test for '#' passes over
    // embedded images, whose href holds data. An element referred to twice is listed twice.
    if (const std::string_view href = element.attribute("href").value(); href.starts_with('#'))
        ids.emplace_back(href.substr(1));
    std::vector<pugi::xml_node> referents;
    referents.reserve(ids.size());
    for (const std::string& id : ids)
        referents.push_back(elements_.at(id));
    return referents;
}

// Each file is a document of its own, so an element's root identifies it. The element must come
// from one of these files, as a match is taken for granted.
const std::string& SvgDocuments::fileOf(pugi::xml_node element) const {
    return std::ranges::find_if(files_, [&](const auto& file) { return file.second.xml == element.root(); })
        ->first;
}

std::vector<pugi::xml_node> SvgDocuments::definitionsFor(const std::vector<pugi::xml_node>& elements,
                                                         const std::vector<pugi::xml_node>& ancestors) const {
    std::vector<std::string> wanted;
    for (const pugi::xml_node element : elements)
        collectReferences(element, true, wanted);
    // Only the ancestors' own attributes count, such as a clip path on a group; their other
    // children are not wanted.
    for (const pugi::xml_node ancestor : ancestors)
        collectReferences(ancestor, false, wanted);

    std::vector<pugi::xml_node> definitions;
    std::set<std::string> seen;
    // Follows references until no new ones turn up: a shape filled with a gradient that builds on
    // another gradient brings in both. `seen` lists each definition once and ends circles.
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (seen.insert(id).second)
            collectReferences(definitions.emplace_back(elements_.at(id)), true, wanted);
    }
    return definitions;
}

} // namespace kelvarn
