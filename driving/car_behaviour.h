#pragma once
// The car's inventory of openable parts, seats, navigation obstacles and movable sub-objects, and
// the owner of its two bodies: one combined mesh (cheap, nothing opens) or separately moving parts,
// swapped by the camera's distance. Switches the navigation obstacles by speed so that pedestrians
// walk around a slow or parked car, and brings cars to a stop.
#include <functional>
#include <utility>
#include <vector>

#include "driving/car_part_type.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

namespace engine {
class MeshCollider;
class NavMeshObstacle;
}  // namespace engine

class CarPart;
class DynamicPart;
class InternalThumbsManager;
class SitPlace;
class Vexa_CarControllerV3;

class CarBehaviour : public engine::Behaviour {
 public:
  enum class ChasisType : int { COMBINED = 0, SEPARATED = 1 };

  /// Speeds (the controller's unit) below which the obstacles are on, and carve.
  static constexpr float NAV_MESH_OBSTACLE_DISABLE_SPEED = 10;
  static constexpr float NAV_MESH_OBSTACLE_CARVING_SPEED = 5;
  /// Stop times, in seconds, that callers pass to StopCar.
  static constexpr float DEFAULT_CAR_STOP_TIME = 2;
  static constexpr float FAST_CAR_STOP_TIME = 1;

  ChasisType chasisType = ChasisType::SEPARATED;
  engine::Ref<engine::Transform> combinedChasis;
  engine::Ref<engine::Transform> separatedChasis;
  /// Whether the camera distance switches the body by itself.
  bool dynamicChasisType = false;
  /// Metres from the camera beyond which a car with nothing open shows the combined body.
  float combinedChasisDistance = 7;

  /// Every part under the car, inactive ones included, found at creation.
  std::vector<engine::Ref<CarPart>> parts;
  /// The active seats under the car, found at creation.
  std::vector<engine::Ref<SitPlace>> sitPlaces;
  engine::Ref<Vexa_CarControllerV3> controller;
  /// The active navigation obstacles under the car, found at creation.
  std::vector<engine::Ref<engine::NavMeshObstacle>> obstacles;
  /// Every dynamic part under the car, inactive ones included, found at creation.
  std::vector<engine::Ref<DynamicPart>> dynamicParts;
  /// The main collision mesh (outside the combined body), found at creation when there is a combined body.
  engine::Ref<engine::MeshCollider> mainCollider;
  /// The cabin thumbs, enabled only with the separated body; may be missing.
  engine::Ref<InternalThumbsManager> internalThumbs;

  /// A part finished opening (true) or closing (false).
  engine::Event<CarPart*, bool> onCarPartStateChanged;
  engine::Event<ChasisType> onChasisStartUpdate;
  engine::Event<ChasisType> onChasisTypeUpdated;

  ChasisType Chasis() const { return chasisType; }
  /// Applies the type even when it is the current one.
  void SetChasis(ChasisType type);
  void UpdateChasis();
  /// True while at least one part stands open.
  bool AnyCarPartOpened() const { return anyCarPartOpened_; }
  /// The first part of that type, or none.
  CarPart* Get(CarPartType type) const;
  bool IsCarPartOpened(CarPartType type) const;
  /// SetOpened of every active interactive car part under the car.
  void SetAllPartsOpened(bool opened, bool withAnimation);
  /// The first free seat, or none.
  SitPlace* FreeSitPlace() const;
  int FreeSitPlaces() const;
  /// Hangs obj, keeping its world pose, on the part of type separate or combined by the body in use.
  void MakeCarPartChild(engine::Transform& obj, CarPartType separate, CarPartType combined);
  /// Enables or disables the main collision mesh, when there is one.
  void SetColliderEnabled(bool enabled);

  using CarStopped = std::function<void(Vexa_CarControllerV3*)>;
  /// Stops the car gradually over time seconds, as a routine of its controller; an inactive car
  /// stops at once. onCarStopped (may be empty) is called with the car when it has stopped.
  static void StopCar(Vexa_CarControllerV3& car, float time, CarStopped onCarStopped);
  /// Stops the car at once.
  static void StopCar(Vexa_CarControllerV3& car, CarStopped onCarStopped);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Describe(engine::Fields& f) override;

 private:
  void OnPartOpenStateChanged(CarPart* part, bool isOpened);

  bool anyCarPartOpened_ = false;
  std::vector<engine::Ref<CarPart>> listened_;
  /// Objects (by instance id) and part types whose missing part was already reported.
  std::vector<std::pair<int, CarPartType>> warnedMissing_;
};
