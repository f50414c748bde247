/*
 * Gathers the pictures of the visible nodes into one SVG document and times librsvg while it
 * paints that document. A node is written before its children, so children lie over it, as SVG
 * paints in document order. The text is built and parsed before the clock starts.
 */
#include "one_pass.hpp"

#include "platform/paint/svg_picture.hpp"
#include "timings.hpp"

#include <librsvg/rsvg.h>

#include <sstream>

namespace kelvarn {
namespace {

void writePictures(const Node& node, std::ostream& svg) {
    if (!node.visible())
        return;
    if (const auto* picture = dynamic_cast<const SvgPicture*>(node.symbol().picture.get())) {
        // The inverse leads from the file's coordinates back to the clip's, and toStage() from
        // there to the stage.
        const Matrix m = node.toStage() * picture->clipToFile().inverted();
        const std::string document = picture->document();
        // Drops the outer tags: "<svg><rect/></svg>" leaves "<rect/>". The document must therefore
        // begin with its root element, with no XML declaration before it.
        const std::size_t start = document.find('>') + 1;
        svg << "<g transform='matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.tx << ' '
            << m.ty << ")'>" << document.substr(start, document.rfind('<') - start) << "</g>";
    }
    for (const auto& child : node.children())
        writePictures(*child, svg);
}

} // namespace

double timeOnePass(const Node& node, int width, int height) {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' viewBox='0 0 " << roomArea.w
        << ' ' << roomArea.h << "'>";
    writePictures(node, svg);
    svg << "</svg>";
    const std::string text = std::move(svg).str();
    const GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
    if (!handle)
        throw std::runtime_error("librsvg cannot read " + node.path());

    const Rect area = Matrix::scaling(width / stageArea.w, height / stageArea.h).map(roomArea).snapped();
    const Surface bitmap = makeBitmap(area);
    // With preserveAspectRatio='none' the view box fills this area exactly, even if snapping has
    // changed its proportions a little.
    const RsvgRectangle viewport{0, 0, area.w, area.h};
    return millisecondsOf([&] {
        rsvg_handle_render_document(handle.get(), canvasOn(bitmap.get(), area).get(), &viewport, nullptr);
    });
}

} // namespace kelvarn
