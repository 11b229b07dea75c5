#pragma once
// Button operations that open this market's store pages.
#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"

class AdsV2Helper final : public engine::Behaviour {
 public:
  /// Opens the game's own store page.
  void OpenMarketPage();
  /// Opens the developer's store page.
  void OpenDeveloperPage();

  static void Handlers(engine::HandlerTable& h) {
    h("OpenMarketPage", &AdsV2Helper::OpenMarketPage);
    h("OpenDeveloperPage", &AdsV2Helper::OpenDeveloperPage);
  }
};
