#pragma once
// The byte-level reader and writer the wire formats share (little-endian), and the tagged form
// of one value. Reading trusts nothing: every length is checked against what is left and
// against its limit, and text must be valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/net/rpc_value.h"

namespace engine::net::wire {

/// Longest element count of an array value.
inline constexpr std::size_t kMaxArray = 4096;

class Writer {
 public:
  void U8(std::uint8_t v) { out.push_back(v); }
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void F32(float v);
  /// A u16 length, then the bytes.
  void Text(const std::string& s);
  /// A u8 tag (RpcType), then the payload.
  void Value(const RpcValue& value);
  std::vector<std::uint8_t> out;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool U8(std::uint8_t& v);
  bool U16(std::uint16_t& v);
  bool U32(std::uint32_t& v);
  bool I32(std::int32_t& v);
  bool F32(float& v);
  /// A u16 length of at most `limit` bytes, then valid UTF-8.
  bool Text(std::string& s, std::size_t limit);
  /// A tagged value; text inside at most `textLimit` bytes.
  bool Value(RpcValue& value, std::size_t textLimit);
  std::size_t Left() const { return bytes_.size() - at_; }
  std::size_t At() const { return at_; }
  /// Why the last read failed.
  const std::string& Error() const { return error_; }
  bool Fail(std::string why);

 private:
  bool Raw(std::size_t n, std::string& s);
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  std::string error_;
};

/// Whether `s` is well-formed UTF-8 (no overlongs, no surrogates, at most U+10FFFF).
bool IsValidUtf8(const std::string& s);

}  // namespace engine::net::wire
