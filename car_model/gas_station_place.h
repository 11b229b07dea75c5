#pragma once
// One pump of a gas station: its pistol, the hose from the pump to the pistol and the torn hose
// shown after a car drove off with the pistol.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine
class GasPistol;
class GasStation;
class InteractiveThumb;
class Rope;

class GasStationPlace final : public engine::Behaviour {
 public:
  engine::Ref<GasPistol> pistol;
  /// The torn hose.
  engine::Ref<Rope> pistolHose;
  engine::Ref<InteractiveThumb> pistolThumb;
  engine::Ref<engine::Transform> pistolRoot;
  /// From the pump to the pistol.
  engine::Ref<Rope> hose;
  engine::Ref<GasStation> station;
  engine::AudioClip* pistolClip = nullptr;

  bool IsPistolInCar() const { return isPistolInCar_; }
  void SetIsPistolInCar(bool value) { isPistolInCar_ = value; }

  void Describe(engine::Fields& f) override;
  void Start() override;

  /// Makes this pump the active one, with the pistol and hose at the configuration's poses.
  void Activate(engine::Transform* pistolRootPosition, engine::Transform* hoseRootPosition);
  /// The pistol back on the pump.
  void Refresh();
  void ResetPistol();
  void RefreshHose();
  void DeactivateHose();
  void SetObjectsActive(bool active);
  void BreakHose();
  void SetPistolInteractable(bool interactable);
  /// A pooled looping source at the pump (none without an audio system).
  engine::AudioSource* CreateRefuelAudio();
  /// The pistol was pressed.
  void OnPistolInteract();
  void SetPistolInCar(bool inCar);
  void AbortRefuelling();

 private:
  void HangHose();
  bool isPistolInCar_ = false;
};
