/*
 * Turns a scene's schedule into interstitial requests and passes these, along with direct calls
 * from the game, to the ads manager. Enabling a component records it as its world's current shower
 * and starts the routine for its type; disabling undoes both. Scheduled and button requests go
 * through ShowSelfAd, so they all respect the gate.
 */
#include "services/ads_shower.h"

#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "services/ads_manager_v2.h"
#include "services/local_ad_network.h"

namespace {
struct CurrentShower {
  engine::Ref<AdsShower> shower;
};

AdsManagerV2& Manager() {
  AdsManagerV2* manager = AdsManagerV2::Instance();
  return manager ? *manager : AdsManagerV2::CreateManager();
}
}  // namespace

AdsShower* AdsShower::Instance() {
  engine::World* world = engine::World::TryCurrent();
  // Without a current world there is nowhere to look, so the answer is null.
  return world ? engine::WorldLocal<CurrentShower>(*world).shower.Get() : nullptr;
}

void AdsShower::ShowAd(AdsType type, bool ignoreAdsTimer) {
  // Noted before the manager decides, so a request counts even if the gate then holds the ad back.
  LocalAdNetwork::NoteInterstitialRequest(type, ignoreAdsTimer);
  Manager().ShowAd(type, ignoreAdsTimer);
}

void AdsShower::ShowRewardedAd(AdsType type, std::function<void()> success) {
  Manager().ShowRewardedVideoWithCallback(type, std::move(success));
}

void AdsShower::ShowAd() {
  // Without this the old routine would run on beside the new one and ads would be asked for twice.
  StopAllRoutines();
  ShowSelfAd();
  StartSchedule();
}

void AdsShower::ShowSelfAd() { ShowAd(targetAdType, false); }

void AdsShower::Describe(engine::Fields& f) {
  f("type", type);
  f("targetAdType", targetAdType);
  f("startDelay", startDelay);
  f("firstShowPeriod", firstShowPeriod);
  f("defaultPeriod", defaultPeriod);
}

void AdsShower::OnEnable() {
  Manager();
  engine::WorldLocal<CurrentShower>(gameObject().world()).shower.Reset(this);
  StartSchedule();
}

void AdsShower::OnDisable() {
  auto& current = engine::WorldLocal<CurrentShower>(gameObject().world()).shower;
  // If another shower was enabled later, it holds the slot and must keep it.
  if (current.Get() == this) current.Reset();
  StopAllRoutines();
}

void AdsShower::StartSchedule() {
  // MANUALLY matches neither branch, so no routine starts.
  if (type == AdShowType::PERIODICALLY)
    StartRoutine(Periodic());
  else if (type == AdShowType::AT_START)
    StartRoutine(Delayed());
}

engine::Routine AdsShower::Delayed() {
  co_await engine::Wait::Seconds(startDelay);
  ShowSelfAd();
}

engine::Routine AdsShower::Periodic() {
  co_await engine::Wait::Seconds(firstShowPeriod);
  // Runs until StopAllRoutines ends it; with the default periods the requests fall at 30, 90, 150
  // seconds.
  for (;;) {
    ShowSelfAd();
    co_await engine::Wait::Seconds(defaultPeriod);
  }
}
