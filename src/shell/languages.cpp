#include "shell/languages.hpp"

#include <algorithm>

namespace kelvarn {

// clang-format off
const Numbered<Language, languageCount> languages{{{
    {"Main_EN", "english", "en"},
    {"Main_PT", "português", "pt"},
    {"Main_RU", "русский", "ru"},
    {"Main_RO", "Română", "ro"},
    {"Main_RM", "Deutsche", "rm"},
    {"Main_IT", "italiano", "it"},
    {"Main_JP", "日本語", "jb"},
    {"Main_FR", "français", "fr"},
    {"Main_CH", "中文", "ch"},
    {"Main_AR", "العربية", "ar"},
    {"Main_IN", "Indonesian", "in"},
    {"Main_SP", "Español", "sp"},
    {"Main_HI", "हिंदी", "hi"},
    {"Main_NE", "Nederlands", "ne"},
    {"Main_KO", "한국어", "ko"},
    {"Main_CZ", "čeština", "cz"},
    {"Main_PO", "Polskie", "po"},
    {"Main_SV", "svenska", "sv"},
    {"Main_DA", "dansk", "da"},
    {"Main_HE", "עִברִית", "he"},
    {"Main_TR", "Türk", "tr"},
    {"Main_VI", "Tiếng Việt", "vi"},
    {"Main_EA", "eesti", "ea"},
    {"Main_FP", "Pilipino", "fp"},
    {"Main_GK", "Ελληνικά", "gk"},
    {"Main_KH", "Kurdî", "kh"},
    {"Main_LA", "Latvijas", "la"},
    {"Main_MY", "Malay", "my"},
    {"Main_PN", "فارسی", "pn"},
    {"Main_SA", "Српски", "sa"},
    {"Main_SK", "slovenský", "sk"},
    {"Main_TI", "ไทย", "ti"},
    {"Main_UN", "український", "un"},
}}};
// clang-format on

std::optional<std::string_view> findText(std::string_view table, std::string_view key) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (table.starts_with(byteOrderMark))
        table.remove_prefix(byteOrderMark.size());
    while (!table.empty()) {
        const std::string_view line = table.substr(0, table.find('\n'));
        table.remove_prefix(std::min(line.size() + 1, table.size()));
        const std::string_view entry = line.substr(0, line.find('|'));
        if (entry.rfind(key) == 0)
            return entry.substr(key.size());
    }
    return std::nullopt;
}

} // namespace kelvarn
