#pragma once
// One button of the weapon menu: a held touch that crosses onto it selects its weapon (none for
// the button without a weapon) and leaving it selects none. A disabled button (a weapon not yet
// available) is grey and takes no pointer events.
#include <string>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"
#include "engine/widgets/pointer_event_data.h"

namespace engine {
class Image;
}

class WeaponButton final : public engine::Behaviour, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
 public:
  /// How fast scale and colour follow the selection.
  static constexpr float FADE_SPEED = 8;

  /// The weapon's id; empty for the button without a weapon.
  std::string id;
  engine::Color idleColor = engine::Color::white;
  engine::Color selectedColor = engine::Color::yellow;
  engine::Color disabledColor = engine::Color::grey;
  float idleScale = 1;
  float selectedScale = 1.2f;
  float disabledScale = 1;

  /// Raised with the id of the button entered, or empty when one is left.
  static inline engine::WorldEvent<const std::string&> onWeaponSelected;

  bool Selected() const { return selected_; }
  /// Its own image, found at creation.
  engine::Image* image() const { return image_.Get(); }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 private:
  engine::Ref<engine::Image> image_;
  bool selected_ = false;
};
