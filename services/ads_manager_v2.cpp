/*
 * Shows ads over three networks, either one named by the caller or the next in a rotating order.
 * Show calls go through TryInterstitial or TryRewarded, and the networks' events come back later
 * to refill the Adcove slots or to settle a reward through RewardUser or OnRewardFail, so a true
 * result does not mean that a video was watched. The gate, the order index and the loaded Adcove
 * ads belong to the manager; the live manager and the pending success action are kept per world.
 * Start has to run before Adcove can deliver, because it picks the registration, subscribes and
 * configures.
 */
#include "services/ads_manager_v2.h"

#include <array>

#include "core/game_pause.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/platform/browser.h"
#include "engine/platform/clipbay_client.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {

// The success action sits beside the manager, not inside it, so the static accessor works without
// a live manager and destroying one does not clear the action.
struct LiveManager {
  engine::Ref<AdsManagerV2> manager;
  std::function<void()> onRewardWatched;
};

LiveManager& Live() { return engine::WorldLocal<LiveManager>(); }

const char* NameOf(AdsType ad) {
  switch (ad) {
    case AdsType::LudoAds: return "LudoAds";
    case AdsType::Adcove: return "Adcove";
    case AdsType::Clipbay: return "Clipbay";
    case AdsType::USE_ORDER: return "USE_ORDER";
  }
  return "Unknown";
}

constexpr const char* kNotAvailable = "Video not available";

// The fallback order that starts at each network.
std::array<AdsType, 3> Attempts(AdsType current) {
  switch (current) {
    case AdsType::Adcove: return {AdsType::Adcove, AdsType::LudoAds, AdsType::Clipbay};
    case AdsType::Clipbay: return {AdsType::Clipbay, AdsType::LudoAds, AdsType::Adcove};
    default: return {AdsType::LudoAds, AdsType::Adcove, AdsType::Clipbay};
  }
}

bool IsNetwork(AdsType ad) { return ad == AdsType::LudoAds || ad == AdsType::Adcove || ad == AdsType::Clipbay; }

// The hook is optional; an unset one counts as offline.
bool OnlineConnected() { return GamePause::isMultiplayerConnected && GamePause::isMultiplayerConnected(); }

}  // namespace

AdsManagerV2* AdsManagerV2::Instance() {
  // TryCurrent lets callers ask when no world is current; they get null.
  engine::World* world = engine::World::TryCurrent();
  return world ? engine::WorldLocal<LiveManager>(*world).manager.Get() : nullptr;
}

std::function<void()>& AdsManagerV2::onRewardWatched() { return Live().onRewardWatched; }

AdsManagerV2& AdsManagerV2::CreateManager() {
  return engine::GameObject::Create(OBJECT_NAME)->AddComponent<AdsManagerV2>();
}

void AdsManagerV2::Describe(engine::Fields& f) {
  f("currentAdTypeIndex", currentAdTypeIndex);
  f("adsTimerReady", adsTimerReady);
  f("adsTimer", adsTimer);
}

AdsType AdsManagerV2::CurrentAdType() const {
  const std::vector<AdsType>& order = Settings().AdsShowOrder;
  if (order.empty()) {
    const std::vector<AdsType> fallback = AdsSettingsV2::DefaultOrder();
    return fallback[static_cast<std::size_t>(currentAdTypeIndex) % fallback.size()];
  }
  // The modulo keeps the index valid when the order is shortened at run time: index 2 in an order
  // of two entries reads entry 0.
  return order[static_cast<std::size_t>(currentAdTypeIndex) % order.size()];
}

