/*
 * Loads a JSON object into values_ at construction and answers from that map; flush writes the
 * whole map back. A file that read cannot use is renamed by setAside before anything is written in
 * its place. While that fails, obstructed_ stays set, and each flush tries again and writes
 * nothing. The failure goes to the error stream, not to the caller.
 */
#include "platform/files/file_store.hpp"

#include "platform/files/replace_file.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// 3 and 3.0 both give 3, while 2.5 or an integer above the signed 64-bit range gives nothing. From
// 2^53 on, a double can no longer tell all neighbouring integers apart, so it is refused.
std::optional<std::int64_t> wholeNumber(const json& value) {
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>()))
        return std::nullopt;
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float())
        if (const double real = value.get<double>(); real == std::trunc(real) && std::abs(real) < 0x1p53)
            return static_cast<std::int64_t>(real);
    return std::nullopt;
}

template <class Wanted, class Map>
std::optional<Wanted> lookUp(const Map& values, const std::string& key) {
    const auto entry = values.find(key);
    const Wanted* value = entry == values.end() ? nullptr : std::get_if<Wanted>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

bool isMissing(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

} // namespace

FileStore::FileStore(const fs::path& folder) : file_(folder / "Kelvarn.json") {
    // A missing file fails read as well, but setAside counts it as done, so a first start is not
    // obstructed.
    obstructed_ = !read() && !setAside();
}

std::optional<std::int64_t> FileStore::number(const std::string& key) const {
    return lookUp<std::int64_t>(values_, key);
}

std::optional<std::string> FileStore::text(const std::string& key) const {
    return lookUp<std::string>(values_, key);
}

void FileStore::flush() {
    json object = json::object();
    for (const auto& entry : values_)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    try {
        obstructed_ = obstructed_ && !setAside();
        if (obstructed_)
            throw std::runtime_error("cannot set aside " + file_.string());
        // Bytes that are not UTF-8 are replaced, as dump would otherwise throw an exception that
        // the catch below does not cover.
        replaceFile(file_, object.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
    } catch (const std::runtime_error& error) {
        std::cerr << "kelvarn: progress is not stored: " << error.what() << '\n';
    }
}

bool FileStore::read() {
    std::ostringstream bytes;
    bytes << std::ifstream(file_, std::ios::binary).rdbuf();
    const json object = json::parse(bytes.str(), nullptr, /*allow_exceptions=*/false);
    if (!object.is_object())
        return false;
    for (const auto& entry : object.items()) {
        if (entry.value().is_string())
            values_[entry.key()] = entry.value().get<std::string>();
        else if (const std::optional<std::int64_t> value = wholeNumber(entry.value()))
            values_[entry.key()] = *value;
    }
    return true;
}

bool FileStore::setAside() const {
    if (isMissing(file_))
        return true;
    std::error_code error;
    fs::path aside;
    int copy = 0;
    // Takes the first free number: if .damaged-1 exists, the file becomes .damaged-2. Renaming
    // onto a taken name could replace an earlier copy.
    do
        aside = file_.string() + ".damaged-" + std::to_string(++copy);
    while (fs::exists(fs::symlink_status(aside, error)));
    fs::rename(file_, aside, error);
    if (!error)
        std::cerr << "kelvarn: the stored progress cannot be read; it is kept as " << aside.string() << '\n';
    return !error;
}

} // namespace kelvarn
