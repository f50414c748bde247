// What a package's script can call, as docs/packages.md describes it: the methods of clips, and the root
// contract.
#pragma once

#include "packages/script.hpp"

namespace kelvarn {

/// Sets the globals `stage`, which stands for the node of that name, and `root`.
void offerInterface(lua_State* lua, Node& stage);

} // namespace kelvarn
