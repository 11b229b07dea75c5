/*
 * Runs one visit at a time on a screen that several stations share. Entering stores the station
 * and the car and calls the station after a delay; leaving calls it again, and Hide drops both
 * references. In between, the station's active category decides which panel the Create and Show
 * methods fill, and input there goes to the callbacks passed in. The apply button follows the
 * station's selected item, so it is updated after a callback has run. Applying and leaving a
 * category are passed on to the station first, then marks or stats are refreshed.
 */
#include "ownership/car_service_ui.h"

#include <algorithm>
#include <memory>

#include "car_model/body_kit_config.h"
#include "car_model/car_damage.h"
#include "car_model/tuning_controller.h"
#include "core/coroutine_utility.h"
#include "core/player_money.h"
#include "core/text_localization.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/color_picker.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ownership/car_service_base.h"
#include "ownership/car_service_categories_holder_common.h"
#include "ownership/car_service_categories_holder_paint.h"
#include "ownership/paint_ui.h"
#include "ownership/car_service_categories_holder_sound.h"
#include "ownership/car_service_category.h"
#include "ownership/car_service_ui_holder.h"
#include "ownership/car_stats_ui.h"
#include "ownership/performance_parts.h"
#include "ownership/service_apply_button.h"
#include "ownership/service_button.h"

namespace {

// Less than PRELOADER_TIME, so the station is entered or left at 1.5 s while the preloader, hidden
// at 3 s, still covers the change.
constexpr float SERVICE_DELAY = 1.5f;
constexpr float PRELOADER_TIME = 3;

void SetObjectActive(engine::Component* c, bool active) {
  if (c) c->gameObject().SetActive(active);
}

/// The first control of a kind under the panel; unless asked, only one whose own object is active
/// (the panel itself may still be hidden while its content is built).
template <class T>
T* First(GUIGroup& panel, bool includeInactive) {
  for (T* t : panel.GetComponentsInChildren<T>(true))
    if (includeInactive || t->gameObject().ActiveSelf()) return t;
  return nullptr;
}

}  // namespace

void CarServiceUI::Describe(engine::Fields& f) {
  f("hideUI", hideUI);
  f("enterServiceUI", enterServiceUI);
  f("mainUI", mainUI);
  f("selectedButtonColor", selectedButtonColor);
  f("currentButttonColor", currentButttonColor);
  f("defaultButtonColor", defaultButtonColor);
  f("formatCompleteMission", formatCompleteMission);
  f("performanceItemLockText", performanceItemLockText);
  f("preloader", preloader);
}

void CarServiceUI::Handlers(engine::HandlerTable& h) {
  h("OnExitPressed", &CarServiceUI::OnExitPressed);
  h("OnExitCategoryPressed", &CarServiceUI::OnExitCategoryPressed);
  h("OnApplyPressed", &CarServiceUI::OnApplyPressed);
}

// Builds the map from panel kind to panel that GetUI reads. Without a CarServiceUIHolder the map
// stays empty, so each lookup logs an error and returns null.
void CarServiceUI::Awake() {
  statsUI.Reset(GetComponentInChildren<CarStatsUI>(true));
  uiHolder.Reset(GetComponent<CarServiceUIHolder>());
  applyButton.Reset();
  SetObjectActive(enterServiceUI.Get(), false);
  if (!uiHolder) return;
  const CarServiceUIHolder& h = *uiHolder;
  categoryUIMap_ = {{ServiceUIType::DefaultCategory, h.defaultCategoryUI}, {ServiceUIType::CarNumber, h.carNumberUI},
                    {ServiceUIType::Sliders, h.slidersUI},         {ServiceUIType::BasicColor, h.basicColorUI},
                    {ServiceUIType::AlphaColor, h.alphaColorUI},   {ServiceUIType::BasicCategory, h.basicCategoryUI},
                    {ServiceUIType::PerformanceCategory, h.performanceCategoryUI},
                    {ServiceUIType::Paint, h.paintUI},             {ServiceUIType::Repair, h.repairUI}};
}

