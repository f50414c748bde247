/*
 * Keeps the tables of all languages in memory, so a change of `strloc` takes effect at the next
 * lookup with nothing to load. `getLanguage` writes the registered fields first and then answers
 * the key in `commanString1`.
 */
#include "shell/texts.hpp"

namespace kelvarn {

Texts::Texts(Node& main, Library& library, const Progress& progress)
    : main_(main), progress_(progress), exitFields_{{"IDS_TR_ARE_YOU_SURE=", &main.at("aru.txt")},
                                                    {"IDS_TR_YES=", &main.at("yes_btn.txt")},
                                                    {"IDS_TR_NO=", &main.at("no_btn.txt")}} {
    for (int strloc = 1; strloc <= languageCount; ++strloc)
        byteAarray_[strloc] = library.bytes("lang/" + std::string(languages[strloc].table) + ".txt");
}

void Texts::getLanguage() {
    fill(titleFields_);
    fill(exitFields_);
    // Without a key only the fields are written, and `commanString2` keeps its last answer.
    if (!commanString1.empty())
        commanString2 = textOf(commanString1);
}

void Texts::resetfun() {
    titleFields_ = {{"IDS_TR_PLAY=", &main_.at("play_btn.txt")}, {"IDS_TR_Title=", &main_.at("title1.txt")}};
}

void Texts::referstring() {
    // Drops the pointers, so that `fill` cannot follow them to nodes that are gone.
    titleFields_.clear();
}

std::string Texts::textOf(std::string_view key) const {
    return std::string(findText(byteAarray_[progress_.strloc], key).value_or(""));
}

void Texts::fill(const std::vector<Field>& fields) const {
    for (const Field& field : fields)
        field.txt->setText(textOf(field.getstring), language());
}

} // namespace kelvarn
