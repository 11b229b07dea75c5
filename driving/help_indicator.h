#pragma once
// A hint shown until the player has seen it once: "{id}_viewed" in the saved game turns 1 when it
// is marked viewed, and from then on the hint hides itself. Its panel is the GUIGroup on its object.
#include <string>

#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

class HelpIndicator final : public engine::Behaviour {
 public:
  std::string id;

  void Describe(engine::Fields& f) override { f("id", id); }
  static void Handlers(engine::HandlerTable& h);

  /// The saved-game key of this hint: "{id}_viewed".
  std::string Key() const { return id + "_viewed"; }
  bool IsViewed() const;
  void SetIsViewed(bool viewed);
  /// Stores an unseen hint as seen and hides its panel.
  void MarkViewed();

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<GUIGroup> panel_;
};
