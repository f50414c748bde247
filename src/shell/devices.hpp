// The parts of the device that the shell uses.
#pragma once

#include "stage/device.hpp"

namespace kelvarn {

struct Devices {
    Sound& sound;
    Store& store;
    Browser& browser;
    Adverts& adverts;
    Application& application;
};

} // namespace kelvarn
