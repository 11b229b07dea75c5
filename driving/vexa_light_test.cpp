/*
 * Exercises the lamps and emission components on a real car in a stepped world. The fixture hangs
 * lamps under the car, and the tests set car flags or lamp brightness, step the world and read
 * back lights, flares, projectors and materials. Expected values follow from a frame time of 0.02
 * and one lamp update in five frames. Tests that need exact targets call TargetIntencity directly
 * and so bypass the fade.
 */
#include <gtest/gtest.h>

#include "core/directional_lens_flare.h"
#include "driving/driving_test_support.h"
#include "driving/vexa_light.h"
#include "driving/vexa_light_emission.h"
#include "driving/vexa_light_emission_max.h"
#include "driving/vexa_light_generic.h"
#include "engine/object/transform.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"

namespace {

using Car = Vexa_CarControllerV3;
using engine::Color;
using engine::Vector3;

// Builds a gradient from black at 0 to the given colour at 1, opaque throughout, so a channel of
// the result reads directly as brightness: red at 0.5 gives r = 0.5.
engine::Gradient Ramp(const Color& to) {
  engine::Gradient g;
  g.SetKeys({{Color::black, 0}, {to, 1}}, {{1, 0}, {1, 1}});
  return g;
}

// Adds a lamp builder to the driving fixture; each lamp gets one child bulb with a light and a
// flare, both starting dark.
class LightTest : public DrivingTest {
 protected:
  template <class L>
  L& Lamp(Car& car, Vexa_LightType type, const Vector3& local = {0, 0.5f, 2}) {
    engine::GameObject* go = engine::GameObject::Create("Lamp");
    // Kept inactive while it is assembled, so that Awake runs with the car above it, the bulb
    // below it and the lamp type already set.
    go->SetActive(false);
    go->transform().SetParent(&car.transform(), false);
    go->transform().SetLocalPosition(local);
    engine::GameObject* bulb = engine::GameObject::Create("Bulb");
    bulb->transform().SetParent(&go->transform(), false);
    bulb->AddComponent<engine::Light>().intensity = 0;
    bulb->AddComponent<engine::LensFlare>().brightness = 0;
    auto& lamp = go->AddComponent<L>();
    lamp.lightType = type;
    go->SetActive(true);
    return lamp;
  }
};

// One row of car state and the brightness a lamp of the given type must ask for.
struct TargetCase {
  Vexa_LightType type;
  bool lowBeam;
  float brake;
  int direction;
  bool running;
  float target;
};

TEST_F(LightTest, LampsFollowTheCarsFlagsPedalsGearAndEngine) {
  Car& car = MakeCar({{"AIController", true}});
  Vexa_LightGeneric& lamp = Lamp<Vexa_LightGeneric>(car, Vexa_LightType::HeadLight);
  // The rows sit on the edges of the rules: a brake input of 0.09 stays dark while 0.1 lights, a
  // running engine alone does not light the headlamp, and only direction -1 lights the reverse
  // lamp.
  const TargetCase cases[] = {
      {Vexa_LightType::HeadLight, true, 0, 1, false, 1},     {Vexa_LightType::HeadLight, false, 0, 1, true, 0},
      {Vexa_LightType::BrakeLight, false, 0.09f, 1, false, 0}, {Vexa_LightType::BrakeLight, false, 0.1f, 1, false, 1},
      {Vexa_LightType::ReverseLight, false, 0, -1, false, 1}, {Vexa_LightType::ReverseLight, false, 0, 1, false, 0},
      {Vexa_LightType::RunningLight, false, 0, 1, true, 0.95f}, {Vexa_LightType::RunningLight, false, 0, 1, false, 0},
  };
  for (const TargetCase& c : cases) {
    lamp.lightType = c.type;
    car.lowBeamHeadLightsOn = c.lowBeam;
    car.brakeInput = c.brake;
    car.direction = c.direction;
    // No frame is stepped inside this loop, so every row checks the target alone and
    // LightIntencity stays at its initial 0.
    Car::SetEngineRunning(car, c.running);
    EXPECT_FLOAT_EQ(lamp.TargetIntencity(), c.target) << static_cast<int>(c.type);
  }
  lamp.lightType = Vexa_LightType::RunningLight;
  world.StepFrames(60);
  EXPECT_NEAR(lamp.LightIntencity, 0, 1e-4f);
  Car::SetEngineRunning(car, true);
  // 300 frames make 60 updates. The bulb closes a tenth of its gap in each, and 0.9 to the power
  // 60 leaves about 0.002 of it, well inside the 0.05 tolerance.
  world.StepFrames(300);  // the bulb and flare follow with the lamp's own slower fade
  EXPECT_NEAR(lamp.LightIntencity, 0.95f, 1e-3f);  // never full brightness
  EXPECT_NEAR(lamp.lights[0]->intensity, 0.95f, 0.05f);
  EXPECT_NEAR(lamp.flares[0]->brightness, 0.95f, 0.05f);
}

TEST_F(LightTest, AnOverriddenInertiaOfTwentyFadesHalfAsFast) {
  Car& car = MakeCar({{"AIController", true}, {"lowBeamHeadLightsOn", true}});
  Vexa_LightGeneric& fast = Lamp<Vexa_LightGeneric>(car, Vexa_LightType::HeadLight);
  Vexa_LightGeneric& slow = Lamp<Vexa_LightGeneric>(car, Vexa_LightType::HeadLight);
  // newInertia keeps its default of 20; only the switch is set.
  slow.overrideInertia = true;
  world.StepFrames(5);  // one update of every fifth frame
  // A single update from 0 towards 1 gives the rate times the frame time: 0.8 for the default and
  // 0.4 for the overridden lamp.
  EXPECT_NEAR(fast.LightIntencity, 0.02f * 40, 1e-5f);
  EXPECT_NEAR(slow.LightIntencity, 0.02f * 20, 1e-5f);
}

TEST_F(LightTest, BlinkersOnTheirSideBlinkInStepWithLevelTime) {
  Car& car = MakeCar();
  Vexa_LightGeneric& left = Lamp<Vexa_LightGeneric>(car, Vexa_LightType::Indicator, {-0.8f, 0.5f, 2});
  Vexa_LightGeneric& right = Lamp<Vexa_LightGeneric>(car, Vexa_LightType::Indicator, {0.8f, 0.5f, 2});
  // Placed on the car's centre line, so it must blink for the left and the right setting alike.
  Vexa_LightGeneric& middle = Lamp<Vexa_LightGeneric>(car, Vexa_LightType::Indicator, {0, 0.5f, -2});
  struct Case {
    Car::IndicatorsOn on;
    float left, right, middle;
  };
  const Case cases[] = {{Car::IndicatorsOn::Off, 0, 0, 0},
                        {Car::IndicatorsOn::Right, 0, 1, 1},
                        {Car::IndicatorsOn::Left, 1, 0, 1},
                        {Car::IndicatorsOn::All, 1, 1, 1}};
  world.StepSeconds(0.2f);  // first half of a second: lit
  for (const Case& c : cases) {
    car.SetIndicatorsOn(c.on);
    EXPECT_EQ(left.TargetIntencity(), c.left);
    EXPECT_EQ(right.TargetIntencity(), c.right);
    EXPECT_EQ(middle.TargetIntencity(), c.middle);
  }
  // Level time moves from about 0.2 to 0.7, past the 0.5 limit of the lit half. The loop above
  // ended on All, so darkness here comes from the blink and not from the switch.
  world.StepSeconds(0.5f);  // second half: dark, every lamp at once
  EXPECT_EQ(left.TargetIntencity(), 0);
  EXPECT_EQ(right.TargetIntencity(), 0);
  // Over whole seconds: one flash a second, lit half of it.
  int flashes = 0, lit = 0, steps = 0;
  // False matches the dark phase in which counting starts, so the first rise is counted as a
  // flash.
  bool was = false;
  // 150 steps of 0.02 are three whole seconds; whole periods make the lit share independent of the
  // phase at the start.
  for (; steps < 150; ++steps) {
    world.Step();
    const bool on = left.TargetIntencity() > 0;
    // Counts rising edges only: a step adds a flash when the lamp is lit now and was dark one step
    // before.
    flashes += on && !was;
    lit += on;
    was = on;
  }
  EXPECT_EQ(flashes, 3);
  EXPECT_NEAR(lit / static_cast<float>(steps), 0.5f, 0.03f);
}

TEST_F(LightTest, EmissionSumsItsLampsAndTheMaxKindTakesTheBrightest) {
  Car& car = MakeCar({{"AIController", true}});
  Vexa_LightGeneric& a = Lamp<Vexa_LightGeneric>(car, Vexa_LightType::BrakeLight);
  Vexa_LightGeneric& b = Lamp<Vexa_LightGeneric>(car, Vexa_LightType::BrakeLight);
  // The emission component colours shared materials by default, so its result can be read straight
  // from this object.
  engine::Material glass;
  engine::GameObject* body = engine::GameObject::Create("Glass");
  body->SetActive(false);
  body->AddComponent<engine::MeshRenderer>().SetSharedMaterial(&glass);
  auto& sum = body->AddComponent<Vexa_LightEmission>();
  sum.lightConfigs = {{&a, Ramp(Color::red)}, {&b, Ramp(Color::blue)}};
  engine::Material other;
  engine::GameObject* body2 = engine::GameObject::Create("Glass 2");
  body2->SetActive(false);
  body2->AddComponent<engine::MeshRenderer>().SetSharedMaterial(&other);
  auto& max = body2->AddComponent<Vexa_LightEmissionMax>();
  // Both components watch the same lamps through the same gradients; any difference in colour
  // comes from how they combine them.
  max.lightConfigs = sum.lightConfigs;
  body->SetActive(true);
  body2->SetActive(true);

  // Disabled lamps do not run Update, so the brightness set by hand below is not faded towards the
  // unpressed brake's 0.
  a.SetEnabled(false);
  b.SetEnabled(false);
  a.LightIntencity = 0.5f;
  b.LightIntencity = 0.25f;
  world.Step();
  const Color s = glass.GetColor("_EmissionColor");
  // The sum keeps both lamps: red at 0.5 and blue at 0.25 land in separate channels.
  EXPECT_NEAR(s.r, 0.5f, 1e-4f);
  EXPECT_NEAR(s.b, 0.25f, 1e-4f);
  const Color m = other.GetColor("_EmissionColor");
  // The brighter lamp alone counts here, so the blue of the weaker one must be missing.
  EXPECT_NEAR(m.r, 0.5f, 1e-4f);
  EXPECT_NEAR(m.b, 0, 1e-4f);
  // Both lamps now stand at 0.5, and the colour flips from red to blue because the second config
  // wins.
  b.LightIntencity = 0.5f;  // a tie: the later one
  world.Step();
  EXPECT_NEAR(other.GetColor("_EmissionColor").b, 0.5f, 1e-4f);
  EXPECT_NEAR(other.GetColor("_EmissionColor").r, 0, 1e-4f);

  // The renderer has a single material, so index 3 makes Update return before it writes. Blue
  // stays at 0.5 although the lamp goes to 1.
  max.material = 3;  // out of range: nothing changes
  b.LightIntencity = 1;
  world.Step();
  EXPECT_NEAR(other.GetColor("_EmissionColor").b, 0.5f, 1e-4f);
}

TEST_F(LightTest, ProjectorLampsLightTheRoadThroughTheirOwnMaterialCopies) {
  // Set before the lamp is activated, because Awake reads it to choose between projector and
  // light.
  Vexa_Settings::Instance().useLightProjectorForLightingEffect = true;
  Car& car = MakeCar({{"AIController", true}, {"lowBeamHeadLightsOn", true}});
  engine::Material shared;
  engine::GameObject* go = engine::GameObject::Create("Head Lamp");
  go->SetActive(false);
  go->transform().SetParent(&car.transform(), false);
  auto& projector = go->AddComponent<engine::Projector>();
  projector.material = &shared;
  auto& bulb = go->AddComponent<engine::Light>();
  auto& lamp = go->AddComponent<Vexa_Light>();
  lamp.projectorColor = Color::white;
  go->SetActive(true);
  EXPECT_FALSE(bulb.Enabled());
  // A different pointer shows that Awake has swapped in the lamp's own copy.
  EXPECT_NE(projector.material, &shared);
  world.StepFrames(60);
  EXPECT_TRUE(projector.Enabled());
  // White faded from black has the brightness itself in its red channel, so the two can be
  // compared directly.
  EXPECT_NEAR(projector.material->color().r, lamp.LightIntencity, 1e-4f);
  EXPECT_NEAR(lamp.LightIntencity, 1, 1e-3f);
  car.lowBeamHeadLightsOn = false;
  // 60 frames hold 12 updates, and three are enough to bring the brightness below the 0.01
  // cut-off.
  world.StepFrames(60);
  EXPECT_FALSE(projector.Enabled());
  EXPECT_EQ(shared.color(), engine::Material().color());  // the shared material is never tinted
}

TEST_F(LightTest, LampsSkipTheBulbsFlaresAndProjectorsDestroyedUnderThem) {
  // Each setting drives a different list, so both are run to cover the null checks for lights and
  // for projectors.
  for (bool useProjectors : {false, true}) {
    Vexa_Settings::Instance().useLightProjectorForLightingEffect = useProjectors;
    Car& car = MakeCar({{"AIController", true}, {"lowBeamHeadLightsOn", true}});
    engine::GameObject* go = engine::GameObject::Create("Head Lamp");
    go->SetActive(false);
    go->transform().SetParent(&car.transform(), false);
    // This bulb survives; its state at the end shows that the lamp still reaches the entries left
    // after the broken ones.
    engine::GameObject* kept = engine::GameObject::Create("Kept Bulb");
    kept->transform().SetParent(&go->transform(), false);
    auto& light = kept->AddComponent<engine::Light>();
    auto& projector = kept->AddComponent<engine::Projector>();
    for (const char* name : {"Broken Bulb", "Broken Lens"}) {
      engine::GameObject* part = engine::GameObject::Create(name);
      part->transform().SetParent(&go->transform(), false);
      part->AddComponent<engine::Light>();
      part->AddComponent<engine::LensFlare>();
      part->AddComponent<engine::Projector>();
    }
    auto& lamp = go->AddComponent<Vexa_Light>();
    go->SetActive(true);
    // One part goes at once, before the first frame, and the other through Destroy after the lamp
    // has already been running, so entries vanish at both moments.
    engine::DestroyImmediate(&go->transform().Find("Broken Bulb")->gameObject());
    world.StepFrames(2);
    engine::Destroy(&go->transform().Find("Broken Lens")->gameObject());
    world.StepFrames(60);
    EXPECT_NEAR(lamp.LightIntencity, 1, 1e-3f) << useProjectors;
    // With the lamp fully on, the kept light and projector must be in opposite states, as the
    // setting chooses.
    EXPECT_EQ(light.Enabled(), !useProjectors) << useProjectors;
    EXPECT_EQ(projector.Enabled(), useProjectors) << useProjectors;
    // Takes the lamp with it, since the lamp is a child of the car, and the next pass starts with
    // a new one.
    engine::DestroyImmediate(&car.gameObject());
  }
}

// With useDirectionalFlares the lamp's brightness goes to its directional flares (which fade it
// further by the angle to the camera) and the plain flares keep theirs; without, the reverse.
TEST_F(LightTest, ALampWithDirectionalFlaresDrivesThemAndNotThePlainOnes) {
  for (bool directional : {true, false}) {
    Car& car = MakeCar({{"AIController", true}, {"lowBeamHeadLightsOn", true}});
    engine::GameObject* go = engine::GameObject::Create("Head Lamp");
    go->SetActive(false);
    go->transform().SetParent(&car.transform(), false);
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->transform().SetParent(&go->transform(), false);
    auto& plainFlare = plain->AddComponent<engine::LensFlare>();
    // Both flares start at 0, so one the lamp leaves alone is told apart from one it drives.
    plainFlare.brightness = 0;
    engine::GameObject* aimed = engine::GameObject::Create("Aimed");
    aimed->transform().SetParent(&go->transform(), false);
    aimed->AddComponent<engine::LensFlare>();
    auto& aimedFlare = aimed->AddComponent<DirectionalLensFlare>();
    aimedFlare.brightness = 0;
    auto& lamp = go->AddComponent<Vexa_Light>();
    lamp.useDirectionalFlares = directional;
    // A maximum below 1 shows that the brightness is scaled: a full lamp must give 0.8 × 1 = 0.8.
    lamp.maxFlareBrightness = 0.8f;
    go->SetActive(true);
    ASSERT_EQ(lamp.directionalLensFlares.size(), 1u);
    world.StepFrames(60);
    EXPECT_NEAR(aimedFlare.brightness, directional ? 0.8f : 0, 1e-3f) << directional;
    EXPECT_NEAR(plainFlare.brightness, directional ? 0 : 0.8f, 1e-3f) << directional;
    engine::DestroyImmediate(&car.gameObject());
  }
}

}  // namespace
