/*
 * Serves the refuelling texts and pictures for each engine type and keeps the reserve counters.
 * Instance fills a per-world cache from the resources, or with an empty asset when loading fails;
 * CurrentData asks an installed callback for the engine type and picks the entry through
 * operator[]. The counters do not touch the asset: GetID builds a key and GameData holds the
 * number.
 */
#include "driving/engine_ui_settings.h"

#include <algorithm>
#include <memory>
#include <typeindex>

#include "core/game_data.h"
#include "core/string_extensions.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_local.h"
#include "engine/widgets/sprite.h"

namespace {
struct SettingsCache {
  engine::Ref<EngineUISettings> settings;
};

// A function static, shared by all worlds: an installed source stays in force until another one
// replaces it.
EngineUISettings::CurrentEngineTypeFn& CurrentEngineTypeSource() {
  static EngineUISettings::CurrentEngineTypeFn source;
  return source;
}

// operator[] returns a reference, so the fallback entry has to outlive the call.
const EngineUISettings::Data& EmptyData() {
  static const EngineUISettings::Data empty;
  return empty;
}
}  // namespace

void EngineUISettings::Data::Describe(engine::Fields& f) {
  f("refuelImage", refuelImage);
  f("fuelIcon", fuelIcon);
  // The string is the name in the asset text and must match it exactly, spelling included, or the
  // stored value is not read.
  f("reuelDialogAds", reuelDialogAds);
  f("refuelDialogFuel", refuelDialogFuel);
  f("refuelHeaderAdsID", refuelHeaderAdsID);
  f("refuelHeaderFuelID", refuelHeaderFuelID);
  f("refuelDialogMessageID", refuelDialogMessageID);
  f("pickUpTutorialID", pickUpTutorialID);
  f("pickUpTutorialImage", pickUpTutorialImage);
  f("fullMapMessageID", fullMapMessageID);
  f("gasStationRefuelID", gasStationRefuelID);
  f("putPistolTargetID", putPistolTargetID);
  f("getPistolTargetID", getPistolTargetID);
  f("refuelID", refuelID);
  f("refuelingID", refuelingID);
  f("refueledID", refueledID);
  f("openGasTankID", openGasTankID);
  f("closeGasTankID", closeGasTankID);
  f("tutorialGasStation1ID", tutorialGasStation1ID);
  f("tutorialGasStation2ID", tutorialGasStation2ID);
}

void EngineUISettings::Describe(engine::Fields& f) { f("datas", datas); }

EngineUISettings* EngineUISettings::Instance() {
  engine::Ref<EngineUISettings>& cached = engine::WorldLocal<SettingsCache>().settings;
  if (cached) return cached.Get();
  EngineUISettings* found = engine::Resources::Load<EngineUISettings>(FileName);
  if (!found) {
    engine::Debug::LogError("Settings asset {0} is missing; refuelling shows no texts", FileName);
    // Keep an empty asset under the name so that the line is not repeated at every use.
    auto empty = std::make_unique<EngineUISettings>();
    empty->SetName(FileName);
    // The pointer is taken before the move below hands ownership to Resources.
    found = empty.get();
    engine::Resources::Add(std::type_index(typeid(EngineUISettings)), FileName, std::move(empty));
  }
  cached.Reset(found);
  return found;
}

const EngineUISettings::Data& EngineUISettings::operator[](EngineType type) const {
  // This check must come first: with no entries the upper bound of the clamp would be -1, below
  // its lower bound. With a single entry, Electric (1) clamps to 0 and gets the petrol entry.
  if (datas.empty()) return EmptyData();
  const int index = std::clamp(static_cast<int>(type), 0, static_cast<int>(datas.size()) - 1);
  return datas[static_cast<std::size_t>(index)];
}

const EngineUISettings::Data& EngineUISettings::CurrentData() {
  const CurrentEngineTypeFn& source = CurrentEngineTypeSource();
  // An empty std::function throws when called, hence the test. Instance returns an object even
  // when the asset is missing, so the dereference holds.
  return (*Instance())[source ? source() : EngineType::Petrol];
}

void EngineUISettings::SetCurrentEngineTypeSource(CurrentEngineTypeFn source) {
  CurrentEngineTypeSource() = std::move(source);
}

// The hashed name is the storage key, so changing either constant would disconnect counts already
// stored.
std::string EngineUISettings::GetID(EngineType type) {
  return StringExtensions::GetStableHashString(type == EngineType::Electric ? Battery : Canister);
}

int EngineUISettings::GetReserveFuel(EngineType type) { return GameData::GetInt(GetID(type), 0); }

void EngineUISettings::SetReserveFuel(EngineType type, int value) { GameData::SetInt(GetID(type), value); }

// A counter that was never stored reads as 0, so a first delta of 1 stores 1.
void EngineUISettings::ChangeReserveFuel(EngineType type, int delta) {
  SetReserveFuel(type, GetReserveFuel(type) + delta);
}
