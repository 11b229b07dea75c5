#pragma once
// The values a remote call carries and where it goes. The alternatives are the only argument
// types the wire format knows; a handler's parameters must be among them.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::net {

/// One argument of a remote call.
using RpcValue = std::variant<bool, std::int32_t, float, std::string, std::vector<float>>;

/// Who receives a call. `All` includes the sender (relayed by the room); the buffered kinds are
/// also kept by the room and delivered to actors that join later.
enum class RpcTarget { All, Others, AllBuffered, OthersBuffered, MasterClient };

/// The argument kinds, in the order of RpcValue's alternatives (the wire tags).
enum class RpcType : std::uint8_t { Bool, Int, Float, String, FloatArray };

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
  else static_assert(sizeof(U) == 0, "a remote-call parameter must be bool, int32, float, string or float array");
}

/// The name of a kind, for log lines ("bool", "int", "float", "string", "float[]").
const char* RpcTypeName(RpcType type);
/// Whether a target kind also keeps the call for later joiners.
bool IsBuffered(RpcTarget target);
/// The name of a target kind ("All", "Others", ...).
const char* RpcTargetName(RpcTarget target);
/// A short text form of arguments for log lines: (true, 3, 1.5, "a", [2 floats]).
std::string RpcArgsText(const std::vector<RpcValue>& args);

}  // namespace engine::net
