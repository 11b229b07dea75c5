/*
 * Turns numbers, text and tagged values into little-endian bytes and back. The writer appends to
 * one growing buffer, and the reader walks a borrowed span with a cursor that moves only past
 * bytes it has checked. Larger reads are built from smaller ones, so a failure deep inside a value
 * comes back as false through each caller. Fields carry no names or padding, so both sides must
 * handle them in the same order.
 */
#include "engine/net/wire.h"

#include <bit>

#include <fmt/format.h>

namespace engine::net::wire {

// Low byte first on any host: 0x1234 goes out as 34 12.
void Writer::U16(std::uint16_t v) {
  U8(static_cast<std::uint8_t>(v));
  U8(static_cast<std::uint8_t>(v >> 8));
}

void Writer::U32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Sends the bit pattern, not a rounded number, so a float comes back bit for bit: 1.0f is
// 0x3F800000 and goes out as 00 00 80 3F.
void Writer::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

void Writer::Text(const std::string& s) {
  U16(static_cast<std::uint16_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

// The tag comes from the variant's current alternative, and Reader::Value picks its branch by it.
// A new value type needs a branch in both, with the same layout.
void Writer::Value(const RpcValue& value) {
  U8(static_cast<std::uint8_t>(TypeOf(value)));
  std::visit(
      [this](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) U8(v ? 1 : 0);
        else if constexpr (std::is_same_v<T, std::int32_t>) U32(static_cast<std::uint32_t>(v));
        else if constexpr (std::is_same_v<T, float>) F32(v);
        else if constexpr (std::is_same_v<T, std::string>) Text(v);
        else if constexpr (std::is_same_v<T, Vector3>) {
          F32(v.x), F32(v.y), F32(v.z);
        } else if constexpr (std::is_same_v<T, Quaternion>) {
          F32(v.x), F32(v.y), F32(v.z), F32(v.w);
        } else {
          // What remains here are the three array types: a u16 count, then the items back to back,
          // where each string brings its own length.
          U16(static_cast<std::uint16_t>(v.size()));
          for (const auto& e : v) {
            if constexpr (std::is_same_v<T, std::vector<float>>) F32(e);
            else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) U32(static_cast<std::uint32_t>(e));
            else Text(e);
          }
        }
      },
      value);
}

// Keeps the first reason only, so a later failure cannot hide the one that started it. Returns
// false so that a read can fail in one statement.
bool Reader::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
  return false;
}

// The length check comes before the cursor moves, so a failed number read leaves both the position
// and the caller's variable as they were.
bool Reader::U8(std::uint8_t& v) {
  if (Left() < 1) return Fail(fmt::format("truncated at byte {}", at_));
  v = bytes_[at_++];
  return true;
}

bool Reader::U16(std::uint16_t& v) {
  if (Left() < 2) return Fail(fmt::format("truncated at byte {}", at_));
  v = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
  at_ += 2;
  return true;
}

bool Reader::U32(std::uint32_t& v) {
  if (Left() < 4) return Fail(fmt::format("truncated at byte {}", at_));
  v = 0;
  // Each byte is widened before the shift, since a byte promoted to int could not be shifted by 24
  // into the sign bit cleanly.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
  at_ += 4;
  return true;
}

bool Reader::I32(std::int32_t& v) {
  std::uint32_t u = 0;
  if (!U32(u)) return false;
  v = static_cast<std::int32_t>(u);
  return true;
}

bool Reader::F32(float& v) {
  std::uint32_t bits = 0;
  if (!U32(bits)) return false;
  v = std::bit_cast<float>(bits);
  return true;
}

bool Reader::Raw(std::size_t n, std::string& s) {
  if (Left() < n) return Fail(fmt::format("truncated at byte {}", at_));
  s.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
  at_ += n;
  return true;
}

