#pragma once
// The room's occupancy, "{0} / {1}" while in a room, "-" otherwise.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
}

class NetworkPlayersText final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  void Awake() override;
  void LateUpdate() override;
};
