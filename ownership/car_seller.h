#pragma once
// The car seller of the play scene: a zone the player drives an owned car into to sell it back
// for a share of what the car and its saved performance tiers cost. A sale pays, forgets the car
// (ownership, tuning, mileage, fuel, object, garage place) and seats the player in another owned
// car at the exit point.
#include <cstdint>
#include <string>
#include <vector>

#include "car_model/lock_type.h"
#include "core/trigger_body_counter.h"
#include "engine/math/mathf.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class CarManagerV2;
class CarSellerUI;
class CarState;
class Garage;
class GaragePlace;
class TuningController;
class Vexa_EnterExitCar;

class CarSeller : public engine::Behaviour {
 public:
  /// A resale price, by currency.
  struct FullPrice {
    std::int32_t money = 0;
    std::int32_t blueprints = 0;
  };

  /// The share of the paid price that a sale returns.
  static constexpr float SELL_PRICE_MULTIPLIER = 0.3f;

  /// The seller's panel; found in the scene at creation when not set.
  engine::Ref<CarSellerUI> ui;
  /// Where the player's next car is put after a sale (outside the seller's zone).
  engine::Ref<engine::Transform> spawnPoint;
  /// A car with the player inside is in the seller.
  bool isCarIn = false;
  engine::Ref<engine::Rigidbody> carRigidbody;
  /// The catalogue entry of the car in the seller.
  const CarState* carState = nullptr;
  /// Its resale price, worked out on arrival.
  FullPrice calculatedPrice;

  /// The player answered the panel: the car's entry and whether it was sold.
  static inline engine::WorldEvent<const CarState*, bool> onCarSellFinished;

  /// The resale price of the car in the seller, from its saved (not previewed) tuning.
  FullPrice CalculateCarPrice() const;
  /// The resale price of a car from its entry, tuning configuration and saved tuning.
  static FullPrice CalculateCarPrice(const CarState& car, const TuningController& tuning);
  /// Adds the prices of the configurations 0 to tier (inclusive, clamped to the list) by currency.
  template <class Config>
  static void CalculateTierPrice(FullPrice& price, int tier, const std::vector<Config>& configs);
  /// A total in one currency times the share, in single precision, halves to even.
  static std::int32_t ResalePrice(std::int32_t total);
  /// The number of owned catalogue entries.
  static int CalculateAvailableCarsCount();

  /// The panel's answer.
  void OnSellResult(bool sold);
  /// Pays and takes the car out of the player's property.
  void SellCar();
  /// Replaces the sold car by the next owned car at spawnPoint with the player in it.
  void DestroyCurrentCarAndDriveAnother();
  /// The car that follows a sold one: the first taken place of the garage storing another car,
  /// else the first owned catalogue entry other than the sold car; empty without one.
  std::string FindAnotherCar(Garage& garage) const;
  /// Destroys the sold car's object (the car camera taken off it first) and forgets it.
  void DestroySelledCar();
  /// When a car is in: forgets it and closes the panel.
  void CarOut();
  /// Whether the car in the seller may be sold now; logs why not.
  bool CanSell() const;
  /// The routine of a sale runs.
  bool Selling() const { return selling_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine SellRoutine();
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  static CarManagerV2* Manager();
  /// The car object in the seller (the rigid body's object), or null.
  engine::GameObject* CarObject() const;

  TriggerBodyCounter bodies_;
  /// What the panel was opened with: a sale is refused when it was not offered.
  bool canSell_ = false;
  bool selling_ = false;
};

template <class Config>
void CarSeller::CalculateTierPrice(FullPrice& price, int tier, const std::vector<Config>& configs) {
  // A damaged save may name a tier the list does not have.
  const int last = engine::Mathf::Min(tier, static_cast<int>(configs.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const Config& config = configs[static_cast<std::size_t>(i)];
    if (config.PrimaryLock() == LockType::MONEY) price.money += config.Price();
    else if (config.PrimaryLock() == LockType::BLUEPRINTS) price.blueprints += config.Price();
  }
}
