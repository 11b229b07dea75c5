#pragma once
// The one service screen of a play scene, shared by its stations: the enter prompt and the
// preloader around entry and exit, the play panels hidden during a visit, one button per category
// the station and the car offer, one panel per kind of category, the item grid with its marks and
// lock rules, the slider, text and colour panels, and the apply button kept in step with the
// previewed item.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "car_model/i_car_service_ui.h"
#include "core/gui_group.h"
#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "ownership/service_ui_type.h"

class BaseConfig;
class CarServiceBase;
class CarServiceCamera;
class DecalData;
class CarServiceCategory;
class CarServiceUIHolder;
class CarStatsUI;
class ServiceApplyButton;
class TuningController;
namespace engine {
class Button;
class Camera;
class ColorPicker;
class PaintableTexture;
class Slider;
struct PointerEventData;
}  // namespace engine

class CarServiceUI final : public engine::Behaviour, public ICarServiceUI {
 public:
  /// The grid's scroll to the fitted item takes this long, seconds.
  static constexpr float SLIDER_MOVE_TIME = 0.2f;
  /// The click target of a grid: the item's index.
  using IntDelegate = std::function<void(int)>;

  std::vector<engine::Ref<GUIGroup>> hideUI;
  engine::Ref<GUIGroup> enterServiceUI;
  engine::Ref<GUIGroup> mainUI;
  engine::Color selectedButtonColor = engine::Color::green;
  engine::Color currentButttonColor = engine::Color::red;
  engine::Color defaultButtonColor = engine::Color::white;
  std::string formatCompleteMission = "format_complete_mission";
  std::string performanceItemLockText = "label_unlock_previous_item";
  /// May be absent: entry and exit then keep their delays without it.
  engine::Ref<GUIGroup> preloader;

  // Run-time state.
  engine::Ref<CarServiceBase> service;
  engine::Ref<TuningController> car;
  engine::Ref<ServiceApplyButton> applyButton;
  engine::Ref<engine::ColorPicker> colorPicker;
  engine::Ref<engine::Slider> frontSlider, rearSlider;
  engine::Ref<CarStatsUI> statsUI;
  engine::Ref<CarServiceUIHolder> uiHolder;

  void Describe(engine::Fields& f) override;
  /// "OnExitPressed", "OnExitCategoryPressed" and "OnApplyPressed" for the screen's buttons.
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  // For the category actions.
  /// Registers the category's button for the station; a click opens the category of whichever
  /// station is being visited.
  void AddButton(CarServiceCategory& category, engine::Button& button, CarServiceBase& station);
  void OnEnterService(CarServiceBase* station, TuningController* car);
  void Hide();
  void CreateBaseConfigs(const std::vector<BaseConfig*>& items, IntDelegate click, int selectedIndex,
                         int currentIndex, bool lockNext, int defaultIndex, bool useSlider);
  void CreateBaseConfigsNoSlider(const std::vector<BaseConfig*>& items, IntDelegate click, int selectedIndex,
                                 int currentIndex, bool lockNext, int defaultIndex, bool useSlider) {
    CreateBaseConfigs(items, std::move(click), selectedIndex, currentIndex, lockNext, defaultIndex, useSlider);
  }
  void CreateSliderCategory(std::function<void(float)> front, std::function<void(float)> rear, float frontValue,
                            float rearValue);
  void ShowTextCategory(std::function<void(std::string)> action);
  void ShowWheels(IntDelegate wheel, std::function<void(float)> rimSize, TuningController& car);
  void CrateColorCategory(std::function<void(engine::Color)> action, const engine::Color& color);
  /// The paint panel: the decal editor starts on the car's paintable texture, and the apply button
  /// runs the editor's apply first, then the screen's apply only when a decal was recorded.
  void CreatePaintCategory(std::function<void(const std::vector<const DecalData*>&)> paint,
                           std::function<void(int, int)> refresh, CarServiceCamera* camera,
                           engine::PaintableTexture* texture);
  void UpdateServiceButton() { UpdateServiceButton(true); }
  void UpdateServiceButton(bool appliable);

  // For the station.
  void Show();
  void UpdateCategory();
  void OnChangedApplied();
  void SetCategoryUIVisible(const CarServiceCategory& category, bool visible);
  void SetCategoryButtonSelected(const CarServiceCategory& category, bool selected);
  /// The category's panel; a set-up error (logged, none) when its kind has no panel.
  GUIGroup* GetUI(const CarServiceCategory& category);
  /// The category's button; a set-up error (logged, none) when none was registered.
  engine::Button* GetButton(const CarServiceCategory& category);

  // Bound to the screen's controls.
  void OnExitPressed();
  void OnExitCategoryPressed();
  void OnApplyPressed();
  void OnDrag(engine::PointerEventData& data);

  /// Which category buttons the visit shows, by the station kind and the car's features.
  void InitializeUI();
  void UpdateCategories();
  /// The fully-upgraded marks of the performance buttons.
  void UpdateUnlockedImages();

  // For the repair panel.
  TuningController* ServicedCar() override { return car.Get(); }
  void PlayDefaultClip(float volume) override;

  /// Whether an exit press waits for its delay.
  bool IsLeaving() const { return leaving_; }

 private:
  GUIGroup* ActivePanel();
  void ShowButtonOf(CarServiceCategory* category, bool show);

  struct ButtonEntry {
    engine::Ref<CarServiceBase> station;
    engine::Ref<CarServiceCategory> category;
  };
  std::map<const CarServiceCategory*, engine::Ref<engine::Button>> categoryButtonsMap_;
  /// Per shared button, the category of each station it opens.
  std::map<const engine::Button*, std::vector<ButtonEntry>> buttonStations_;
  std::map<ServiceUIType, engine::Ref<GUIGroup>> categoryUIMap_;
  engine::RoutineHandle scroll_;
  bool leaving_ = false;
};
