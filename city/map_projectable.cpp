#include "city/map_projectable.h"

#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"

void MapProjectable::Project() { isProjected_ = true; }

void MapProjectable::StopProjection() { isProjected_ = false; }

void MapProjectable::Refresh() {
  if (!isProjected_) return;
  StopProjection();
  Project();
}

void MapProjectable::OnEnable() { Project(); }

void MapProjectable::OnDisable() { StopProjection(); }

void MapProjectable::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("holdInMap", holdInMap);
  f("icon", icon);
  f("markerScale", markerScale);
}
