/*
 * Turns a merged SVG document into a Drawing, which is a tree of symbols with pictures attached.
 * After checkUnfolding has measured the document, summarise finds out for each drawn element what
 * it unfolds to. readContent then gathers plain neighbours into runs that become one picture each,
 * while readStructured enters the elements that need a symbol or have to be split; the two call
 * each other down the tree. A Place goes along by value, so what one branch narrows does not reach
 * its siblings. Bad values are thrown as std::invalid_argument, and read() turns them into an
 * AssetError that names the file and the element.
 */
#include "platform/paint/svg_layout.hpp"

#include "platform/paint/svg_limits.hpp"
#include "platform/paint/svg_picture.hpp"
#include "platform/paint/svg_values.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace kelvarn {
namespace {

/// Each symbol, and each group on the way to one, has its own copy of the frames, views and groups that it
/// stands in.
constexpr std::size_t maxSymbolBytes = 64 << 20;
// Bounds the width of a text's outline too.
constexpr double maxFontSize = 1000;
constexpr double maxCoordinate = 1e6;
/// A group of this many elements is a picture of its own, so that it can be skipped when it is out of sight.
constexpr std::size_t ownPictureSize = 6;
/// Beyond this many a picture is split, so that it can be recorded and painted by several processors.
constexpr std::size_t largePictureSize = 80;

// Children with other tags are passed over. What a <use> shows is taken without this test.
bool isDrawn(pugi::xml_node element) {
    static const std::set<std::string_view> tags{"g",    "use",      "path",    "rect", "circle", "ellipse",
                                                 "line", "polyline", "polygon", "text", "image"};
    return tags.contains(element.name());
}

// Any of these gives the element a symbol of its own. empty() of a pugixml attribute means that it
// is missing, not that its value is blank, so data-button="" and even data-button="false" count as
// set.
bool isClip(pugi::xml_node element) {
    return std::ranges::any_of(std::initializer_list<const char*>{"data-name", "data-button", "data-blocker",
                                                                  "data-hidden", "data-alpha", "data-clip",
                                                                  "data-layer", "data-matrix3d", "data-start",
                                                                  "data-labels"},
                               [&](const char* name) { return !element.attribute(name).empty(); });
}

// A missing attribute gives `otherwise`, which has to be in range as well. pugixml reads a leading
// number and ignores the rest, so "12px" is 12, and text without a number is 0.
double numberOf(pugi::xml_node element, const char* name, double otherwise = 0, double least = -maxCoordinate,
                double most = maxCoordinate) {
    const double number = element.attribute(name).as_double(otherwise);
    // Written as a negation so that NaN, for which both comparisons are false, is rejected too.
    if (!(number >= least && number <= most))
        throw std::invalid_argument(std::string(name) + " is out of range");
    return number;
}

/// Whether a group looks the same when its children are painted one by one.
bool canBeSplit(pugi::xml_node group) {
    // An opacity of 0.5 fades the group as one image; given to each child instead, it would let
    // overlapping children show through one another. A style can set such things as well, so its
    // mere presence rules out a split.
    return std::ranges::none_of(
        std::initializer_list<const char*>{"display", "opacity", "filter", "mask", "style"},
        [&](const char* name) { return !group.attribute(name).empty(); });
}

// The x and y of a <use> apply inside its transform, hence the translation on the right: with
// transform="scale(2)" and x="10" the shown element's origin lands at 20.
Matrix placementOf(pugi::xml_node element) {
    const Matrix transform = parseTransform(element.attribute("transform").value());
    if (std::string_view(element.name()) != "use")
        return transform;
    return transform * Matrix::translation(numberOf(element, "x"), numberOf(element, "y"));
}

Rect rectOf(pugi::xml_node rect) {
    if (std::string_view(rect.name()) != "rect")
        throw std::invalid_argument("only a <rect> can be a touch area");
    return {numberOf(rect, "x"), numberOf(rect, "y"), numberOf(rect, "width"), numberOf(rect, "height")};
}

TextStyle textStyleOf(pugi::xml_node text) {
    TextStyle style;
    style.font = text.attribute("font-family").as_string(style.font.c_str());
    style.size = numberOf(text, "font-size", style.size, 0.1, maxFontSize);
    const pugi::xml_attribute weight = text.attribute("font-weight");
    // as_int gives 0 for a word such as "normal", which therefore is not bold.
    style.bold = std::string_view(weight.value()) == "bold" || weight.as_int() >= 600;
    style.colour = parseColour(text.attribute("fill").as_string("#000"));
    if (const pugi::xml_attribute stroke = text.attribute("stroke"))
        style.outline = parseColour(stroke.value());
    style.outlineWidth = numberOf(text, "stroke-width", 1, 0, maxFontSize);

    const std::string_view anchor = text.attribute("text-anchor").value();
    const double width = numberOf(text, "data-width", 200, 0);
    const double height = numberOf(text, "data-height", style.size * 1.6, 0);
    // y is the vertical middle of the box and x its left edge, centre or right edge, depending on
    // the anchor. With size 20, x 300, y 100 and no data attributes the box is 200 by 32 with its
    // top at 84; its left edge is at 300, at 200 for "middle" and at 100 for "end".
    style.box = {numberOf(text, "x"), numberOf(text, "y") - height / 2, width, height};
    if (anchor == "middle") {
        style.align = TextStyle::Align::middle;
        style.box.x -= width / 2;
    } else if (anchor == "end") {
        style.align = TextStyle::Align::end;
        style.box.x -= width;
    }
    return style;
}

// An attribute that is missing leaves the clip's present value as it is.
void readClipAttributes(pugi::xml_node element, Symbol& clip) {
    clip.name = element.attribute("data-name").as_string(clip.name.c_str());
    clip.button |= !element.attribute("data-button").empty();
    clip.blocker |= !element.attribute("data-blocker").empty();
    clip.layer |= !element.attribute("data-layer").empty();
    clip.visible &= element.attribute("data-hidden").empty();
    clip.alpha = numberOf(element, "data-alpha", clip.alpha, 0, 1);
    // No labels are passed, so only numbers are understood here. parseFrames returns a sorted list
    // that is not empty, so "5-7" starts at 5.
    if (const pugi::xml_attribute start = element.attribute("data-start"))
        clip.startFrame = parseFrames(start.value(), {}).front();
    if (const pugi::xml_attribute labels = element.attribute("data-labels"))
        clip.labels = parseWords(labels.value());
    // A "-" holds the place of a frame without a label: "intro - loop" labels frames 1 and 3.
    // parseWords never yields an empty word, so the blank cannot be matched by a data-frame.
    std::ranges::replace(clip.labels, "-", "");
    // A start frame of 4 with two labels makes at least 4 frames. narrow raises the count further
    // when an element inside names a later one.
    clip.frameCount = std::max({clip.frameCount, clip.startFrame, static_cast<int>(clip.labels.size())});
    if (const pugi::xml_attribute rect = element.attribute("data-clip"))
        clip.clip = parseRect(rect.value());
    if (const pugi::xml_attribute matrix = element.attribute("data-matrix3d")) {
        const std::vector<double> numbers = parseNumbers(matrix.value());
        // The target has a fixed size, so the count must be right before the copy.
        if (numbers.size() != Matrix3D{}.size())
            throw std::invalid_argument("a 3D transform has 16 numbers");
        std::ranges::copy(numbers, clip.transform3D.emplace().begin());
    }
}

// Serves one read(): the summaries, the byte count and the element for messages all belong to a
// single drawing.
class LayoutReader {
public:
    explicit LayoutReader(std::shared_ptr<const SvgDocuments> documents) : documents_(std::move(documents)) {}

