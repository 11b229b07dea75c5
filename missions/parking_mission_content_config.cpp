/*
 * Lists the spawn point for field reflection under the key "spawnPoint".
 */
#include "missions/parking_mission_content_config.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void ParkingMissionContentConfig::Describe(engine::Fields& f) { f("spawnPoint", spawnPoint); }
