#pragma once
// The ears of the scene (usually on the camera), and the master volume and pause that every
// source not told to ignore them obeys. The statics act on the current world.
#include "engine/object/behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
 public:
  /// Master volume, 0 to 1 (1 in a new world).
  static float volume();
  static void SetVolume(float volume);
  /// While paused, sources stand still unless they ignore the listener's pause.
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
