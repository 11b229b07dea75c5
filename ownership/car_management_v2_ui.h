#pragma once
// The car card: opens when the player steps onto a show-room's display place and shows the car's
// picture, name and one state row (owned; for coins, blueprints or a video; no free garage
// place; locked with its reason), a paid test drive of a car not owned, and after a purchase the
// choice of driving the car away at once or having it delivered to a garage chosen on a map.
// One per play scene.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class ToggleGroup;
}  // namespace engine
class CarManagerV2;
class CarState;
class CarStatsUI;
class Garage;
class GUIGroup;
class InteractiveMap;
class ShowRoomPlace;

class CarManagementV2UI : public engine::Behaviour {
 public:
  /// One row of the card: its object and its text.
  struct UIConfig {
    engine::Ref<engine::GameObject> ui;
    engine::Ref<engine::Text> text;
    void Describe(engine::Fields& f);
  };

  engine::Ref<GUIGroup> ui;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> nameText;
  /// The car's stats panel; the card only hides it.
  engine::Ref<CarStatsUI> statsUI;
  UIConfig locked;
  UIConfig unlockMoney;
  UIConfig unlockBlueprints;
  UIConfig unlockAds;
  UIConfig unlocked;
  UIConfig noFreeGaragePlace;
  UIConfig testDrive;
  /// Localization id of the format of the mission reason.
  std::string formatCompleteMission = "format_complete_mission";
  engine::Ref<GUIGroup> bought;
  engine::Ref<GUIGroup> preloader;
  engine::Ref<GUIGroup> error;
  engine::Ref<GUIGroup> delivered;
  engine::Ref<GUIGroup> mapUI;
  engine::Ref<engine::Button> applyButton;
  /// Found at creation.
  engine::Ref<CarManagerV2> carManager;
  /// The map inside the card, found at creation.
  engine::Ref<InteractiveMap> map;
  /// Made at creation on the map's object; never all off by the player.
  engine::Ref<engine::ToggleGroup> toggleGroup;
  engine::Ref<Garage> selectedGarage;

  /// The current world's card, set when it is created.
  static CarManagementV2UI* Instance();
  /// The car being bought (the car manager's `BuyingCar`).
  static const CarState* ActiveCar();

  /// Fills and shows the card for the place's car.
  void Show(ShowRoomPlace& place);
  /// Hides the card and the stats panel.
  void Hide();
  /// The buy buttons.
  void UnlockCar();
  void OnTestDriveButtonPressed();
  /// Hides `bought`; the bought car appears at the show-room.
  void DriveNow();
  /// Shows the garage map with fresh toggles.
  void PlaceToGarage();
  /// Delivers the bought car into the garage's first free place.
  void OnTargetGarageSelected(Garage* garage);
  /// Shows the preloader for that many game seconds.
  void ShowPreloader(float seconds);
  void RefreshGarageToggles();
  /// Interactable exactly while a garage is selected.
  void UpdateApplyButton();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine HidePreloader(float seconds);
  void OnCarUnlocked(const CarState* car);
  /// The ad's reward: unlocks the car pressed for, while it is still the one being bought.
  static void RewardAdCar(const CarState* pressed);
};
