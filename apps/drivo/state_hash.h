#pragma once
// The fingerprint of a run's state after one frame, which a recorded session stores and its
// replay compares: every object in hierarchy order (name, tag, layer, active flag, world pose,
// scale, its components and their enabled flags), the device input the frame saw, every stored
// value, and the log lines the frame wrote (the run's timeline). Floats count by their bits, so
// equal hashes mean the same state, not a nearly equal one.
#include <set>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"

namespace drivo {

class StateHash {
 public:
  /// The hash of the world as its last frame left it, as 16 hex digits. frameLog holds the
  /// lines that frame wrote; axisNames the input axes to include (those the run has set).
  static std::string Of(const engine::World& world, const engine::KeyValueStore& store,
                        const std::vector<engine::LogEntry>& frameLog, const std::set<std::string>& axisNames);
};

}  // namespace drivo
