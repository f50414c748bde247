// An SVG file together with the files that it refers to, merged into one space of ids.
#pragma once

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvarn {

class SvgDocuments {
public:
    /// Gives the bytes of an asset, or throws AssetError.
    using Reader = std::function<std::string(const std::string& path)>;

    /// Reads everything at once, and throws AssetError for bad XML and for a reference that leads nowhere.
    SvgDocuments(const std::string& path, const Reader& read);

    pugi::xml_node root() const { return root_; }
    /// What a <use> shows; null for any other element.
    pugi::xml_node shownBy(pugi::xml_node use) const;
    /// What the attributes of `element` itself refer to.
    std::vector<pugi::xml_node> referentsOf(pugi::xml_node element) const;
    /// The path of the file that holds `element`.
    const std::string& fileOf(pugi::xml_node element) const;
    /// Everything that `elements` and their descendants refer to, directly or not.
    std::vector<pugi::xml_node> definitionsFor(const std::vector<pugi::xml_node>& elements,
                                               const std::vector<pugi::xml_node>& ancestors) const;

private:
    struct File {
        pugi::xml_document xml;
        std::string idPrefix;
    };
    struct Reference {
        std::string file;
        std::string written;
        std::string id;
    };
    struct Loading {
        const Reader& read;
        std::vector<Reference> references;
    };

    const File& load(const std::string& path, Loading& loading);
    void qualify(pugi::xml_node element, const std::string& path, Loading& loading, int depth);
    std::string qualified(const std::string& reference, const std::string& path, Loading& loading);

    std::map<std::string, File> files_;
    std::unordered_map<std::string, pugi::xml_node> elements_;
    pugi::xml_node root_;
};

} // namespace kelvarn
