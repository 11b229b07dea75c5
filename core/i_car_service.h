#pragma once
// What the pause sees of a service station: whether the player's car is inside it. The stations
// themselves live above core (ownership) and implement it.
#include "engine/object/behaviour.h"

class ICarService : public engine::Behaviour {
 public:
  /// A car is inside the station; losing focus then does not pause the game.
  virtual bool IsCarInService() const = 0;
};
