/*
 * Fills a type registry with the core's components by pairing each class with the name scene files
 * use for it. RegisterCoreTypes adds its own list and then hands the same registry to the scenery,
 * services and interface functions, so one call covers all four groups. Those functions can also
 * be called alone, as the tests do with the scenery and interface ones.
 */
#include "core/register_core.h"

#include "core/additional_scene_zone.h"
#include "core/billboard.h"
#include "core/build.h"
#include "core/directional_lens_flare.h"
#include "core/distance_lens_flare.h"
#include "core/game_pause.h"
#include "core/game_save_manager.h"
#include "core/global_events_behaviour.h"
#include "core/highlight_controller.h"
#include "core/layer_cull_distances.h"
#include "core/layer_cullable_camera.h"
#include "core/nav_mesh_entity.h"
#include "core/occludable_object.h"
#include "core/points.h"
#include "core/quality_visible_animator.h"
#include "core/register_core_scenery.h"
#include "core/register_core_services.h"
#include "core/register_core_ui.h"
#include "core/render_visibility.h"
#include "core/scene_loader.h"
#include "core/scene_loader_canvas.h"
#include "core/spawn_points.h"
#include "core/static_camera.h"
#include "core/street_light_flare.h"
#include "core/street_lights_controller.h"
#include "core/waypoints.h"

// A component added to the core needs a line here or in one of the three functions called at the
// end, under the exact name its files carry.
void RegisterCoreTypes(engine::TypeRegistry& registry) {
  registry.Register<GlobalEventsBehaviour>("GlobalEventsBehaviour");
  registry.Register<GamePause>("GamePause");
  registry.Register<GameSaveManager>("GameSaveManager");
  registry.Register<HighlightController>("HighlightController");
  // The namespace is left out of the name: files say SceneLoader, not TZ::SceneLoader.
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
  registry.Register<StreetLightsController>("StreetLightsController");
  registry.Register<StreetLightFlare>("StreetLightFlare");
  registry.Register<DistanceLensFlare>("DistanceLensFlare");
  registry.Register<DirectionalLensFlare>("DirectionalLensFlare");
  registry.Register<OccludableObject>("OccludableObject");
  registry.Register<QualityVisibleAnimator>("QualityVisibleAnimator");
  registry.Register<LayerCullDistances>("LayerCullDistances");
  registry.Register<LayerCullableCamera>("LayerCullableCamera");
  registry.Register<Billboard>("Billboard");
  RegisterCoreSceneryTypes(registry);
  // This call does more than register types: it also gives GUIGroup its sound player.
  RegisterCoreServices(registry);
  RegisterCoreUiTypes(registry);
}
