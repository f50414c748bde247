// Opens links in the user's browser. Which links may be opened is the shell's business.
#pragma once

#include "stage/device.hpp"

namespace kelvarn {

class SystemBrowser : public Browser {
public:
    void open(const std::string& address) override;
};

} // namespace kelvarn
