#pragma once
// What the outside world does before a frame: the device feed's queued key, finger and mouse
// events, the axes set and the tilt reading, then a play script's widget actions and its quit.
// Recording takes the feed's part from the feed and puts it back unchanged; a replay puts the
// recorded input in its place.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/drivo/widget_action.h"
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
  /// Performed in order after the feed's events are queued, before the frame steps.
  std::vector<WidgetAction> actions;
  /// The sun's angle a script sets before this frame (the time of day).
  std::optional<float> sunAngle;
  /// The session ends after this frame (a script's quit, or its failed step).
  bool quit = false;

  /// Empties the feed into a FrameInput.
  static FrameInput Take(engine::InputFeed& feed);
  /// Queues this input on the feed, in its order.
  void FeedTo(engine::InputFeed& feed) const;
  /// Performs the widget actions in order; whether each was taken.
  std::vector<bool> ApplyActions() const;
  /// Sets the sun's angle when there is one to set, and the look at once; false when the scene has
  /// no day and night cycle.
  bool ApplySunAngle() const;
  bool empty() const { return events.empty() && axes.empty() && !acceleration && actions.empty() && !sunAngle && !quit; }

  /// A JSON array with one entry per event, axis, tilt reading, widget action, sun angle and quit; floats
  /// read back exactly.
  engine::Json ToJson() const;
  /// The input of a ToJson array; nothing (and the reason in error) for a malformed one.
  static std::optional<FrameInput> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace drivo
