#pragma once
// The map marker of a garage coloured by its lock: the gradient's end while unlocked, its start
// while locked; made anew when a garage is unlocked.
#include "city/map_projectable.h"

class Garage;

class GarageSimpleMapProjectable final : public MapProjectable {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnApplyProjection(engine::GameObject& marker) override;

 private:
  void OnGarageUnlocked(Garage* garage);

  engine::Ref<Garage> garage_;
};