void CarServiceUI::Start() {
  for (auto& [type, panel] : categoryUIMap_) SetObjectActive(panel.Get(), false);
}

// Stopping the routines also drops a pending exit, which would have cleared leaving_ itself.
// Without the reset here OnExitPressed would refuse each later press.
void CarServiceUI::OnDisable() {
  StopAllRoutines();
  leaving_ = false;
}

// Keeps two indexes: category to button, for showing and colouring, and button to one entry per
// station, for clicks. Registering a station again on the same button replaces its category
// instead of adding a second entry.
void CarServiceUI::AddButton(CarServiceCategory& category, engine::Button& button, CarServiceBase& station) {
  categoryButtonsMap_[&category] = engine::Ref<engine::Button>(button);
  std::vector<ButtonEntry>& entries = buttonStations_[&button];
  auto same = std::find_if(entries.begin(), entries.end(), [&](const ButtonEntry& e) { return e.station.Get() == &station; });
  if (same != entries.end())
    same->category.Reset(&category);
  else
    entries.push_back({engine::Ref<CarServiceBase>(station), engine::Ref<CarServiceCategory>(category)});
  // One listener serves all stations of the button. Without the removal, a button registered by
  // two stations would open the category twice per click.
  button.onClick.RemoveAllListeners();
  engine::Ref<CarServiceUI> self(this);
  const engine::Button* key = &button;
  // The station is looked up at click time, not captured: with entries for stations A and B, a
  // click during a visit to B opens B's category. The raw button pointer is only a map key and is
  // not dereferenced.
  button.onClick.AddListener([self, key] {
    if (!self || !self->service) return;
    auto it = self->buttonStations_.find(key);
    if (it == self->buttonStations_.end()) return;
    for (const ButtonEntry& e : it->second) {
      if (e.station.Get() != self->service.Get() || !e.category) continue;
      CarServiceBase& station = *self->service;
      // Another category never carries an unpaid preview along.
      if (station.activeCategory() != e.category.Get()) station.DropPreview();
      station.ChangeServiceCategory(e.category.Get());
      return;
    }
  });
}

void CarServiceUI::OnEnterService(CarServiceBase* station, TuningController* tuning) {
  SetObjectActive(enterServiceUI.Get(), false);
  if (preloader) preloader->Show();
  // Set at once, not after the delay, so that panels built once the station is entered find their
  // station and car.
  car.Reset(tuning);
  service.Reset(station);
  engine::Ref<CarServiceUI> self(this);
  if (station) {
    engine::Ref<CarServiceBase> target(station);
    CoroutineUtility::Do(*this, [target] { if (target) target->EnterService(); }, SERVICE_DELAY);
  }
  if (preloader)
    CoroutineUtility::Do(*this, [self] {
      if (!self) return;
      if (self->preloader) self->preloader->Hide();
      SetObjectActive(self->enterServiceUI.Get(), false);
    }, PRELOADER_TIME);
}

void CarServiceUI::OnExitPressed() {
  // One exit per visit: a second press while the first waits would leave twice.
  if (leaving_ || !service) return;
  leaving_ = true;
  if (preloader) preloader->Show();
  engine::Ref<CarServiceUI> self(this);
  CoroutineUtility::Do(*this, [self] {
    if (!self) return;
    self->leaving_ = false;
    if (self->service) self->service->ExitService();
  }, SERVICE_DELAY);
  if (preloader)
    CoroutineUtility::Do(*this, [self] { if (self && self->preloader) self->preloader->Hide(); }, PRELOADER_TIME);
}

void CarServiceUI::Show() {
  for (auto& panel : hideUI)
    if (panel) panel->Hide();
  if (mainUI) mainUI->Show();
  if (uiHolder) SetObjectActive(uiHolder->basicCategoryPaintingButton.Get(), false);
  if (statsUI && car) {
    statsUI->SetCar(car->Controller());
    statsUI->Refresh();
  }
  InitializeUI();
  UpdateUnlockedImages();
}

