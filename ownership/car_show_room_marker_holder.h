#pragma once
// On a show-room marker's map object: the badge with the number of new cars.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}

class CarShowRoomMarkerHolder final : public engine::Behaviour {
 public:
  /// The badge; holds a text with the count.
  engine::Ref<engine::GameObject> newUI;

  void Describe(engine::Fields& f) override;
};
