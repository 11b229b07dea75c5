#pragma once
// Switches an object's motion between its physics mover and its simple mover; the simple mover's
// end at its last point switches back.
#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"
#include "engine/object/ref.h"

class SimpleWaypointsMoveObject;
class WaypointsMoveObject;

class WaypointsSwitcher final : public engine::Behaviour {
 public:
  engine::Ref<WaypointsMoveObject> main;
  engine::Ref<SimpleWaypointsMoveObject> additional;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h) { h("Switch", &WaypointsSwitcher::Switch); }
  void OnEnable() override;
  void OnDisable() override;

  /// Flips main; additional takes the other state and starts again from point 0 when enabled.
  void Switch();
};
