#pragma once
// The quick pass of the JSON reader, for readers that take a text's shape straight into their
// own structures with the library's event interface (see SaxParseJson).
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/text/utf8.h"

namespace engine {

namespace detail {
// Bytes that stand for themselves inside a JSON string: printable ASCII but the quote and
// the backslash.
struct PlainJsonBytes {
  bool table[256] = {};
  constexpr PlainJsonBytes() {
    for (int c = 0x20; c < 0x80; ++c) table[c] = c != '"' && c != '\\';
  }
};
inline constexpr PlainJsonBytes kPlainJsonBytes;
}  // namespace detail

/// The first byte at or after p that a JSON string cannot hold as itself (quote, backslash,
/// control or non-ASCII byte), or end. Eight bytes at a time while a word holds none of them.
inline const unsigned char* SkipPlainJsonBytes(const unsigned char* p, const unsigned char* end) {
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
  while (p < end && detail::kPlainJsonBytes.table[*p]) ++p;
  return p;
}
/// The length of the well-formed UTF-8 sequence at p (p < end), 0 when it is not one.
inline std::size_t JsonUtf8Length(const unsigned char* p, const unsigned char* end) {
  return Utf8SequenceLength(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)), 0);
}

namespace detail {
// The byte a one-letter escape stands for; 0 for \u and anything else left to the library.
inline char JsonEscape(unsigned char letter) {
  switch (letter) {
    case '"': return '"';
    case '\\': return '\\';
    case '/': return '/';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return 0;
  }
}
}  // namespace detail

/// The closing quote of the JSON string whose bytes start at p (after its opening quote), with
/// escapes set when it holds one-letter escapes; null for the forms the quick pass leaves to the
/// library (\u escapes, control bytes, malformed UTF-8) and for a string cut off by end.
inline const unsigned char* ScanJsonString(const unsigned char* p, const unsigned char* end, bool& escapes) {
  for (;;) {
    p = SkipPlainJsonBytes(p, end);
    if (p == end) return nullptr;
    unsigned char c = *p;
    if (c == '"') return p;
    if (c == '\\') {
      if (end - p < 2 || !detail::JsonEscape(p[1])) return nullptr;
      escapes = true;
      p += 2;
      continue;
    }
    if (c < 0x20) return nullptr;
    std::size_t n = JsonUtf8Length(p, end);
    if (n == 0) return nullptr;
    p += n;
  }
}

/// The bytes of a string's text [from, to) that ScanJsonString passed, escapes turned into bytes.
inline void UnescapeJsonString(const char* from, const char* to, std::string& out) {
  out.resize(static_cast<std::size_t>(to - from));
  char* o = out.data();
  while (from < to) {
    const char* slash = static_cast<const char*>(std::memchr(from, '\\', static_cast<std::size_t>(to - from)));
    const char* run = slash ? slash : to;
    std::memcpy(o, from, static_cast<std::size_t>(run - from));
    o += run - from;
    if (!slash) break;
    *o++ = detail::JsonEscape(static_cast<unsigned char>(slash[1]));
    from = slash + 2;
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
}

/// The end of the JSON number at p (strict grammar), with fraction set when it has a fraction or
/// an exponent; null when p holds no well-formed number.
inline const unsigned char* ScanJsonNumber(const unsigned char* p, const unsigned char* end, bool& fraction) {
  auto digits = [&] {
    const unsigned char* from = p;
    while (p < end && *p >= '0' && *p <= '9') ++p;
    return p > from;
  };
  if (p < end && *p == '-') ++p;
  if (p == end) return nullptr;
  if (*p == '0')
    ++p;
  else if (!(*p >= '1' && *p <= '9') || !digits())
    return nullptr;
  fraction = false;
  if (p < end && *p == '.') {
    ++p;
    if (!digits()) return nullptr;
    fraction = true;
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    if (!digits()) return nullptr;
    fraction = true;
  }
  return p;
}

// The quick pass: strict JSON without the forms it leaves to the library.
template <class Sax>
class JsonQuickReader {
 public:
  enum class Verdict { Accepted, Refused, LeftToLibrary };
  JsonQuickReader(std::string_view text, Sax& sax)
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
    bool escapes = false;
    const unsigned char* start = p_ + 1;
    const unsigned char* close = ScanJsonString(start, end_, escapes);
    if (!close) return false;
    p_ = close + 1;
    const char* from = reinterpret_cast<const char*>(start);
    const char* to = reinterpret_cast<const char*>(close);
    if (escapes)
      UnescapeJsonString(from, to, text_);
    else
      text_.assign(from, to);
    return true;
  }

  Verdict Number() {
    const unsigned char* start = p_;
    bool fraction = false;
    const unsigned char* stop = ScanJsonNumber(p_, end_, fraction);
    if (!stop) return Verdict::LeftToLibrary;
    p_ = stop;
    bool negative = *start == '-';
    const char* first = reinterpret_cast<const char*>(start);
    const char* last = reinterpret_cast<const char*>(p_);
    bool ok;
    if (fraction) {
      double d = 0;
      auto r = std::from_chars(first, last, d);
      if (r.ec != std::errc() || r.ptr != last) return Verdict::LeftToLibrary;  // beyond a double
      text_.assign(first, last);
      ok = sax_.number_float(d, text_);
    } else if (last - first <= 18) {
      // Up to 18 characters cannot overflow 64 bits: summed directly.
      std::int64_t v = 0;
      for (const char* c = first + (negative ? 1 : 0); c < last; ++c) v = v * 10 + (*c - '0');
      ok = negative ? sax_.number_integer(-v) : sax_.number_unsigned(static_cast<std::uint64_t>(v));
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
  Sax& sax_;
  std::string text_;
};

/// Runs handler (the library's event interface) over text with the library's events and
/// verdict. Plain text (no \\u escapes, numbers that fit 64 bits or a double) is read by the
/// quick pass; on anything else that pass stops, reset() puts the handler back to its start,
/// and the library reads the text.
template <class Sax>
[[nodiscard]] bool SaxParseJson(std::string_view text, Sax& handler, const std::function<void()>& reset) {
  switch (JsonQuickReader<Sax>(text, handler).Run()) {
    case JsonQuickReader<Sax>::Verdict::Accepted: return true;
    case JsonQuickReader<Sax>::Verdict::Refused: return false;
    case JsonQuickReader<Sax>::Verdict::LeftToLibrary: break;
  }
  reset();
  return Json::sax_parse(text.begin(), text.end(), &handler, Json::input_format_t::json, true, false);
}

}  // namespace engine
