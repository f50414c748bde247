// Looks texts up in the table of the chosen language.
//
// A label asks once, when it appears. The texts that can be on the screen while the language changes (the
// title screen's and the exit question's) are written anew by every lookup.
#pragma once

#include "shell/languages.hpp"
#include "shell/progress.hpp"

namespace kelvarn {

class Texts {
public:
    /// Reads all the tables; throws AssetError if one is missing.
    Texts(Node& main, Library& library, const Progress& progress);

    /// Looks up `commanString1` into `commanString2`, which is empty if the table lacks the key.
    void getLanguage();
    /// From now on lookups also write the title screen's texts.
    void resetfun();
    /// They no longer do, since the title screen is gone.
    void referstring();
    /// The tag of the chosen language.
    std::string_view language() const { return languages[progress_.strloc].tag; }

    std::string commanString1;
    std::string commanString2;

private:
    struct Field {
        std::string_view getstring;
        Node* txt;
    };

    std::string textOf(std::string_view key) const;
    void fill(const std::vector<Field>& fields) const;

    Node& main_;
    const Progress& progress_;
    Numbered<std::string, languageCount> byteAarray_;
    std::vector<Field> exitFields_;
    std::vector<Field> titleFields_;
};

} // namespace kelvarn
