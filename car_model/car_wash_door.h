#pragma once
// A door of a car wash: opens and closes like scenery, and shows its hidden objects (water
// curtains) only while it stands open, unless told to leave them as they are.
#include <vector>

#include "driving/interactive_transform.h"
#include "engine/object/game_object.h"

class CarWashDoor final : public InteractiveTransform {
 public:
  std::vector<engine::Ref<engine::GameObject>> hideObjs;
  bool needHide = true;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void StartInteraction() override;
  void FinishInteraction() override;

 private:
  void SetHidden(bool active);
};
