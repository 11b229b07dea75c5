#pragma once
// The map legend's icons that follow the completion of missions: each icon is shown exactly when
// its missions are all completed (ENABLE_ON_COMPLETE) or exactly when they are not
// (DISABLE_ON_COMPLETE). Missing missions are skipped; an empty list counts as completed.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}
class Mission;

class LegendController final : public engine::Behaviour {
 public:
  struct MissionLegendIcon {
    enum class Mode { DISABLE_ON_COMPLETE = 0, ENABLE_ON_COMPLETE = 1 };
    engine::Ref<engine::GameObject> icon;
    Mode mode = Mode::DISABLE_ON_COMPLETE;
    std::vector<engine::Ref<Mission>> missions;
    void Describe(engine::Fields& f);
  };

  std::vector<MissionLegendIcon> icons;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
};
