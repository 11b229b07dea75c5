#pragma once
// The tuning of one car object: loads the car's stored tuning (or the factory default), keeps the
// saved record and the one being previewed, shows a record on the car's looks and writes its
// performance parts into the vehicle controller, keeps the options unlocked for this car and
// stores both in the saved-game record.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "car_model/car_state.h"
#include "car_model/controller_variables.h"
#include "car_model/i_car_service_common.h"
#include "car_model/i_car_service_paint.h"
#include "car_model/i_car_service_sound.h"
#include "car_model/saved_config.h"
#include "car_model/tuning_config.h"
#include "car_model/tuning_state.h"
#include "driving/car_behaviour.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

class CarChasisRenderer;
class CarPaintable;
class PaintTuning;
class CarPart;
class CarNumber;
class CarNumberText;
class CarToneRenderer;
class Vexa_CarControllerV3;
class Vexa_WheelCollider;
class WheelScale;

class TuningController final : public engine::Behaviour,
                               public ICarServiceCommon,
                               public ICarServicePaint,
                               public ICarServiceSound {
 public:
  /// Category id -> option indexes unlocked for this car, in the order categories were first unlocked.
  using UnlockedMap = std::vector<std::pair<std::string, std::vector<int>>>;

  // Settings.
  std::string carId;
  /// A car placed in a scene initialises and loads itself when created.
  bool isStatic = false;
  TuningConfig* config = nullptr;

  // Records.
  TuningState savedState;
  TuningState currentState;
  UnlockedMap UnlockedParts;
  ControllerVariables defaultControllerVariables;

  TuningController();
  ~TuningController() override;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

  /// Finds the car's parts and prepares the component; once, before Load or ApplyState.
  void Initialize();
  /// Reads the stored tuning (or the default) into both records and applies the current one.
  void Load();
  /// Stores the unlocked options and the current record; the saved record becomes a copy of it.
  void Save();
  /// Drops every unsaved preview change.
  void Revert();
  /// Shows a record on the car (each enabled feature) and recalculates the performance.
  void ApplyState(TuningState state);
  void ApplyCurrentState() { ApplyState(currentState); }
  void ApplyRandomState(int tear = 0, bool transparentWindowColor = false, bool usePoliceLights = false);
  /// The stock values plus every chosen performance part, written to the vehicle controller.
  void RecalculateControllerValues();

  std::string PrefsTag() const;
  std::string PartsPrefsTag() const;
  bool HaveSubwoofer() const { return static_cast<bool>(subwoofer_); }
  engine::Transform* SubwooferTransform() const;
  const std::vector<engine::Ref<CarPart>>& CarParts() const { return carParts_; }
  /// The car's decal painter; null for a car without a car object.
  class PaintTuning* PaintTuning() const { return paintTuning_.get(); }
  /// The car's paintable body, or null.
  CarPaintable* Paintable() const { return paintable_.Get(); }

  // Unlocking.
  void Unlock(const BaseConfig& option);
  bool IsConfigUnlocked(const BaseConfig& option) const;
  bool IsConfigPrimaryUnlocked(const BaseConfig& option) const;

  // Previews (ICarServiceCommon).
  void SetWheel(int index) override;
  void SetWheelDiscSize(int wheelIndex, float fraction) override;
  void SetFrontClirrens(float fraction) override;
  void SetRearClirrens(float fraction) override;
  void SetFrontCamber(float fraction) override;
  void SetRearCamber(float fraction) override;
  void SetCarNumber(const std::string& text) override;
  void SetDoors(int index) override;
  void SetSpoiler(int index) override;
  void SetPoliceFlasher(int index) override;
  void SetMainStroboscope(int index) override;
  void SetSecondaryStroboscope(int index) override;
  void SetRearStroboscope(int index) override;
  /// Repairs go through the damage component.
  void SetRepair() override {}
  void SetPistonsTear(int tear) override;
  void SetCylindersTear(int tear) override;
  void SetClutchTear(int tear) override;
  void SetGearBoxTear(int tear) override;
  void SetExhaustTear(int tear) override;
  void SetFuelSystemTear(int tear) override;
  void SetAirSystemTear(int tear) override;
  void SetTurboTear(int tear) override;
  void SetBrakesTear(int tear) override;
  void SetWeightReduction(int tear) override;
  // ICarServicePaint.
  void SetGlassColor(const engine::Color& color) override;
  void SetChasisMaterial(int index) override;
  void SetChasisColor(const engine::Color& color) override;
  void SetWheelColor(const engine::Color& color) override;
  void Paint(const std::vector<const DecalData*>& decals) override;
  // ICarServiceSound.
  void SetSubwoofer(int index) override;
  void SetSubwooferColor(const engine::Color& color) override;
  /// Every rim-size fraction of the current record takes the saved record's value.
  void RevertDiscSizes();
  /// The body slots still showing a template's material get one copy of the car's own each (slots
  /// sharing a template share its copy), so per-car values never reach the template.
  void OwnChasisMaterials();
  /// The body slot materials, one entry per distinct material.
  std::vector<engine::Material*> ChasisMaterials() const;

  // Stored tuning of any car.
  /// The record stored for the car; none (logged) when nothing is stored or it cannot be read.
  [[nodiscard]] static std::optional<TuningState> GetTuningState(const std::string& carId);
  /// The same for an entry; a new empty record for no entry.
  [[nodiscard]] static std::optional<TuningState> GetTuningState(const CarState* car);
  /// Forgets the stored tuning of a sold car (its unlocked options stay).
  static void ClearTuningState(const std::string& carId);

  // What the component found and mounted (read by the car service and tests).
  Vexa_CarControllerV3* Controller() const { return controller_.Get(); }
  engine::GameObject* MountedSpoiler() const { return spoiler_.Get(); }
  engine::GameObject* MountedPoliceFlasher() const { return policeFlasher_.Get(); }
  engine::GameObject* MountedMainStroboscope() const { return mainStrobe_.Get(); }
  engine::GameObject* MountedSecondaryStroboscope() const { return secondaryStrobe_.Get(); }
  engine::GameObject* MountedRearStroboscope() const { return rearStrobe_.Get(); }
  engine::GameObject* MountedSubwoofer() const { return subwoofer_.Get(); }
  engine::Material* WheelMaterial() const { return wheelMaterial_.get(); }
  engine::Material* WindowMaterial() const { return windowMaterial_.get(); }
  const std::vector<engine::Ref<WheelScale>>& WheelScales() const { return wheelScales_; }

 private:
  struct Mounted;
  const TuningConfig& Config() const;
  const MaterialConfig* CurrentMaterialOption() const;
  int ClampOption(int index, std::size_t count, const char* feature, bool enabled) const;
  /// Sets a mounted strobe kit's light pair to the option's offsets.
  void PlaceSymmetricKit(engine::GameObject& kit, const SymmetricBodyKitConfig& option);
  template <class Kit>
  engine::GameObject* SetBodyKit(const std::vector<Kit>& options, int& index, int newIndex,
                                 engine::Ref<engine::GameObject>& mounted, const char* feature, bool enabled);
  void ReturnToPool(engine::GameObject* instance);
  void ApplySpoilerParameters(const engine::Material* body);
  engine::Material* MakeOwnedCopy(const engine::Material& source);
  void ReleaseOwned(engine::Material* material);
  std::vector<CarChasisRenderer*> ChasisHolders() const;
  void SetTear(int& tear, int value, std::size_t count);
  engine::Transform* KitParent() const;
  void FollowTrunk(CarPart* trunk);
  void FollowCar(CarBehaviour* car);
  void OnChasisStartUpdate(CarBehaviour::ChasisType type);
  void OnChasisTypeUpdated(CarBehaviour::ChasisType type);
  template <class Kit>
  void HangOnPart(engine::GameObject* kit, const std::vector<Kit>& options, int index);
  void OnTrunkBeginOpenStateChange(CarPart* part, bool willBeOpened);
  void OnTrunkOpenStateChanged(CarPart* part, bool isOpened);

  engine::Ref<Vexa_CarControllerV3> controller_;
  std::vector<engine::Ref<CarChasisRenderer>> chasisRenderers_;
  std::vector<engine::Ref<CarToneRenderer>> toneRenderers_;
  engine::Ref<CarNumber> carNumber_;
  std::vector<engine::Ref<CarNumberText>> carNumberTexts_;
  std::vector<engine::Ref<Vexa_WheelCollider>> wheelColliders_;
  std::vector<engine::Ref<CarPart>> carParts_;
  engine::Ref<CarPart> followedTrunk_;
  engine::Ref<CarBehaviour> carBehaviour_;
  engine::Ref<CarPaintable> paintable_;
  std::unique_ptr<class PaintTuning> paintTuning_;

  engine::Ref<engine::GameObject> spoiler_, policeFlasher_, mainStrobe_, secondaryStrobe_, rearStrobe_, subwoofer_;
  engine::Ref<engine::Renderer> spoilerRenderer_, subwooferRenderer_;
  std::vector<engine::Ref<WheelScale>> wheelScales_;

  // Materials this component made; pooled instances get their template materials back before
  // they return to the pool, so no pooled object keeps a pointer to one of these.
  std::unique_ptr<engine::Material> wheelMaterial_, windowMaterial_;
  std::vector<std::unique_ptr<engine::Material>> bodyMaterials_;
  std::vector<std::unique_ptr<engine::Material>> retiredMaterials_;
  struct Restore {
    engine::Ref<engine::GameObject> instance;
    engine::Ref<engine::Renderer> renderer;
    std::vector<engine::Material*> materials;
  };
  std::vector<Restore> restores_;
  bool initialized_ = false;
};
