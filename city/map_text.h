#pragma once
// A text that prints a value of the map it sits in (the zoom factor).
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
}
class InteractiveMap;

class MapText final : public engine::Behaviour {
 public:
  enum class DisplayingValue { ZOOM = 0 };

  DisplayingValue valueToDisplay = DisplayingValue::ZOOM;
  std::string format = "{0}";

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Text> text_;
  engine::Ref<InteractiveMap> map_;
};