    Drawing read() {
        const pugi::xml_node svg = reading_ = documents_->root();
        // Has to come before the recursion below, which would not end for a <use> that shows
        // itself. It throws AssetError itself and so needs no translation.
        checkUnfolding(*documents_);
        Drawing drawing;
        try {
            // Fills summaries_ for all that readContent will meet, since that looks elements up
            // with at().
            summarise(svg);
            drawing.root.source = documents_->fileOf(svg);
            readClipAttributes(svg, drawing.root);
            readContent(svg, {.clip = &drawing.root});
            for (const pugi::xml_node view : svg.children("view"))
                drawing.cameras[view.attribute("id").value()] = parseRect(view.attribute("viewBox").value());
        } catch (const std::invalid_argument& error) {
            throw AssetError(documents_->fileOf(reading_) + ": <" + reading_.name() + ">: " + error.what());
        }
        return drawing;
    }

private:
    /// Where the reader stands: in which clip, and inside which plain groups of it.
    struct Place {
        Symbol* clip;
        // Fixed within a clip. Each picture gets it, because its elements are drawn in the
        // coordinates of the file and have to be brought back to those of the clip.
        Matrix clipToFile;
        // The transforms of the plain groups entered since the clip began; they go into the
        // transform of the next clip.
        Matrix toClip;
        // No value means no limit, while an empty list means no frame at all. Kept sorted for the
        // binary search in narrow.
        std::optional<std::vector<int>> frames;
        // One for each data-view passed since the clip began; they are stacked, not merged.
        std::vector<ViewFilter> viewFilters;
        // Outermost first, and carried on through clips, since a picture inherits from groups
        // outside its clip too.
        std::vector<pugi::xml_node> ancestors;
    };

