#pragma once
// One slot of the cars window: a car's picture and name.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GarageCarImage final : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> carName;

  void Describe(engine::Fields& f) override;
};
