/*
 * Turns pointer events on one fire button into either a shot or a weapon choice, and mirrors the
 * held weapon in the icon, crosshair and ammunition text. Pointer down schedules OpenMenu; an
 * early release cancels it and the click then fires, while a release with the menu open hands
 * selectedId_ to the manager. Menu buttons report through a shared event that merely stores the
 * id, so nothing changes hands before the release. Icon and crosshair follow the manager's change
 * event, but ammunition is polled every LateUpdate.
 */
#include "city/weapon_ui.h"

#include "city/weapon.h"
#include "city/weapon_button.h"
#include "city/weapon_holder.h"
#include "city/weapon_manager.h"
#include "city/weapons_config.h"
#include "core/coroutine_utility.h"
#include "core/gui_group.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

void WeaponUI::Describe(engine::Fields& f) {
  f("fireImage", fireImage);
  f("defaultFireIcon", defaultFireIcon);
  f("ammoText", ammoText);
  f("idleColor", idleColor);
  f("pressedColor", pressedColor);
  f("weapons", weapons);
  f("crosshair", crosshair);
  f("crosshairColor", crosshairColor);
}

void WeaponUI::Handlers(engine::HandlerTable& h) {
  h("OnFirePressed", &WeaponUI::OnFirePressed);
  h("RefreshWeaponButtons", &WeaponUI::RefreshWeaponButtons);
}

void WeaponUI::Awake() {
  // The order collected here is the one RefreshWeaponButtons numbers by: the first button becomes
  // the no-weapon choice and the next ones follow the configured list.
  if (weapons)
    for (WeaponButton* b : weapons->GetComponentsInChildren<WeaponButton>(true)) buttons_.emplace_back(b);
  // The fire button's pointer events come through a trigger on its image.
  if (!fireImage) return;
  engine::GameObject& button = fireImage->gameObject();
  auto* trigger = button.GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = &button.AddComponent<engine::EventTrigger>();
  // The listeners hold a Ref instead of a raw this, so an event that arrives after this component
  // is gone does nothing.
  engine::Ref<WeaponUI> self(this);
  using T = engine::EventTrigger::Type;
  triggerTokens_.push_back(trigger->AddListener(T::PointerDown, [self](engine::PointerEventData&) {
    if (self) self->OnFireButtonDown();
  }));
  triggerTokens_.push_back(trigger->AddListener(T::PointerUp, [self](engine::PointerEventData&) {
    if (self) self->OnFireButtonUp();
  }));
  triggerTokens_.push_back(trigger->AddListener(T::PointerClick, [self](engine::PointerEventData&) {
    if (self) self->OnFireButtonClick();
  }));
}

void WeaponUI::OnDestroy() {
  if (!fireImage) return;
  // The trigger sits on the fire image's object and can outlive this component, so its listeners
  // are removed by token.
  if (auto* trigger = fireImage->gameObject().GetComponent<engine::EventTrigger>())
    for (int token : triggerTokens_) trigger->RemoveListener(token);
  triggerTokens_.clear();
}

WeaponHolder* WeaponUI::Holder() {
  // An empty Ref is looked up again on the next call; the manager's own holder wins over a search
  // of the world.
  if (!weapon_) {
    WeaponManager* manager = WeaponManager::Instance();
    weapon_ = manager && manager->weaponHolder ? manager->weaponHolder.Get() : WeaponHolder::FindInWorld();
  }
  return weapon_.Get();
}

void WeaponUI::Start() {
  weapon_ = {};
  // LateUpdate reads weapon_ without looking it up, so it has to be filled here for the ammunition
  // text to work before the first press.
  Holder();
  if (weapons) weapons->gameObject().SetActive(false);
  if (fireImage) {
    fireImage->sprite = defaultFireIcon;
    fireImage->color = idleColor;
  }
  if (crosshair) {
    crosshair->color = crosshairColor;
    crosshair->gameObject().SetActive(false);
  }
  if (ammoText) ammoText->text.clear();
  weaponMenuShown_ = false;
  RefreshWeaponButtons();
}

void WeaponUI::OnEnable() {
  WeaponManager::onWeaponChanged.Subscribe(this, &WeaponUI::OnWeaponChanged);
  WeaponButton::onWeaponSelected.Subscribe(this, &WeaponUI::OnWeaponSelected);
}

