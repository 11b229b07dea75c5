#pragma once
// Keeps a scene object only on the markets listed: when enabled it deactivates its object unless
// the settings load and the list holds this build's market.
#include <vector>

#include "engine/object/behaviour.h"
#include "services/ads_settings_v2.h"

class MarketObject final : public engine::Behaviour {
 public:
  std::vector<AdsMarket> availableMarkets;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
};
