#pragma once
// The full map's line about where to refuel (gas or charging stations) for the current car.
#include "car_model/text_id_switcher.h"

class FullMapFuelMessageSwitcher final : public TextIdSwitcher {
 protected:
  std::string GetID(const EngineUISettings::Data& data) override { return data.fullMapMessageID; }
};
