#pragma once
// The info button: shown while the player owns cars that stand in no garage place, with a badge
// that marks it new until the player opens its panel (the badge returns at every refresh).
#include <functional>
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

class GUIGroup;

class InfoButtonUI final : public engine::Behaviour {
 public:
  static constexpr const char* VIEWED_KEY = "info_viewed";

  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::GameObject> newImage;
  engine::Ref<GUIGroup> ui;
  /// Ids of the owned cars in no garage place, in catalogue order (rebuilt at each refresh).
  std::vector<std::string> carsOutsideGarage;

  /// What the button reads of the car manager, which sits above it; ownership installs it.
  struct Hooks {
    /// Ids of every car that is available and primary-available and stands in no garage place.
    std::function<std::vector<std::string>()> carsOutsideGarage;
    /// Binds a handler to a car unlocked and a car placed in a garage; returns the unbinder.
    std::function<std::function<void()>(std::function<void()>)> subscribeCarChanges;
  };
  static Hooks& hooks();

  /// The saved-game "info_viewed" is 1.
  static bool IsViewed();
  static void SetViewed(bool viewed);

  /// Shows the panel and marks it viewed.
  void OnButtonClick();
  /// Rebuilds the list, shows the button when it is not empty and brings the badge back.
  void Refresh();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void RefreshBadge();
  std::function<void()> unbind_;
};
