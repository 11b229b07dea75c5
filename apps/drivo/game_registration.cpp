/*
 * Fills the global type registry in one call: the asset loaders first, then the engine's types,
 * then the game's.
 */
#include "apps/drivo/game_registration.h"

#include "apps/drivo/session_log.h"
#include "car_model/register_car_model.h"
#include "city/register_city.h"
#include "core/menu/register_menu.h"
#include "core/register_core.h"
#include "core/scenes/register_core_scenes.h"
#include "crime_missions/register_crime_missions.h"
#include "driving/register_driving.h"
#include "engine/animation/register_animation.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/character/register_character.h"
#include "engine/navigation/register_navigation.h"
#include "engine/net/register_net.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/widgets/register_widgets.h"
#include "missions/register_missions.h"
#include "online/play/register_online_play.h"
#include "online/register_online.h"
#include "ownership/register_ownership.h"
#include "services/play/register_services_play.h"
#include "services/register_services.h"
#include "ui/register_ui.h"

namespace drivo {

// Each module brings its own function, and a new module needs its call here beside its include, as
// nothing in this function finds modules by itself. RegisterAssetLoaders and RegisterServicesPlay
// take no registry, so their work does not go through r. There is no guard against a second call,
// which would run each registration again.
void RegisterGameTypes() {
  auto& r = engine::TypeRegistry::Global();
  engine::RegisterAssetLoaders();
  engine::RegisterPhysicsTypes(r);
  engine::RegisterNavigationTypes(r);
  engine::RegisterCharacterTypes(r);
  engine::RegisterAnimationTypes(r);
  engine::RegisterAudioTypes(r);
  engine::RegisterRenderTypes(r);
  engine::RegisterWidgetTypes(r);
  engine::RegisterNetTypes(r);
  RegisterCoreTypes(r);
  RegisterUiTypes(r);
  RegisterServices(r);
  RegisterCoreScenesTypes(r);
  RegisterCarModelTypes(r);
  RegisterDrivingTypes(r);
  RegisterCityTypes(r);
  RegisterOnlineTypes(r);
  RegisterOwnershipTypes(r);
  RegisterMissionTypes(r);
  RegisterCrimeMissionTypes(r);
  RegisterMenuTypes(r);
  RegisterOnlinePlayTypes(r);
  RegisterServicesPlay();
  RegisterServicesPlayTypes(r);
  // SessionLog belongs to this program and not to a module with a function of its own, so it is
  // registered directly, under the name given here.
  r.Register<SessionLog>("SessionLog");
}

}  // namespace drivo
