// The progress store: one JSON object of whole numbers and texts, in Kelvarn.json in the data folder.
#pragma once

#include "stage/device.hpp"

#include <filesystem>
#include <map>
#include <variant>

namespace kelvarn {

class FileStore : public Store {
public:
    /// Never fails. A damaged value counts as absent, and a file that cannot be parsed is set aside as
    /// Kelvarn.json.damaged-1, -2 and so on. The folder is made by the first flush.
    explicit FileStore(const std::filesystem::path& folder);

    const std::filesystem::path& file() const { return file_; }

    std::optional<std::int64_t> number(const std::string& key) const override;
    std::optional<std::string> text(const std::string& key) const override;
    void set(const std::string& key, std::int64_t value) override { values_[key] = value; }
    void set(const std::string& key, const std::string& value) override { values_[key] = value; }
    /// A failure leaves the old file as it was, and is told on the standard error; the game goes on.
    void flush() override;

private:
    bool read();
    bool setAside() const;

    std::filesystem::path file_;
    std::map<std::string, std::variant<std::int64_t, std::string>> values_;
    /// The file could be neither read nor set aside, and must not be written over.
    bool obstructed_ = false;
};

} // namespace kelvarn
