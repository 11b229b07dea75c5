#pragma once
// Shows a car's cabin thumbs (horn, hazard lights, radio, exit) only while the player sits in
// that car with the first-person camera and is not in a service station.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "driving/camera_mode.h"

class ICarService;
class InteractiveThumb;
class InteractiveMusicThumb;
class Vexa_Camera;
class Vexa_EnterExitCar;

class InternalThumbsManager : public engine::Behaviour {
 public:
  /// The layers of the cabin thumbs.
  engine::LayerMask internalLayer;

  /// Set by the online car: true when the car belongs to the local player.
  bool IsOnline() const { return isOnline_; }
  void SetIsOnline(bool online);
  /// Shows or hides every cabin thumb (the radio by its own rule); nothing when unchanged.
  void ThumbsVisibility(bool show);
  /// Show() or Hide() of one thumb.
  static void ThumbVisibility(bool show, InteractiveThumb* thumb);
  /// The radio: shown when show, or online with the first-person camera.
  void MusicThumbVisibility(bool show);

  bool IsVisibility() const { return isVisibility_; }
  bool IsFPS() const { return isFPS_; }
  bool IsInService() const { return isInService_; }
  const std::vector<engine::Ref<InteractiveThumb>>& Thumbs() const { return thumbs_; }
  InteractiveMusicThumb* MusicThumb() const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;

 private:
  void OnCameraChanged(Vexa_Camera* camera, CameraMode mode);
  void OnEnterService(ICarService* service);
  void OnExitService(ICarService* service);

  std::vector<engine::Ref<InteractiveThumb>> thumbs_;
  engine::Ref<Vexa_EnterExitCar> enterExitCar_;
  engine::Ref<InteractiveMusicThumb> musicThumb_;
  bool isInService_ = false;
  bool isVisibility_ = false;
  bool isFPS_ = false;
  bool isOnline_ = false;
  bool listening_ = false;
};
