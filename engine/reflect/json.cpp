#include "engine/reflect/json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>
#include <limits>

#include "engine/log/debug.h"

namespace engine {

using namespace std::string_view_literals;

double JsonFloat(float value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  return d;
}

bool FloatFromJson(double number, float& out) {
  // Halfway between FLT_MAX and 2^128: from here on, round-to-nearest gives infinity.
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  constexpr double kMax = std::numeric_limits<float>::max();
  double magnitude = std::fabs(number);
  if (!(magnitude < kRoundsToInfinity)) return false;
  // Above FLT_MAX the cast has no neighbour to round to; the nearest float is FLT_MAX itself.
  out = magnitude > kMax ? static_cast<float>(std::copysign(kMax, number)) : static_cast<float>(number);
  return true;
}

void LogJsonTooDeep() {
  Debug::LogError("JSON text nested deeper than {0} levels is refused", kMaxJsonDepth);
}

namespace {

// Bytes that stand for themselves inside a JSON string: printable ASCII but the quote and
// the backslash.
struct PlainBytes {
  bool table[256] = {};
  constexpr PlainBytes() {
    for (int c = 0x20; c < 0x80; ++c) table[c] = c != '"' && c != '\\';
  }
};
constexpr PlainBytes kPlain;

// Skips plain bytes, eight at a time while a word holds no quote, backslash, control or
// non-ASCII byte (a word with one is finished byte by byte).
const unsigned char* SkipPlain(const unsigned char* p, const unsigned char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  auto anyZero = [&](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  while (end - p >= 8) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    std::uint64_t odd = (x & kHigh) | anyZero(x ^ (kOnes * '"')) | anyZero(x ^ (kOnes * '\\')) |
                        ((x - kOnes * 0x20) & ~x & kHigh);
    if (odd) break;
    p += 8;
  }
  while (p < end && kPlain.table[*p]) ++p;
  return p;
}

// The length of the well-formed UTF-8 sequence at p (the library's rule), 0 when it is not one.
std::size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
  auto in = [&](std::size_t i, unsigned lo, unsigned hi) { return p + i < end && p[i] >= lo && p[i] <= hi; };
  unsigned c = p[0];
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    return in(1, lo, hi) && in(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    return in(1, lo, hi) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// The quick pass: strict JSON without the forms it leaves to the library.
class QuickReader {
 public:
  enum class Verdict { Accepted, Refused, LeftToLibrary };
  QuickReader(std::string_view text, JsonSax& sax)
      : p_(reinterpret_cast<const unsigned char*>(text.data())), end_(p_ + text.size()), sax_(sax) {}

  Verdict Run() {
    constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    SkipSpace();
    if (p_ == end_ || *p_ == 0xEF) return Verdict::LeftToLibrary;  // empty, or a byte-order mark
    std::vector<char> open;
    for (;;) {
      // A value.
      SkipSpace();
      if (p_ == end_) return Verdict::LeftToLibrary;
      bool ok = true;
      switch (*p_) {
        case '{':
          ++p_;
          if (!sax_.start_object(kUnknown)) return Verdict::Refused;
          SkipSpace();
          if (p_ < end_ && *p_ == '}') {
            ++p_;
            ok = sax_.end_object();
            break;
          }
          open.push_back('{');
          if (auto v = Key(); v != Verdict::Accepted) return v;
          continue;
        case '[':
          ++p_;
          if (!sax_.start_array(kUnknown)) return Verdict::Refused;
          SkipSpace();
          if (p_ < end_ && *p_ == ']') {
            ++p_;
            ok = sax_.end_array();
            break;
          }
          open.push_back('[');
          continue;
        case '"':
          if (!String()) return Verdict::LeftToLibrary;
          ok = sax_.string(text_);
          break;
        case 't':
          if (!Word("true")) return Verdict::LeftToLibrary;
          ok = sax_.boolean(true);
          break;
        case 'f':
          if (!Word("false")) return Verdict::LeftToLibrary;
          ok = sax_.boolean(false);
          break;
        case 'n':
          if (!Word("null")) return Verdict::LeftToLibrary;
          ok = sax_.null();
          break;
        default: {
          Verdict v = Number();
          if (v != Verdict::Accepted) return v;
          break;
        }
      }
      if (!ok) return Verdict::Refused;
      // What follows a value.
      for (;;) {
        SkipSpace();
        if (open.empty()) return p_ == end_ ? Verdict::Accepted : Verdict::LeftToLibrary;
        if (p_ == end_) return Verdict::LeftToLibrary;
        char c = static_cast<char>(*p_++);
        bool object = open.back() == '{';
        if (c == ',') {
          if (object)
            if (auto v = Key(); v != Verdict::Accepted) return v;
          break;
        }
        if (c != (object ? '}' : ']')) return Verdict::LeftToLibrary;
        open.pop_back();
        if (!(object ? sax_.end_object() : sax_.end_array())) return Verdict::Refused;
      }
    }
  }

 private:
  void SkipSpace() {
    const unsigned char* p = p_;
    while (p < end_ && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    p_ = p;
  }

  // A member's name and its colon.
  Verdict Key() {
    SkipSpace();
    if (p_ == end_ || *p_ != '"' || !String()) return Verdict::LeftToLibrary;
    if (!sax_.key(text_)) return Verdict::Refused;
    SkipSpace();
    if (p_ == end_ || *p_ != ':') return Verdict::LeftToLibrary;
    ++p_;
    return Verdict::Accepted;
  }

  bool Word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
      return false;
    p_ += word.size();
    return true;
  }

  // A string into text_; false for the forms left to the library (\u escapes, bad bytes).
  bool String() {
    ++p_;
    text_.clear();
    for (;;) {
      const unsigned char* run = p_;
      p_ = SkipPlain(p_, end_);
      text_.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p_ - run));
      if (p_ == end_) return false;
      unsigned char c = *p_;
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c == '\\') {
        if (end_ - p_ < 2) return false;
        char e;
        switch (p_[1]) {
          case '"': e = '"'; break;
          case '\\': e = '\\'; break;
          case '/': e = '/'; break;
          case 'b': e = '\b'; break;
          case 'f': e = '\f'; break;
          case 'n': e = '\n'; break;
          case 'r': e = '\r'; break;
          case 't': e = '\t'; break;
          default: return false;
        }
        text_ += e;
        p_ += 2;
        continue;
      }
      if (c < 0x20) return false;
      std::size_t n = Utf8Length(p_, end_);
      if (n == 0) return false;
      text_.append(reinterpret_cast<const char*>(p_), n);
      p_ += n;
    }
  }

