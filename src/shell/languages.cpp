/*
 * Holds the languages in the order of their numbers, and finds a key's text by taking a table
 * apart line by line. Nothing is copied on the way: the text returned is a view into the caller's
 * table, and lasts only as long as that does.
 */
#include "shell/languages.hpp"

#include <algorithm>

namespace kelvarn {

// clang-format off
const Numbered<Language, languageCount> languages{{{
    {"Main_EN", "english", "en", "en"},
    {"Main_PT", "português", "pt", "pt"},
    {"Main_RU", "русский", "ru", "ru"},
    {"Main_RO", "Română", "ro", "ro"},
    {"Main_RM", "Deutsche", "rm", "de"},
    {"Main_IT", "italiano", "it", "it"},
    {"Main_JP", "日本語", "jb", "ja"},
    {"Main_FR", "français", "fr", "fr"},
    {"Main_CH", "中文", "ch", "zh-cn"},
    {"Main_AR", "العربية", "ar", "ar"},
    {"Main_IN", "Indonesian", "in", "id"},
    {"Main_SP", "Español", "sp", "es"},
    {"Main_HI", "हिंदी", "hi", "hi"},
    {"Main_NE", "Nederlands", "ne", "nl"},
    {"Main_KO", "한국어", "ko", "ko"},
    {"Main_CZ", "čeština", "cz", "cs"},
    {"Main_PO", "Polskie", "po", "pl"},
    {"Main_SV", "svenska", "sv", "sv"},
    {"Main_DA", "dansk", "da", "da"},
    {"Main_HE", "עִברִית", "he", "he"},
    {"Main_TR", "Türk", "tr", "tr"},
    {"Main_VI", "Tiếng Việt", "vi", "vi"},
    {"Main_EA", "eesti", "ea", "et"},
    {"Main_FP", "Pilipino", "fp", "fil"},
    {"Main_GK", "Ελληνικά", "gk", "el"},
    {"Main_KH", "Kurdî", "kh", "ku"},
    {"Main_LA", "Latvijas", "la", "lv"},
    {"Main_MY", "Malay", "my", "ms"},
    {"Main_PN", "فارسی", "pn", "fa"},
    {"Main_SA", "Српски", "sa", "sr"},
    {"Main_SK", "slovenský", "sk", "sk"},
    {"Main_TI", "ไทย", "ti", "th"},
    {"Main_UN", "український", "un", "uk"},
}}};
// clang-format on

std::optional<std::string_view> findText(std::string_view table, std::string_view key) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stand before the first line's key and keep it from matching.
    if (table.starts_with(byteOrderMark))
        table.remove_prefix(byteOrderMark.size());
    while (!table.empty()) {
        const std::string_view line = table.substr(0, table.find('\n'));
        // The last line may have no newline to remove. In "A=x\nB=y" the first pass takes 4 of 7
        // characters, and the second min(4, 3) = 3.
        table.remove_prefix(std::min(line.size() + 1, table.size()));
        // Without a '|', find gives npos and the whole line is the entry.
        const std::string_view entry = line.substr(0, line.find('|'));
        if (entry.rfind(key) == 0)
            return entry.substr(key.size());
    }
    return std::nullopt;
}

} // namespace kelvarn
