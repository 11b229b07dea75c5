/*
 * Walks start-up through its stages, from the policy to the finished event. A step sets the stage
 * before it starts the next piece of work, and the event handlers compare it with the one they
 * serve, so late, repeated or unasked events have no effect. A refused sign-in, a failed read and
 * unreadable cloud bytes join in LoadLocalAndFinish, and all the ways meet in Finish.
 */
#include "core/scenes/init_controller.h"

#include <algorithm>

#include "core/game_save_manager.h"
#include "core/game_state.h"
#include "core/save_converter.h"
#include "engine/log/debug.h"
#include "engine/platform/permissions.h"
#include "services/social_cloud.h"
#include "services/social_instance.h"

namespace {
// Seconds between a settled saved game and the end of loading, and before the policy panel.
constexpr float kSettleSeconds = 2;
constexpr float kPolicySeconds = 2;
}  // namespace

void InitController::Describe(engine::Fields& f) {
  f("delay", delay);
  f("privacyPolicyUI", privacyPolicyUI);
  f("marketsToShowPolicy", marketsToShowPolicy);
  f("onLoadingProcessFinished", onLoadingProcessFinished);
}

void InitController::Handlers(engine::HandlerTable& h) {
  h("OnAcceptButtonPressed", &InitController::OnAcceptButtonPressed);
}

void InitController::Awake() {
  saveConverter = GetComponent<SaveConverter>();
  // The answer is ignored: start-up does not wait for the permission or change its course by it.
  engine::Permissions::Current().RequestUserPermission(engine::Permissions::kReadExternalStorage, [](bool) {});
  if (privacyPolicyUI) privacyPolicyUI->SetVisibleInsant(false);
}

void InitController::OnEnable() {
  SocialInstance::onAuthResult.Subscribe(this, &InitController::OnAuthResult);
  SocialCloud::onGameLoaded.Subscribe(this, &InitController::OnGameLoaded);
  SocialCloud::onLoadingFail.Subscribe(this, &InitController::OnLoadingFail);
  GameSaveManager::onConflictResolved.Subscribe(this, &InitController::OnConflictResolved);
}

void InitController::OnDisable() {
  SocialInstance::onAuthResult.Unsubscribe(this, &InitController::OnAuthResult);
  SocialCloud::onGameLoaded.Unsubscribe(this, &InitController::OnGameLoaded);
  SocialCloud::onLoadingFail.Unsubscribe(this, &InitController::OnLoadingFail);
  GameSaveManager::onConflictResolved.Unsubscribe(this, &InitController::OnConflictResolved);
}

void InitController::Start() {
  if (stage != Stage::Created) return;
  const AdsMarket market = AdsSettingsV2::Instance()->market;
  // With an empty list no market matches, so the policy is never asked for.
  const bool listed = std::find(marketsToShowPolicy.begin(), marketsToShowPolicy.end(), market) !=
                      marketsToShowPolicy.end();
  if (!GameState::PrivacyPolicyAccepted() && listed) {
    stage = Stage::Privacy;
    StartRoutine(ShowPolicyLater());
    return;
  }
  PrivacyStepOver();
}

engine::Routine InitController::ShowPolicyLater() {
  co_await engine::Wait::Seconds(kPolicySeconds);
  // The stage is checked again after the wait: if the policy was accepted meanwhile, the panel
  // must not open over the later steps.
  if (stage == Stage::Privacy && privacyPolicyUI) privacyPolicyUI->Show();
}

void InitController::OnAcceptButtonPressed() {
  // A second tap (or one before the policy was asked for) must not start loading again.
  if (stage != Stage::Privacy) return;
  GameState::SetPrivacyPolicyAccepted(true);
  PrivacyStepOver();
}

void InitController::PrivacyStepOver() {
  stage = Stage::Delay;
  StartRoutine(SignInLater());
}

engine::Routine InitController::SignInLater() {
  co_await engine::Wait::Seconds(delay);
  SocialInstance* social = SocialInstance::Instance();
  // Without game services there is no event to wait for, so the local record is loaded and loading
  // ends at once, without the settling pause: with the default delay, 5 s after the privacy step.
  if (!social) {
    GameData::Load();
    Finish();
    co_return;
  }
  // Set before Connect, since a result raised inside that call would otherwise be dropped and
  // start-up would wait for ever.
  stage = Stage::SigningIn;
  social->Connect();
}

void InitController::OnAuthResult(bool result) {
  // A sign-in that start-up did not ask for (the services' own at creation) is not its answer.
  if (stage != Stage::SigningIn) return;
  engine::Debug::Log("Auth result {0}", result ? "True" : "False");
  if (!result) {
    LoadLocalAndFinish();
    return;
  }
  // Set before Load for the same reason: its outcome may arrive before the call returns.
  stage = Stage::ReadingCloud;
  SocialCloud::Load();
}

void InitController::OnGameLoaded(const std::vector<std::uint8_t>& data) {
  if (stage != Stage::ReadingCloud) return;
  std::optional<GameData> cloud = GameData::TryFromBytes(data);
  if (!cloud) {
    // Never applied, never offered, never lost: kept aside, and the local record goes on.
    GameData::KeepUnreadableCloud(data);
    engine::Debug::LogError("Cannot read the cloud saved game ({0} bytes); it is kept, the local one is used",
                            static_cast<int>(data.size()));
    LoadLocalAndFinish();
    return;
  }
  // The stage comes first here too, as the conflict may be resolved within the call. Otherwise
  // start-up rests in this stage, with no time limit, until onConflictResolved is raised.
  stage = Stage::SettlingConflict;
  GameSaveManager::TryToResolveConflict(GameData::Local(), *cloud);
}

void InitController::OnLoadingFail(SocialCloud::Status) {
  // Failures of cloud reads made at any other time do not concern start-up.
  if (stage != Stage::ReadingCloud) return;
  LoadLocalAndFinish();
}

// The record is not used here; the event serves only as the signal to go on.
void InitController::OnConflictResolved(const GameData&) {
  if (stage != Stage::SettlingConflict) return;
  stage = Stage::Finishing;
  StartRoutine(FinishLater(kSettleSeconds));
}

void InitController::LoadLocalAndFinish() {
  GameData::Load();
  // Leaving the waiting stage makes the handlers ignore further results, so a second finishing
  // routine is not started during the pause.
  stage = Stage::Finishing;
  StartRoutine(FinishLater(kSettleSeconds));
}

// Finishes after the given pause: a sign-in refused 5 s after the privacy step ends loading at
// about 7 s.
engine::Routine InitController::FinishLater(float after) {
  co_await engine::Wait::Seconds(after);
  Finish();
}

void InitController::Finish() {
  if (stage == Stage::Finished) return;
  // Marked before the converter and the listeners run, so that a nested call to Finish returns at
  // the check above.
  stage = Stage::Finished;
  // A failed conversion is logged by the converter and tried again next start; loading goes on.
  if (saveConverter) (void)saveConverter->Convert();
  // Raised after the conversion, so the listeners start once the converter has had its turn at the
  // record.
  onLoadingProcessFinished.Invoke();
}