// Restores the play panels and ends the visit for this screen. With service empty, category
// clicks, exit presses and drags do nothing until the next entry.
void CarServiceUI::Hide() {
  for (auto& panel : hideUI)
    if (panel) panel->Show();
  if (mainUI) mainUI->Hide();
  car.Reset();
  service.Reset();
}

void CarServiceUI::ShowButtonOf(CarServiceCategory* category, bool show) {
  if (!category) return;
  auto it = categoryButtonsMap_.find(category);
  if (it != categoryButtonsMap_.end()) SetObjectActive(it->second.Get(), show);
}

void CarServiceUI::InitializeUI() {
  // Buttons of all stations share this map, so they are hidden first and then only the visited
  // station's are turned back on. Hiding later would also switch off a button that two stations
  // share.
  for (auto& [category, button] : categoryButtonsMap_) SetObjectActive(button.Get(), false);
  if (uiHolder) {
    if (uiHolder->policeLights) uiHolder->policeLights->SetActive(false);
    if (uiHolder->perfomance) uiHolder->perfomance->SetActive(false);
  }
  if (!service || !car || !car->config) {
    UpdateCategories();
    return;
  }
  const TuningConfig& c = *car->config;
  // The concrete type of the category holder tells the station kind. The police light and
  // performance groups come back only for the common holder.
  if (auto* h = dynamic_cast<CarServiceCategoriesHolderCommon*>(service->carServiceCategories.Get())) {
    ShowButtonOf(h->wheels.Get(), c.wheels);
    ShowButtonOf(h->clirrens.Get(), c.clirrens);
    ShowButtonOf(h->camber.Get(), c.wheelCamber);
    ShowButtonOf(h->number.Get(), c.carNumber);
    ShowButtonOf(h->door.Get(), c.doors);
    ShowButtonOf(h->spoilers.Get(), c.spoilers);
    ShowButtonOf(h->policeFlasher.Get(), c.policeFlasher);
    ShowButtonOf(h->mainStroboscope.Get(), c.mainStroboscope);
    ShowButtonOf(h->secondaryStroboscope.Get(), c.secondaryStroboscope);
    ShowButtonOf(h->rearStroboscope.Get(), c.rearStroboscope);
    ShowButtonOf(h->repair.Get(), static_cast<bool>(CarDamage::DamageEnable));
    if (uiHolder) {
      if (uiHolder->policeLights) uiHolder->policeLights->SetActive(true);
      if (uiHolder->perfomance) uiHolder->perfomance->SetActive(true);
    }
    for (const PerformancePart& p : PerformanceParts()) ShowButtonOf((h->*p.category).Get(), c.*p.flag);
  } else if (auto* s = dynamic_cast<CarServiceCategoriesHolderSound*>(service->carServiceCategories.Get())) {
    ShowButtonOf(s->subwoofer.Get(), c.subwoofer);
    ShowButtonOf(s->subwooferColor.Get(), c.subwooferColor);
  } else if (auto* p = dynamic_cast<CarServiceCategoriesHolderPaint*>(service->carServiceCategories.Get())) {
    ShowButtonOf(p->chasisMaterial.Get(), c.chasisMaterial);
    ShowButtonOf(p->wheelsColor.Get(), c.wheelColor);
    ShowButtonOf(p->paint.Get(), c.paint);
    ShowButtonOf(p->glassColor.Get(), c.glassColor);
  }
  UpdateCategories();
}

GUIGroup* CarServiceUI::ActivePanel() {
  if (!service || !service->activeCategory()) return nullptr;
  return GetUI(*service->activeCategory());
}

