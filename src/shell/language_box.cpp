/*
 * Fills and arms the rows from the table of languages, and draws the chosen one from the progress.
 * A press on a row writes the choice there first, and the box is then redrawn by the same method
 * that draws it at the start.
 */
#include "shell/language_box.hpp"

namespace kelvarn {

void LanguageBox::startfunloc() {
    showChoice();
    Node& combobox = main_.at("combobox");
    Node& langbox = main_.at("langbox");
    langbox.setVisible(false);
    combobox.setHandCursor(true);
    for (Node* part : {&combobox, &langbox}) {
        // The captured reference names the node itself, so it outlives this call.
        part->on(PointerEvent::over, [&langbox] { langbox.setVisible(true); });
        part->on(PointerEvent::out, [&langbox] { langbox.setVisible(false); });
    }
    for (int strloc = 1; strloc <= languageCount; ++strloc) {
        Node& row = langbox.at("lb" + std::to_string(strloc));
        row.at("txt").setText(std::string(languages[strloc].larr), languages[strloc].tag);
        row.at("flag").gotoAndStop(languages[strloc].larr1);
        row.arm([this, strloc] { click_fun(strloc); });
    }
}

void LanguageBox::click_fun(int strloc) {
    progress_.strloc = strloc;
    progress_.loc1 = languages[strloc].larr;
    progress_.loc2 = main_.at("combobox.flag").frameOf(languages[strloc].larr1);
    // Reads the fields set just above, so it has to follow them.
    showChoice();
    main_.at("Rate_mc.Rate").gotoAndStop(strloc);
    texts_.getLanguage();
    progress_.loadcook();
    main_.at("langbox").setVisible(false);
}

void LanguageBox::showChoice() {
    Node& txt = main_.at("combobox.txt");
    Node& flag = main_.at("combobox.flag");
    if (progress_.loc1) {
        txt.setText(*progress_.loc1, texts_.language());
        // Without a stored frame, the language's number serves as the frame.
        flag.gotoAndStop(progress_.loc2.value_or(progress_.strloc));
    } else {
        txt.setText(std::string(languages[1].larr));
        flag.gotoAndStop(languages[1].larr1);
    }
}

} // namespace kelvarn
