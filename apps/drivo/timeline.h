#pragma once
// The session's timeline: one line, stamped with game time, for every scene loaded, scene
// switch asked for, player getting in or out of a car, mission start and end, prop knocked over
// and game saved.
// Its lines are written inside the frames, so they join each frame's state hash and a replay
// gives them again.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KeyValueStore;
class World;
}  // namespace engine

namespace drivo {

/// A timeline line: "[12.50 s] text".
std::string TimelineLine(double gameTime, std::string_view text);

class Timeline {
 public:
  /// Listens in the world (current while it is made and destroyed); the record stored now
  /// does not count as a save.
  Timeline(engine::World& world, const engine::KeyValueStore& store);
  ~Timeline();
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  /// After each frame: notes a save when the stored record changed.
  void AfterFrame();

 private:
  void Line(std::string_view text) const;

  engine::World& world_;
  const engine::KeyValueStore& store_;
  std::string saved_;
  int sceneLoaded_, switchScene_, inCar_, missionStart_, missionEnd_, loading_, crash_, speedCamera_, pickedUp_, arrested_;
  /// The coins when the last mission started: its win line names what it paid.
  int coinsAtStart_ = 0;
  /// Props whose first crash of a cycle came this frame.
  std::vector<std::string> crashed_;
  int lastPercent_ = -1;
};

}  // namespace drivo
