#pragma once
// The map toggle of a garage where a bought car is given one: shows taken and total places and
// can be switched on only while a place is free.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
}
class Garage;

class GarageMapToggle : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<::Garage> mGarage;

  ::Garage* Garage() const { return mGarage.Get(); }
  /// Stores the garage and refreshes.
  void SetGarage(::Garage* garage);
  /// "{taken} / {places}"; the toggle on this object is interactable while a place is free.
  void Refresh();

  void Describe(engine::Fields& f) override;
};
