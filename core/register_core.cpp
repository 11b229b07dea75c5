#include "core/register_core.h"

#include "core/additional_scene_zone.h"
#include "core/build.h"
#include "core/game_pause.h"
#include "core/game_save_manager.h"
#include "core/global_events_behaviour.h"
#include "core/highlight_controller.h"
#include "core/nav_mesh_entity.h"
#include "core/points.h"
#include "core/register_core_scenery.h"
#include "core/register_core_services.h"
#include "core/register_core_ui.h"
#include "core/render_visibility.h"
#include "core/scene_loader.h"
#include "core/scene_loader_canvas.h"
#include "core/spawn_points.h"
#include "core/static_camera.h"
#include "core/waypoints.h"

void RegisterCoreTypes(engine::TypeRegistry& registry) {
  registry.Register<GlobalEventsBehaviour>("GlobalEventsBehaviour");
  registry.Register<GamePause>("GamePause");
  registry.Register<GameSaveManager>("GameSaveManager");
  registry.Register<HighlightController>("HighlightController");
  registry.Register<TZ::SceneLoader>("SceneLoader");
  registry.Register<TZ::SceneLoaderCanvas>("SceneLoaderCanvas");
  registry.Register<Build>("Build");
  registry.Register<AdditionalSceneZone>("AdditionalSceneZone");
  registry.Register<NavMeshEntity>("NavMeshEntity");
  registry.Register<StaticCamera>("StaticCamera");
  registry.Register<Points>("Points");
  registry.Register<SpawnPoints>("SpawnPoints");
  registry.Register<Waypoints>("Waypoints");
  registry.Register<RenderVisibility>("RenderVisibility");
  RegisterCoreSceneryTypes(registry);
  RegisterCoreServices(registry);
  RegisterCoreUiTypes(registry);
}
