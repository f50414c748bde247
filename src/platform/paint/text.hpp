// Text fields, set by Pango: shaped, ordered and with fallback fonts for all 33 languages.
#pragma once

#include "platform/paint/cairo.hpp"
#include "stage/symbol.hpp"

#include <pango/pango.h>

namespace kelvarn {

/// A text, broken into lines and shrunk until it fits its field. For one thread at a time.
class SetText {
public:
    SetText(const std::string& text, const std::string& language, const TextStyle& style);

    void paint(cairo_t* cr, double alpha) const;
    /// The size that it is shown in, as a share of the field's own.
    double shrinkage() const { return shrinkage_; }
    /// Whether it is too large even at the smallest size.
    bool overflows() const;
    /// How many characters no installed font has.
    int missingGlyphs() const;

private:
    TextStyle style_;
    GObjectPtr<PangoLayout> layout_;
    double shrinkage_ = 1;
};

} // namespace kelvarn
