/*
 * Logs a line for each tuning a station applies, pairing the balances kept from the last refresh
 * with the current ones. Start must come first to subscribe and take the first balances; Update
 * then refreshes them every frame, and Stop ends the subscription.
 */
#include "apps/drivo/service_station_report.h"

#include "apps/drivo/timeline.h"

#include "car_model/base_config.h"
#include "car_model/tuning_controller.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "engine/engine.h"
#include "ownership/car_service_base.h"

namespace drivo {

void ServiceStationReport::Start() {
  appliedToken_ = CarServiceBase::onTuningStateChanged.Subscribe(
      [this](CarServiceBase* station, TuningController* car, const BaseConfig* item) {
        if (!station || !car || !item) return;
        // The payment is taken before the event, so the balances kept at the last frame are the ones
        // before it.
        engine::Debug::Log("{0}", TimelineLine(engine::Time::time(),
                                              engine::Format("Service station {0}: {1}_{2} applied to {3}, coins {4} -> {5}, "
                                                             "blueprints {6} -> {7}",
                                                             station->gameObject().Name(), item->category, item->index,
                                                             car->carId, coins_, PlayerCoins::Coins(),
                                                             blueprints_, PlayerBlueprints::Blueprints())));
        // Refreshing here lets a second tuning in the same frame start from the new balance: 500
        // -> 400, then 400 -> 250.
        Update();
      });
  Update();
}

void ServiceStationReport::Update() {
  coins_ = PlayerCoins::Coins();
  blueprints_ = PlayerBlueprints::Blueprints();
}

// The handler captures this, so it must be unsubscribed before the object goes away.
void ServiceStationReport::Stop() { CarServiceBase::onTuningStateChanged.Unsubscribe(appliedToken_); }

}  // namespace drivo
