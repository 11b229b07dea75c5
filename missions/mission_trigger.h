#pragma once
// A mission's zone: the start zone where the mission is offered and the finish zone that ends
// it. The player's car (a collider of the zone's layers in a car the player sits in) or the
// player counts once per body: its first collider in, its last out, wheels skipped. Car-sharing
// cars never count; the player on foot outside the layers only fades the marker. Its mission
// shows and hides it for the mission's state and refreshes its double-reward mark each time it
// places it.
#include "core/collider_trigger.h"
#include "core/mission_result.h"
#include "core/trigger_body_counter.h"
#include "engine/object/ref.h"

namespace engine {
class Collider;
class GameObject;
class Text;
}  // namespace engine
class Mission;
class TriggerMaterialFader;

class MissionTrigger : public TZ::Global::ColliderTrigger {
 public:
  enum class Type { START = 0, FINISH = 1 };

  /// The tag of car-sharing cars, which zones ignore.
  static constexpr const char* CARSHARING_TAG = "Carsharing";
  /// The layer of the player on foot.
  static constexpr const char* PLAYER_LAYER = "Player";
  /// Fade speeds: back in when the car leaves, and for the player on foot (or a counted body
  /// without a vehicle controller to take the speed from).
  static constexpr float FADE_IN_SPEED = 10;
  static constexpr float PLAYER_FADE_SPEED = 3;
  /// The share of the car's speed its entry fades the marker out with.
  static constexpr float CAR_FADE_SPEED_FACTOR = 0.25f;

  /// Its mission; when not set, the one among its parents.
  engine::Ref<Mission> mission;
  /// The double-reward mark above the zone.
  engine::Ref<engine::GameObject> doubleRewardUI;
  /// The mission's name above the zone (a text on a world-space canvas).
  engine::Ref<engine::Text> missionNameText;
  /// Fades the zone's marker in and out.
  engine::Ref<TriggerMaterialFader> fader;
  Type type = Type::START;
  /// The layers whose colliders count as the player's car.
  int mask = 0;
  /// A finish zone brakes the car before it finishes the mission.
  bool stopCar = true;
  /// The result a finish zone finishes with.
  MissionResult result = MissionResult::SUCCESS;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// The mark is on exactly while the mission is offered in its chain, not completed, and
  /// pays double the first time.
  void Refresh();
  /// Shows the mission's name in the current language.
  void RefreshMissionNameText();

 protected:
  /// The player's car as the zone counts it (its layers, no car-sharing car, a car the player
  /// sits in): true for its body's first collider in.
  bool EnterCounted(engine::Collider& other);
  /// True for the last collider out of a body counted on its way in.
  bool ExitCounted(engine::Collider& other);

 private:
  /// The collider's car or its own object carries the car-sharing tag.
  static bool IsCarsharing(const engine::Collider& other);
  bool Counts(const engine::Collider& other) const;

  int playerLayer_ = -1;
  int languageToken_ = -1;
  TriggerBodyCounter bodies_;
};
