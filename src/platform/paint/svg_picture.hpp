// A run of plain SVG elements. librsvg goes through it once, when it is first needed, into a recording of
// Cairo calls; the recording is what is painted from then on, sharp at any size.
#pragma once

#include "platform/paint/cairo.hpp"
#include "platform/paint/svg_documents.hpp"
#include "stage/node.hpp"

#include <cstdint>
#include <mutex>

namespace kelvarn {

class SvgPicture : public Picture {
public:
    struct Source {
        std::shared_ptr<const SvgDocuments> documents;
        /// The groups around the elements, outermost first, from which they inherit.
        std::vector<pugi::xml_node> ancestors;
        std::vector<pugi::xml_node> elements;
        /// From the coordinates of the clip that shows the picture to those of the file.
        Matrix clipToFile;
    };

    explicit SvgPicture(Source source);

    /// Records the pictures that `node` shows side by side, rather than one by one as they are needed.
    static void recordAll(const Node& node);

    Rect bounds() const override;
    void paint(cairo_t* cr, double alpha) const;
    /// Unlike its address, this is never given to another picture.
    std::uint64_t serial() const { return serial_; }
    /// The picture as a document of its own, in the coordinates of its file.
    std::string document() const;
    const Matrix& clipToFile() const { return source_.clipToFile; }

private:
    Surface makeRecording() const;
    void record() const;

    Source source_;
    std::uint64_t serial_;
    double recordingScale_;
    /// Cairo writes to a recording while it plays it.
    mutable std::timed_mutex playing_;
    mutable Surface recording_;
    mutable Rect bounds_;
};

} // namespace kelvarn
