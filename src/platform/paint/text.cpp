/*
 * Sets a text with Pango inside a fixed box and draws it with Cairo as a filled path that may have
 * an outline. The constructor does the fitting: it wraps the text at the box's width and lowers
 * the font size until the ink fits or the smallest share is reached. Painting only places the
 * finished layout, so it can be repeated without fitting again.
 */
#include "platform/paint/text.hpp"

#include <pango/pangocairo.h>

namespace kelvarn {
namespace {

constexpr double smallestShare = 0.4;
constexpr double shrinkStep = 0.94;

/// Without hinting a text takes the same room at every screen size.
GObjectPtr<PangoLayout> makeLayout(const std::string& language) {
    // Pango's default map is one per thread, and each would load the fonts again.
    static PangoFontMap* const fonts = pango_cairo_font_map_new();
    const GObjectPtr<PangoContext> context(pango_font_map_create_context(fonts));
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    if (!language.empty())
        pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    return GObjectPtr<PangoLayout>(pango_layout_new(context.get()));
}

void setFont(PangoLayout* layout, const TextStyle& style, double size) {
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), style.font.c_str());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in the box's own units and not in points, so no screen resolution enters
    // into it.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

Rect fromPango(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y), pango_units_to_double(rect.width),
            pango_units_to_double(rect.height)};
}

struct Extents {
    Rect ink;
    Rect logical;
};

Extents extentsOf(PangoLayout* layout) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    return {fromPango(ink), fromPango(logical)};
}

} // namespace

SetText::SetText(const std::string& text, const std::string& language, const TextStyle& style)
    : style_(style), layout_(makeLayout(language)) {
    // Pango needs valid UTF-8, so broken bytes become replacement characters first. The length of
    // -1 reads up to the first null character.
    const std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    pango_layout_set_width(layout_.get(), pango_units_from_double(style.box.w));
    pango_layout_set_alignment(layout_.get(), PANGO_ALIGN_CENTER);
    setFont(layout_.get(), style, style.size);
    // The limit is tested before each step, so the last step may pass it: 15 steps of 0.94 end at
    // about 0.395.
    while (overflows() && shrinkage_ > smallestShare) {
        shrinkage_ *= shrinkStep;
        setFont(layout_.get(), style, style.size * shrinkage_);
    }
}

bool SetText::overflows() const {
    const Rect ink = extentsOf(layout_.get()).ink;
    return ink.w > style_.box.w || ink.h > style_.box.h;
}

int SetText::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

// If the ink is taller than the box, its top edge is kept inside, since that limit is applied
// last.
void SetText::paint(cairo_t* cr, double alpha) const {
    const Rect& box = style_.box;
    const auto [ink, logical] = extentsOf(layout_.get());
    Point origin{box.centre().x - logical.centre().x, box.centre().y - logical.centre().y};
    // The lines are centred within the layout's width, so the logical rectangle starts inside it.
    // With a box 100 wide and a longest line of 60, logical.x is 20, and taking it off puts that
    // line on the box's left edge.
    if (style_.align == TextStyle::Align::start)
        origin.x = box.x - logical.x;
    else if (style_.align == TextStyle::Align::end)
        origin.x = box.right() - logical.right();
    // Tall scripts reach beyond their line; they are moved into the field rather than cut.
    origin.y = std::max(std::min(origin.y, box.bottom() - ink.bottom()), box.y - ink.y);

    cairo_move_to(cr, origin.x, origin.y);
    pango_cairo_layout_path(cr, layout_.get());
    // The outline is drawn first and the fill covers its inner half: of a width of 4, 2 show
    // outside the letters. The stroke must preserve the path, or nothing would be left to fill.
    if (const std::optional<Colour>& outline = style_.outline) {
        cairo_set_source_rgba(cr, outline->red, outline->green, outline->blue, alpha);
        cairo_set_line_width(cr, style_.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, style_.colour.red, style_.colour.green, style_.colour.blue, alpha);
    cairo_fill(cr);
}

} // namespace kelvarn
