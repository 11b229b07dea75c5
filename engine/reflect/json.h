#pragma once
// The engine's JSON value (ordered: fields keep their written order), its one parser with the
// nesting limit, and the float rule: a float is written as the shortest text that reads back to
// the same 32-bit float.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/reflect/json_members.h"

namespace engine {

using Json = nlohmann::basic_json<JsonMembers>;

/// The deepest nesting of arrays and objects any reader accepts. No stored record or asset comes
/// near it; deeper text is refused before anything recurses over it.
inline constexpr std::size_t kMaxJsonDepth = 512;

/// The JSON number for a float: the double nearest its shortest round-trip text.
double JsonFloat(float value);

/// The float a JSON number reads as: false for a number that rounds to infinity (the finite
/// numbers up to where float rounding would give infinity read, ±FLT_MAX's own text included).
[[nodiscard]] bool FloatFromJson(double number, float& out);

/// Parses text; a discarded value (is_discarded()) on malformed text or nesting deeper than
/// kMaxJsonDepth (with a log line), never throws. Check the result before use.
[[nodiscard]] Json ParseJson(std::string_view text);

/// Why ParseJson refused a text.
enum class JsonFault { None, Malformed, TooDeep };
/// The same parse, quiet: the fault goes to the caller, which names its file in its own line.
[[nodiscard]] Json ParseJson(std::string_view text, JsonFault& fault);

/// Logs that a text nested deeper than kMaxJsonDepth was refused; for readers with their own pass.
void LogJsonTooDeep();

/// The library's event interface, for readers that take a text's shape straight into their own
/// structures (and count its depth against kMaxJsonDepth themselves); see json_sax.h.
using JsonSax = nlohmann::json_sax<Json>;

/// Compact text; invalid UTF-8 in strings is replaced, never thrown.
std::string DumpJson(const Json& value, int indent = -1);

/// Appends what DumpJson writes for a string, a float (as JsonFloat) and an integer, for
/// writers that build compact text without a Json tree.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonFloat(std::string& out, float value);
void AppendJsonInt(std::string& out, long long value);

}  // namespace engine
