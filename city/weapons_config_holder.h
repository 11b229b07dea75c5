#pragma once
// Keeps the weapon list reachable from code that runs outside the play scene. The first holder
// to start survives scene switches; a later one destroys its own object.
#include "engine/object/behaviour.h"

class WeaponsConfig;

class WeaponsConfigHolder final : public engine::Behaviour {
 public:
  WeaponsConfig* weaponsConfig = nullptr;

  /// The cached holder; when none is cached, the first one in the world (cached from then on).
  static WeaponsConfigHolder* Instance();

  void Describe(engine::Fields& f) override;
  void Start() override;
  void OnDestroy() override;
};
