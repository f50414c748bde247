#include "platform/desktop/system_browser.hpp"

#include <SDL_misc.h>

namespace kelvarn {

void SystemBrowser::open(const std::string& address) {
    // A developer's name may have a space, at which some launchers would split the address into arguments.
    std::string encoded;
    for (const char c : address)
        encoded += c == ' ' ? "%20" : std::string(1, c);
    SDL_OpenURL(encoded.c_str());
}

} // namespace kelvarn