// Reuses the buttons already in the panel instead of creating any. selectedIndex is the previewed
// item, currentIndex the fitted one, and lockNext makes the items a ladder to be unlocked in
// order. No entry of items may be null.
void CarServiceUI::CreateBaseConfigs(const std::vector<BaseConfig*>& items, IntDelegate click, int selectedIndex,
                                     int currentIndex, bool lockNext, int defaultIndex, bool useSlider) {
  GUIGroup* panel = ActivePanel();
  if (!panel || !car) return;
  const std::vector<ServiceButton*> buttons = panel->GetComponentsInChildren<ServiceButton>(true);
  engine::ScrollRect* view = panel->GetComponentInChildren<engine::ScrollRect>(true);
  const int count = static_cast<int>(items.size());

  // An empty grid has nowhere to scroll to.
  if (view && count > 0 && selectedIndex == currentIndex && lockNext) {
    // Ends the previous scroll, which would otherwise pull the same view towards another goal.
    StopRoutine(scroll_);
    // Both lambdas outlive this call and share the timer through the pointer. The goal is a
    // fraction of the row: index 3 of 6 items gives 0.5. Each step starts from the present
    // position, not from the first one.
    auto timer = std::make_shared<float>(0);
    engine::Ref<engine::ScrollRect> target(view);
    const float goal = static_cast<float>(selectedIndex) / static_cast<float>(count);
    scroll_ = CoroutineUtility::DoRepeating(
        *this, engine::Time::deltaTime(), [timer] { return *timer <= SLIDER_MOVE_TIME; },
        [timer, target, goal] {
          if (target)
            target->SetHorizontalNormalizedPosition(
                engine::Mathf::Lerp(target->HorizontalNormalizedPosition(), goal, *timer / SLIDER_MOVE_TIME));
          *timer += engine::Time::deltaTime();
        });
  }

  TuningController& tuning = *car;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    ServiceButton& b = *buttons[static_cast<std::size_t>(i)];
    // With 8 buttons and 5 items, buttons 5 to 7 are hidden; with more items than buttons, the
    // surplus items are not shown.
    if (i >= count) {
      b.gameObject().SetActive(false);
      continue;
    }
    b.gameObject().SetActive(true);
    BaseConfig& item = *items[static_cast<std::size_t>(i)];
    item.IsDefaultConfig = i == defaultIndex;
    const bool fitted = i == currentIndex;
    // Two separate locks: unlocked concerns the primary one, such as money or an advert, and open
    // the secondary one, such as a mission. An item that is only unpaid stays pressable, so it can
    // be previewed first.
    const bool unlocked = tuning.IsConfigUnlocked(item);
    const bool open = item.SecondaryUnlocked();
    const bool previousUnlocked = i == 0 || tuning.IsConfigUnlocked(*items[static_cast<std::size_t>(i - 1)]);
    // With lockNext and only items 0 and 1 unlocked, item 2 can be pressed and item 3 is blocked
    // by item 2. Item 0 has no predecessor and is never blocked.
    const bool blocked = lockNext && !previousUnlocked;

    if (b.locked) b.locked->gameObject().SetActive(!open || blocked);
    if (b.button) b.button->SetInteractable(open && !blocked);
    // The ladder's message goes before the mission's. The text is cleared in the last case because
    // a reused button may still hold the message of an earlier item.
    if (b.lockedText) {
      if (blocked)
        b.lockedText->text = TextLocalization::Localize(performanceItemLockText);
      else if (item.secondaryLock == LockType::MISSION)
        b.lockedText->text = !item.customLockId.empty()
                                 ? TextLocalization::Localize(item.customLockId)
                                 : TextLocalization::LocalizeFormat(formatCompleteMission,
                                                                    TextLocalization::Localize(item.missionId));
      else
        b.lockedText->text.clear();
    }
    const LockType lock = item.PrimaryLock();
    // The fitted item shows the free mark whatever its lock. For the others at most one mark is
    // on: an item with a price but a closed secondary lock shows none.
    if (fitted) {
      b.ad.SetActive(false);
      b.money.SetActive(false);
      b.blueprints.SetActive(false);
      b.free.SetActive(true);
    } else {
      b.ad.SetActive(!unlocked && open && lock == LockType::AD);
      b.money.SetActive(!unlocked && open && lock == LockType::MONEY);
      b.blueprints.SetActive(!unlocked && open && lock == LockType::BLUEPRINTS);
      b.free.SetActive(lock == LockType::NONE || (open && unlocked));
    }
    if (b.image) {
      b.image->sprite = item.Icon();
      b.image->color = item.IconColor();
    }
    const std::string price = PlayerMoney::Format(item.Price());
    if (b.money.text) b.money.text->text = price;
    if (b.blueprints.text) b.blueprints.text->text = price;
    // The previewed item takes currentButttonColor and the fitted one selectedButtonColor. When
    // both are the same item the preview colour wins, as it is tested first.
    if (b.button && b.button->targetGraphic)
      b.button->targetGraphic->color = i == selectedIndex   ? currentButttonColor
                                       : i == currentIndex ? selectedButtonColor
                                                           : defaultButtonColor;
    if (b.button) {
      b.button->onClick.RemoveAllListeners();
      engine::Ref<CarServiceUI> self(this);
      // The callback runs first because UpdateServiceButton reads the station's selected item,
      // which the callback may change. A click on the fitted item passes false, which disables the
      // apply button.
      b.button->onClick.AddListener([self, click, i, currentIndex] {
        if (click) click(i);
        if (self) self->UpdateServiceButton(i != currentIndex);
      });
    }
  }
  if (engine::Slider* slider = First<engine::Slider>(*panel, false)) slider->gameObject().SetActive(useSlider);
}

