#include "missions/tutorial_mission_dialog.h"

#include "engine/assets/prefab.h"
#include "engine/runtime/world.h"

void TutorialMissionDialog::Describe(engine::Fields& f) {
  f("duplicateGameObject", duplicateGameObject);
  f("container", container);
}

void TutorialMissionDialog::OnEnable() {
  if (!duplicateGameObject) return;
  engine::Transform& from = duplicateGameObject->transform();
  engine::GameObject* copy = engine::Instantiate(*duplicateGameObject, from.Position(), from.Rotation());
  if (!copy) return;
  if (container) copy->transform().SetParent(container.Get(), true);
  copy->SetActive(true);
}

void TutorialMissionDialog::OnDisable() {
  if (!container) return;
  // A child already on its way out (hidden twice in one frame) is not the first one any more.
  for (int i = 0; i < container->ChildCount(); ++i) {
    engine::Transform* child = container->GetChild(i);
    if (!child || child->gameObject().IsDestroyRequested()) continue;
    engine::Destroy(child->gameObject());
    return;
  }
}