void WeaponUI::OnDisable() {
  WeaponManager::onWeaponChanged.Unsubscribe(this, &WeaponUI::OnWeaponChanged);
  WeaponButton::onWeaponSelected.Unsubscribe(this, &WeaponUI::OnWeaponSelected);
  // A hold cut short by the screen going away (a mission's finish, getting into a car) chooses
  // nothing: its menu closes now, so neither its late release nor the next tap takes a weapon.
  if (weaponMenuShown_) {
    weaponMenuShown_ = false;
    if (weapons) weapons->gameObject().SetActive(false);
  }
  // The pressed tint is undone here, without waiting for a pointer up.
  if (fireImage) fireImage->color = idleColor;
}

void WeaponUI::RefreshWeaponButtons() {
  WeaponManager* manager = WeaponManager::Instance();
  const WeaponsConfig* config = manager ? manager->weaponsConfig : nullptr;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    WeaponButton* button = buttons_[i].Get();
    if (!button) continue;
    if (i == 0) {
      button->gameObject().SetActive(true);
      // An empty id stands for no weapon; choosing it empties the hand.
      button->id.clear();
      if (button->image()) button->image()->sprite = defaultFireIcon;
      continue;
    }
    // Without a manager or config every button after the first is hidden. With two weapons,
    // buttons 1 and 2 show records 0 and 1, and button 3 is hidden because 2 < 3.
    if (!config || config->weapons.size() < i) {
      button->gameObject().SetActive(false);
      continue;
    }
    const WeaponState& state = config->weapons[i - 1];
    button->gameObject().SetActive(true);
    button->id = state.id;
    if (button->image()) button->image()->sprite = state.icon;
    button->SetEnabled(state.Available());
  }
}

void WeaponUI::OnWeaponSelected(const std::string& id) { selectedId_ = id; }

void WeaponUI::OnWeaponChanged(Weapon* weapon) {
  if (fireImage) fireImage->sprite = weapon ? weapon->fireIcon : defaultFireIcon;
  if (crosshair) {
    // A weapon without a crosshair sprite hides the image and leaves its old sprite in place,
    // unseen.
    bool shown = weapon && weapon->crosshair;
    if (shown) crosshair->sprite = weapon->crosshair;
    crosshair->gameObject().SetActive(shown);
  }
}

void WeaponUI::LateUpdate() {
  if (!ammoText) return;
  WeaponHolder* holder = weapon_.Get();
  Weapon* held = holder ? holder->weapon.Get() : nullptr;
  // With 7 rounds and a pack of 12 this reads "7 / 12"; an empty hand or infinite ammunition gives
  // an empty text.
  ammoText->text = !held || held->infiniteAmmo ? std::string() : engine::Format("{0} / {1}", held->ammo, held->packSize);
}

void WeaponUI::OnFirePressed() {
  if (WeaponHolder* holder = Holder()) holder->Fire();
}

void WeaponUI::OnFireButtonDown() {
  if (fireImage) fireImage->color = pressedColor;
  // A flag left over from a hold whose click never came would otherwise swallow this press's shot.
  pressOpenedMenu_ = false;
  engine::Ref<WeaponUI> self(this);
  CoroutineUtility::Do(
      *this,
      [self] {
        if (self) self->OpenMenu();
      },
      WEAPONS_UI_SHOW_DELAY);
}

void WeaponUI::OpenMenu() {
  WeaponHolder* holder = Holder();
  // Starting from the held weapon's id means a release without crossing any button chooses that
  // same weapon again.
  selectedId_ = holder && holder->weapon ? holder->weapon->id : std::string();
  weaponMenuShown_ = true;
  pressOpenedMenu_ = true;
  if (weapons) weapons->Show();
}

void WeaponUI::OnFireButtonUp() {
  if (fireImage) fireImage->color = idleColor;
  // This stops every routine of the behaviour, so any other routine started on it would also end
  // with each release.
  StopAllRoutines();  // a press released before the delay never opens the menu
  if (!weaponMenuShown_) return;
  weaponMenuShown_ = false;
  if (weapons) weapons->Hide();
  if (WeaponManager* manager = WeaponManager::Instance()) manager->OnWeaponSelected(selectedId_);
}

// Up comes before click, so the menu's own flag is already down here: the press that opened the
// menu is told by its own flag, and never fires the weapon it has just chosen.
void WeaponUI::OnFireButtonClick() {
  if (!weaponMenuShown_ && !pressOpenedMenu_) OnFirePressed();
  weaponMenuShown_ = false;
  pressOpenedMenu_ = false;
}
