#pragma once
// Strings of blue and red lights that blink through a fixed cycle of patterns for as long as
// their object is active.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

namespace engine {
class GameObject;
}

class NewYearFlaresController final : public engine::Behaviour {
 public:
  enum class FlareAnim { QueueAllUp = 0, QueueAllDawn = 1, BlickAll = 2, BlickOne = 3, QueueOneReverse = 4, ThroughOne = 5 };

  /// The pattern the cycle starts with.
  FlareAnim flareAnimation = FlareAnim::QueueAllUp;
  std::vector<engine::Ref<engine::GameObject>> blueFlares;
  /// As many as the blue ones (missing ones are skipped).
  std::vector<engine::Ref<engine::GameObject>> redFlares;

  /// Whether flare i of n is lit at step c of a pattern.
  static bool IsOn(FlareAnim anim, bool red, int c, int i, int n);
  /// The steps a pattern runs for n flares, the seconds each step waits, the pattern after it.
  static int Steps(FlareAnim anim, int n);
  static float StepWait(FlareAnim anim);
  static FlareAnim Next(FlareAnim anim);

  void Describe(engine::Fields& f) override;
  void Start() override;

 private:
  engine::Routine Loop();
  void Set(std::vector<engine::Ref<engine::GameObject>>& flares, int i, bool on);
  void AllOff();
};
