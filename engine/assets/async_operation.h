#pragma once
// The progress of work the engine does over several frames (scene loads and unloads, resource
// requests): callers poll it from a routine or listen for its completion.
#include "engine/runtime/event.h"

namespace engine {

/// A scene load's progress runs to 0.9 while the scene is read and holds there while
/// allowSceneActivation is false; activation brings it to 1 and isDone. Unloads and resource
/// requests go from 0 to 1 in one step.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  /// True when the work could not be done (a scene not in the build or not loaded, an asset that
  /// is absent or bad); the operation then ends as soon as that is known.
  bool failed = false;
  Event<AsyncOperation&> completed;
};

}  // namespace engine
