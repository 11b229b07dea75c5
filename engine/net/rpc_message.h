#pragma once
// One remote call as a view receives it: which view, which method, with what. It travels inside
// the room messages (net_message.h).
#include <string>
#include <vector>

#include "engine/net/rpc_value.h"

namespace engine::net {

struct RpcMessage {
  int viewID = 0;
  std::string method;
  std::vector<RpcValue> args;
};

}  // namespace engine::net
