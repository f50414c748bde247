// The 33 languages, and the format of their tables.
#pragma once

#include "shell/numbered.hpp"

#include <optional>
#include <string_view>

namespace kelvarn {

inline constexpr int languageCount = 33;

struct Language {
    /// Its table is the asset "lang/<table>.txt".
    std::string_view table;
    /// Its name in the language box.
    std::string_view larr;
    /// The label of its flag's frame.
    std::string_view larr1;
    /// Its standard tag, by which the forms of its letters are chosen.
    std::string_view tag;
};

/// By `strloc`. That number is stored with the player's progress, so the order is fixed.
extern const Numbered<Language, languageCount> languages;

/// The text on the first line of `table` that has `key`, which includes the "=".
std::optional<std::string_view> findText(std::string_view table, std::string_view key);

} // namespace kelvarn
