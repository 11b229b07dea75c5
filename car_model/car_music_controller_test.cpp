#include "car_model/car_music_controller.h"

#include <gtest/gtest.h>

#include "car_model/car_model_test_support.h"
#include "car_model/car_settings.h"
#include "car_model/music_player.h"
#include "car_model/tuning_controller.h"
#include "core/global_audio_system.h"
#include "core/global_events.h"
#include "core/register_core.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/car_record.h"
#include "driving/interactive_car_part.h"
#include "driving/play_scene_services.h"
#include "driving/register_driving.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/runtime/world.h"

namespace {

class CarMusicControllerTest : public CarModelTest {
 protected:
  void SetUp() override {
    CarModelTest::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    RegisterDrivingTypes(engine::TypeRegistry::Global());
    GameData::Load();
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({0, 2, -6});
    engine::GameObject::Create("CarMusicController")->AddComponent<CarMusicController>();
    // The play-scene driver's current car, as the driver installs it.
    PlaySceneServices::Install({.currentCar = [this]() -> const CarRecord* { return current ? &current : nullptr; }});
  }
  void TearDown() override {
    PlaySceneServices::Uninstall();
    CarModelTest::TearDown();
  }
  // A catalogue car held in the air, with or without a subwoofer mounted.
  engine::GameObject& Car(const char* id, int subwoofer, float x) {
    engine::GameObject* car = CarSettings::FindCarById(id)->InstantiateGameModel({x, 0, 0}, {}, nullptr);
    car->GetComponent<engine::Rigidbody>()->isKinematic = true;
    auto* tuning = car->GetComponent<TuningController>();
    tuning->Initialize();
    tuning->SetSubwoofer(subwoofer);
    EXPECT_EQ(tuning->HaveSubwoofer(), subwoofer > 0);
    return *car;
  }
  static MusicPlayer& RadioOf(engine::GameObject& car) { return *car.GetComponentInChildren<MusicPlayer>(); }
  static void SetTrunk(engine::GameObject& car, bool open) {
    car.GetComponent<CarBehaviour>()->Get(CarPartType::TRUNK)->Interactive()->SetOpened(open, false);
  }
  static AudioGroups State() { return static_cast<AudioGroups>(GlobalAudioSystem::Config()->currentShot); }

  engine::World world;
  CarRecord current;
};

TEST_F(CarMusicControllerTest, TheRadioIsRoutedBySubwooferTrunkAndSeat) {
  engine::GameObject& subCar = Car("car_sedan", 1, 0);
  MusicPlayer& subRadio = RadioOf(subCar);
  GlobalAudioSystem::TransitionAudioGroup(AudioGroups::WITHOUT_SUB);

  // Outside a car with a subwoofer: the trunk open lets the music out, shut it is muffled.
  SetTrunk(subCar, true);
  EXPECT_EQ(State(), AudioGroups::WITH_SUB);
  EXPECT_EQ(subRadio.Source()->outputAudioMixerGroup, GlobalAudioSystemConfig::CAR_WITH_SUB_GROUP());
  SetTrunk(subCar, false);
  EXPECT_EQ(State(), AudioGroups::WITH_SUB_LOWPASS);
  // A radio starting routes it by the driver's seat; pausing changes nothing.
  current = CarRecord(subCar);
  subCar.GetComponent<Vexa_EnterExitCar>()->isPlayerIn = true;
  subRadio.Play();
  EXPECT_EQ(State(), AudioGroups::WITH_SUB);
  EXPECT_EQ(subRadio.Source()->transform().Position(), subRadio.Tuning()->SubwooferTransform()->Position());
  subCar.GetComponent<Vexa_EnterExitCar>()->isPlayerIn = false;
  subRadio.Pause();
  EXPECT_EQ(State(), AudioGroups::WITH_SUB);

  // Getting out of it and into a car without a subwoofer: its own group, the radio's place.
  engine::GameObject& plainCar = Car("car_hatch", 0, 6);
  MusicPlayer& plainRadio = RadioOf(plainCar);
  GlobalEvents::OnPlayerInCarStateChanged(false, plainCar.GetComponent<Vexa_EnterExitCar>());
  EXPECT_EQ(State(), AudioGroups::WITHOUT_SUB_LOWPASS);
  GlobalEvents::OnPlayerInCarStateChanged(true, plainCar.GetComponent<Vexa_EnterExitCar>());
  EXPECT_EQ(State(), AudioGroups::WITHOUT_SUB);
  EXPECT_EQ(plainRadio.Source()->outputAudioMixerGroup, GlobalAudioSystemConfig::CAR_WITHOUT_SUB_GROUP());
  EXPECT_EQ(plainRadio.Source()->transform().Position(), plainRadio.transform().Position());
  // The trunk of a car without a subwoofer does not lift the muffling for a player outside.
  current = CarRecord(plainCar);
  SetTrunk(plainCar, true);
  EXPECT_EQ(State(), AudioGroups::WITHOUT_SUB_LOWPASS);

  // Disabled, it follows nothing.
  engine::FindObjectOfType<CarMusicController>()->SetEnabled(false);
  GlobalEvents::OnPlayerInCarStateChanged(true, plainCar.GetComponent<Vexa_EnterExitCar>());
  EXPECT_EQ(State(), AudioGroups::WITHOUT_SUB_LOWPASS);
}

}  // namespace
