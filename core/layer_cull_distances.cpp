/*
 * Publishes one set of layer distances per world: Awake puts the component in a world-local slot,
 * replacing an earlier one, and Instance reads the slot of the current world.
 */
#include "core/layer_cull_distances.h"

#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {
struct CurrentDistances {
  engine::Ref<LayerCullDistances> instance;
};
}  // namespace

void LayerDistance::Describe(engine::Fields& f) {
  f("name", name);
  f("mask", mask);
  f("distance", distance);
}

LayerCullDistances* LayerCullDistances::Instance() {
  // The lookup below needs a current world.
  if (!engine::World::TryCurrent()) return nullptr;
  return engine::WorldLocal<CurrentDistances>().instance.Get();
}

void LayerCullDistances::Describe(engine::Fields& f) { f("layerDistances", layerDistances); }

void LayerCullDistances::Awake() { engine::WorldLocal<CurrentDistances>(gameObject().world()).instance.Reset(this); }
