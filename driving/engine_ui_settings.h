#pragma once
// The per-engine-type texts and pictures of refuelling (asset "EngineSettings": one entry per
// EngineType in enumeration order) and the two stored reserve counters, canisters for petrol
// cars and batteries for electric ones.
#include <functional>
#include <string>
#include <vector>

#include "driving/engine_type.h"
#include "engine/assets/asset.h"
#include "engine/reflect/fields.h"

namespace engine {
class Sprite;
}

class EngineUISettings final : public engine::Asset {
 public:
  /// Stored key names (stable-hashed) of the reserve counters.
  static constexpr const char* Canister = "canister_count";
  static constexpr const char* Battery = "battery_count";
  static constexpr const char* FileName = "EngineSettings";
  static constexpr const char* SettingsFile = "EngineSettings";
  static constexpr const char* SettingsPath = "Assets/Resources/EngineSettings.asset";

  /// One engine type's pictures and localization keys.
  struct Data {
    engine::Sprite* refuelImage = nullptr;
    engine::Sprite* fuelIcon = nullptr;
    engine::Sprite* reuelDialogAds = nullptr;
    engine::Sprite* refuelDialogFuel = nullptr;
    std::string refuelHeaderAdsID;
    std::string refuelHeaderFuelID;
    std::string refuelDialogMessageID;
    std::string pickUpTutorialID;
    engine::Sprite* pickUpTutorialImage = nullptr;
    std::string fullMapMessageID;
    std::string gasStationRefuelID;
    std::string putPistolTargetID;
    std::string getPistolTargetID;
    std::string refuelID;
    std::string refuelingID;
    std::string refueledID;
    std::string openGasTankID;
    std::string closeGasTankID;
    std::string tutorialGasStation1ID;
    std::string tutorialGasStation2ID;

    void Describe(engine::Fields& f);
  };

  std::vector<Data> datas;

  void Describe(engine::Fields& f) override;

  /// The asset, loaded once per world; null (with one log line) when it is missing.
  static EngineUISettings* Instance();
  /// The entry of the type, the index clamped to the list; an empty entry when the list is empty.
  const Data& operator[](EngineType type) const;
  /// The entry of the current car's engine type; the petrol entry without a current car.
  static const Data& CurrentData();

  /// The stored key of the type's reserve counter (hashed "battery_count" for Electric, hashed
  /// "canister_count" otherwise).
  static std::string GetID(EngineType type);
  /// The player's reserve canisters (or batteries) of the type; 0 when never stored.
  static int GetReserveFuel(EngineType type);
  static void SetReserveFuel(EngineType type, int value);
  /// Adds delta to the stored count.
  static void ChangeReserveFuel(EngineType type, int delta);

  /// How the current car's engine type is found (the play-scene driver installs it; Petrol
  /// without one).
  using CurrentEngineTypeFn = std::function<EngineType()>;
  static void SetCurrentEngineTypeSource(CurrentEngineTypeFn source);
};