  Verdict Number() {
    const unsigned char* start = p_;
    auto digits = [&] {
      const unsigned char* from = p_;
      const unsigned char* p = p_;
      while (p < end_ && *p >= '0' && *p <= '9') ++p;
      p_ = p;
      return p > from;
    };
    bool negative = p_ < end_ && *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_) return Verdict::LeftToLibrary;
    if (*p_ == '0')
      ++p_;
    else if (!(*p_ >= '1' && *p_ <= '9') || !digits())
      return Verdict::LeftToLibrary;
    bool fraction = false;
    if (p_ < end_ && *p_ == '.') {
      ++p_;
      if (!digits()) return Verdict::LeftToLibrary;
      fraction = true;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!digits()) return Verdict::LeftToLibrary;
      fraction = true;
    }
    const char* first = reinterpret_cast<const char*>(start);
    const char* last = reinterpret_cast<const char*>(p_);
    bool ok;
    if (fraction) {
      double d = 0;
      auto r = std::from_chars(first, last, d);
      if (r.ec != std::errc() || r.ptr != last) return Verdict::LeftToLibrary;  // beyond a double
      text_.assign(first, last);
      ok = sax_.number_float(d, text_);
    } else if (negative) {
      std::int64_t i = 0;
      auto r = std::from_chars(first, last, i);
      if (r.ec != std::errc() || r.ptr != last) return Verdict::LeftToLibrary;  // read as a double there
      ok = sax_.number_integer(i);
    } else {
      std::uint64_t u = 0;
      auto r = std::from_chars(first, last, u);
      if (r.ec != std::errc() || r.ptr != last) return Verdict::LeftToLibrary;
      ok = sax_.number_unsigned(u);
    }
    return ok ? Verdict::Accepted : Verdict::Refused;
  }

  const unsigned char* p_;
  const unsigned char* end_;
  JsonSax& sax_;
  std::string text_;
};

// The library's tree builder, with a count of open arrays and objects that stops the parse
// before the tree grows past the limit.
class DepthLimitedBuilder final : public JsonSax {
 public:
  explicit DepthLimitedBuilder(Json& result) : result_(result) {}
  bool tooDeep = false;

  void Reset() {
    result_ = Json();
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
    if (++depth_ <= kMaxJsonDepth) return true;
    tooDeep = true;
    return false;
  }
  Json& result_;
  std::optional<nlohmann::detail::json_sax_dom_parser<Json>> dom_{std::in_place, result_, false};
  std::size_t depth_ = 0;
};

}  // namespace

bool SaxParseJson(std::string_view text, JsonSax& handler, const std::function<void()>& reset) {
  switch (QuickReader(text, handler).Run()) {
    case QuickReader::Verdict::Accepted: return true;
    case QuickReader::Verdict::Refused: return false;
    case QuickReader::Verdict::LeftToLibrary: break;
  }
  reset();
  return Json::sax_parse(text.begin(), text.end(), &handler, Json::input_format_t::json, true, false);
}

Json ParseJson(std::string_view text) {
  Json result;
  DepthLimitedBuilder builder(result);
  bool ok = SaxParseJson(text, builder, [&] { builder.Reset(); });
  if (builder.tooDeep) LogJsonTooDeep();
  if (!ok) return Json(Json::value_t::discarded);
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
    p = SkipPlain(p, end);
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    if (p == end) break;
    unsigned char c = *p;
    if (c >= 0x80) {
      std::size_t n = Utf8Length(p, end);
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
  char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, JsonFloat(value));
  out.append(buf, end);
}

void AppendJsonInt(std::string& out, long long value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

}  // namespace engine
