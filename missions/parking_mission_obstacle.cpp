/*
 * Builds the box from the navigation obstacle's raw centre and size, so the object's own scale
 * does not change it.
 */
#include "missions/parking_mission_obstacle.h"

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/object/transform.h"

engine::Bounds ParkingMissionObstacle::bounds() const {
  const auto* obstacle = GetComponent<engine::NavMeshObstacle>();
  if (!obstacle) return engine::Bounds(transform().Position(), engine::Vector3::zero);
  return engine::Bounds(transform().Position() + obstacle->center, obstacle->size);
}
