#pragma once
// The outlaw pursuit's screen: the health bar (shown only in the first-person view, where the
// plate above the car cannot be seen), and the fail screen's exit and restart.
#include "engine/math/gradient.h"
#include "engine/object/ref.h"
#include "driving/camera_mode.h"
#include "missions/mission_ui.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class Vexa_Camera;


class OutlawPursuitUI : public MissionUI {
 public:
  engine::Ref<engine::GameObject> healthBar;
  /// The bar's filled image.
  engine::Ref<engine::Image> health;
  /// The bar's colour by fill (0..1).
  engine::Gradient healthColor;

  void Describe(engine::Fields& f) override;
  /// The base buttons and the fail screen's exit.
  static void Handlers(engine::HandlerTable& h);
  void OnEnable() override;
  void OnDisable() override;

  /// The base step, then the bar for the car camera's mode.
  void OnStartMission() override;
  /// The base step, then the fail panel hidden.
  void RestartMission() override;
  /// The fail screen's exit: the active pursuit's exit with teleport and cover, then the finish
  /// and fail panels hidden.
  virtual void ExitMission();
  /// Fill and colour of the bar.
  void SetHealth(float healthPart);
  /// The bar shows exactly in the first-person mode.
  void SetHealthBarActive(CameraMode mode);

 private:
  void OnCameraChanged(Vexa_Camera* camera, CameraMode mode);
};
