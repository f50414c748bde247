/*
 * Reads a TOML file into a Settings value through a table that ties section and key names to the
 * addresses of the fields they fill. loadSettings owns the Settings, and SettingsReader only
 * borrows it: it parses the file, looks up each section and key, and lets the kind of field choose
 * the assign overload. Each problem ends in a SettingsError, so the caller never gets a
 * half-filled result.
 */
#include "platform/files/settings.hpp"

#include <toml++/toml.h>

#include <fstream>
#include <map>
#include <span>
#include <variant>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;

class SettingsReader {
public:
    // The table keeps addresses inside `settings`, so that object must outlive the reader and must
    // not move meanwhile.
    SettingsReader(const fs::path& file, Settings& settings)
        : file_(file), fields_{{"adverts",
                                {{"bannerID", &settings.shell.bannerID},
                                 {"fullID", &settings.shell.fullID},
                                 {"folder", &settings.advertFolder}}},
                               {"links",
                                {{"storePage", &settings.shell.storePage},
                                 {"developerPage", &settings.shell.developerPage},
                                 {"otherGames", settings.shell.otherGames},
                                 {"walkthroughs", settings.shell.walkthroughs}}},
                               {"packages",
                                {{"server", &settings.packageServer},
                                 {"publicKey", &settings.packagePublicKey},
                                 {"caFile", &settings.packageCaFile}}}} {}

    // Fields whose keys are absent from the file keep the values they had.
    void read() const {
        for (const auto& [sectionName, section] : parse()) {
            // Looked up before its type is checked, so an unknown name with a plain value is told
            // as unknown, while `links = 3` is told to be a section.
            const Section& fields = known(fields_, sectionName);
            if (!section.is_table())
                fail(section.source(), "\"" + std::string(sectionName.str()) + "\" must be a section");
            for (const auto& entry : *section.as_table())
                std::visit([&](auto field) { assign(field, entry.second); }, known(fields, entry.first));
        }
    }

private:
    using Field = std::variant<std::string*, fs::path*, std::span<std::string>>;
    using Section = std::map<std::string_view, Field>;

    toml::table parse() const {
        std::ifstream stream(file_, std::ios::binary);
        // Linux lets a folder be opened for reading, so an open stream alone does not prove that
        // there is a file.
        if (!stream || !fs::is_regular_file(file_))
            throw SettingsError(file_.string() + ": cannot read the settings file");
        try {
            return toml::parse(stream);
        } catch (const toml::parse_error& error) {
            fail(error.source(), std::string(error.description()));
        }
    }

    template <class Value>
    const Value& known(const std::map<std::string_view, Value>& names, const toml::key& key) const {
        const auto found = names.find(key.str());
        if (found == names.end())
            fail(key.source(), "unknown setting \"" + std::string(key.str()) + "\"");
        return found->second;
    }

    void assign(std::string* field, const toml::node& value) const {
        if (!value.is_string())
            fail(value.source(), "expected a text in quotes");
        *field = value.as_string()->get();
    }

    // An absolute path replaces the folder when joined: beside /etc/k/a.toml, "ca.pem" becomes
    // /etc/k/ca.pem, but "/ssl/ca.pem" stays. An empty text is skipped, or the field would name
    // the folder itself.
    void assign(fs::path* field, const toml::node& value) const {
        std::string path;
        assign(&path, value);
        if (!path.empty())
            *field = fs::absolute(file_).parent_path() / path;
    }

    // A shorter list leaves the remaining fields untouched. A wrong element is reported at its own
    // line, by the overload for texts.
    void assign(std::span<std::string> fields, const toml::node& value) const {
        const toml::array* list = value.as_array();
        if (!list || list->size() > fields.size())
            fail(value.source(), "expected a list of at most " + std::to_string(fields.size()) + " texts");
        for (std::size_t i = 0; i < list->size(); ++i)
            assign(&fields[i], (*list)[i]);
    }

    [[noreturn]] void fail(const toml::source_region& place, const std::string& reason) const {
        throw SettingsError(file_.string() + ":" + std::to_string(place.begin.line) + ": " + reason);
    }

    fs::path file_;
    std::map<std::string_view, Section> fields_;
};

} // namespace

Settings loadSettings(const fs::path& file) {
    Settings settings;
    SettingsReader(file, settings).read();
    return settings;
}

} // namespace kelvarn