// The limit is checked before any text is copied, and the UTF-8 check runs on the copy, so on that
// failure the string already holds the rejected bytes. Use it only when this returns true.
bool Reader::Text(std::string& s, std::size_t limit) {
  std::uint16_t n = 0;
  if (!U16(n)) return false;
  if (n > limit) return Fail(fmt::format("a text of {} bytes, at most {}", n, limit));
  if (!Raw(n, s)) return false;
  // The cursor is already past the text, so subtracting the length reports where the text began.
  if (!IsValidUtf8(s)) return Fail(fmt::format("a text that is not UTF-8 at byte {}", at_ - n));
  return true;
}

// Reads the tag, then the payload into a local, and assigns the result only once it is complete: a
// failed read leaves the caller's value untouched. The cursor may still have moved, so decoding
// cannot simply resume after a failure.
bool Reader::Value(RpcValue& value, std::size_t textLimit) {
  std::uint8_t tag = 0;
  if (!U8(tag)) return false;
  const auto array = [&](auto& items, auto readOne) {
    std::uint16_t n = 0;
    if (!U16(n)) return false;
    if (n > kMaxArray) return Fail(fmt::format("an array of {} items, at most {}", n, kMaxArray));
    // Every item takes at least one byte: a count beyond what is left is a lie.
    if (n > Left()) return Fail(fmt::format("truncated at byte {}", at_));
    // Allocates only after both checks, so a short message claiming a huge count cannot force a
    // large allocation.
    items.resize(n);
    for (auto& item : items)
      if (!readOne(item)) return false;
    return true;
  };
  switch (static_cast<RpcType>(tag)) {
    case RpcType::Bool: {
      std::uint8_t b = 0;
      if (!U8(b)) return false;
      // Accepts just 0 and 1, the two bytes the writer produces, so each bool has a single
      // encoding.
      if (b > 1) return Fail(fmt::format("a bool of value {}", b));
      value = b == 1;
      return true;
    }
    case RpcType::Int: {
      std::int32_t n = 0;
      if (!I32(n)) return false;
      value = n;
      return true;
    }
    case RpcType::Float: {
      float f = 0;
      if (!F32(f)) return false;
      value = f;
      return true;
    }
    case RpcType::String: {
      std::string s;
      if (!Text(s, textLimit)) return false;
      value = std::move(s);
      return true;
    }
    case RpcType::Vector3: {
      Vector3 v;
      if (!F32(v.x) || !F32(v.y) || !F32(v.z)) return false;
      value = v;
      return true;
    }
    case RpcType::Quaternion: {
      Quaternion q;
      if (!F32(q.x) || !F32(q.y) || !F32(q.z) || !F32(q.w)) return false;
      value = q;
      return true;
    }
    case RpcType::FloatArray: {
      std::vector<float> items;
      if (!array(items, [this](float& f) { return F32(f); })) return false;
      value = std::move(items);
      return true;
    }
    case RpcType::IntArray: {
      std::vector<std::int32_t> items;
      if (!array(items, [this](std::int32_t& n) { return I32(n); })) return false;
      value = std::move(items);
      return true;
    }
    case RpcType::StringArray: {
      std::vector<std::string> items;
      if (!array(items, [&](std::string& s) { return Text(s, textLimit); })) return false;
      value = std::move(items);
      return true;
    }
  }
  // Reached when the tag matches no case, since each case returns by itself. Without a known type
  // the payload length is unknown too, so nothing after it could be read.
  return Fail(fmt::format("unknown type {}", tag));
}

// Decodes one code point per turn. For example E2 82 AC starts with 2 from the lead byte, becomes
// 0x82 and then 0x20AC. An empty string is valid.
bool IsValidUtf8(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len = 0;
    std::uint32_t cp = 0;
    // The lead byte gives the length and the top bits. C0 and C1 are left out because they could
    // only begin overlong forms, and F5 upwards would pass U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07;
    else return false;
    // Must come before the loop below, which reads the continuation bytes without a bounds check.
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Two-byte forms need no check here, as C2 already starts at 0x80. E0 80 80 decodes to 0 and
    // is refused as overlong; F4 90 80 80 gives 0x110000 and is refused as too large.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    i += len;
  }
  return true;
}

}  // namespace engine::net::wire
