/*
 * Drives the weapon screen with simulated pointer events against a real holder, manager and loaded
 * weapon list. SetUp builds the player side with all weapons unlocked; each test then calls
 * MakeScreen, after any change of availability that the first button refresh should see. World
 * steps advance the menu delay, fades and button animations, so the durations are chosen around
 * the 0.4 s hold. Results are read from the holder, the widgets and the saved game data.
 */
#include "city/weapon_ui.h"

#include "city/weapon_button.h"
#include "city/weapon_holder.h"
#include "city/weapon_manager.h"
#include "city/weapon_pickup.h"
#include "city/weapon_test_support.h"
#include "city/weapons_config.h"
#include "core/gui_group.h"
#include "core/register_core_ui.h"
#include "engine/assets/resources.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widgets.h"

namespace {

// SetUp fills holder, manager and config, but ui stays null until MakeScreen runs, so OpenMenu and
// Button need that call first.
class WeaponUITest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    RegisterCoreUiTypes(engine::TypeRegistry::Global());
    engine::GameObject* player = engine::GameObject::Create("Player");
    holder = &engine::GameObject::Create("Hands")->AddComponent<WeaponHolder>();
    holder->transform().SetParent(&player->transform(), false);
    engine::GameObject* managerObject = engine::GameObject::Create("WeaponManager");
    // The object stays inactive while its fields are filled, so the manager does not wake up
    // without its config and holder.
    managerObject->SetActive(false);
    manager = &managerObject->AddComponent<WeaponManager>();
    manager->weaponsConfig = engine::Resources::Load<WeaponsConfig>(WeaponsConfig::FILE_NAME);
    manager->weaponHolder = holder;
    managerObject->SetActive(true);
    config = manager->weaponsConfig;
    // SetAvailable works on a const record because availability is kept in GameData under a key
    // made from the id.
    for (const WeaponState& w : config->weapons) w.SetAvailable(true);
  }

  /// The screen: fire button, crosshair, ammunition text and a menu of four buttons.
  void MakeScreen() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    // WeaponUI::Awake collects the menu buttons and hooks the fire image once, so the canvas must
    // not wake before all children exist and are assigned.
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>();
    auto child = [](engine::GameObject* parent, const char* name) {
      engine::GameObject* go = engine::GameObject::Create(name);
      go->transform().SetParent(&parent->transform(), false);
      return go;
    };
    ui = &canvas->AddComponent<WeaponUI>();
    ui->fireImage = &child(canvas, "Fire")->AddComponent<engine::Image>();
    ui->crosshair = &child(canvas, "Crosshair")->AddComponent<engine::Image>();
    ui->ammoText = &child(canvas, "Ammo")->AddComponent<engine::Text>();
    engine::GameObject* menu = child(canvas, "Menu");
    menu->AddComponent<engine::CanvasGroup>();
    ui->weapons = &menu->AddComponent<GUIGroup>();
    // Two weapons need three buttons, counting the no-weapon one; the fourth is there to show that
    // a surplus button gets hidden.
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* b = child(menu, ("Button" + std::to_string(i)).c_str());
      b->AddComponent<engine::Image>();
      b->AddComponent<WeaponButton>();
    }
    manager->ui = ui;
    canvas->SetActive(true);
    // The first step runs Start, which closes the menu and fills the buttons from the list.
    world.Step();
  }

  /// Holds the fire button until the menu is open.
  void OpenMenu() {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(engine::Widgets::Press("Canvas/Fire"));
    // The menu must still be closed at 0.3 s and open at 0.45 s, on either side of the 0.4 s
    // delay.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(ui->WeaponMenuShown());
    world.StepSeconds(0.15f);
    ASSERT_TRUE(ui->WeaponMenuShown());
    EXPECT_TRUE(ui->weapons->gameObject().ActiveSelf());
  }

  // The index is not checked; MakeScreen provides 0 to 3.
  WeaponButton& Button(int i) { return *ui->Buttons()[static_cast<std::size_t>(i)]; }
  std::string HeldId() const { return holder->weapon ? holder->weapon->id : "none"; }

  WeaponHolder* holder = nullptr;
  WeaponManager* manager = nullptr;
  WeaponsConfig* config = nullptr;
  WeaponUI* ui = nullptr;
};

