/*
 * Turns a remote call into bytes and back. The layout is a kind byte, four bytes of view id, a
 * length byte and the method name, an argument count, then a tag byte and payload per argument,
 * with numbers little-endian. EncodeRpcMessage builds this through Writer, and DecodeRpcMessage
 * walks it through Reader, which checks the bytes left before it reads. Both apply the same
 * limits, and a failure returns an empty result with the reason in the optional error text.
 */
#include "engine/net/rpc_message.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

namespace engine::net {
namespace {

constexpr std::uint8_t kCallKind = 1;

class Writer {
 public:
  void U8(std::uint8_t v) { out.push_back(v); }
  // Low byte first: 5000 is 0x1388 and goes out as 0x88, 0x13.
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
  void Bytes(const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }
  std::vector<std::uint8_t> out;
};

// A cursor over bytes it does not own, so the span must outlive it. A failed read changes neither
// the position nor the output, and at_ never passes the end, which keeps the subtraction in Left
// from wrapping.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool U8(std::uint8_t& v) {
    if (Left() < 1) return false;
    v = bytes_[at_++];
    return true;
  }
  bool U16(std::uint16_t& v) {
    if (Left() < 2) return false;
    v = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
    at_ += 2;
    return true;
  }
  bool U32(std::uint32_t& v) {
    if (Left() < 4) return false;
    v = 0;
    // Widened before the shift, because a byte of 0x80 or more moved up 24 places would otherwise
    // reach the sign bit of int.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
    at_ += 4;
    return true;
  }
  bool F32(float& v) {
    std::uint32_t bits = 0;
    if (!U32(bits)) return false;
    v = std::bit_cast<float>(bits);
    return true;
  }
  bool Text(std::size_t length, std::string& s) {
    if (Left() < length) return false;
    s.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return true;
  }
  std::size_t Left() const { return bytes_.size() - at_; }
  std::size_t At() const { return at_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The empty vector is an unambiguous failure, since an encoded call holds at least its kind byte.
std::vector<std::uint8_t> Refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return {};
}

std::optional<RpcMessage> Bad(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodeRpcMessage(const RpcMessage& message, std::string* error) {
  if (message.method.empty() || message.method.size() > kMaxRpcMethodLength)
    return Refuse(error, fmt::format("method name of {} bytes", message.method.size()));
  if (message.args.size() > kMaxRpcArgs) return Refuse(error, fmt::format("{} arguments", message.args.size()));
  Writer w;
  w.U8(kCallKind);
  // A negative id survives the unsigned trip: -1 travels as 0xFFFFFFFF and the decoder's cast
  // restores it.
  w.U32(static_cast<std::uint32_t>(message.viewID));
  w.U8(static_cast<std::uint8_t>(message.method.size()));
  w.Bytes(message.method);
  w.U8(static_cast<std::uint8_t>(message.args.size()));
  for (const RpcValue& arg : message.args) {
    // The tag is the variant index, so reordering RpcValue's alternatives changes the wire format.
    w.U8(static_cast<std::uint8_t>(TypeOf(arg)));
    if (auto* b = std::get_if<bool>(&arg)) {
      w.U8(*b ? 1 : 0);
    } else if (auto* n = std::get_if<std::int32_t>(&arg)) {
      w.U32(static_cast<std::uint32_t>(*n));
    } else if (auto* f = std::get_if<float>(&arg)) {
      w.F32(*f);
    } else if (auto* s = std::get_if<std::string>(&arg)) {
      // Tested before the cast below, which would silently drop the upper bits of a larger size.
      if (s->size() > kMaxRpcStringLength) return Refuse(error, fmt::format("text of {} bytes", s->size()));
      w.U16(static_cast<std::uint16_t>(s->size()));
      w.Bytes(*s);
    } else {
      const auto& floats = std::get<std::vector<float>>(arg);
      if (floats.size() > kMaxRpcFloatArray) return Refuse(error, fmt::format("{} floats", floats.size()));
      w.U16(static_cast<std::uint16_t>(floats.size()));
      for (float v : floats) w.F32(v);
    }
  }
  // Arguments that each respect their own limit can still add up to too much, so the total is
  // checked once all is written.
  if (w.out.size() > kMaxRpcBytes) return Refuse(error, fmt::format("{} bytes", w.out.size()));
  // A member of a local is not moved implicitly; without std::move the buffer would be copied.
  return std::move(w.out);
}

std::optional<RpcMessage> DecodeRpcMessage(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.empty()) return Bad(error, "no bytes");
  if (bytes.size() > kMaxRpcBytes) return Bad(error, fmt::format("{} bytes, at most {}", bytes.size(), kMaxRpcBytes));
  Reader r(bytes);
  // A failed read does not advance, so the offset is where that read began. With "M" as the method
  // and a sole text argument that claims 5 bytes but has 2, the text starts at byte 11 and the
  // message says so.
  const auto truncated = [&] { return Bad(error, fmt::format("truncated at byte {}", r.At())); };
  // This read cannot fail, as empty input was refused above.
  std::uint8_t kind = 0;
  (void)r.U8(kind);
  if (kind != kCallKind) return Bad(error, fmt::format("unknown message kind {}", kind));
  RpcMessage m;
  std::uint32_t view = 0;
  std::uint8_t methodLength = 0;
  if (!r.U32(view) || !r.U8(methodLength)) return truncated();
  m.viewID = static_cast<int>(view);
  if (methodLength == 0 || methodLength > kMaxRpcMethodLength)
    return Bad(error, fmt::format("method name of {} bytes", methodLength));
  if (!r.Text(methodLength, m.method)) return truncated();
  std::uint8_t count = 0;
  if (!r.U8(count)) return truncated();
  if (count > kMaxRpcArgs) return Bad(error, fmt::format("{} arguments, at most {}", count, kMaxRpcArgs));
  // Reserved only after the count has passed its limit.
  m.args.reserve(count);
  for (int i = 0; i < count; ++i) {
    std::uint8_t tag = 0;
    if (!r.U8(tag)) return truncated();
    switch (static_cast<RpcType>(tag)) {
      case RpcType::Bool: {
        std::uint8_t b = 0;
        if (!r.U8(b)) return truncated();
        // Accepting other values as true would let two different byte strings decode to one call,
        // and re-encoding would not give back the same bytes.
        if (b > 1) return Bad(error, fmt::format("argument {} is a bool of value {}", i, b));
        m.args.emplace_back(b == 1);
        break;
      }
      case RpcType::Int: {
        std::uint32_t n = 0;
        if (!r.U32(n)) return truncated();
        m.args.emplace_back(static_cast<std::int32_t>(n));
        break;
      }
      case RpcType::Float: {
        float f = 0;
        if (!r.F32(f)) return truncated();
        m.args.emplace_back(f);
        break;
      }
      case RpcType::String: {
        std::uint16_t length = 0;
        std::string s;
        if (!r.U16(length)) return truncated();
        if (length > kMaxRpcStringLength) return Bad(error, fmt::format("argument {} is a text of {} bytes", i, length));
        if (!r.Text(length, s)) return truncated();
        m.args.emplace_back(std::move(s));
        break;
      }
      case RpcType::FloatArray: {
        std::uint16_t n = 0;
        if (!r.U16(n)) return truncated();
        if (n > kMaxRpcFloatArray) return Bad(error, fmt::format("argument {} has {} floats", i, n));
        // Checked before the vector is allocated, and the reason the reads in the loop below can
        // ignore their result: 2 floats need 8 bytes.
        if (r.Left() < std::size_t{n} * 4) return truncated();
        std::vector<float> floats(n);
        for (float& f : floats) (void)r.F32(f);
        m.args.emplace_back(std::move(floats));
        break;
      }
      default:
        return Bad(error, fmt::format("argument {} has unknown type {}", i, tag));
    }
  }
  // Leftover bytes make the whole call invalid, even though its arguments were read in full.
  if (r.Left() != 0) return Bad(error, fmt::format("{} bytes after the call", r.Left()));
  return m;
}

}  // namespace engine::net
