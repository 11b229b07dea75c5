#pragma once
// On every car object made from a catalogue entry: the entry it was made from, so that code
// meeting a car object (a trigger, a collider's body) finds the car in the catalogue.
#include "car_model/car_state.h"
#include "driving/i_car_state_holder.h"
#include "engine/object/component.h"

class CarStateHolder final : public engine::Component, public ICarStateHolder {
 public:
  CarState state;

  const std::string& CarId() const override { return state.id; }
  bool CarAvailable() const override { return !state.id.empty() && state.Available(); }

  void Describe(engine::Fields& f) override {
    engine::Component::Describe(f);
    f("state", state);
  }
};
