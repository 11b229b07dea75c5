#pragma once
// One pump configuration of a gas station (left side, right side, electric charger): which pump,
// and where its pistol, hose and stopping place stand.
#include <cstdint>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine
class GasStationPlace;

class GasStationConfig final : public engine::Behaviour {
 public:
  enum class Type : std::int32_t { Left = 0, Right = 1, Electric = 2 };

  Type type = Type::Right;
  engine::Ref<GasStationPlace> place;
  engine::Ref<engine::Transform> pistolRootPosition;
  engine::Ref<engine::Transform> triggerPosition;
  engine::Ref<engine::Transform> ropeRootPosition;
  engine::AudioClip* refuellingClip = nullptr;
  engine::AudioClip* breakHoseClip = nullptr;

  void Describe(engine::Fields& f) override;
  void Activate();
};
