#pragma once
// The debug screen of development builds: switches that hide the current car or parts of it, set
// its fuel, swap its body material for cheaper ones, reset every mission, and set or freeze the
// time of day. In a release build its root stays hidden.
//
// The car, its fuel, wheels and body renderers and the missions live above ui/: those modules
// fill the hooks at registration, and an unset hook means the thing is absent (nothing happens).
#include <functional>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

class DebugScreen : public engine::Behaviour {
 public:
  enum class CarMaterial { SIMPLE = 0, MEDIUM = 1, HEAVY = 2 };

  /// One body material slot of the car: a renderer and the slot tuning replaces.
  struct BodySlot {
    engine::Renderer* renderer = nullptr;
    int materialIndex = 0;
  };
  struct Targets {
    /// The current car's vehicle-controller object; null without a play-scene driver or car.
    std::function<engine::GameObject*()> currentCar;
    /// Sets the car's fuel level when it has a fuel component.
    std::function<void(engine::GameObject& car, float gasoline)> setGasoline;
    /// Switches every wheel of the car's kit, inactive ones included.
    std::function<void(engine::GameObject& car, bool enabled)> setWheelsEnabled;
    /// The car's body renderers with their slots, inactive ones included, in order.
    std::function<std::vector<BodySlot>(engine::GameObject& car)> bodySlots;
    /// True when the missions' manager exists and no mission runs.
    std::function<bool()> missionsIdle;
    /// Force-resets and then shows every mission, in the manager's order.
    std::function<void()> resetMissions;
  };
  /// The hooks the modules above fill at registration.
  static Targets& Hooks();

  /// The screen's root, active exactly in development builds, and its two sub-panels.
  engine::Ref<engine::GameObject> ui;
  engine::Ref<engine::GameObject> renderOptions;
  engine::Ref<engine::GameObject> utils;
  engine::Material* simpleCarMaterial = nullptr;
  engine::Material* mediumCarMaterial = nullptr;

  void SetCarEnabled(bool enabled);
  void SetCarMeshesEnabled(bool enabled);
  void SetCarWheelsEnabled(bool enabled);
  void SetGasoline(float gasoline);
  /// Only while no mission runs.
  void ResetMissions();
  /// Sets the sun's angle and refreshes the look at once.
  void SetDayTime(float angle);
  /// Runs or freezes the day and night cycle.
  void SetDaytimeEnabled(bool enabled);
  void SetSimpleMaterial(bool on);
  void SetMediumMaterial(bool on);
  void SetHeavyMaterial(bool on);
  /// Puts the type's material into every body slot of the current car; HEAVY is the car's own,
  /// remembered per slot the first time a MEDIUM or HEAVY material is applied to it.
  void SetCarMaterialType(CarMaterial type);

  /// The material remembered as the slot's own, or null.
  engine::Material* Origin(const engine::Renderer* renderer, int materialIndex) const;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;

 private:
  struct Origin_ {
    engine::Ref<engine::Renderer> renderer;
    int materialIndex = 0;
    engine::Material* material = nullptr;
  };
  engine::GameObject* Car() const;
  std::vector<Origin_> origins_;
};

/// Marks objects for release builds only: in a development build it switches its object off.
class DebugBehaviour : public engine::Behaviour {
 public:
  void OnEnable() override;
};