// Takes the active sliders in the order the panel returns them, the first as front and the second
// as rear. With one slider, rearSlider stays empty and the rear callback is dropped.
void CarServiceUI::CreateSliderCategory(std::function<void(float)> front, std::function<void(float)> rear,
                                        float frontValue, float rearValue) {
  GUIGroup* panel = ActivePanel();
  if (!panel) return;
  std::vector<engine::Slider*> sliders;
  for (engine::Slider* s : panel->GetComponentsInChildren<engine::Slider>(true))
    if (s->gameObject().ActiveSelf()) sliders.push_back(s);
  frontSlider.Reset(sliders.size() > 0 ? sliders[0] : nullptr);
  rearSlider.Reset(sliders.size() > 1 ? sliders[1] : nullptr);
  const std::pair<engine::Slider*, std::pair<std::function<void(float)>, float>> pairs[] = {
      {frontSlider.Get(), {std::move(front), frontValue}}, {rearSlider.Get(), {std::move(rear), rearValue}}};
  for (const auto& [slider, action] : pairs) {
    if (!slider) continue;
    slider->onValueChanged.RemoveAllListeners();
    // Set between removing the old listeners and adding the new one, so the starting value reaches
    // no callback as if the player had moved the slider.
    slider->SetNormalizedValue(action.second);
    if (action.first) slider->onValueChanged.AddListener(action.first);
  }
}

void CarServiceUI::ShowTextCategory(std::function<void(std::string)> action) {
  GUIGroup* panel = ActivePanel();
  if (!panel || !car) return;
  engine::InputField* field = First<engine::InputField>(*panel, false);
  if (!field) return;
  field->onValueChanged.RemoveAllListeners();
  // Starts from the previewed number, set without notifying, so that only later edits reach the
  // action.
  field->SetTextWithoutNotify(car->currentState.carNumber);
  if (action) field->onValueChanged.AddListener(std::move(action));
}

// Extends the item grid with a rim size slider. The grid is built first because it also sets the
// slider's visibility, which the last line here then overrides for the previewed wheel.
void CarServiceUI::ShowWheels(IntDelegate wheel, std::function<void(float)> rimSize, TuningController& tuning) {
  if (!tuning.config) return;
  TuningConfig& config = *tuning.config;
  static std::vector<WheelConfig> none;
  std::vector<WheelConfig>& wheels = config.wheelsConfig ? config.wheelsConfig->wheels : none;
  CreateBaseConfigs(ConfigItems(wheels), std::move(wheel), tuning.currentState.wheel, tuning.savedState.wheel, false,
                    config.defaultWheel, true);
  GUIGroup* panel = ActivePanel();
  engine::Slider* slider = panel ? panel->GetComponentInChildren<engine::Slider>(true) : nullptr;
  if (!slider) return;
  slider->onValueChanged.RemoveAllListeners();
  slider->SetNormalizedValue(tuning.currentState.GetDiskSize(tuning.currentState.wheel, wheels, config.defaultWheelDiscSize));
  if (rimSize) slider->onValueChanged.AddListener(std::move(rimSize));
  const int current = tuning.currentState.wheel;
  const bool changeable = current >= 0 && current < static_cast<int>(wheels.size()) &&
                          wheels[static_cast<std::size_t>(current)].changeDiscSize;
  // Both the car and the previewed wheel must allow it: index -1, or a wheel without
  // changeDiscSize, hides the slider.
  slider->gameObject().SetActive(config.wheelDiscSize && changeable);
}

