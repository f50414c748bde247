#include "platform/paint/svg_picture.hpp"

#include "platform/paint/parallel.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

namespace kelvarn {
namespace {

// Cairo keeps 1/256 of a unit, which a deep close-up would show; so pictures are recorded enlarged.
constexpr double oversampling = 8;

/// A picture that keeps another thread busy for longer than this is quicker recorded again than waited for.
constexpr Duration worthWaiting = 700us;

// When Cairo plays a recording back without any shear, it rounds the scale to 1/256 too, which puts a shape
// far from the origin many pixels out of place. With a shear, however slight, it computes exactly.
constexpr Matrix slightShear{1, 1e-12, 0, 1, 0, 0};

std::atomic<std::uint64_t> lastSerial = 0;

/// Makes `group` pass on to its children what `ancestor` would.
void imitate(pugi::xml_node group, pugi::xml_node ancestor) {
    constexpr std::array<std::string_view, 10> ownAttributes{
        "id", "href", "display", "viewBox", "x", "y", "width", "height", "xmlns", "transform"};
    for (const pugi::xml_attribute attribute : ancestor.attributes())
        if (std::ranges::find(ownAttributes, std::string_view(attribute.name())) == ownAttributes.end())
            group.append_copy(attribute);
    std::string transform = ancestor.attribute("transform").value();
    if (std::string_view(ancestor.name()) == "use")
        transform += std::string(" translate(") + ancestor.attribute("x").as_string("0") + " " +
                     ancestor.attribute("y").as_string("0") + ")";
    if (!transform.empty())
        group.append_attribute("transform") = transform.c_str();
}

/// Drops what an editor wrote in its own namespaces, which the picture's document does not declare.
void dropForeign(pugi::xml_node element) {
    const auto foreign = [](std::string_view name) { return name.find(':') != std::string_view::npos; };
    for (pugi::xml_attribute next = element.first_attribute(); next;)
        if (const pugi::xml_attribute attribute = std::exchange(next, next.next_attribute());
            foreign(attribute.name()))
            element.remove_attribute(attribute);
    for (pugi::xml_node next = element.first_child(); next;) {
        const pugi::xml_node child = std::exchange(next, next.next_sibling());
        if (foreign(child.name()))
            element.remove_child(child);
        else
            dropForeign(child);
    }
}

} // namespace

SvgPicture::SvgPicture(Source source)
    : source_(std::move(source)), serial_(++lastSerial),
      recordingScale_(oversampling * std::sqrt(std::abs(source_.clipToFile.determinant()))) {}

std::string SvgPicture::document() const {
    pugi::xml_document xml;
    pugi::xml_node svg = xml.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("width") = stageArea.w;
    svg.append_attribute("height") = stageArea.h;

    pugi::xml_node defs = svg.append_child("defs");
    for (const pugi::xml_node definition :
         source_.documents->definitionsFor(source_.elements, source_.ancestors))
        defs.append_copy(definition);
    pugi::xml_node group = svg;
    for (const pugi::xml_node ancestor : source_.ancestors)
        imitate(group = group.append_child("g"), ancestor);
    for (const pugi::xml_node element : source_.elements) {
        pugi::xml_node copy = group.append_copy(element);
        if (element.attribute("data-name") || element.attribute("data-frame") ||
            element.attribute("data-view"))
            copy.remove_attribute("display");
    }
    dropForeign(svg);

    std::ostringstream text;
    xml.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

// The document has no address of its own, so librsvg refuses to load anything from outside it. One that it
// cannot read leaves the picture empty.
Surface SvgPicture::makeRecording() const {
    Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    const std::string text = document();
    const GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
    if (!handle || !std::isnormal(recordingScale_))
        return recording;

    const Canvas canvas(cairo_create(recording.get()));
    applyTransform(canvas.get(),
                   Matrix::scaling(recordingScale_, recordingScale_) * source_.clipToFile.inverted());
    const RsvgRectangle viewport{0, 0, stageArea.w, stageArea.h};
    rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, nullptr);
    return recording;
}

void SvgPicture::record() const {
    if (recording_)
        return;
    recording_ = makeRecording();
    Rect ink;
    cairo_recording_surface_ink_extents(recording_.get(), &ink.x, &ink.y, &ink.w, &ink.h);
    bounds_ = Matrix::scaling(1 / recordingScale_, 1 / recordingScale_).map(ink);
}

void SvgPicture::recordAll(const Node& node) {
    // Two clips may show the same picture.
    std::set<const SvgPicture*> unrecorded;
    const std::function<void(const Node&)> collect = [&](const Node& each) {
        const auto* picture = dynamic_cast<const SvgPicture*>(each.symbol().picture.get());
        if (picture && !picture->recording_)
            unrecorded.insert(picture);
        for (const auto& child : each.children())
            if (child->visible())
                collect(*child);
    };
    collect(node);
    const std::vector pictures(unrecorded.begin(), unrecorded.end());
    inParallel(pictures.size(), [&](std::size_t index) { pictures[index]->record(); });
}

Rect SvgPicture::bounds() const {
    record();
    return bounds_;
}

void SvgPicture::paint(cairo_t* cr, double alpha) const {
    const std::unique_lock lock(playing_, worthWaiting);
    Surface own;
    if (lock)
        record();
    else
        own = makeRecording();
    const SavedState saved(cr);
    cairo_scale(cr, 1 / recordingScale_, 1 / recordingScale_);
    applyTransform(cr, slightShear);
    cairo_set_source_surface(cr, (lock ? recording_ : own).get(), 0, 0);
    cairo_paint_with_alpha(cr, alpha);
}

} // namespace kelvarn
