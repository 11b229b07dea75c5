#include "car_model/gas_station.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

namespace {
// The mode is the scene's, not one station's: kept per world.
struct GasStationMode {
  bool online = false;
};
}  // namespace

void GasStation::SetOnlineMode(bool online) { engine::WorldLocal<GasStationMode>().online = online; }

bool GasStation::OnlineMode() { return engine::WorldLocal<GasStationMode>().online; }

void GasStation::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("trigger", trigger);
  f("showHelpTargets", showHelpTargets);
}
