// Owners for the handles of Cairo and GLib, and conversions from the stage's geometry.
#pragma once

#include "stage/geometry.hpp"

#include <cairo.h>
#include <glib-object.h>

#include <memory>

namespace kelvarn {

struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};

using Canvas = std::unique_ptr<cairo_t, CairoDeleter>;
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using Pattern = std::unique_ptr<cairo_pattern_t, CairoDeleter>;
template <class Object>
using GObjectPtr = std::unique_ptr<Object, GObjectDeleter>;

/// Restores a context's transform, clip and source at the end of the scope.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cr_;
};

inline void applyTransform(cairo_t* cr, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &matrix);
}

inline void clipTo(cairo_t* cr, const Rect& rect) {
    cairo_rectangle(cr, rect.x, rect.y, rect.w, rect.h);
    cairo_clip(cr);
}

/// A transparent bitmap of the size of `rect`, which must be of whole pixels.
inline Surface makeBitmap(const Rect& rect) {
    return Surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(rect.w), static_cast<int>(rect.h)));
}

/// A context on a bitmap that stands for `rect`.
inline Canvas canvasOn(cairo_surface_t* bitmap, const Rect& rect) {
    Canvas canvas(cairo_create(bitmap));
    cairo_translate(canvas.get(), -rect.x, -rect.y);
    return canvas;
}

} // namespace kelvarn