    /// What an element unfolds to.
    struct Summary {
        // Whether the element or anything in it needs a symbol or has a limit of its own, and so
        // cannot vanish into a flat picture.
        bool structured = false;
        std::size_t size = 1;
    };

    // Treats what a <use> shows as its only child, so that the walk passes through the <use> and
    // picks up its placement and attributes.
    std::vector<pugi::xml_node> contentOf(pugi::xml_node element) const {
        if (const pugi::xml_node shown = documents_->shownBy(element))
            return {shown};
        std::vector<pugi::xml_node> content;
        for (const pugi::xml_node child : element.children())
            if (isDrawn(child))
                content.push_back(child);
        return content;
    }

    // Counts the element itself and everything below it, with each <use> unfolded: three paths in
    // a group make 4, a <use> of that group 5, and a group around the <use> 6. Results are
    // remembered, so an element shown many times is walked once.
    Summary summarise(pugi::xml_node element) {
        if (const auto known = summaries_.find(element); known != summaries_.end())
            return known->second;
        Summary summary{isClip(element) || element.attribute("data-frame") ||
                        element.attribute("data-view") || element.attribute("data-hit")};
        for (const pugi::xml_node child : contentOf(element)) {
            const Summary inner = summarise(child);
            summary.structured |= inner.structured;
            summary.size += inner.size;
        }
        return summaries_[element] = summary;
    }

    void readContent(pugi::xml_node group, Place place) {
        place.ancestors.push_back(group);
        std::vector<pugi::xml_node> run;
        std::size_t runSize = 0;
        for (const pugi::xml_node element : contentOf(group)) {
            const Summary summary = summaries_.at(element);
            const bool joinsRun = !summary.structured && summary.size < ownPictureSize;
            // The run is closed before anything that cannot join it, which keeps the painting
            // order. Its size is tested before the next element is added, so a run may pass the
            // limit a little: 79 and an element of 5 make 84.
            if (!joinsRun || runSize >= largePictureSize) {
                addPicture(std::exchange(run, {}), place);
                runSize = 0;
            }
            if (joinsRun) {
                run.push_back(element);
                runSize += summary.size;
            } else if (summary.structured || (summary.size > largePictureSize && canBeSplit(element))) {
                readStructured(element, place);
            } else {
                addPicture({element}, place);
            }
        }
        addPicture(std::move(run), place);
    }