TEST_F(WeaponUITest, AShortPressFiresOnceAndOpensNoMenu) {
  MakeScreen();
  ASSERT_TRUE(engine::Widgets::Tap("Canvas/Fire"));  // nothing held: nothing happens
  manager->OnWeaponSelected("pistol");
  Weapon& pistol = *holder->weapon;
  ASSERT_TRUE(engine::Widgets::Press("Canvas/Fire"));
  EXPECT_EQ(ui->fireImage->color, ui->pressedColor);
  // Releasing at 0.3 s is still a short press, so the click fires instead of the menu opening.
  world.StepSeconds(0.3f);
  ASSERT_TRUE(engine::Widgets::Release("Canvas/Fire"));
  EXPECT_EQ(ui->fireImage->color, ui->idleColor);
  EXPECT_TRUE(pistol.Firing());
  EXPECT_EQ(holder->weapon.Get(), &pistol);
  // By now 0.8 s have passed since the press, twice the delay, so a routine that survived the
  // release would have opened the menu.
  world.StepSeconds(0.5f);  // the pending menu was cancelled
  EXPECT_FALSE(ui->WeaponMenuShown());
  EXPECT_FALSE(ui->weapons->gameObject().ActiveSelf());
  world.StepSeconds(pistol.fireTime);
  // One shot from a pack of 12 leaves 11; a second one would leave 10.
  EXPECT_EQ(pistol.ammo, 11);  // once
}

