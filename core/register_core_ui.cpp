/*
 * Pairs the interface classes with the names scene files use; it can be called without the rest of
 * the core, as the loading screen test does.
 */
#include "core/register_core_ui.h"

#include "core/back_button.h"
#include "core/button_click_propection.h"
#include "core/dot_animation_text.h"
#include "core/floating_message.h"
#include "core/gui_group.h"
#include "core/infinite_timed_popup.h"
#include "core/preloader_ui.h"
#include "core/routine_host.h"
#include "core/timed_popup.h"
#include "core/toggle_click_protection.h"
#include "engine/reflect/type_registry.h"

void RegisterCoreUiTypes(engine::TypeRegistry& r) {
  r.Register<GUIGroup>("GUIGroup");
  r.Register<TimedPopup>("TimedPopup");
  r.Register<InfiniteTimedPopup>("InfiniteTimedPopup");
  r.Register<BackButton>("BackButton");
  r.Register<ToggleClickProtection>("ToggleClickProtection");
  // The string has the class's own spelling; scene files must carry the same one to find the type.
  r.Register<ButtonClickPropection>("ButtonClickPropection");
  r.Register<FloatingMessage>("FloatingMessage");
  r.Register<DotAnimationText>("DotAnimationText");
  r.Register<PreloaderUI>("PreloaderUI");
  r.Register<RoutineHost>("RoutineHost");
}
