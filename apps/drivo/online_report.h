#pragma once
// The run log's lines on an online room: one per other player's car with its plate and the
// signals, horn and brake lamps its owner's calls have set, so a two-player run shows what reached
// it; and where leaving the room put the player's offline car.
#include <string>

#include "engine/math/vector3.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace drivo {

/// "Online: car_priora(Clone)_Ann[1] plate "Ann", signals All, horn on, brake off; ..." for the
/// puppets of this world; empty when there are none.
std::string OnlineReport();

/// Follows the player's own network car while online; once the player is back in an offline car,
/// the pose that car has a second later beside the network car's last one.
class OnlineLeaveReport {
 public:
  /// Each frame, with the game time. Gives "Left online: car_priora(Clone)_Ann[1] last at
  /// (199.4, 0.6, -2.5) heading 90.0, car_priora(Clone) at (199.4, 0.6, -2.5) heading 90.0" once per
  /// stay, a second after it ended; otherwise empty.
  std::string Update(float now);

 private:
  // The own network car's name and pose at the last frame it was the player's car.
  std::string online_;
  engine::Vector3 onlinePosition_;
  float onlineHeading_ = 0;
  // The offline car the player was put back in, and when.
  engine::Ref<engine::GameObject> offline_;
  float leftAt_ = -1;
};

}  // namespace drivo
