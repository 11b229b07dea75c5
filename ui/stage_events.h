#pragma once
// The three scene-wired events of a tutorial or a stage: made, activated, completed.
#include "engine/reflect/fields.h"
#include "engine/widgets/scene_event.h"

struct StageEvents {
  engine::SceneEvent<> init;
  engine::SceneEvent<> activate;
  engine::SceneEvent<> complete;

  void Describe(engine::Fields& f) {
    f("init", init);
    f("activate", activate);
    f("complete", complete);
  }
};
