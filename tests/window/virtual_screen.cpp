/*
 * Runs Xvfb as a child process, sends it input through xdotool and reads its picture from the file
 * in which it keeps the screen. The constructor returns only when the server has printed its
 * display number; from that comes variable_, which xdotool needs in its environment. shows() opens
 * the file anew at each call, so that it can be polled.
 */
#include "virtual_screen.hpp"

#include <X11/XWDFile.h>
#include <arpa/inet.h>

#include <fstream>
#include <regex>

namespace kelvarn {
namespace {

/// A picture that was mended differs a little from one that was painted whole.
bool alike(std::uint32_t a, std::uint32_t b) {
    // Compares channel by channel: 0x10 against 0x20 differs by 16 and passes, against 0x21 it
    // does not. The top byte is ignored.
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > 16)
            return false;
    return true;
}

} // namespace

VirtualScreen::VirtualScreen(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-nolisten", "tcp", "-fbdir",
               memory_.path(), "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24"}) {
    // The server tells its number when it is ready.
    std::string output;
    // The match points into `output`, so that string must outlive it. The newline after the digits
    // keeps a half-written number from being taken.
    std::smatch number;
    const std::regex line(R"((?:^|\n)(\d+)\n)");
    if (!eventually([&] { return std::regex_search(output = server_.output(), number, line); }))
        throw std::runtime_error("Xvfb does not start: " + output);
    variable_ = "DISPLAY=:" + number.str(1);
}

void VirtualScreen::xdotool(Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, {variable_});
    if (tool.exitStatus() != 0)
        throw std::runtime_error("xdotool fails: " + tool.output());
}

bool VirtualScreen::shows(const Painter& picture) const {
    std::ifstream memory(memory_.path() / "Xvfb_screen0", std::ios::binary);
    XWDFileHeader header{};
    memory.read(reinterpret_cast<char*>(&header), sz_XWDheader);
    // The header's numbers are big-endian. The pixels follow the header and its colour table.
    memory.seekg(ntohl(header.header_size) + ntohl(header.ncolors) * sz_XWDColor);

    std::vector<std::uint32_t> row(ntohl(header.bytes_per_line) / sizeof(std::uint32_t));
    auto expected = picture.pixels().begin();
    int differences = 0;
    for (int y = 0; y < picture.height(); ++y) {
        memory.read(reinterpret_cast<char*>(row.data()), ntohl(header.bytes_per_line));
        for (int x = 0; x < picture.width(); ++x)
            differences += !alike(row.at(x), *expected++);
    }
    return differences < 50;
}

} // namespace kelvarn
