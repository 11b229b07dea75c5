#pragma once
// The first-car choice: a list of catalogue cars, one toggle each, with the price of the car
// switched on; Apply charges half the price of a car that is not free and hands the car on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"

namespace engine {
class GameObject;
class ResourceRequest;
class ScrollRect;
class Text;
class ToggleGroup;
class Transform;
}  // namespace engine
class CarSelectionToggleTemplate;
class CarState;
class GUIGroup;
class MainMenuController;

class CarSelectionUI final : public engine::Behaviour {
 public:
  static constexpr const char* ICONS_ATLAS = "CarIconsAtlas";
  using CarCallback = std::function<void(const CarState&)>;

  engine::Ref<GUIGroup> ui;
  engine::Ref<engine::ToggleGroup> toggleGroup;
  /// Parent of the entries.
  engine::Ref<engine::Transform> root;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<CarSelectionToggleTemplate> template_;
  engine::Ref<engine::GameObject> freePrice;
  engine::Ref<engine::GameObject> moneyPrice;
  engine::Ref<engine::GameObject> blueprintPrice;
  engine::Ref<engine::Text> moneyPriceText;
  engine::Ref<engine::Text> blueprintPriceText;

  /// Shows the panel and fills it with the cars, one entry per frame; the first is selected.
  void Show(std::vector<const CarState*> cars, CarCallback callback);
  void Hide();
  /// Takes the selected car, charging half its price when it is not free; opens the shop when
  /// the balance does not cover it.
  void OnApplyButtonPressed();
  /// The car selected now, or null.
  const CarState* CurrentCar() const { return currentCar_; }

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine Fill(std::vector<const CarState*> cars);
  void SelectCar(const CarState& car);
  bool IsDefaultCar(const CarState& car) const;
  void ClearEntries();

  CarCallback onCarSelected_;
  const CarState* currentCar_ = nullptr;
  engine::Ref<MainMenuController> mainMenu_;
  std::shared_ptr<engine::ResourceRequest> atlasRequest_;
  std::vector<engine::Ref<engine::GameObject>> entries_;
};
