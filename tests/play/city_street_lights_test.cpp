// The city's street lights and culling with the player in the car: dusk, as the run's script sets
// it, switches the 400-odd lamps on a hundred a frame and the car camera's flares shine; the car
// camera culls by layer at the quality's detail bias; the car's head lamps drive their
// directional flares; signs turn upright to the camera.
#include <gtest/gtest.h>

#include "apps/drivo/frame_input.h"
#include "apps/drivo/street_lights_report.h"
#include "core/billboard.h"
#include "core/directional_lens_flare.h"
#include "core/global_events.h"
#include "core/layer_cullable_camera.h"
#include "core/scenes/game_controller.h"
#include "core/street_lights_controller.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_light.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "tests/play/city_test_support.h"
#include "ui/environment_controller.h"

namespace {

using city_test::CityTest;

class CityStreetLightsTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    GameController::SetPlayerInCarSaved(true);
    LoadCity();
    driver_ = GameController::Instance();
    ASSERT_TRUE(driver_ && driver_->CurrentCar && driver_->IsPlayerInCar());
  }
  static drivo::StreetLightsState Lights() {
    drivo::StreetLightsState s;
    EXPECT_TRUE(drivo::ReadStreetLights(s));
    return s;
  }
  void SetSun(float angle) {
    drivo::FrameInput input;
    input.sunAngle = angle;
    ASSERT_TRUE(input.ApplySunAngle());
  }
  GameController* driver_ = nullptr;
};

TEST_F(CityStreetLightsTest, DuskSwitchesTheLampsOnAHundredAFrameAndNoonOff) {
  ASSERT_NE(EnvironmentController::Instance(), nullptr);
  world_.StepFrames(10);
  drivo::StreetLightsState s = Lights();
  EXPECT_GE(s.lamps, 380);
  EXPECT_LE(s.lamps, 420);
  EXPECT_EQ(s.on, 0);  // a noon start
  EXPECT_FALSE(EnvironmentController::Instance()->IsLightsEnabled());

  SetSun(5);
  EXPECT_TRUE(EnvironmentController::Instance()->IsLightsEnabled());
  std::vector<int> on{Lights().on};
  while (Lights().switching) {
    world_.Step();
    on.push_back(Lights().on);
  }
  const int frames = (s.lamps + 99) / 100;
  ASSERT_EQ(static_cast<int>(on.size()), frames + 1);  // and one frame more to end
  for (int i = 0; i < frames; ++i) EXPECT_EQ(on[i], std::min(100 * (i + 1), s.lamps)) << i;
  world_.StepFrames(5);
  s = Lights();
  EXPECT_EQ(s.on, s.lamps);
  // The car camera sees the lamps ahead and only those: a few shine, most sleep.
  EXPECT_GT(s.flares, 0);
  EXPECT_LT(s.flares, s.lamps);

  SetSun(90);
  EXPECT_FALSE(EnvironmentController::Instance()->IsLightsEnabled());
  world_.StepFrames(frames + 2);
  EXPECT_EQ(Lights().on, 0);
  EXPECT_EQ(Lights().flares, 0);
}

TEST_F(CityStreetLightsTest, TheCarCameraCullsTheLampsAtTheQualitysDetailBias) {
  engine::Camera* camera = engine::GameObject::Find("CameraRig")->GetComponentInChildren<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->GetComponent<LayerCullableCamera>(), nullptr);
  EXPECT_FLOAT_EQ(camera->layerCullDistances[0], 300 * engine::QualitySettings::lodBias());
  engine::QualitySettings::SetQualityLevel(0);
  GlobalEvents::OnQualitylevelChanged(0);
  EXPECT_FLOAT_EQ(camera->layerCullDistances[0], 300 * engine::QualitySettings::lodBias());
}

TEST_F(CityStreetLightsTest, TheCarsHeadLampsDriveTheirDirectionalFlares) {
  engine::GameObject& car = driver_->CurrentCar.controller->gameObject();
  std::vector<Vexa_Light*> lamps = car.GetComponentsInChildren<Vexa_Light>();
  std::erase_if(lamps, [](const Vexa_Light* lamp) { return lamp->lightType != Vexa_LightType::HeadLight; });
  ASSERT_EQ(lamps.size(), 2u);
  driver_->CurrentCar.controller->lowBeamHeadLightsOn = true;
  world_.StepFrames(60);
  for (Vexa_Light* lamp : lamps) {
    EXPECT_TRUE(lamp->useDirectionalFlares);
    ASSERT_EQ(lamp->directionalLensFlares.size(), 1u);
    EXPECT_NEAR(lamp->directionalLensFlares[0]->brightness, 1, 1e-2f);
  }
}

TEST_F(CityStreetLightsTest, SignsTurnUprightToTheCamera) {
  world_.StepFrames(3);
  for (const char* path : {"Signs/Sign0", "Signs/Sign1", "Signs/Sign2"}) {
    Billboard* sign = engine::GameObject::Find(path)->GetComponent<Billboard>();
    ASSERT_NE(sign, nullptr) << path;
    EXPECT_FLOAT_EQ(sign->rotation.x, 0) << path;
    EXPECT_FLOAT_EQ(sign->rotation.z, 0) << path;
    EXPECT_NEAR(sign->transform().Up().y, 1, 1e-5f) << path;
  }
}

}  // namespace
