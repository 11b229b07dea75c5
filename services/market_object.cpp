/*
 * A linear search of the list for the settings' market decides, at each enabling, whether the
 * object stays active.
 */
#include "services/market_object.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void MarketObject::Describe(engine::Fields& f) { f("availableMarkets", availableMarkets); }

void MarketObject::OnEnable() {
  const AdsSettingsV2* settings = AdsSettingsV2::Instance();
  // An empty list never matches, so it hides the object.
  const bool listed = settings && std::find(availableMarkets.begin(), availableMarkets.end(), settings->market) !=
                                      availableMarkets.end();
  if (!listed) gameObject().SetActive(false);
}
