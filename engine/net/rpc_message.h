#pragma once
// The byte form of one remote call, as it travels through a room. Decoding trusts nothing: the
// bytes may be truncated, oversized, padded or made up by a hostile peer, and any of that gives
// a reason instead of a message. What decodes writes back to exactly the same bytes.
//
// Layout (little-endian): u8 kind (1 = call), i32 view id, u8 method length, method bytes,
// u8 argument count, then per argument a u8 tag (RpcType) and its payload: bool u8 (0 or 1),
// int i32, float 32-bit IEEE, string u16 length + bytes, float array u16 count + floats.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/net/rpc_value.h"

namespace engine::net {

/// One remote call: which view, which method, with what.
struct RpcMessage {
  int viewID = 0;
  std::string method;
  std::vector<RpcValue> args;
};

/// Limits of the format; an encoded call never exceeds kMaxRpcBytes.
inline constexpr std::size_t kMaxRpcBytes = 16 * 1024;
inline constexpr std::size_t kMaxRpcMethodLength = 64;
inline constexpr std::size_t kMaxRpcArgs = 16;
inline constexpr std::size_t kMaxRpcStringLength = 4096;
inline constexpr std::size_t kMaxRpcFloatArray = 1024;

/// The call's bytes; empty (with the reason in `error`) when it breaks a limit of the format.
std::vector<std::uint8_t> EncodeRpcMessage(const RpcMessage& message, std::string* error = nullptr);

/// The call in the bytes, or none with the reason in `error` (truncated, oversized, trailing
/// bytes, unknown kind or tag, a bool other than 0 or 1, a limit broken).
[[nodiscard]] std::optional<RpcMessage> DecodeRpcMessage(std::span<const std::uint8_t> bytes,
                                                         std::string* error = nullptr);

}  // namespace engine::net
