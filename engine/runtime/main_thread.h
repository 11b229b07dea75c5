#pragma once
// Completions of asynchronous work (web requests, network, file streaming) are posted here from
// any thread and run on the main thread between frames, at the start of World::Step.
#include <functional>

namespace engine {

class MainThread {
 public:
  static void Post(std::function<void()> work);
  /// Runs everything posted so far; called by the world.
  static void Drain();
  static bool HasPending();
};

}  // namespace engine
