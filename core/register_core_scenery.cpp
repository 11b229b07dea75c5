/*
 * Pairs the scenery classes with their names in the registry it is given. It works on nothing but
 * that registry, so a test can call it without the rest of the core, as the random look test does.
 */
#include "core/register_core_scenery.h"

#include "core/collision_effects.h"
#include "core/delayed_loop_sound.h"
#include "core/dynamic_object.h"
#include "core/dynamic_object_collider.h"
#include "core/dynamic_object_part.h"
#include "core/material_render_queue.h"
#include "core/random_image.h"
#include "core/random_material.h"
#include "core/rope.h"
#include "core/simple_waypoints_move_object.h"
#include "core/static_animator_stage.h"
#include "core/static_sound_manager.h"
#include "core/symmetric_position.h"
#include "core/water_script.h"
#include "core/waypoints_move_object.h"
#include "core/waypoints_switcher.h"

// RegisterCoreTypes calls this for the whole core, so a type listed here needs no line there. The
// string is what scene files refer to: a class may be renamed freely, but a changed string no
// longer matches files written with the old one.
void RegisterCoreSceneryTypes(engine::TypeRegistry& registry) {
  registry.Register<CollisionEffects>("CollisionEffects");
  registry.Register<DynamicObject>("DynamicObject");
  registry.Register<DynamicObjectPart>("DynamicObjectPart");
  registry.Register<DynamicObjectCollider>("DynamicObjectCollider");
  registry.Register<WaypointsMoveObject>("WaypointsMoveObject");
  registry.Register<SimpleWaypointsMoveObject>("SimpleWaypointsMoveObject");
  registry.Register<WaypointsSwitcher>("WaypointsSwitcher");
  registry.Register<Rope>("Rope");
  registry.Register<SymmetricPosition>("SymmetricPosition");
  registry.Register<WaterScript>("WaterScript");
  registry.Register<StaticSoundManager>("StaticSoundManager");
  registry.Register<DelayedLoopSound>("DelayedLoopSound");
  registry.Register<StaticAnimatorStage>("StaticAnimatorStage");
  registry.Register<RandomImage>("RandomImage");
  registry.Register<RandomMaterial>("RandomMaterial");
  registry.Register<MaterialRenderQueue>("MaterialRenderQueue");
}
