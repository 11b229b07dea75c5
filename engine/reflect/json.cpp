/*
 * Parses JSON text into a Json tree with a nesting limit, converts between float and JSON's
 * double, and writes strings, floats and integers straight into a text buffer. Both ParseJson
 * overloads run one builder that forwards parser events to the library's tree builder and counts
 * depth on the way; a refusal comes back as a discarded value, not a partial tree. JsonFloat and
 * FloatFromJson are the two halves of one round trip, so a change to either must keep the other
 * reading its results.
 */
#include "engine/reflect/json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>
#include <limits>

#include "engine/log/debug.h"
#include "engine/reflect/json_sax.h"

namespace engine {

using namespace std::string_view_literals;

// Goes through the shortest float text so the double carries no float noise: 0.1f becomes 0.1,
// where a plain cast would give 0.10000000149011612.
double JsonFloat(float value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  return d;
}

// Leaves out untouched when it returns false, which lets callers pass the live field directly.
bool FloatFromJson(double number, float& out) {
  // Halfway between FLT_MAX and 2^128: from here on, round-to-nearest gives infinity.
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  constexpr double kMax = std::numeric_limits<float>::max();
  double magnitude = std::fabs(number);
  // Written as a negated less-than so that NaN, which fails every comparison, is refused too.
  if (!(magnitude < kRoundsToInfinity)) return false;
  // Above FLT_MAX the cast has no neighbour to round to; the nearest float is FLT_MAX itself.
  out = magnitude > kMax ? static_cast<float>(std::copysign(kMax, number)) : static_cast<float>(number);
  return true;
}

void LogJsonTooDeep() {
  Debug::LogError("JSON text nested deeper than {0} levels is refused", kMaxJsonDepth);
}

namespace {

// The library's tree builder, with a count of open arrays and objects that stops the parse
// before the tree grows past the limit.
class DepthLimitedBuilder final : public JsonSax {
 public:
  explicit DepthLimitedBuilder(Json& result) : result_(result) {}
  bool tooDeep = false;

  void Reset() {
    result_ = Json();
    // The tree builder holds pointers into the tree it fills, so it is built anew after result_ is
    // emptied. The false argument makes it report errors by return value instead of throwing.
    dom_.emplace(result_, false);
    depth_ = 0;
  }

  bool null() override { return dom_->null(); }
  bool boolean(bool v) override { return dom_->boolean(v); }
  bool number_integer(number_integer_t v) override { return dom_->number_integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return dom_->number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& s) override { return dom_->number_float(v, s); }
  bool string(string_t& v) override { return dom_->string(v); }
  bool binary(binary_t& v) override { return dom_->binary(v); }
  // Enter runs first, so a container past the limit never reaches the tree builder, and the false
  // result stops the parse.
  bool start_object(std::size_t n) override { return Enter() && dom_->start_object(n); }
  bool key(string_t& v) override { return dom_->key(v); }
  bool end_object() override {
    --depth_;
    return dom_->end_object();
  }
  bool start_array(std::size_t n) override { return Enter() && dom_->start_array(n); }
  bool end_array() override {
    --depth_;
    return dom_->end_array();
  }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
    return dom_->parse_error(position, token, e);
  }

 private:
  bool Enter() {
    // With a limit of 512, the 512th open container passes and the 513th stops the parse. Siblings
    // do not add up, since each end event lowers the count.
    if (++depth_ <= kMaxJsonDepth) return true;
    tooDeep = true;
    return false;
  }
  Json& result_;
  std::optional<nlohmann::detail::json_sax_dom_parser<Json>> dom_{std::in_place, result_, false};
  std::size_t depth_ = 0;
};

}  // namespace

Json ParseJson(std::string_view text, JsonFault& fault) {
  Json result;
  DepthLimitedBuilder builder(result);
  bool ok = SaxParseJson(text, builder, [&] { builder.Reset(); });
  // tooDeep is tested first because stopping at the limit also makes the parse fail, which would
  // otherwise read as Malformed.
  fault = builder.tooDeep ? JsonFault::TooDeep : ok ? JsonFault::None : JsonFault::Malformed;
  if (fault != JsonFault::None) return Json(Json::value_t::discarded);
  return result;
}

Json ParseJson(std::string_view text) {
  JsonFault fault;
  Json result = ParseJson(text, fault);
  // Malformed text gets no log line here; the discarded value is its only sign.
  if (fault == JsonFault::TooDeep) LogJsonTooDeep();
  return result;
}

std::string DumpJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  std::size_t start = out.size();
  out += '"';
  while (p < end) {
    const unsigned char* run = p;
    p = SkipPlainJsonBytes(p, end);
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    if (p == end) break;
    unsigned char c = *p;
    if (c >= 0x80) {
      std::size_t n = JsonUtf8Length(p, end);
      // The output is cut back to where this string began, then the whole text is written again by
      // DumpJson. What the caller had in out before the call stays.
      if (n == 0) {
        // Replacements of bad bytes exactly as the library writes them.
        out.resize(start);
        out += DumpJson(Json(std::string(text)));
        return;
      }
      out.append(reinterpret_cast<const char*>(p), n);
      p += n;
      continue;
    }
    ++p;
    switch (c) {
      case '"': out += "\\\""sv; break;
      case '\\': out += "\\\\"sv; break;
      case '\b': out += "\\b"sv; break;
      case '\f': out += "\\f"sv; break;
      case '\n': out += "\\n"sv; break;
      case '\r': out += "\\r"sv; break;
      case '\t': out += "\\t"sv; break;
      default:
        out += "\\u00"sv;
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out += '"';
}

void AppendJsonFloat(std::string& out, float value) {
  char buf[64];
  // The library's own formatter keeps the text equal to a dumped tree: it writes 1.0 for a whole
  // number where std::to_chars would write 1.
  char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, JsonFloat(value));
  out.append(buf, end);
}

void AppendJsonInt(std::string& out, long long value) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run out
  // of room.
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

}  // namespace engine
