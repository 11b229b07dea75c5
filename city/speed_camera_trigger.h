#pragma once
// A speed camera's zone and its sign. A car passing at half the needed speed or more is reported
// (`onTriggered`); at the needed speed or more it is paid, up to double at twice that speed. The
// best speed is stored under the camera's id, and the sign's stars show how close it came to
// twice the needed speed.
#include <string>
#include <vector>

#include "core/collider_trigger.h"
#include "core/trigger_body_counter.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"

namespace engine {
class AudioClip;
class TextMesh;
class Toggle;
}  // namespace engine
namespace LocalizationWizard {
class ILocalizationManager;
}  // namespace LocalizationWizard
enum class SystemLanguage;

class GUIGroup;
class Vexa_CarControllerV3;

class SpeedCameraTrigger final : public TZ::Global::ColliderTrigger {
 public:
  /// Coins per km/h of the needed speed.
  static constexpr int COST_PER_KM = 6;

  /// The camera's identity and the plain key of its stored best speed.
  std::string id;
  /// Layers of the car colliders it reacts to.
  engine::LayerMask collisionMask = engine::LayerMask::Nothing;
  /// km/h.
  float neededSpeed = 100;
  engine::AudioClip* clip = nullptr;
  float volume = 1;
  engine::AudioClip* completedClip = nullptr;
  float completedVolume = 1;
  /// The speed to reach and the best speed, on the sign.
  engine::Ref<engine::TextMesh> neededSpeedText;
  engine::Ref<engine::TextMesh> reachedSpeedText;
  /// Localization id of the sign's speed format ("{0}": the speed as an integer).
  std::string localizedSpeedFormat;
  std::vector<engine::Ref<engine::Toggle>> stars;
  /// Shown on a new best speed; optional.
  engine::Ref<GUIGroup> newRecordPopup;

  /// Every reported pass: the camera and the car.
  static inline engine::WorldEvent<SpeedCameraTrigger*, Vexa_CarControllerV3*> onTriggered;

  float maxNeededSpeed() const { return neededSpeed * 2; }
  /// The pay of a pass at the needed speed.
  int reward() const { return static_cast<int>(neededSpeed) * COST_PER_KM; }
  /// The stored best speed (0 when none).
  float MaxReachedSpeed() const;
  /// How far the speed is from the needed speed (0) to twice it (1).
  float Ratio(float speed) const;
  /// Whether a pass at the speed completes the camera (paid, shown and reported so).
  bool IsCompleted(float speed) const { return speed >= neededSpeed; }
  /// Coins a pass at the speed pays (0 below the needed speed).
  int RewardFor(float speed) const;
  /// The threshold of star i of n.
  static float StarThreshold(std::size_t i, std::size_t n);
  /// Writes the sign: best speed, stars and the next goal.
  void RefreshUI();

  void Describe(engine::Fields& f) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetMaxReachedSpeed(float speed);
  void OnLanguageUpdated(SystemLanguage);
  void Listen();
  std::string FormatSpeed(int speed) const;

  bool started_ = false;
  engine::Ref<LocalizationWizard::ILocalizationManager> listening_;
  /// Cars inside, one pass each until their last collider leaves.
  TriggerBodyCounter bodies_;
};
