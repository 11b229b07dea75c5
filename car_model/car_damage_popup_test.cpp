/*
 * Checks the damage notice and the damage setting against a small hand-built scene. The notice is
 * opened, left to show for some frames, answered and opened again, and the switch, setting, event,
 * stored flag and follow-up action are compared after each step. The setting is driven separately,
 * through the settings window and then its toggle.
 */
#include "car_model/car_damage_popup.h"

#include <gtest/gtest.h>

#include "car_model/car_damage.h"
#include "car_model/car_model_test_support.h"
#include "car_model/damage_settings.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/toggle.h"
#include "ui/game_settings.h"

namespace {

// The scene is built by Scene() and not in SetUp, so a test can store values first or run without
// a notice at all.
class CarDamagePopupTest : public CarModelTest {
 protected:
  /// The settings screen with the damage toggle on an inactive page, and the inactive notice.
  void Scene() {
    engine::GameObject* settings = engine::GameObject::Create("Settings");
    engine::GameObject* page = engine::GameObject::Create("Page");
    page->transform().SetParent(&settings->transform(), false);
    // The page stays inactive, so the notice can reach the damage setting only through a search
    // that includes inactive objects.
    page->SetActive(false);
    engine::GameObject* toggleObject = engine::GameObject::Create("Damage");
    toggleObject->transform().SetParent(&page->transform(), false);
    toggle = &toggleObject->AddComponent<engine::Toggle>();
    damageSettings = &toggleObject->AddComponent<DamageSettings>();
    damageSettings->prefsTag = "car_damage_enabled";
    window = &settings->AddComponent<GameSettings>();

    engine::GameObject* notice = engine::GameObject::Create("DamageNotice");
    notice->SetActive(false);
    notice->AddComponent<engine::CanvasGroup>();
    panel = &notice->AddComponent<GUIGroup>();
    popup = &notice->AddComponent<CarDamagePopup>();
    popup->group.Reset(panel);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  engine::World world;
  engine::Toggle* toggle = nullptr;
  DamageSettings* damageSettings = nullptr;
  GameSettings* window = nullptr;
  GUIGroup* panel = nullptr;
  CarDamagePopup* popup = nullptr;
};

TEST_F(CarDamagePopupTest, TheNoticeShowsUntilAnsweredWhicheverTheAnswer) {
  for (bool answer : {true, false}) {
    // The round before stored a 1, which would keep this round's notice from opening.
    engine::KeyValueStore::Instance().DeleteKey(CarDamagePopup::DAMADE_POPUP_TAG);
    Scene();
    // Starts from the opposite of the answer, so the check below fails if the answer never reaches
    // the switch.
    CarDamage::DamageEnable = !answer;
    std::vector<bool> first;
    const int token = GlobalEvents::onCarDamageFirst.Subscribe([&](bool on) { first.push_back(on); });
    int followed = 0;
    CarDamagePopup::OpenPopup([&] { ++followed; });
    Frames(10);
    EXPECT_TRUE(panel->IsShown()) << answer;

    popup->EnableCarDamage(answer);
    EXPECT_EQ(bool(CarDamage::DamageEnable), answer);
    EXPECT_EQ(damageSettings->Enabled(), answer);
    EXPECT_EQ(first, std::vector<bool>{answer});
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt(CarDamagePopup::DAMADE_POPUP_TAG), 1);
    // The panel is given 30 frames to go away, since hiding need not finish in the frame of the
    // answer.
    Frames(30);
    EXPECT_FALSE(panel->IsShown());

    // A second opening must neither show the panel nor run its action, so the count stays at 1.
    CarDamagePopup::OpenPopup([&] { ++followed; });
    Frames(10);
    EXPECT_FALSE(panel->IsShown()) << answer;
    EXPECT_EQ(followed, 1);
    // The subscriber refers to this round's local list, so it has to go before the round ends.
    GlobalEvents::onCarDamageFirst.Unsubscribe(token);
    // Both root objects go, so that the next round's searches find only the new setting and
    // notice.
    for (auto* root : {&window->gameObject(), &popup->gameObject()}) engine::Destroy(root);
    Frames(1);
  }
}

TEST_F(CarDamagePopupTest, WithoutANoticeNothingHappens) {
  int followed = 0;
  CarDamagePopup::OpenPopup([&] { ++followed; });
  Frames(2);
  EXPECT_EQ(followed, 0);
  // The flag stays unset, so a later scene that has a notice can still ask.
  EXPECT_FALSE(engine::KeyValueStore::Instance().HasKey(CarDamagePopup::DAMADE_POPUP_TAG));
}

TEST_F(CarDamagePopupTest, TheDamageSettingAppliesTheStoredStateAndEveryChange) {
  engine::KeyValueStore::Instance().SetInt("car_damage_enabled", 1);
  Scene();
  std::vector<bool> changes;
  GlobalEvents::onCarDamageChange.Subscribe([&](bool on) { changes.push_back(on); });
  window->Apply();
  EXPECT_TRUE(CarDamage::DamageEnable);
  toggle->SetIsOn(false);
  EXPECT_FALSE(CarDamage::DamageEnable);
  EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("car_damage_enabled"), 0);
  // Applying the stored 1 reports true and the toggle reports false; one entry each shows that
  // neither is announced twice.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
