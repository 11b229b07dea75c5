#pragma once
// The one argument a named handler may take (messages, delayed calls, scene-wired events).
#include <string>
#include <variant>

namespace engine {

class Object;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

}  // namespace engine
