#pragma once
// The values a remote call carries and where it goes. The alternatives are the only argument
// types the wire format knows; a handler's parameters must be among them.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::net {

/// One argument of a remote call (also one property value and one per-tick value).
using RpcValue = std::variant<bool, std::int32_t, float, std::string, std::vector<float>, Vector3, Quaternion,
                              std::vector<std::int32_t>, std::vector<std::string>>;

/// Who receives a call. `All` includes the sender (relayed by the room); the buffered kinds are
/// also kept by the room (the latest per view and method) and delivered to actors that join
/// later; `Player` is one actor, named beside the call.
enum class RpcTarget { All, Others, AllBuffered, OthersBuffered, MasterClient, Player };

/// The argument kinds, in the order of RpcValue's alternatives (the wire tags).
enum class RpcType : std::uint8_t { Bool, Int, Float, String, FloatArray, Vector3, Quaternion, IntArray, StringArray };

/// The kind of a value.
inline RpcType TypeOf(const RpcValue& value) { return static_cast<RpcType>(value.index()); }

/// The kind a handler parameter of type T takes (T after dropping const and reference).
template <class T>
constexpr RpcType RpcTypeFor() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) return RpcType::Bool;
  else if constexpr (std::is_same_v<U, std::int32_t>) return RpcType::Int;
  else if constexpr (std::is_same_v<U, float>) return RpcType::Float;
  else if constexpr (std::is_same_v<U, std::string>) return RpcType::String;
  else if constexpr (std::is_same_v<U, std::vector<float>>) return RpcType::FloatArray;
  else if constexpr (std::is_same_v<U, Vector3>) return RpcType::Vector3;
  else if constexpr (std::is_same_v<U, Quaternion>) return RpcType::Quaternion;
  else if constexpr (std::is_same_v<U, std::vector<std::int32_t>>) return RpcType::IntArray;
  else if constexpr (std::is_same_v<U, std::vector<std::string>>) return RpcType::StringArray;
  else static_assert(sizeof(U) == 0, "a remote-call parameter must be one of RpcValue's kinds");
}

/// The name of a kind, for log lines ("bool", "int", "float", "string", "float[]", "Vector3",
/// "Quaternion", "int[]", "string[]").
const char* RpcTypeName(RpcType type);
/// Whether a target kind also keeps the call for later joiners.
bool IsBuffered(RpcTarget target);
/// The name of a target kind ("All", "Others", ...).
const char* RpcTargetName(RpcTarget target);
/// A short text form of arguments for log lines: (true, 3, 1.5, "a", [2 floats], (1, 2, 3)).
std::string RpcArgsText(const std::vector<RpcValue>& args);

}  // namespace engine::net
