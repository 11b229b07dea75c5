/*
 * Runs an endless light show on paired blue and red flares. Start launches Loop, which asks Steps
 * how long a pattern is, IsOn which flares are lit at each step and StepWait how long to hold it,
 * then moves on through Next. The pattern functions work only from their arguments, while Set and
 * AllOff touch the objects.
 */
#include "services/play/new_year_flares_controller.h"

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

using FlareAnim = NewYearFlaresController::FlareAnim;

void NewYearFlaresController::Describe(engine::Fields& f) {
  f("flareAnimation", flareAnimation);
  f("blueFlares", blueFlares);
  f("redFlares", redFlares);
}

// c is the step, i the flare's index and n the number of blue flares.
bool NewYearFlaresController::IsOn(FlareAnim anim, bool red, int c, int i, int n) {
  switch (anim) {
    case FlareAnim::QueueAllUp: return c >= i;
    case FlareAnim::BlickAll: return c % 2 == 0;
    // Fills from the far end: with n = 4, step 0 lights flare 3 and step 3 lights all four.
    case FlareAnim::QueueAllDawn: return i >= n - 1 - c;
    case FlareAnim::QueueOneReverse:
      // One flare per colour, running in opposite directions and then back. With n = 4, step 1
      // lights blue 1 and red 2; step 5 lights blue 2 and red 1.
      if (c < n) return i == (red ? n - 1 - c : c);
      return i == (red ? c - n : 2 * n - 1 - c);
    case FlareAnim::BlickOne: return red ? c % 2 == 1 : c % 2 == 0;
    case FlareAnim::ThroughOne: return i % 2 == c % 2;
  }
  return false;
}

// The queue patterns scale with n and take no steps when n is 0; the blinking ones have a fixed
// length.
int NewYearFlaresController::Steps(FlareAnim anim, int n) {
  switch (anim) {
    case FlareAnim::QueueAllUp:
    case FlareAnim::QueueAllDawn: return n;
    case FlareAnim::QueueOneReverse: return 2 * n;
    default: return 10;
  }
}

float NewYearFlaresController::StepWait(FlareAnim anim) {
  switch (anim) {
    case FlareAnim::QueueAllUp:
    case FlareAnim::QueueAllDawn: return 0.3f;
    case FlareAnim::QueueOneReverse: return 0.1f;
    default: return 0.5f;
  }
}

// Visits all six patterns and returns to the first.
FlareAnim NewYearFlaresController::Next(FlareAnim anim) {
  switch (anim) {
    case FlareAnim::QueueAllUp: return FlareAnim::BlickAll;
    case FlareAnim::BlickAll: return FlareAnim::QueueAllDawn;
    case FlareAnim::QueueAllDawn: return FlareAnim::QueueOneReverse;
    case FlareAnim::QueueOneReverse: return FlareAnim::BlickOne;
    case FlareAnim::BlickOne: return FlareAnim::ThroughOne;
    case FlareAnim::ThroughOne: return FlareAnim::QueueAllUp;
  }
  return FlareAnim::QueueAllUp;
}

void NewYearFlaresController::Start() {
  // The patterns pair blue flare i with red flare i; a short red list leaves gaps, not a crash.
  if (redFlares.size() < blueFlares.size())
    engine::Debug::LogWarning("{0}: {1} red flares for {2} blue ones, the missing ones stay dark", gameObject().Name(),
                              redFlares.size(), blueFlares.size());
  StartRoutine(Loop());
}

// An index past the end or an empty reference is skipped.
void NewYearFlaresController::Set(std::vector<engine::Ref<engine::GameObject>>& flares, int i, bool on) {
  if (i < static_cast<int>(flares.size()) && flares[static_cast<std::size_t>(i)])
    flares[static_cast<std::size_t>(i)]->SetActive(on);
}

void NewYearFlaresController::AllOff() {
  for (auto* list : {&blueFlares, &redFlares})
    for (auto& flare : *list)
      if (flare) flare->SetActive(false);
}

engine::Routine NewYearFlaresController::Loop() {
  FlareAnim anim = flareAnimation;
  // Counted once, from the blue list: red flares beyond it are never lit here.
  const int n = static_cast<int>(blueFlares.size());
  for (;;) {
    const int steps = Steps(anim, n);
    for (int c = 0; c < steps; ++c) {
      for (int i = 0; i < n; ++i) {
        Set(blueFlares, i, IsOn(anim, false, c, i, n));
        Set(redFlares, i, IsOn(anim, true, c, i, n));
      }
      co_await engine::Wait::Seconds(StepWait(anim));
    }
    // Clears the last step's lights, so the next pattern starts from dark.
    AllOff();
    anim = Next(anim);
    // No flares: nothing to step through, but the loop must still yield.
    if (steps == 0) co_await engine::Wait::NextFrame();
  }
}
