#pragma once
// The engine's JSON value (ordered: fields keep their written order) and the float rule:
// a float is written as the shortest text that reads back to the same 32-bit float.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

/// The JSON number for a float: the double nearest its shortest round-trip text.
double JsonFloat(float value);

/// Parses text; returns a discarded value (is_discarded()) on malformed text, never throws.
Json ParseJson(std::string_view text);

/// Compact text; invalid UTF-8 in strings is replaced, never thrown.
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace engine
