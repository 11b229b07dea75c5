#pragma once
// What the device feed holds when a frame starts: the queued key, finger and mouse events, the
// axes set and the tilt reading. Recording takes it from the feed and puts it back unchanged;
// a replay puts the recorded one in its place.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input_feed.h"
#include "engine/math/vector3.h"
#include "engine/reflect/json.h"

namespace drivo {

class FrameInput {
 public:
  std::vector<engine::InputFeed::Event> events;
  std::vector<std::pair<std::string, float>> axes;
  /// Set when the tilt reading changed before this frame.
  std::optional<engine::Vector3> acceleration;

  /// Empties the feed into a FrameInput.
  static FrameInput Take(engine::InputFeed& feed);
  /// Queues this input on the feed, in its order.
  void FeedTo(engine::InputFeed& feed) const;
  bool empty() const { return events.empty() && axes.empty() && !acceleration; }

  /// A JSON array with one entry per event, axis and tilt reading; floats read back exactly.
  engine::Json ToJson() const;
  /// The input of a ToJson array; nothing (and the reason in error) for a malformed one.
  static std::optional<FrameInput> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace drivo
