/*
 * Keeps the last percentage reported by the loader's static events, eases the shown value towards
 * it at each physics step and writes the label in LateUpdate. Enabling subscribes and resets both
 * values; disabling must unsubscribe the same two methods.
 */
#include "core/scene_loader_canvas.h"

#include "core/scene_loader.h"
#include "engine/math/mathf.h"
#include "engine/runtime/time.h"
#include "engine/log/format.h"

namespace TZ {

void SceneLoaderCanvas::OnEnable() {
  SceneLoader::onSceneLoadingProgressChanged.Subscribe(this, &SceneLoaderCanvas::OnProgressChanged);
  SceneLoader::onSceneLoadingStateChanged.Subscribe(this, &SceneLoaderCanvas::OnStateChanged);
  currentProgress = targetProgress = 0;
  ShowProgress();
}

void SceneLoaderCanvas::OnDisable() {
  SceneLoader::onSceneLoadingProgressChanged.Unsubscribe(this, &SceneLoaderCanvas::OnProgressChanged);
  SceneLoader::onSceneLoadingStateChanged.Unsubscribe(this, &SceneLoaderCanvas::OnStateChanged);
}

void SceneLoaderCanvas::OnProgressChanged(float progress) { targetProgress = progress; }

void SceneLoaderCanvas::OnStateChanged(bool isLoading) { onSceneLoadingStateChanged.Invoke(isLoading); }

void SceneLoaderCanvas::FixedUpdate() {
  // At a 0.02 s step the factor is 0.1: from 0 towards 100 gives 10, then 19.
  currentProgress = engine::Mathf::Lerp(currentProgress, targetProgress, 5 * engine::Time::fixedDeltaTime());
}

void SceneLoaderCanvas::LateUpdate() { ShowProgress(); }

void SceneLoaderCanvas::ShowProgress() {
  if (engine::Text* label = progressText.Get()) label->text = engine::Format("{0}%", static_cast<int>(currentProgress));
}

}  // namespace TZ
