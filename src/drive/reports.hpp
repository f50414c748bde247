// What the driver tells of the game, as JSON.
#pragma once

#include "drive/stand_ins.hpp"
#include "shell/main.hpp"

#include <nlohmann/json.hpp>

namespace kelvarn {

nlohmann::json reportNode(const Node& node);
nlohmann::json reportTouchable(const Node& root);
nlohmann::json reportState(const Main& main, const StandIns& devices);

} // namespace kelvarn
