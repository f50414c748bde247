/*
 * Builds packages in memory and reads them back without signature or server. One test pairs
 * hostile archives with a part of the refusal they must meet, the other paints strange but
 * permitted drawings and looks at a pixel. The string helpers assemble the SVG, above all chains
 * of elements that refer to one another, so that a short text unfolds into a huge picture.
 */
#include "package_play.hpp"

#include "packages/package.hpp"

namespace kelvarn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Package read(const std::string& archive) {
    return readPackage(unzipped(archive), [](auto reader) { return std::make_unique<SvgLibrary>(reader); });
}

// The empty script is there because a package without level.lua is refused for that alone, before
// the art could matter to the test.
std::string withArt(const std::string& body) {
    return zipped({{"level.lua", ""}, {"art.svg", svg(body)}});
}

std::string repeated(const std::string& text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

/// Elements "e1" up to `length`, in each of which an @ stands for the id of the one before.
std::string chain(const std::string& tag, const std::string& content, int length) {
    // With length 2, e1 refers to e0 and e2 to e1. The element e0 is not made here, so the caller
    // puts it in front.
    std::string elements;
    for (int i = 1; i <= length; ++i) {
        elements += "<" + tag + " id='e" + std::to_string(i) + "'>";
        for (const char c : content)
            elements += c == '@' ? "#e" + std::to_string(i - 1) : std::string(1, c);
        elements += "</" + tag + ">";
    }
    return elements;
}

TEST(PackageContent, WhatIsHostileBehindAGoodSignatureIsRefused) {
    Files many;
    for (int i = 0; i < 100; ++i)
        many[std::to_string(i) + ".svg"] = svg("");
    std::string damaged = withArt(repeated("<g/>", 50));
    // In a zip an entry's name stands shortly before its data, so a bit flipped 20 bytes past the
    // start of the first name is aimed at the content and not at the name.
    damaged[damaged.find("art.svg") + 20] ^= 1;
    const std::string dot = "<circle id='e0' r='1'/>";
    // Each link of a chain multiplies by ten: nine links over one circle ask for 10^9 circles from
    // a text of a few kilobytes.
    const std::string tenUses = repeated("<use href='@'/>", 10);

    // The text beside each archive shows that it was refused for the intended reason and not by
    // another check. Sizes multiply as well as counts: a name of 1 MiB under four links of ten
    // uses would be copied 10^4 times, about 10 GiB, and 1000 frames under five links would make
    // 10^8 clips.
    const std::pair<std::string, std::string> cases[] = {
        {"no zip", "damaged"},
        {damaged, "damaged"},
        {zipped(many), "more than 64 files"},
        {zipped({{"level.lua", std::string(17 << 20, ' ')}}), "unpacks to more"},
        {zipped({{"art.svg", svg("")}}), "has no level.lua"},
        {zipped({{"level.lua", "\x1bLuaT"}}), "binary chunk"},
        {zipped({{"level.lua", ""}, {"art.png", ""}}), "neither the script nor"},

        {withArt("<use href='../shell/kit.svg#a'/>"), "has no ../shell/kit.svg"},
        {withArt("<image href='/etc/picture.png'/>"), "has no /etc/picture.png"},
        {withArt("<image href='data:image/svg+xml,x'/>"), "can only show"},
        {withArt("<image href='art.svg'/>"), "can only show"},
        {withArt("<rect fill='url(https://example.org/a.svg#b)'/>"), "the package has no"},
        {withArt("<rect fill='URL(data:,#b)'/>"), "capitals"},
        {withArt("<rect style='fill:u\\72l(data:,#b)'/>"), "escape"},
        {withArt("<style>@import 'a.css';</style>"), "style sheets"},
        {withArt("<g><view id='url(#a)'/></g>"), "bracket"},

        {withArt("<pattern id='a'><rect fill='url(#a)'/></pattern>"), "shows itself"},
        {withArt(dot + chain("g", "<use href='@'/>", 5000)), "too deeply"},
        {withArt(dot + chain("mask", "<rect mask='url(@)'/>", 5000)), "too deeply"},
        {withArt(dot + chain("g", tenUses, 9)), "too many elements"},
        {withArt(dot + chain("clipPath", repeated("<rect clip-path='url(@)'/>", 10), 9)),
         "too many elements"},
        {withArt("<g id='e0' data-name='" + std::string(1 << 20, 'n') + "'/>" + chain("g", tenUses, 4)),
         "too many elements"},
        {withArt("<g id='e0' data-frame='1-1000' data-name='a'/>" + chain("g", tenUses, 5)),
         "too many clips"},
        {withArt("<g data-frame='" + repeated("1-1000 ", 900) + "'/>"), "not a list of frames"},
        {withArt("<g id='e0' data-view='a'/><defs>" + chain("g", tenUses, 4) +
                 "</defs><use href='#e4' data-view='" + repeated("v ", 1000) + "'/>"),
         "too many clips"},
        {withArt("<g data-alpha='nan'/>"), "out of range"},
        {withArt("<text data-name='a' font-size='1e30'/>"), "out of range"},
        {withArt("<g><text transform='scale(1e9)'>a</text></g>"), "a <text> is a text field"},
        {withArt("<pattern id='p'><text data-name='a'>a</text></pattern>"), "a <text> is a text field"},
        {withArt("<svg viewBox='0 0 1 1'><text data-name='a'>a</text></svg>"), "a <text> is a text field"},
    };
    // The loop must bind by reference, since the case number is the element's distance from the
    // start of the array.
    for (const auto& bad : cases)
        EXPECT_THAT([&] { read(bad.first); }, ThrowsMessage<PackageError>(HasSubstr(bad.second)))
            << "case " << &bad - cases;
}

TEST(PackageContent, OddButLawfulArtLeavesTheRestOfThePictureAlone) {
    const std::string square = "<rect x='-1' y='-1' width='2' height='2'/>";
    // Several transforms leave the range of a double or come close to it: scaling by 1e300 twice
    // gives 1e600, which is infinite. Others collapse the square to nearly nothing or stretch it
    // in one direction.
    const std::string oddities[] = {
        "<g><view><rect fill='url(#nothing)'/></view></g>",
        "<g data-name='a' transform='scale(1e300) scale(1e300)'>" + square + "</g>",
        "<g data-layer='' transform='matrix(1e308 0 0 1e-308 1e308 0)'>" + square + "</g>",
        "<g data-matrix3d='1 0 1e308 0 0 1 0 0 0 0 1 0 0 0 -1e308 1'>" + square + "</g>",
        "<text data-name='a' transform='scale(1e7)' font-size='1000'>a</text>",
        "<text data-name='a' transform='translate(1 1) scale(1e-100)'>a</text>",
        "<g data-name='a' transform='matrix(1e9 0 0 1e-9 0 1.5)'>" + square + "</g>",
        "<g data-name='a' transform='translate(1.5 1.5) scale(1e-150)'>" + square + "</g>",
        "<g data-name='a' transform='scale(1e150)'>" + square + "</g>",
    };
    for (const std::string& oddity : oddities) {
        // The red rectangle follows the oddity in the document and so is painted over it. It is
        // missing from the corner if the oddity upsets the drawing state or stops the painting.
        const Package package =
            read(withArt(oddity + "<rect data-name='top' width='9' height='9' fill='#f00'/>"));
        Stage stage;
        stage.root().add(rootOf(package.drawings.at("art.svg")));
        Painter painter(1280, 720);
        painter.paint(stage);
        // The mask drops the top eight bits, leaving the three colour bytes to compare with the
        // fill #f00.
        EXPECT_EQ(painter.pixels().front() & 0xffffff, 0xff0000U) << oddity;
    }
}

} // namespace
} // namespace kelvarn
