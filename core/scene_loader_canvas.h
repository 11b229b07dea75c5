#pragma once
// The loading scene's progress display: the label follows the loader's percentage, eased over
// the physics steps, and the scene hears when the load starts and ends.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/text.h"

namespace TZ {

class SceneLoaderCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> progressText;
  /// Raised with the loader's state: true when the load starts, false when it has ended.
  engine::SceneEvent<bool> onSceneLoadingStateChanged;

  /// The percentage shown (eased) and the last one reported.
  float currentProgress = 0;
  float targetProgress = 0;

  void Describe(engine::Fields& f) override {
    f("progressText", progressText);
    f("onSceneLoadingStateChanged", onSceneLoadingStateChanged);
  }
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void OnProgressChanged(float progress);
  void OnStateChanged(bool isLoading);
  void ShowProgress();
};

}  // namespace TZ
