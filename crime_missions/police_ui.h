#pragma once
// The play scene's one panel of the road posts: the speed panel while a post watches the player's
// car (its limit, and a colour for how close the car is to it), and the stop panel with the
// reason and the fine once the car is caught or the policeman hit.
#include <string>

#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GUIGroup;
class PolicePost;
class Vexa_EnterExitCar;

class PoliceUI final : public engine::Behaviour {
 public:
  /// Log the attach and detach lines.
  bool log = false;
  /// The speed panel, its indicator, the limit and the over-limit warning.
  engine::Ref<GUIGroup> ui;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> speedLimitText;
  /// The indicator's colour from 0 (still) to 1 (at the limit or above).
  engine::Gradient speedColorGradient;
  /// The stop panel with the reason and the fine.
  engine::Ref<GUIGroup> stopUI;
  engine::Ref<engine::Text> reasonText;
  engine::Ref<engine::Text> priceText;
  /// Localization ids of the two reasons.
  std::string speedLimitReasonTextId;
  std::string hitPolicemanReasonTextId;

  /// The attached post, or none.
  PolicePost* Post() const { return post_.Get(); }

  /// A post now watches the player's car: the speed panel with its limit and fine.
  void AttachPost(PolicePost& post);
  /// The watched car left: both panels hidden.
  void DetachPost();
  /// The attached post caught the car: the stop panel with the speeding fine.
  void OnCarStopped();
  /// The attached post's policeman was hit: the stop panel with the hit fine.
  void OnPolicemanHit();
  /// The stop panel's buttons.
  void OnPayButtonPressed();
  void OnSurrenderButtonPressed();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  void ShowStop(int fine, const std::string& reasonId);

  engine::Ref<PolicePost> post_;
};