void AdsManagerV2::Awake() {
  LiveManager& live = Live();
  // A later copy leaves before it claims the slot or is marked to survive scene loads, so the
  // first manager keeps its gate, index and loaded ads.
  if (live.manager && live.manager.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  live.manager.Reset(this);
  engine::DontDestroyOnLoad(gameObject());
  if (Settings().AdsShowOrder.empty())
    engine::Debug::LogWarning("Ads show order is empty: the default order is used");
}

void AdsManagerV2::OnDestroy() {
  // The flag records what Start did. Testing the market here instead would go wrong if the setting
  // had changed since then.
  if (adcoveSubscribed_) {
    engine::AdcoveClient::onConfigured.Unsubscribe(this, &AdsManagerV2::Adcove_onConfigured);
    engine::AdcoveClient::onAdLoaded.Unsubscribe(this, &AdsManagerV2::Adcove_onAdLoaded);
    engine::AdcoveClient::onLoadFailed.Unsubscribe(this, &AdsManagerV2::Adcove_onLoadFailed);
    engine::AdcoveClient::onClosed.Unsubscribe(this, &AdsManagerV2::Adcove_onClosed);
    engine::AdcoveClient::onExpiring.Unsubscribe(this, &AdsManagerV2::Adcove_onExpiring);
    engine::AdcoveClient::onRewardGranted.Unsubscribe(this, &AdsManagerV2::Adcove_onRewardGranted);
    adcoveSubscribed_ = false;
  }
  LiveManager& live = Live();
  // A removed duplicate also ends up here and must not clear the slot of the manager that stays.
  if (live.manager.Get() == this) live.manager.Reset();
}

void AdsManagerV2::OnEnable() {
  // The client stays on the object through a disable, so it is added once and found again at the
  // next enabling.
  if (!gameObject().GetComponent<engine::ClipbayClient>()) gameObject().AddComponent<engine::ClipbayClient>();
  engine::ClipbayClient::onInterstitialClosed.Subscribe(this, &AdsManagerV2::didCloseInterstitial);
  engine::ClipbayClient::onInterstitialFailedToLoad.Subscribe(this, &AdsManagerV2::didFailToLoadInterstitial);
  engine::ClipbayClient::onRewardedVideoCompleted.Subscribe(this, &AdsManagerV2::didCompleteRewardedVideo);
  engine::ClipbayClient::onInitialized.Subscribe(this, &AdsManagerV2::Clipbay_didInitialize);
}

void AdsManagerV2::OnDisable() {
  engine::ClipbayClient::onInterstitialClosed.Unsubscribe(this, &AdsManagerV2::didCloseInterstitial);
  engine::ClipbayClient::onInterstitialFailedToLoad.Unsubscribe(this, &AdsManagerV2::didFailToLoadInterstitial);
  engine::ClipbayClient::onRewardedVideoCompleted.Unsubscribe(this, &AdsManagerV2::didCompleteRewardedVideo);
  engine::ClipbayClient::onInitialized.Unsubscribe(this, &AdsManagerV2::Clipbay_didInitialize);
}

// Picks the market's Adcove registration, then starts the networks. On LudoStores the registration
// stays empty and Adcove is neither subscribed to nor configured.
void AdsManagerV2::Start() {
  AdsSettingsV2& settings = Settings();
  switch (settings.market) {
    case AdsMarket::AppStore: adcoveConfig = settings.appStoreConfig; break;
    case AdsMarket::Amazon: adcoveConfig = settings.amazonConfig; break;
    case AdsMarket::GooglePlay: adcoveConfig = settings.googlePlayConfig; break;
    case AdsMarket::LudoStores: break;
  }
  if (settings.market != AdsMarket::LudoStores) {
    engine::AdcoveOptions options;
    options.landscape = true;
    options.rewardedZones = {adcoveConfig.zoneV4VC};
    // Subscribing comes before Configure so that no event raised from that call on is missed.
    engine::AdcoveClient::onConfigured.Subscribe(this, &AdsManagerV2::Adcove_onConfigured);
    engine::AdcoveClient::onAdLoaded.Subscribe(this, &AdsManagerV2::Adcove_onAdLoaded);
    engine::AdcoveClient::onLoadFailed.Subscribe(this, &AdsManagerV2::Adcove_onLoadFailed);
    engine::AdcoveClient::onClosed.Subscribe(this, &AdsManagerV2::Adcove_onClosed);
    engine::AdcoveClient::onExpiring.Subscribe(this, &AdsManagerV2::Adcove_onExpiring);
    engine::AdcoveClient::onRewardGranted.Subscribe(this, &AdsManagerV2::Adcove_onRewardGranted);
    adcoveSubscribed_ = true;
    engine::AdcoveClient::Current().Configure(adcoveConfig.appId, options, {adcoveConfig.zone, adcoveConfig.zoneV4VC});
  }
  // With the gate open, Update does not count this value down, and the next ResetAdsTimer
  // overwrites it. It only runs if the gate is already closed at this point.
  adsTimer = START_TIMER;
  engine::AdsService& ludo = engine::AdsService::Current();
  // An engine ads service that already runs, for instance from an earlier manager, is not
  // initialized again.
  if (!settings.useCurrentLudoProject && !ludo.IsInitialized())
    ludo.Initialize(settings.ludoAdsProjectId, settings.ludoAdsTestMode);
}

void AdsManagerV2::Update() {
  if (adsTimerReady) return;
  // Scaled game time: the countdown stands still while the time scale is 0.
  adsTimer -= engine::Time::deltaTime();
  if (adsTimer < 0) adsTimerReady = true;
}

void AdsManagerV2::Refuse(AdsType ad, const std::string& reason, bool rewarded) const {
  if (Settings().loggingEnabled)
    engine::Debug::Log("Cannot show ad {0}. Reason: {1} {2}", NameOf(ad), reason, rewarded ? "(rewarded)" : "(default)");
}

void AdsManagerV2::Shown(AdsType ad) const {
  if (Settings().loggingEnabled) engine::Debug::Log("Showing ad {0} {1}", NameOf(ad), "(default)");
}

engine::ClipbayClient* AdsManagerV2::Clipbay() { return gameObject().GetComponent<engine::ClipbayClient>(); }

void AdsManagerV2::RequestAdcove(const std::string& zone) { engine::AdcoveClient::Current().RequestAd(zone); }

// Hands one interstitial to the given network, or logs a refusal and returns false so that
// TryInOrder can go on to the next one. It looks at neither the gate nor the enabled flag; those
// belong to the callers.
bool AdsManagerV2::TryInterstitial(AdsType ad) {
  AdsSettingsV2& settings = Settings();
  switch (ad) {
    case AdsType::LudoAds: {
      engine::AdsService& ludo = engine::AdsService::Current();
      if (!settings.IsMarketUsingLudoAds() || !ludo.IsReady()) {
        Refuse(ad, kNotAvailable, false);
        return false;
      }
      ludo.Show();
      break;
    }
    case AdsType::Adcove:
      // A market without the network refuses, so the ordered mode goes on to the next one.
      if (!settings.IsMarketUsingAdcoveAds() || !AdcoveAd) {
        Refuse(ad, kNotAvailable, false);
        return false;
      }
      // The slot is not emptied here. Adcove_onClosed does that through ClearAndRequest, which
      // also asks for the replacement.
      engine::AdcoveClient::Current().Show(AdcoveAd);
      break;
    case AdsType::Clipbay: {
      engine::ClipbayClient* clipbay = Clipbay();
      // Only the market and the client are tested, not whether an interstitial is cached; a load
      // failure is reported later through didFailToLoadInterstitial.
      if (!AdsSettingsV2::IsMarketUsingClipbayAds() || !clipbay) {
        Refuse(ad, kNotAvailable, false);
        return false;
      }
      clipbay->ShowInterstitial(engine::ClipbayClient::kDefaultLocation);
      break;
    }
    case AdsType::USE_ORDER: return false;
  }
  Shown(ad);
  return true;
}

// Tries the current network and then its fallbacks until one accepts. `attempt` is TryInterstitial
// or TryRewarded, so both kinds of ad share one fallback rule. False means that all three refused.
template <class Try>
bool AdsManagerV2::TryInOrder(Try attempt) {
  const AdsType current = CurrentAdType();
  // The callers move the order on after true, so such an entry uses up one turn without an ad.
  // With {USE_ORDER, Clipbay} at index 0 nothing is shown and the index becomes 1.
  if (!IsNetwork(current)) return true;  // an entry that names no network counts as shown
  for (AdsType ad : Attempts(current))
    if ((this->*attempt)(ad)) return true;
  return false;
}

// The tests run in a fixed order: ads enabled, ordered mode, gate, then the named network.
// Disabled ads are logged as a refusal yet return true, because there is nothing for the caller to
// retry.
bool AdsManagerV2::ShowAd(AdsType ad, bool ignoreAdsTimer) {
  bool result = true;
  if (!AdsSettingsV2::AdsEnabled()) {
    Refuse(ad, "Ads disabled. Check ads settings.", false);
  } else if (ad == AdsType::USE_ORDER) {
    // ShowOrderedAds does its own gate test and reset; resetting here as well would move the order
    // twice for one ad.
    result = ShowOrderedAds(ignoreAdsTimer);
  } else if (!adsTimerReady && !ignoreAdsTimer) {
    Refuse(ad, engine::Format("Time to show ad is {0}", adsTimer), false);
    result = false;
  } else if (IsNetwork(ad)) {
    result = TryInterstitial(ad);
    // A refused ad leaves the gate open, so the caller may try again at once. Resetting also moves
    // the order, even though this network was named directly.
    if (result && !ignoreAdsTimer) ResetAdsTimer();
  }
  // Runs after every outcome, refusals included. This is how an interstitial slot emptied by a
  // failed load gets a new request.
  if (!AdcoveAd && Settings().market != AdsMarket::LudoStores) RequestAdcove(adcoveConfig.zone);
  return result;
}

bool AdsManagerV2::ShowOrderedAds(bool ignoreAdsTimer) {
  if (!adsTimerReady && !ignoreAdsTimer) {
    Refuse(AdsType::USE_ORDER, engine::Format("Time to show ad is {0}", adsTimer), false);
    return false;
  }
  if (!TryInOrder(&AdsManagerV2::TryInterstitial)) return false;
  if (!ignoreAdsTimer) ResetAdsTimer();
  return true;
}

// The rewarded counterpart of TryInterstitial, with the same contract: false lets the ordered mode
// go on. The reward is not settled here but in the network's later callback.
bool AdsManagerV2::TryRewarded(AdsType ad) {
  AdsSettingsV2& settings = Settings();
  switch (ad) {
    case AdsType::LudoAds: {
      engine::AdsService& ludo = engine::AdsService::Current();
      const std::string zone = settings.LudoAdsZone();
      if (!settings.IsMarketUsingLudoAds() || !ludo.IsReady(zone)) {
        Refuse(ad, kNotAvailable, true);
        return false;
      }
      // The video may finish after this manager is destroyed; the Ref is then empty and the result
      // is dropped.
      engine::Ref<AdsManagerV2> self(this);
      ludo.Show(zone, [self](engine::AdShowResult result) {
        if (self) self->HandleShowResult(result);
      });
      break;
    }
    case AdsType::Adcove: {
      // Read once, so the decision and the logged reason agree. During an online game Adcove is
      // refused even with an ad loaded, and the ordered mode moves on.
      const bool online = OnlineConnected();
      if (!settings.IsMarketUsingAdcoveAds() || !AdcoveRewardAd || online) {
        Refuse(ad, online && settings.IsMarketUsingAdcoveAds() ? "Is online" : kNotAvailable, false);
        return false;
      }
      engine::AdcoveClient::Current().Show(AdcoveRewardAd);
      ResetAdsTimer();
      break;
    }
    case AdsType::Clipbay: {
      engine::ClipbayClient* clipbay = Clipbay();
      if (!AdsSettingsV2::IsMarketUsingClipbayAds() || !clipbay ||
          !clipbay->HasRewardedVideo(engine::ClipbayClient::kDefaultLocation)) {
        Refuse(ad, kNotAvailable, true);
        return false;
      }
      clipbay->ShowRewardedVideo(engine::ClipbayClient::kDefaultLocation);
      break;
    }
    case AdsType::USE_ORDER: return false;
  }
  Shown(ad);
  return true;
}

// Tests neither AdsEnabled nor the gate: rewarded videos stay available when interstitials are
// switched off or counting down.
bool AdsManagerV2::ShowRewardedVideo(AdsType ad) {
  bool result = true;
  if (ad == AdsType::USE_ORDER)
    result = ShowOrderedRewardAds();
  else if (IsNetwork(ad))
    result = TryRewarded(ad);
  // Tops up after the attempt, whether it was shown or refused, so that a refusal for lack of a
  // video can succeed on a later request.
  if (Settings().market != AdsMarket::LudoStores) {
    engine::ClipbayClient* clipbay = Clipbay();
    if (clipbay && !clipbay->HasRewardedVideo(engine::ClipbayClient::kDefaultLocation))
      clipbay->CacheRewardedVideo(engine::ClipbayClient::kDefaultLocation);
    if (!AdcoveRewardAd) RequestAdcove(adcoveConfig.zoneV4VC);
  }
  return result;
}

bool AdsManagerV2::ShowRewardedVideoWithCallback(AdsType ad, std::function<void()> success) {
  // Stored before the request so that the action is in place however early the network reports
  // completion. One action is kept, so this drops that of an earlier video still running.
  onRewardWatched() = std::move(success);
  const bool started = ShowRewardedVideo(ad);
  // Otherwise a later, unrelated reward would run the action of a request that showed nothing.
  if (!started) onRewardWatched() = nullptr;
  return started;
}

bool AdsManagerV2::ShowOrderedRewardAds() {
  if (!TryInOrder(&AdsManagerV2::TryRewarded)) return false;
  NextAdType();
  return true;
}

void AdsManagerV2::ResetAdsTimer() {
  NextAdType();
  adsTimerReady = false;
  adsTimer = Settings().delayBetweenAds;
}

void AdsManagerV2::NextAdType() {
  // An empty order rotates over the default one, as in CurrentAdType; this also avoids a modulo by
  // zero. With three entries the index runs 0, 1, 2, 0.
  const std::size_t count = Settings().AdsShowOrder.empty() ? AdsSettingsV2::DefaultOrder().size()
                                                            : Settings().AdsShowOrder.size();
  currentAdTypeIndex = static_cast<int>((static_cast<std::size_t>(currentAdTypeIndex) + 1) % count);
}

void AdsManagerV2::RewardUser() {
  // The slot is emptied before the action runs. The action can therefore start another video with
  // its own callback without losing it, and a second completion finds nothing to pay.
  std::function<void()> action = std::exchange(onRewardWatched(), nullptr);
  if (action) action();
}

void AdsManagerV2::OnRewardFail() { onRewardWatchFail.Raise(); }

void AdsManagerV2::OnV4VCResult(bool success, const std::string&, int) {
  if (success)
    RewardUser();
  else
    OnRewardFail();
}

void AdsManagerV2::HandleShowResult(engine::AdShowResult result) {
  // Anything but Finished, a skipped video included, takes the fail path.
  if (result == engine::AdShowResult::Finished)
    RewardUser();
  else
    OnRewardFail();
}

void AdsManagerV2::ShowMoreGames() {
  const AdsSettingsV2& settings = Settings();
  if (settings.market == AdsMarket::LudoStores) return;
  engine::Browser::Open(settings.DeveloperURL());
}

// The first requests for both slots; before this event nothing has been loaded.
void AdsManagerV2::Adcove_onConfigured(const std::vector<std::string>& zones) {
  if (Settings().loggingEnabled) engine::Debug::Log("[Adcove] Initialized {0}", zones.size());
  RequestAdcove(adcoveConfig.zone);
  RequestAdcove(adcoveConfig.zoneV4VC);
}

void AdsManagerV2::Adcove_onAdLoaded(engine::AdcoveAdPtr ad) {
  if (!ad) return;
  if (Settings().loggingEnabled) engine::Debug::Log("[Adcove] On request {0}", ad->zoneId);
  // The zone id decides which slot an ad fills; an ad of another zone is ignored.
  if (ad->zoneId == adcoveConfig.zone) AdcoveAd = ad;
  if (ad->zoneId == adcoveConfig.zoneV4VC) AdcoveRewardAd = ad;
}

// Makes no new request, which avoids a tight loop while the network has nothing to offer. The next
// ShowAd or ShowRewardedVideo asks again.
void AdsManagerV2::Adcove_onLoadFailed(const std::string& zone) {
  if (Settings().loggingEnabled) engine::Debug::Log("[Adcove] On request failed {0}", zone);
  if (zone == adcoveConfig.zone) AdcoveAd.reset();
  if (zone == adcoveConfig.zoneV4VC) AdcoveRewardAd.reset();
}

// `ad` must not be one of the member slots: resetting that slot would empty the reference before
// zoneId is read for the request. The callers pass their own by-value pointer.
void AdsManagerV2::ClearAndRequest(const engine::AdcoveAdPtr& ad) {
  if (!ad) return;
  if (ad->zoneId == adcoveConfig.zone) AdcoveAd.reset();
  if (ad->zoneId == adcoveConfig.zoneV4VC) AdcoveRewardAd.reset();
  RequestAdcove(ad->zoneId);
}

void AdsManagerV2::Adcove_onClosed(engine::AdcoveAdPtr ad) {
  if (Settings().loggingEnabled) engine::Debug::Log("[Adcove] On closed {0}", ad ? ad->zoneId : std::string());
  ClearAndRequest(ad);
}

void AdsManagerV2::Adcove_onExpiring(engine::AdcoveAdPtr ad) {
  if (Settings().loggingEnabled) engine::Debug::Log("[Adcove] On expiring {0}", ad ? ad->zoneId : std::string());
  // An ad about to expire is replaced before a show can pick it up.
  ClearAndRequest(ad);
}

void AdsManagerV2::Adcove_onRewardGranted(const std::string& zone, bool success, const std::string& name, int amount) {
  if (Settings().loggingEnabled) engine::Debug::Log("[Adcove] On reward granted {0} zone {1}", success, zone);
  if (!success) return;
  OnV4VCResult(success, name, amount);
  RequestAdcove(zone);
}

void AdsManagerV2::didCloseInterstitial(const std::string&) { OnRewardFail(); }

void AdsManagerV2::didFailToLoadInterstitial(const std::string&) { OnRewardFail(); }

void AdsManagerV2::didCompleteRewardedVideo(const std::string&, int) { RewardUser(); }

// Fills both caches up front; the rewarded one is what HasRewardedVideo tests before a show.
void AdsManagerV2::Clipbay_didInitialize() {
  if (engine::ClipbayClient* clipbay = Clipbay()) {
    clipbay->CacheRewardedVideo(engine::ClipbayClient::kDefaultLocation);
    clipbay->CacheInterstitial(engine::ClipbayClient::kDefaultLocation);
  }
}
