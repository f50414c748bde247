/*
 * Picks the next picture of an ad unit and turns it into a node that covers a given area. The
 * unit's folder is listed anew on each call, so pictures may come and go while the program runs.
 * The unit's counter in turns_ outlives the calls and selects the file, and a file that does not
 * load uses up its turn.
 */
#include "platform/adverts/advert_pictures.hpp"

#include "platform/paint/svg_library.hpp"

#include <set>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> picturesIn(const fs::path& folder) {
    static const std::set<fs::path> extensions{".svg", ".png", ".jpg", ".jpeg"};
    std::set<fs::path> files;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored) && extensions.contains(entry.path().extension()))
            files.insert(entry.path());
    return files;
}

DrawingRef drawingOf(const fs::path& file) {
    const SvgLibrary::Reader read = SvgLibrary::folder(file.parent_path());
    if (file.extension() == ".svg")
        return SvgLibrary(read).drawing(file.filename());

    // A bitmap is shown through a drawing that holds nothing else.
    const std::string frame = "<svg xmlns='http://www.w3.org/2000/svg'><image width='100' height='100' "
                              "preserveAspectRatio='none' href='picture" +
                              file.extension().string() + "'/></svg>";
    // Answers for two names: frame.svg is the text above, and anything else is the bitmap. The
    // markup says picture.png or the like, so a quote in the real file name cannot break it.
    const auto readFramed = [&](const std::string& path) {
        return path == "frame.svg" ? frame : read(file.filename());
    };
    return SvgLibrary(readFramed).drawing("frame.svg");
}

std::unique_ptr<Node> load(const fs::path& file, const Rect& area) {
    try {
        auto picture = std::make_unique<Node>(rootOf(drawingOf(file)));
        const Rect bounds = picture->clip().value_or(picture->localBounds());
        if (bounds.empty())
            return nullptr;
        picture->setTransform(Matrix::fitting(bounds, area));
        picture->setTouchEnabled(false);
        return picture;
    } catch (const AssetError&) {
        return nullptr;
    }
}

} // namespace

std::unique_ptr<Node> AdvertPictures::next(const std::string& unitId, const Rect& area) {
    if (unitId.empty())
        return nullptr;
    const std::set<fs::path> files = picturesIn(folder_ / unitId);
    for (std::size_t tries = 0; tries < files.size(); ++tries) {
        // The paths are sorted, so with three files a count of 4 gives 4 % 3 = 1, the second. A
        // missing folder gives an empty set, and then the division is not reached.
        const auto turn = static_cast<std::ptrdiff_t>(turns_[unitId]++ % files.size());
        if (std::unique_ptr<Node> picture = load(*std::next(files.begin(), turn), area))
            return picture;
    }
    return nullptr;
}

} // namespace kelvarn
