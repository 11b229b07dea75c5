/*
 * Ties a marker's objects to its enabled state: enabling projects it on its maps, disabling
 * removes it from them. Each projection asks the map for the object, then runs the creation hook
 * and the looks hook in that order. The maps are looked up once, in Awake or at the first
 * projection, and a projected flag lets Refresh ignore markers that are off the maps.
 */
#include "city/map_projectable.h"

#include "city/interactive_map.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"

MapProjectable::MapProjectable() {
  color.SetKeys({{engine::Color::white, 0}, {engine::Color::white, 1}}, {{1, 0}, {1, 1}});
}

void MapProjectable::Awake() {
  selfTransform_ = &transform();
  FindMaps();
}

engine::Transform* MapProjectable::SelfTransform() const {
  return selfTransform_ ? selfTransform_.Get() : &transform();
}

// For a marker of every map, the driver's list replaces additionalMaps while mainMap stays as set.
// Without a driver such a marker keeps only the maps already assigned, with no search of the
// scene.
void MapProjectable::FindMaps() {
  mapsFound_ = true;
  if (applyToAllMaps) {
    if (const auto* maps = InteractiveMap::DriverMaps()) {
      additionalMaps = *maps;
      return;
    }
  }
  if (!mainMap && !applyToAllMaps) mainMap = gameObject().world().FindObjectOfType<InteractiveMap>(true);
}

std::vector<InteractiveMap*> MapProjectable::Maps() const {
  std::vector<InteractiveMap*> out;
  if (mainMap) out.push_back(mainMap.Get());
  for (const auto& map : additionalMaps)
    if (map) out.push_back(map.Get());
  return out;
}

// Empty references are passed on as null and skipped by the overload below. The flag is set even
// when no map was found.
void MapProjectable::Project() {
  if (!mapsFound_) FindMaps();
  if (mainMap) Project(mainMap.Get());
  for (const auto& map : additionalMaps) Project(map.Get());
  isProjected_ = true;
}

engine::GameObject* MapProjectable::Project(InteractiveMap* map) {
  if (!map) return nullptr;
  engine::GameObject* marker =
      customTemplate ? map->ProjectTransform(*this, customTemplate.Get()) : map->ProjectTransform(*this);
  if (!marker) return nullptr;
  OnCreateProjection(*marker);
  OnApplyProjection(*marker);
  return marker;
}

void MapProjectable::StopProjection() {
  if (mainMap) mainMap->StopTransformProjection(*this);
  for (const auto& map : additionalMaps)
    if (map) map->StopTransformProjection(*this);
  isProjected_ = false;
}

// The early return keeps a disabled marker from being put on the maps by a refresh.
void MapProjectable::Refresh() {
  if (!isProjected_) return;
  StopProjection();
  Project();
}

void MapProjectable::OnCreateProjection(engine::GameObject&) {}

void MapProjectable::OnApplyProjection(engine::GameObject& marker) {
  marker.transform().SetLocalScale(engine::Vector3(markerScale, markerScale, markerScale));
  // The object may be a reused one or come from a template with an image, so one is added only
  // when missing.
  auto* image = marker.GetComponent<engine::Image>();
  if (!image) image = &marker.AddComponent<engine::Image>();
  image->color = color.Evaluate(1);
  image->sprite = icon;
  image->SetVerticesDirty();
}

void MapProjectable::OnEnable() { Project(); }

void MapProjectable::OnDisable() { StopProjection(); }

void MapProjectable::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("applyToAllMaps", applyToAllMaps);
  f("mainMap", mainMap);
  f("additionalMaps", additionalMaps);
  f("staticMarker", staticMarker);
  f("holdInMap", holdInMap);
  f("calculateRotation", calculateRotation);
  f("rotationOffset", rotationOffset);
  f("color", color);
  f("icon", icon);
  f("customTemplate", customTemplate);
  f("markerScale", markerScale);
  f("designation", designation);
}
