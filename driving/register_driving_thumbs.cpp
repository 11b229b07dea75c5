/*
 * Fills a type registry with the thumb components, their widgets, the canvas and the controllers,
 * so that data naming one of them by a string can be turned into the C++ class.
 */
#include "driving/button_thumb.h"
#include "driving/car_enter_thumb.h"
#include "driving/car_part_thumb.h"
#include "driving/circle_thumb.h"
#include "driving/emergency_thumb.h"
#include "driving/horn_thumb.h"
#include "driving/interactive_button_thumb.h"
#include "driving/interactive_canvas.h"
#include "driving/interactive_music_thumb.h"
#include "driving/interactive_thumb_button.h"
#include "driving/interactive_thumb_circle_button.h"
#include "driving/interactive_thumb_controller.h"
#include "driving/interactive_thumb_music_toggle.h"
#include "driving/interactive_thumb_toggle.h"
#include "driving/interactive_toggle_thumb.h"
#include "driving/internal_thumbs_manager.h"
#include "driving/register_driving.h"
#include "driving/weapon_thumb.h"
#include "engine/reflect/type_registry.h"

// The string, not the C++ name, is what saved data is matched by: a class can be renamed freely
// while its string stays, but changing a string cuts off the prefabs that use it. A new thumb type
// needs its own line here before a prefab can name it. The caller chooses which registry receives
// the types.
void RegisterDrivingThumbTypes(engine::TypeRegistry& r) {
  r.Register<InteractiveButtonThumb>("InteractiveButtonThumb");
  r.Register<HornThumb>("HornThumb");
  r.Register<InteractiveToggleThumb>("InteractiveToggleThumb");
  r.Register<EmergencyThumb>("EmergencyThumb");
  r.Register<InteractiveMusicThumb>("InteractiveMusicThumb");
  r.Register<ButtonThumb>("ButtonThumb");
  r.Register<CarPartThumb>("CarPartThumb");
  r.Register<CarEnterThumb>("CarEnterThumb");
  r.Register<WeaponThumb>("WeaponThumb");
  r.Register<CircleThumb>("CircleThumb");
  r.Register<InteractiveThumbButton>("InteractiveThumbButton");
  r.Register<InteractiveThumbToggle>("InteractiveThumbToggle");
  r.Register<InteractiveThumbMusicToggle>("InteractiveThumbMusicToggle");
  r.Register<InteractiveThumbCircleButton>("InteractiveThumbCircleButton");
  r.Register<InteractiveCanvas>("InteractiveCanvas");
  r.Register<InteractiveThumbController>("InteractiveThumbController");
  r.Register<InternalThumbsManager>("InternalThumbsManager");
}
