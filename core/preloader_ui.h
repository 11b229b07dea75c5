#pragma once
// The loading screen that mission screens show and hide while they prepare a mission. The
// caller co_awaits ShowAsync / HideAsync; the work runs on the preloader itself, so disabling
// the preloader stops it (and the caller's wait ends).
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"

class PreloaderUI : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> guiGroup;

  void Describe(engine::Fields& f) override { f("guiGroup", guiGroup); }

  /// Shows (hides) the panel, waits its fade duration in game seconds and one frame.
  engine::Routine ShowAsync() { return WaitFor(true); }
  engine::Routine HideAsync() { return WaitFor(false); }

 private:
  engine::Routine WaitFor(bool show);
  engine::Routine Run(bool show, int sequence);
  int started = 0;
  int finished = 0;
};