TEST_F(WeaponUITest, ReleasingAHoldTakesTheWeaponLastCrossedOntoAndNeverFires) {
  MakeScreen();
  EXPECT_TRUE(Button(0).id.empty());
  EXPECT_EQ(Button(1).id, "pistol");
  EXPECT_EQ(Button(2).id, "bat");
  EXPECT_EQ(Button(2).image()->sprite, config->weapons[1].icon);
  EXPECT_FALSE(Button(3).gameObject().ActiveSelf());  // more buttons than weapons
  // Each case gives the pointer moves made while the menu is open and the id expected in hand
  // after the release. The moves are lambdas without captures, so they convert to plain function
  // pointers.
  struct Case {
    const char* name;
    void (*moves)();
    const char* held;
  };
  const Case cases[] = {
      {"onto weapon 2", [] { EXPECT_TRUE(engine::Widgets::Enter("Canvas/Fire", "Canvas/Menu/Button2")); }, "bat"},
      {"onto 1 then 2", [] {
         EXPECT_TRUE(engine::Widgets::Enter("Canvas/Fire", "Canvas/Menu/Button1"));
         EXPECT_TRUE(engine::Widgets::Enter("Canvas/Fire", "Canvas/Menu/Button2"));
       },
       "bat"},
      {"off a button", [] {
         // Leaving a button clears the choice instead of going back to the weapon held at the
         // start, so the hand ends up empty. Only a hold that crosses no button keeps the pistol.
         EXPECT_TRUE(engine::Widgets::Enter("Canvas/Fire", "Canvas/Menu/Button1"));
         EXPECT_TRUE(engine::Widgets::Leave("Canvas/Fire"));
       },
       "none"},
      {"onto no weapon", [] { EXPECT_TRUE(engine::Widgets::Enter("Canvas/Fire", "Canvas/Menu/Button0")); }, "none"},
      {"no button at all", [] {}, "pistol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case may have left a bat or an empty hand, and the next line dereferences the
    // held weapon.
    manager->OnWeaponSelected("pistol");
    // Kept just to compare addresses: the release replaces the weapon, so this pointer must not be
    // dereferenced afterwards.
    engine::GameObject* before = &holder->weapon->gameObject();
    OpenMenu();
    EXPECT_EQ(ui->SelectedId(), "pistol");
    c.moves();
    ASSERT_TRUE(engine::Widgets::Release("Canvas/Fire"));
    EXPECT_FALSE(ui->WeaponMenuShown());
    EXPECT_EQ(HeldId(), c.held);
    if (holder->weapon) {
      EXPECT_FALSE(holder->weapon->Firing());  // the release that chose never fires
      EXPECT_NE(&holder->weapon->gameObject(), before);  // a fresh copy, even of the same weapon
    }
    // The wait also lets the next case begin with a fully closed menu.
    world.StepSeconds(0.3f);  // the menu fades out
    EXPECT_FALSE(ui->weapons->gameObject().ActiveSelf());
  }
  // The next short press fires again.
  manager->OnWeaponSelected("pistol");
  ASSERT_TRUE(engine::Widgets::Tap("Canvas/Fire"));
  EXPECT_TRUE(holder->weapon->Firing());
}

TEST_F(WeaponUITest, AHoldCutShortByTheScreenGoingAwayChoosesNothing) {
  MakeScreen();
  manager->OnWeaponSelected("pistol");
  OpenMenu();
  // The stored choice is now the bat, which the late release below would take if the menu still
  // counted as open.
  ASSERT_TRUE(engine::Widgets::Enter("Canvas/Fire", "Canvas/Menu/Button2"));
  // The screen is hidden under the finger, as a mission's finish does, and chooses no weapon.
  ui->gameObject().SetActive(false);
  // The hand is emptied first, so any weapon found after the release could only have come from
  // that release.
  manager->OnWeaponSelected("");
  ASSERT_TRUE(engine::Widgets::Release("Canvas/Fire"));
  EXPECT_EQ(HeldId(), "none");
  EXPECT_FALSE(ui->WeaponMenuShown());

  // Shown again, the menu is closed and a tap only fires.
  manager->OnWeaponSelected("pistol");
  // Choosing a weapon creates a fresh copy even for the same id, so finding this very object after
  // the tap proves that nothing was chosen.
  Weapon& again = *holder->weapon;
  ui->gameObject().SetActive(true);
  world.Step();
  EXPECT_FALSE(ui->weapons->gameObject().ActiveSelf());
  EXPECT_EQ(ui->fireImage->color, ui->idleColor);
  ASSERT_TRUE(engine::Widgets::Tap("Canvas/Fire"));
  EXPECT_EQ(holder->weapon.Get(), &again);
  EXPECT_TRUE(again.Firing());
}

TEST_F(WeaponUITest, AnUnavailableWeaponsButtonIsGreyAndDeaf) {
  // Locked before MakeScreen, because the buttons read availability when the screen starts.
  config->weapons[1].SetAvailable(false);
  MakeScreen();
  // Colour and scale change over time; half a second lets them settle on the disabled values.
  world.StepSeconds(0.5f);
  EXPECT_FALSE(Button(2).Enabled());
  EXPECT_EQ(Button(2).image()->color, Button(2).disabledColor);
  EXPECT_EQ(Button(2).transform().LocalScale(), engine::Vector3::one * Button(2).disabledScale);
  EXPECT_TRUE(Button(1).Enabled());
  manager->OnWeaponSelected("pistol");
  OpenMenu();
  // The pointer does reach the button, hence true, but a disabled button reports no choice and the
  // id stays that of the held pistol.
  EXPECT_TRUE(engine::Widgets::Enter("Canvas/Fire", "Canvas/Menu/Button2"));
  EXPECT_FALSE(Button(2).Selected());
  EXPECT_EQ(ui->SelectedId(), "pistol");
  ASSERT_TRUE(engine::Widgets::Release("Canvas/Fire"));
  EXPECT_EQ(HeldId(), "pistol");

  // An entered button grows and turns to its selected colour.
  OpenMenu();
  EXPECT_TRUE(engine::Widgets::Enter("Canvas/Fire", "Canvas/Menu/Button1"));
  world.StepSeconds(1);
  // The animation approaches its target gradually, so these values are compared with a tolerance.
  EXPECT_NEAR(Button(1).transform().LocalScale().x, Button(1).selectedScale, 1e-3f);
  EXPECT_NEAR(Button(1).image()->color.b, Button(1).selectedColor.b, 1e-3f);
  ASSERT_TRUE(engine::Widgets::Release("Canvas/Fire"));
}

TEST_F(WeaponUITest, AmmunitionReadsOnlyForAFiniteMagazineAndTheCrosshairFollowsTheWeapon) {
  MakeScreen();
  struct Case {
    const char* id;
    const char* text;
    bool crosshair;
  };
  // The pistol has a finite pack of 12 and a crosshair, the bat has neither, and the empty id
  // stands for an empty hand.
  const Case cases[] = {{"pistol", "7 / 12", true}, {"bat", "", false}, {"", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    manager->OnWeaponSelected(c.id);
    // Set after the choice, since each choice brings a new weapon with its own count.
    if (holder->weapon) holder->weapon->ammo = 7;
    // Icon and crosshair change at once with the event, but the text is written in LateUpdate and
    // needs a step.
    world.Step();
    EXPECT_EQ(ui->ammoText->text, c.text);
    EXPECT_EQ(ui->crosshair->gameObject().ActiveSelf(), c.crosshair);
    EXPECT_EQ(ui->fireImage->sprite, holder->weapon ? holder->weapon->fireIcon : ui->defaultFireIcon);
  }
}

TEST_F(WeaponUITest, AWeaponPickupUnlocksSavesAndIsGoneAfterARestart) {
  // SetUp unlocked everything; the pick-up needs a locked weapon to show its effect.
  for (const WeaponState& w : config->weapons) w.SetAvailable(false);
  MakeScreen();
  EXPECT_FALSE(Button(1).Enabled());
  auto place = [](const char* id) {
    engine::GameObject* go = engine::GameObject::Create("PistolPickup");
    auto& pickup = go->AddComponent<WeaponPickup>();
    // The id is assigned before the first step, when the pick-up decides whether its weapon is
    // already available and it should hide.
    pickup.weaponId = id;
    return &pickup;
  };
  WeaponPickup* pickup = place("pistol");
  WeaponPickup* unknown = place("laser");
  world.Step();
  EXPECT_TRUE(pickup->gameObject().ActiveSelf());
  EXPECT_TRUE(unknown->gameObject().ActiveSelf());  // an unknown id is never already available
  EXPECT_EQ(unknown->weapon(), nullptr);
  const WeaponState* picked = nullptr;
  int token = WeaponPickup::onWeaponPickedUp.Subscribe([&](const WeaponState* w) { picked = w; });
  // With no matching record there is nothing to unlock, so no event is raised.
  unknown->StartInteraction();
  EXPECT_EQ(picked, nullptr);
  pickup->StartInteraction();
  EXPECT_EQ(picked, pickup->weapon());
  EXPECT_FALSE(pickup->gameObject().ActiveSelf());
  EXPECT_TRUE(config->Find("pistol")->Available());
  EXPECT_TRUE(Button(1).Enabled());  // the menu was refreshed
  EXPECT_EQ(HeldId(), "none");       // no mission runs: not in hand
  // The listener captures a local by reference and must be gone before the test returns.
  WeaponPickup::onWeaponPickedUp.Unsubscribe(token);

  GameData::Unload();  // restart: the saved record is read again
  GameData::Load();
  // A new pick-up hides on its first step because the pistol's availability came back from the
  // saved record.
  WeaponPickup* again = place("pistol");
  world.Step();
  EXPECT_FALSE(again->gameObject().ActiveSelf());
}

}  // namespace
