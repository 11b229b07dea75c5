/*
 * Gives the names and text forms of remote-call values and targets for log lines, and tells which
 * targets are buffered. The name functions switch over their enum and fall back to "?" for a
 * number outside it. RpcArgsText tries the variant's alternatives one after another.
 */
#include "engine/net/rpc_value.h"

#include <fmt/format.h>

namespace engine::net {

const char* RpcTypeName(RpcType type) {
  switch (type) {
    case RpcType::Bool: return "bool";
    case RpcType::Int: return "int";
    case RpcType::Float: return "float";
    case RpcType::String: return "string";
    case RpcType::FloatArray: return "float[]";
    case RpcType::Vector3: return "Vector3";
    case RpcType::Quaternion: return "Quaternion";
    case RpcType::IntArray: return "int[]";
    case RpcType::StringArray: return "string[]";
  }
  return "?";
}

bool IsBuffered(RpcTarget target) {
  return target == RpcTarget::AllBuffered || target == RpcTarget::OthersBuffered;
}

const char* RpcTargetName(RpcTarget target) {
  switch (target) {
    case RpcTarget::All: return "All";
    case RpcTarget::Others: return "Others";
    case RpcTarget::AllBuffered: return "AllBuffered";
    case RpcTarget::OthersBuffered: return "OthersBuffered";
    case RpcTarget::MasterClient: return "MasterClient";
    case RpcTarget::Player: return "Player";
  }
  return "?";
}

// Arrays are shown by length only, and quotes inside a text are not escaped. An empty list gives
// "()". Properties::ToText cuts off the outer parentheses, so they must remain exactly one
// character at each end.
std::string RpcArgsText(const std::vector<RpcValue>& args) {
  std::string out = "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    // The last branch takes whatever the tests before it left, which is the text array. An
    // alternative added to RpcValue needs its own branch ahead of it, or std::get throws.
    const RpcValue& v = args[i];
    if (auto* b = std::get_if<bool>(&v)) out += *b ? "true" : "false";
    else if (auto* n = std::get_if<std::int32_t>(&v)) out += fmt::format("{}", *n);
    else if (auto* f = std::get_if<float>(&v)) out += fmt::format("{}", *f);
    else if (auto* s = std::get_if<std::string>(&v)) out += fmt::format("\"{}\"", *s);
    else if (auto* fs = std::get_if<std::vector<float>>(&v)) out += fmt::format("[{} floats]", fs->size());
    else if (auto* p = std::get_if<Vector3>(&v)) out += fmt::format("({}, {}, {})", p->x, p->y, p->z);
    else if (auto* q = std::get_if<Quaternion>(&v)) out += fmt::format("({}, {}, {}, {})", q->x, q->y, q->z, q->w);
    else if (auto* ns = std::get_if<std::vector<std::int32_t>>(&v)) out += fmt::format("[{} ints]", ns->size());
    else out += fmt::format("[{} texts]", std::get<std::vector<std::string>>(v).size());
  }
  return out + ")";
}

}  // namespace engine::net
