// What an artist's file comes to: a tree of symbols, from which the nodes of the display tree are made.
// docs/art.md tells how each field is written in SVG.
#pragma once

#include "stage/geometry.hpp"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarn {

/// A piece of drawing that never changes. Only the platform knows how to paint it.
class Picture {
public:
    virtual ~Picture() = default;
    virtual Rect bounds() const = 0;
};

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    bool operator==(const Colour&) const = default;
};

/// The look of a text field. The text is centred vertically in `box`, and shrinks until it fits.
struct TextStyle {
    enum class Align { start, middle, end };

    Rect box;
    std::string font = "Noto Sans";
    double size = 16;
    bool bold = false;
    Colour colour;
    std::optional<Colour> outline;
    double outlineWidth = 1;
    Align align = Align::start;
    bool operator==(const TextStyle&) const = default;
};

/// Limits a symbol to some views of a room, or keeps it out of them.
struct ViewFilter {
    std::vector<std::string> views;
    bool excluding = false;

    bool admits(std::string_view view) const;
};

struct Symbol {
    std::string name;
    /// The file that it was read from, for messages.
    std::string source;

    // Its place in its parent.
    Matrix transform;
    /// The parent's frames that show it, in rising order; all of them if there is no list.
    std::optional<std::vector<int>> frames;
    std::vector<ViewFilter> viewFilters;

    // Its own timeline.
    int frameCount = 1;
    int startFrame = 1;
    /// The frames' labels, frame 1 first.
    std::vector<std::string> labels;

    bool visible = true;
    double alpha = 1;
    /// A plain button shows frame 2 while it is held down.
    bool button = false;
    /// A blocker swallows every touch on it.
    bool blocker = false;
    /// A layer is painted once and kept as a bitmap: for what is large, and for what slides or fades.
    bool layer = false;
    std::optional<Rect> clip;
    std::optional<Matrix3D> transform3D;

    // Its content.
    std::optional<Rect> touchArea;
    std::optional<TextStyle> textStyle;
    std::string text;
    std::shared_ptr<const Picture> picture;
    std::vector<Symbol> children;

    bool standsOn(int parentFrame) const;
    bool standsIn(std::string_view view) const;
};

/// A symbol, which keeps the drawing that it is part of alive.
using SymbolRef = std::shared_ptr<const Symbol>;

/// One asset file.
struct Drawing {
    Symbol root;
    /// Named rectangles of the drawing: the cameras of a room's views.
    std::map<std::string, Rect, std::less<>> cameras;
};

using DrawingRef = std::shared_ptr<const Drawing>;

/// An asset is missing or malformed. The message names the file.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

SymbolRef rootOf(const DrawingRef& drawing);
/// The top-level symbol of that name. Throws AssetError if there is none.
SymbolRef symbolOf(const DrawingRef& drawing, std::string_view name);

/// The game's assets, by their paths such as "rooms/room2/set.svg". Both calls throw AssetError.
class Library {
public:
    virtual ~Library() = default;
    virtual DrawingRef drawing(const std::string& path) = 0;
    virtual std::string bytes(const std::string& path) = 0;
};

} // namespace kelvarn
