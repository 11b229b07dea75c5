#pragma once
// Drives the first scene: asks for the storage permission, has the privacy policy accepted on the
// markets that need it, signs the player in, settles the saved game (cloud slot against the
// local record, or the player's choice), runs the save converter and raises
// onLoadingProcessFinished exactly once. What follows is bound to that event in the scene.
#include <cstdint>
#include <vector>

#include "core/game_data.h"
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/scene_event.h"
#include "services/ads_settings_v2.h"
#include "services/social_cloud.h"

class SaveConverter;

class InitController final : public engine::Behaviour {
 public:
  /// Seconds between the privacy step and the sign-in.
  float delay = 5;
  /// The privacy-policy panel; its accept button calls OnAcceptButtonPressed.
  engine::Ref<GUIGroup> privacyPolicyUI;
  /// The ads markets on which the policy must be accepted before anything else.
  std::vector<AdsMarket> marketsToShowPolicy;
  /// Raised once, when loading is finished.
  engine::SceneEvent<> onLoadingProcessFinished;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  /// The player accepted the privacy policy; only the first press while it is asked counts.
  void OnAcceptButtonPressed();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Where start-up stands, in order; an event meant for another stage is ignored.
  enum class Stage { Created, Privacy, Delay, SigningIn, ReadingCloud, SettlingConflict, Finishing, Finished };
  void PrivacyStepOver();
  void OnAuthResult(bool result);
  void OnGameLoaded(const std::vector<std::uint8_t>& data);
  void OnLoadingFail(SocialCloud::Status status);
  void OnConflictResolved(const GameData& record);
  void LoadLocalAndFinish();
  engine::Routine ShowPolicyLater();
  engine::Routine SignInLater();
  engine::Routine FinishLater(float after);
  void Finish();

  SaveConverter* saveConverter = nullptr;
  Stage stage = Stage::Created;
};
