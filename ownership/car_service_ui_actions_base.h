#pragma once
// A station's category actions: they tie the station's categories to the shared service screen
// (a button per category, what each category shows when it opens), run the offer to enter and
// start the visit.
#include <functional>
#include <map>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

class CarServiceBase;
class CarServiceCategoriesHolderBase;
class CarServiceCategory;
class CarServiceUI;
class CarServiceUIHolder;
class TuningController;
namespace engine {
class Button;
}

class CarServiceUIActionsBase : public engine::Behaviour {
 public:
  engine::Ref<CarServiceUI> serviceUI;
  engine::Ref<CarServiceBase> service;
  engine::Ref<CarServiceUIHolder> uiHolder;
  /// The car being served; set on entry, cleared by Hide.
  engine::Ref<TuningController> car;

  void Describe(engine::Fields& f) override;
  /// "OnEnterService" for a scene button.
  static void Handlers(engine::HandlerTable& h);
  /// Registers the show operations and the category buttons.
  void Awake() override;

  CarServiceCategoriesHolderBase* CategoriesHolder() const;
  /// Runs the show operation registered for the category; nothing when none is.
  void UpdateCategoryUI(CarServiceCategory* category);
  /// Shows or hides the enter prompt and binds its button to OnEnterService.
  virtual void OnPlayerInCarService(bool isPlayerIn);
  /// The player enters: the screen starts the entry with the current car.
  virtual void OnEnterService();
  /// The visit ended: the screen hides.
  void Hide();

 protected:
  /// The default category shows nothing of its own.
  virtual void ConfigureUpdateCategoryActions();
  virtual void ConfigureCategoriesUIButtons() = 0;
  /// Registers what opening the category shows.
  void Register(CarServiceCategory* category, std::function<void()> show);
  /// Binds the category's button on the screen to this station.
  void Bind(CarServiceCategory* category, engine::Button* button);

  std::map<const CarServiceCategory*, std::function<void()>> updateCategoryActionsMap;
};
