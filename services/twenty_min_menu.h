#pragma once
// The twenty-minute bonus menu of a scene; the bonus itself is not built yet, only its panel shows.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

class GUIGroup;

class TwentyMinMenu final : public engine::Behaviour {
 public:
  /// The panel shown.
  engine::Ref<GUIGroup> ui;

  /// Shows the panel.
  void Show();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
};
