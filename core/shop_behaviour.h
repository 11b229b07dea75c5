#pragma once
// The shop panel of a scene, with five tabs; any screen opens it on a tab through Show, usually
// right after a payment failed. It also offers coins and blueprints for a rewarded video.
#include <cstdint>
#include <functional>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

class GUIGroup;
namespace engine {
class Toggle;
}

class ShopBehaviour final : public engine::Behaviour {
 public:
  enum class OpenAction { None = 0, ShowCoins = 1, ShowCanister = 2, ShowCars = 3, ShowItems = 4, ShowBlueprints = 5 };

  engine::Ref<GUIGroup> gui;
  engine::Ref<engine::Toggle> coinsTabToggle;
  engine::Ref<engine::Toggle> canisterTabToggle;
  engine::Ref<engine::Toggle> carsTabToggle;
  engine::Ref<engine::Toggle> itemsTabToggle;
  engine::Ref<engine::Toggle> blueprintsTabToggle;

  /// The current world's last enabled shop; null while none is enabled.
  static ShopBehaviour* Instance();
  /// Opens the running scene's shop on the tab; nothing without a shop.
  static void Show(OpenAction action);
  void ShowShop(OpenAction action);
  /// Rewarded-video offers: the reward is paid only when the video was watched to the end.
  void ShowCoinsRewardedAd(int amount);
  void ShowBlueprintsRewardedAd(int amount);

  /// How the shop asks for a rewarded video (the ads service installs itself here; the shop
  /// lives below it). The callback runs only when the video was watched to its reward.
  using RewardedAdPlayer = std::function<void(std::function<void()> onRewarded)>;
  static void SetRewardedAdPlayer(RewardedAdPlayer player);
  /// How the shop reports a watched video to analytics (installed by the analytics service).
  using AnalyticsSender = std::function<void(const char* eventName)>;
  static void SetAnalyticsSender(AnalyticsSender sender);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowRewardedAd(std::function<void()> reward);
};
