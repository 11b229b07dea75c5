#pragma once
// The device state of one world, latched once per frame from the feed at BeginFrame: what is
// held, what went down or up this frame, the fingers with their phases, the tilt and the axes.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input_feed.h"
#include "engine/input/touch.h"
#include "engine/runtime/world_system.h"

namespace engine {

class InputSystem final : public WorldSystem {
 public:
  explicit InputSystem(World&) {}
  int Order() const override { return -100; }
  void BeginFrame() override;

  InputFeed& Feed() { return feed_; }

  bool Key(KeyCode key) const { return held_.count(static_cast<int>(key)) > 0; }
  bool KeyDown(KeyCode key) const { return down_.count(static_cast<int>(key)) > 0; }
  bool KeyUp(KeyCode key) const { return up_.count(static_cast<int>(key)) > 0; }
  bool AnyKey() const { return !held_.empty() || !down_.empty(); }

  const std::vector<Touch>& Touches() const { return touches_; }
  bool MultiTouch() const { return multiTouch_; }
  void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }

  Vector2 MousePosition() const { return mousePosition_; }
  bool MouseButton(int b) const { return mouseHeld_.count(b) > 0; }
  bool MouseButtonDown(int b) const { return mouseDown_.count(b) > 0; }
  bool MouseButtonUp(int b) const { return mouseUp_.count(b) > 0; }

  Vector3 Acceleration() const { return acceleration_; }
  float Axis(const std::string& name) const;

 private:
  void ApplyTouch(const InputFeed::Event& e, std::map<int, Touch>& frame);

  InputFeed feed_;
  std::set<int> held_, down_, up_;
  std::set<int> mouseHeld_, mouseDown_, mouseUp_;
  Vector2 mousePosition_;
  // Fingers still on the screen (their last position), and this frame's view of them.
  std::map<int, Vector2> fingers_;
  std::vector<Touch> touches_;
  bool multiTouch_ = true;
  std::optional<int> primary_;
  Vector3 acceleration_{0, 0, -1};
  std::map<std::string, float> axes_;
};

}  // namespace engine