void CarServiceUI::CrateColorCategory(std::function<void(engine::Color)> action, const engine::Color& color) {
  GUIGroup* panel = ActivePanel();
  colorPicker.Reset(panel ? panel->GetComponentInChildren<engine::ColorPicker>(true) : nullptr);
  if (!colorPicker) return;
  colorPicker->onValueChanged.Clear();
  colorPicker->SetColorWithoutNotify(color);
  if (action) colorPicker->onValueChanged.Subscribe([action](engine::Color c) { action(c); });
}

// Gives the panel two ways to apply: the last callback passed to Init goes straight to
// OnApplyPressed, while the panel's apply button must get true from DoPaint first.
void CarServiceUI::CreatePaintCategory(std::function<void(const std::vector<const DecalData*>&)> paint,
                                       std::function<void(int, int)> refresh, CarServiceCamera* camera,
                                       engine::PaintableTexture* texture) {
  GUIGroup* panel = ActivePanel();
  if (!panel) return;
  PaintUI* editor = panel->GetComponentInChildren<PaintUI>(true);
  engine::Ref<CarServiceUI> self(this);
  if (editor)
    editor->Init(camera, texture, car.Get(), std::move(paint), std::move(refresh), [self] {
      if (self) self->OnApplyPressed();
    });
  ServiceApplyButton* apply = panel->GetComponentInChildren<ServiceApplyButton>(true);
  if (!apply) return;
  engine::Ref<PaintUI> editorRef(editor);
  apply->SetAction([self, editorRef] {
    // Nothing recorded (no decal placed, its preview not landed, an empty text): nothing is charged.
    if (!editorRef || !editorRef->DoPaint()) return;
    if (self) self->OnApplyPressed();
  });
}

// Puts the apply button in step with the station's selected item. A locked item shows the one
// group that fits its lock, for instance price for MONEY; an unlocked one shows none and stays
// pressable. With no item the button is disabled and all three groups are hidden.
void CarServiceUI::UpdateServiceButton(bool appliable) {
  if (!applyButton) return;
  const BaseConfig* item = service ? service->selectedConfig() : nullptr;
  appliable = appliable && item;
  if (engine::Button* button = applyButton->button()) button->SetInteractable(appliable);
  const bool locked = item && car && !car->IsConfigUnlocked(*item);
  const LockType lock = item ? item->PrimaryLock() : LockType::NONE;
  const bool coin = appliable && locked && lock == LockType::MONEY;
  const bool blue = appliable && locked && lock == LockType::BLUEPRINTS;
  SetObjectActive(applyButton->ad.Get(), appliable && locked && lock == LockType::AD);
  SetObjectActive(applyButton->price.Get(), coin);
  SetObjectActive(applyButton->blueprints.Get(), blue);
  if (!item) return;
  const std::string price = PlayerMoney::Format(item->Price());
  if (coin && applyButton->textCoin) applyButton->textCoin->text = price;
  if (blue && applyButton->textBlueprint) applyButton->textBlueprint->text = price;
}

// The marks are refreshed after the station has acted, since applying may have unlocked or fitted
// the last tier.
void CarServiceUI::OnApplyPressed() {
  if (service) service->ApplyChanges();
  UpdateUnlockedImages();
}

void CarServiceUI::OnChangedApplied() {
  UpdateServiceButton(true);
  if (statsUI) statsUI->ResetCarStats();
}

void CarServiceUI::OnExitCategoryPressed() {
  if (service) service->OnExitCategory();
  if (statsUI) statsUI->ResetCarStats();
}

