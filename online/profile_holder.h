#pragma once
// The name plate over a car: its name line, avatar, and a health bar tinted by its fill.
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class Billboard;

class ProfileHolder final : public engine::Behaviour {
 public:
  /// The name line.
  engine::Ref<engine::Text> nicknameText;
  engine::Ref<engine::Image> avatarImage;
  /// Turns the plate toward the camera; optional.
  engine::Ref<Billboard> billboard;
  /// The health bar group.
  engine::Ref<engine::GameObject> healthBar;
  /// The bar's fill (0 to 1), set by the owner of the health.
  engine::Ref<engine::Image> healthImage;
  /// The bar's colour by fill.
  engine::Gradient healthColor;

  /// The health bar group is active exactly when asked.
  void SetHealthEnabled(bool enabled);
  /// The name line and the avatar are active exactly when asked.
  void SetInfoEnabled(bool enabled);

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  /// Every tenth frame: tints the health bar by its fill.
  void Update() override;
};
