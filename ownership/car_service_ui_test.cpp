/*
 * Checks paying for a repair by clicking the panel's button against live shop, coin and damage
 * objects. SetUp builds a dented car, a station with a sound, the service screen with its repair
 * panel, and a shop with its coins tab off. The test then clicks with too few coins, with the
 * exact price, and once more with nothing to repair.
 */
#include "ownership/car_service_ui.h"

#include <gtest/gtest.h>

#include "car_model/car_damage.h"
#include "car_model/car_settings.h"
#include "car_model/register_car_model.h"
#include "car_model/repair_service_ui.h"
#include "car_model/tuning_controller.h"
#include "core/game_data.h"
#include "core/player_coins.h"
#include "core/register_core.h"
#include "core/shop_behaviour.h"
#include "driving/register_driving.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "ownership/car_service_base.h"

namespace {

class RepairServiceTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterRenderTypes(r);
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAudioTypes(r);
    RegisterCoreTypes(r);
    RegisterDrivingTypes(r);
    RegisterCarModelTypes(r);
    GameData::Load();
    world.settings().frameTime = world.settings().fixedDeltaTime;

    // A dented car in the station.
    engine::GameObject* go =
        CarSettings::FindCarById("car_priora")->InstantiateGameModel({}, engine::Quaternion::identity, nullptr);
    CarDamage::DamageEnable = true;
    world.Step();
    damage = go->GetComponent<CarDamage>();
    DamageSave dents = DamageSave::NewSave();
    // Entry 0 is the one filled in, and the test later asks IsUsed(0) to see whether the dent is
    // still there.
    dents.collisionPoint[0] = {0, 0.1f, 2};
    dents.forceWithCos[0] = {0, 0, -0.2f};
    damage->NexuDamageLoad(dents.ToFloat());
    damage->SetDamageValue(3);

    engine::GameObject* station = engine::GameObject::Create("Station");
    service = &station->AddComponent<CarServiceBase>();
    service->serviceAudio.Reset(&station->AddComponent<engine::AudioSource>());
    clip = engine::AudioClip::Create("repair", 44100, 1, 44100);
    // The fixture keeps the clip through its unique_ptr and the service gets a plain pointer,
    // which the test compares to tell which sound plays.
    service->defaultClip = clip.get();

    engine::GameObject* screen = engine::GameObject::Create("ServiceScreen");
    auto& ui = screen->AddComponent<CarServiceUI>();
    ui.car.Reset(go->GetComponent<TuningController>());
    ui.service.Reset(service);
    panel = engine::GameObject::Create("Repair");
    panel->transform().SetParent(&screen->transform(), false);
    // Kept inactive while the button and RepairServiceUI are added, so applyButton is already set
    // when the panel becomes active. The panel itself is given neither car nor station; those are
    // set on the CarServiceUI of its parent.
    panel->SetActive(false);
    button = &panel->AddComponent<engine::Button>();
    repair = &panel->AddComponent<RepairServiceUI>();
    repair->applyButton.Reset(button);
    panel->SetActive(true);

    engine::GameObject* shopObject = engine::GameObject::Create("Shop");
    shop = &shopObject->AddComponent<ShopBehaviour>();
    engine::GameObject* coinsTab = engine::GameObject::Create("CoinsTab");
    coinsTab->transform().SetParent(&shopObject->transform(), false);
    shop->coinsTabToggle.Reset(&coinsTab->AddComponent<engine::Toggle>());
    // Starts off, so finding it on later shows that the click opened the coins tab.
    shop->coinsTabToggle->SetIsOnWithoutNotify(false);
  }

  engine::World world;
  std::unique_ptr<engine::AudioClip> clip;
  CarDamage* damage = nullptr;
  CarServiceBase* service = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Button* button = nullptr;
  RepairServiceUI* repair = nullptr;
  ShopBehaviour* shop = nullptr;
};

TEST_F(RepairServiceTest, ThousandCoinsRepairWithTheStationSoundAndNineHundredNinetyNineOpenTheShop) {
  // One coin short of the price of 1000: the coins, the damage value of 3 and the dent all stay,
  // and the button remains usable for another try.
  PlayerCoins::SetCoins(999);
  button->Click();
  EXPECT_TRUE(shop->coinsTabToggle->IsOn());
  EXPECT_EQ(PlayerCoins::Coins(), 999);
  EXPECT_FLOAT_EQ(damage->DamageValue(), 3);
  EXPECT_TRUE(damage->LocalSave().IsUsed(0));
  EXPECT_FALSE(damage->IsRepairing());
  EXPECT_TRUE(button->Interactable());

  PlayerCoins::SetCoins(1000);
  button->Click();
  EXPECT_EQ(PlayerCoins::Coins(), 0);
  EXPECT_TRUE(damage->IsRepairing());
  // The value is 0 at once, while the repair itself goes on over the following steps.
  EXPECT_EQ(damage->DamageValue(), 0);
  EXPECT_FALSE(button->Interactable());
  EXPECT_TRUE(service->serviceAudio->isPlaying());
  EXPECT_EQ(service->serviceAudio->clip, clip.get());
  // The cap of 300 steps ends the loop even if the repair does not finish; the check after it then
  // fails instead of the test hanging.
  for (int i = 0; i < 300 && damage->IsRepairing(); ++i) world.Step();
  EXPECT_FALSE(damage->IsRepairing());

  // Shown again: the button works again, and an undamaged car costs nothing.
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_TRUE(button->Interactable());
  // The full price is available again, so an unchanged 1000 shows that nothing was charged, not
  // that the coins were short.
  PlayerCoins::SetCoins(1000);
  button->Click();
  EXPECT_EQ(PlayerCoins::Coins(), 1000);
  EXPECT_TRUE(button->Interactable());
}

}  // namespace
