#pragma once
// The one argument a named handler may take (messages, delayed calls, scene-wired events).
#include <string>
#include <variant>

#include "engine/math/vector3.h"

namespace engine {

class Object;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Object*, Vector3>;

}  // namespace engine
