#pragma once
// An asynchronous load of one asset by name (Resources::LoadAsync). The asset arrives at the
// start of the next frame of the world that asked, whatever the caller does meanwhile, so a run
// stays a function of its inputs.
#include "engine/assets/async_operation.h"
#include "engine/object/object.h"

namespace engine {

/// progress goes from 0 to 1 as isDone turns true; asset is then the loaded asset, or null (and
/// failed true) when it is absent or bad. A cancelled request ends at once without an asset and
/// raises nothing.
class ResourceRequest final : public AsyncOperation {
 public:
  Object* asset = nullptr;
  bool cancelled = false;

  /// The asset as the asked kind; null before it arrives or when it is not one.
  template <class T>
  T* GetAsset() const {
    return dynamic_cast<T*>(asset);
  }
  /// Stops waiting for the asset (a newer request replaced this one); nothing once it arrived.
  void Cancel();
};

}  // namespace engine