    void readStructured(pugi::xml_node element, Place place) {
        reading_ = element;
        // Comes before a clip is made for the element, because its data-frame refers to the labels
        // and frames of the clip that it stands in.
        narrow(place, element);
        account(place);
        const Matrix toClip = place.toClip * placementOf(element);
        const std::string_view tag = element.name();

        if (isClip(element) || element.attribute("data-hit")) {
            Symbol& clip = addChild(place);
            clip.source = documents_->fileOf(element);
            clip.transform = toClip;
            readClipAttributes(element, clip);
            // The frames and view filters now sit on the new symbol, so the place inside starts
            // without them and with an identity toClip. If the clip lies at translate(20,0)
            // translate(100,0), its coordinates begin at 120 in those of the outer clip, and
            // clipToFile grows by the same step.
            place = {.clip = &clip, .clipToFile = place.clipToFile * toClip, .ancestors = place.ancestors};
        } else {
            // No symbol is made, so the transform waits for clips further in. Pictures do not need
            // it, as they get the transforms of groups through their ancestors.
            place.toClip = toClip;
        }

        if (element.attribute("data-hit")) {
            // The transform of the element is already in that of the clip, so the plain attributes
            // are enough.
            place.clip->touchArea = rectOf(element);
        } else if (tag == "text" && element.attribute("data-name")) {
            // data-name has made a clip above, so this is the text's own symbol. It keeps
            // characters and style instead of a picture.
            place.clip->textStyle = textStyleOf(element);
            place.clip->text = element.text().get();
        } else if (tag == "g" || tag == "use") {
            readContent(element, std::move(place));
        } else {
            // A single shape that got here through a limit or an attribute of its own, such as a
            // <path> with data-frame.
            addPicture({element}, place);
        }
    }

    /// Adds the frames and views that `element` is limited to.
    static void narrow(Place& place, pugi::xml_node element) {
        if (const pugi::xml_attribute written = element.attribute("data-frame")) {
            std::vector<int> frames = parseFrames(written.value(), place.clip->labels);
            // Done before the list is cut down, so frames that an outer group rules out still
            // count: "4-8" inside "1-5" leaves 4 and 5, but the clip has at least 8 frames.
            place.clip->frameCount = std::max(place.clip->frameCount, frames.back());
            if (place.frames)
                std::erase_if(frames,
                              [&](int frame) { return !std::ranges::binary_search(*place.frames, frame); });
            place.frames = std::move(frames);
        }
        if (const pugi::xml_attribute written = element.attribute("data-view")) {
            ViewFilter& filter = place.viewFilters.emplace_back(ViewFilter{parseWords(written.value())});
            // The word "not" turns the filter round wherever it stands: "not map" excludes the
            // view "map".
            filter.excluding = std::erase(filter.views, "not") > 0;
        }
    }

    // Adds what one copy of the place costs. addChild calls it before it makes the symbol, so the
    // limit strikes before the memory is taken.
    void account(const Place& place) {
        symbolBytes_ += sizeof(Symbol) + place.ancestors.size() * sizeof(pugi::xml_node) +
                        (place.frames ? place.frames->size() * sizeof(int) : 0);
        for (const ViewFilter& filter : place.viewFilters)
            for (const std::string& view : filter.views)
                symbolBytes_ += sizeof(std::string) + view.size();
        if (symbolBytes_ > maxSymbolBytes)
            throw std::invalid_argument("the drawing has too many clips");
    }

    // The reference is used only until the same clip gets its next child. The walk is depth first,
    // so a symbol is finished before a sibling can move it.
    Symbol& addChild(const Place& place) {
        account(place);
        return place.clip->children.emplace_back(
            Symbol{.frames = place.frames, .viewFilters = place.viewFilters});
    }

    // An empty run adds nothing, so readContent may call this without a check.
    void addPicture(std::vector<pugi::xml_node> elements, const Place& place) {
        if (!elements.empty())
            addChild(place).picture = std::make_shared<SvgPicture>(
                SvgPicture::Source{documents_, place.ancestors, std::move(elements), place.clipToFile});
    }

    // Shared with the pictures, whose nodes point into it after the reader is gone.
    std::shared_ptr<const SvgDocuments> documents_;
    std::map<pugi::xml_node, Summary> summaries_;
    std::size_t symbolBytes_ = 0;
    /// For messages.
    pugi::xml_node reading_;
};

} // namespace

DrawingRef loadDrawing(const std::string& path, const SvgDocuments::Reader& read) {
    return std::make_shared<const Drawing>(LayoutReader(std::make_shared<SvgDocuments>(path, read)).read());
}

} // namespace kelvarn
