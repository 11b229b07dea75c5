#pragma once
// The frame of the drag-race gear lever: its up and down arrows swell while the lever is past
// the shift point, and GearUp / GearDown tell the race (onGearSwitched, +1 or -1) with a gear
// clip of the kit. With unscaledTime it keeps working while game time stands still.
#include "driving/gear_box_hand.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"
#include "engine/widgets/image.h"

class GearBoxUI final : public engine::Behaviour {
 public:
  static constexpr float SPEED = 20;
  static constexpr float OFFSET_TO_SWITCH = 0.8f;

  engine::Ref<engine::Image> up;
  engine::Ref<engine::Image> down;
  float maxScale = 1.2f;
  float volume = 1;
  bool unscaledTime = false;
  /// The lever among the children (found at creation when unset).
  engine::Ref<GearBoxHand> hand;

  /// +1 on a shift up, -1 on a shift down.
  static inline engine::WorldEvent<int> onGearSwitched;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  void GearUp();
  void GearDown();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Switch(int direction);

  engine::RoutineHandle unscaledUpdate_;
};
