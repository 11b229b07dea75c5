#pragma once
// The main menu's screens for the first-car choice.
#include <functional>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class CarSelectionUI;
class CarState;

class MainMenuUI final : public engine::Behaviour {
 public:
  using CarCallback = std::function<void(const CarState&)>;

  engine::Ref<CarSelectionUI> carSelectionUI;

  /// Opens the first-car choice on the cars; the callback gets the car chosen.
  void SelectCar(std::vector<const CarState*> cars, CarCallback callback);

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  CarCallback onCarSelected_;
};
