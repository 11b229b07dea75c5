#pragma once
// Ad network A as the game uses it: configure it with the game's app id and zone ids, request an
// ad for a zone, show a loaded ad; it answers through its events. One client per process. Unless
// another is installed it is the in-process stand-in, LocalAdcove, whose fill, load delay and
// outcome the program or a test chooses.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/world_event.h"

namespace engine {

/// Options of the client's set-up.
struct AdcoveOptions {
  bool landscape = false;
  /// The zones of rewarded videos: their shown ads end with a granted (or refused) reward.
  std::vector<std::string> rewardedZones;
};

/// An ad the network has loaded for one zone.
struct AdcoveAd {
  std::string zoneId;
  /// Set once the ad was shown or has expired: it cannot be shown again.
  bool used = false;
};
using AdcoveAdPtr = std::shared_ptr<AdcoveAd>;

class AdcoveClient {
 public:
  virtual ~AdcoveClient() = default;

  static AdcoveClient& Current();
  /// Makes `client` current (not owned); null restores the stand-in.
  static void Install(AdcoveClient* client);

  virtual void Configure(std::string_view appId, const AdcoveOptions& options, std::vector<std::string> zones) = 0;
  /// Asks for an ad of a zone: onAdLoaded or onLoadFailed follows.
  virtual void RequestAd(std::string_view zoneId) = 0;
  /// Shows a loaded ad: onRewardGranted (rewarded zones) and onClosed follow.
  virtual void Show(const AdcoveAdPtr& ad) = 0;

  /// Set-up done: the configured zone ids.
  static inline WorldEvent<const std::vector<std::string>&> onConfigured;
  static inline WorldEvent<AdcoveAdPtr> onAdLoaded;
  /// A request found no ad: the zone id.
  static inline WorldEvent<const std::string&> onLoadFailed;
  static inline WorldEvent<AdcoveAdPtr> onClosed;
  static inline WorldEvent<AdcoveAdPtr> onExpiring;
  /// Zone id, success, reward name, amount.
  static inline WorldEvent<const std::string&, bool, const std::string&, int> onRewardGranted;
};

/// The in-process network A: every request fills (or not) after the load delay; a shown ad of a
/// rewarded zone grants its reward (or not) on the next frame, then closes.
class LocalAdcove final : public AdcoveClient {
 public:
  static LocalAdcove& Instance();

  void Configure(std::string_view appId, const AdcoveOptions& options, std::vector<std::string> zones) override;
  void RequestAd(std::string_view zoneId) override;
  void Show(const AdcoveAdPtr& ad) override;

  /// Whether requests find an ad (default: yes).
  void SetFill(bool fill) { fill_ = fill; }
  /// Real seconds a request takes (default 0: the next frame).
  void SetLoadDelay(float seconds) { loadDelay_ = seconds; }
  /// Whether shown rewarded ads are watched to the end (default: yes).
  void SetRewardSucceeds(bool succeeds) { rewardSucceeds_ = succeeds; }
  /// Expires a loaded ad at once, as the network does after a while.
  void Expire(const AdcoveAdPtr& ad);

  bool Configured() const { return configured_; }
  const std::string& AppId() const { return appId_; }
  const AdcoveOptions& Options() const { return options_; }
  int Requests() const { return requests_; }
  /// Zone ids of the ads shown so far, in order.
  const std::vector<std::string>& Shown() const { return shown_; }
  /// Ads of rewarded zones shown so far.
  int RewardedShown() const { return rewardedShown_; }

  /// Unconfigured, filling at once, rewards succeeding, nothing recorded; answers are dropped.
  void Reset();

 private:
  bool configured_ = false;
  bool fill_ = true;
  bool rewardSucceeds_ = true;
  float loadDelay_ = 0;
  int requests_ = 0;
  int rewardedShown_ = 0;
  std::string appId_;
  AdcoveOptions options_;
  std::vector<std::string> shown_;
  unsigned epoch_ = 0;
};

}  // namespace engine