// The apply button belongs to the panel, so it is looked up before UpdateServiceButton uses it.
// With no panel the reference becomes empty and that call returns at once.
void CarServiceUI::UpdateCategory() {
  GUIGroup* panel = ActivePanel();
  applyButton.Reset(panel ? panel->GetComponentInChildren<ServiceApplyButton>(true) : nullptr);
  UpdateCategories();
  UpdateServiceButton(true);
}

void CarServiceUI::UpdateCategories() {
  if (!service || !car || !car->config) return;
  auto* holder = dynamic_cast<CarServiceCategoriesHolderSound*>(service->carServiceCategories.Get());
  if (!holder || !holder->subwooferColor) return;
  engine::Button* button = GetButton(*holder->subwooferColor);
  if (!button) return;
  const TuningConfig& c = *car->config;
  const int index = car->currentState.subwoofer;
  // Index -1, an index past the list and a config without an entity all give false. The index
  // comes from the previewed state, so trying another subwoofer can change the result before it is
  // paid for.
  const bool colourable = index >= 0 && index < static_cast<int>(c.subwooferConfigs.size()) &&
                          c.subwooferConfigs[static_cast<std::size_t>(index)].entity &&
                          c.subwooferConfigs[static_cast<std::size_t>(index)].entity->isColorable;
  // A car that offers no subwoofer choice keeps its colour button pressable whatever the test
  // above gave.
  button->SetInteractable(!c.subwoofer || colourable);
}

void CarServiceUI::SetCategoryUIVisible(const CarServiceCategory& category, bool visible) {
  GUIGroup* panel = GetUI(category);
  if (!panel) return;
  if (visible)
    panel->Show();
  else
    panel->Hide();
}

void CarServiceUI::SetCategoryButtonSelected(const CarServiceCategory& category, bool selected) {
  // Categories without dynamicButtonColor keep their look; the others bring their own two colours,
  // not the grid colours of this screen.
  if (!category.dynamicButtonColor) return;
  engine::Button* button = GetButton(category);
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>())
    image->color = selected ? category.selectedButtonColor : category.defaultButtonColor;
}

GUIGroup* CarServiceUI::GetUI(const CarServiceCategory& category) {
  // Keyed by kind, not by category, so categories of the same uiType share one panel and its
  // controls have to be set up again for each.
  auto it = categoryUIMap_.find(category.uiType);
  if (it == categoryUIMap_.end() || !it->second) {
    engine::Debug::LogError("Cannot find UI for category {0}", category.gameObject().Name());
    return nullptr;
  }
  return it->second.Get();
}

engine::Button* CarServiceUI::GetButton(const CarServiceCategory& category) {
  auto it = categoryButtonsMap_.find(&category);
  if (it == categoryButtonsMap_.end() || !it->second) {
    engine::Debug::LogError("Cannot find button for category {0}", category.gameObject().Name());
    return nullptr;
  }
  return it->second.Get();
}

void CarServiceUI::UpdateUnlockedImages() {
  if (!uiHolder || !car || !car->config) return;
  TuningConfig& c = *car->config;
  for (const PerformancePart& p : PerformanceParts()) {
    PerformanceButtonHolder* holder = (uiHolder.Get()->*p.button).Get();
    if (!holder || !holder->unlockedImage) continue;
    const std::vector<BaseConfig*> list = p.items(c);
    // With 4 items the mark needs tier 3, the last item unlocked and the feature flag set. The
    // unlock test matters because currentState also holds previews, so an unpaid top tier would
    // otherwise be marked. The empty test must come before back().
    const bool top = c.*p.flag && !list.empty() && car->IsConfigUnlocked(*list.back()) &&
                     car->currentState.*p.tier == static_cast<int>(list.size()) - 1;
    holder->unlockedImage->SetEnabled(top);
  }
}

void CarServiceUI::OnDrag(engine::PointerEventData& data) {
  if (service && car) service->OnRotateCamera(data);
}

// Uses the visited station's clip, so outside a visit the call plays nothing.
void CarServiceUI::PlayDefaultClip(float volume) {
  if (service) service->PlayClip(service->defaultClip, volume);
}
