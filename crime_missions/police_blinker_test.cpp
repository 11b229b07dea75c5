/*
 * Steps light bars through a test world and checks what they show: flare colours against the
 * clock, the siren's playing state, and the stroboscope's material colours. Each bar is built on
 * an inactive object, filled in, then activated and stepped once, so that it wakes with its
 * settings complete. The timed tests then set a flag, step once so that LateUpdate applies it,
 * note the time, and measure their sample moments from there.
 */
#include "crime_missions/police_blinker.h"

#include <memory>
#include <string>
#include <vector>

#include "city/city_car_test_support.h"
#include "crime_missions/police_stroboscope.h"
#include "crime_missions/register_crime_missions.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/lens_flare.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"

namespace {

// Bar and Group build what a test needs, and Shown turns a group's flares into a word that a table
// of cases can hold.
class PoliceBlinkerTest : public CityCarTest {
 protected:
  void SetUp() override {
    CityCarTest::SetUp();
    RegisterCrimeMissionTypes(engine::TypeRegistry::Global());
  }

  /// A group of one red and one blue flare under the bar.
  static PoliceBlinker::BlinkerFlare Group(engine::GameObject& bar, float period) {
    PoliceBlinker::BlinkerFlare g;
    g.period = period;
    // One body builds both colours; comparing the list's address tells which of the two is being
    // filled.
    for (auto* list : {&g.red, &g.blue}) {
      engine::GameObject& flare = Make(list == &g.red ? "Red" : "Blue");
      flare.transform().SetParent(&bar.transform(), false);
      list->emplace_back(&flare.AddComponent<engine::LensFlare>());
    }
    return g;
  }

  /// A bar woken with its groups and sirens; T is the bar's type.
  template <class T = PoliceBlinker>
  T& Bar(const std::vector<float>& periods, const std::vector<std::string>& sirens = {"siren_wail", "siren_yelp"}) {
    engine::GameObject& go = Make("LightBar");
    // Inactive while the component is added and filled, so Awake finds the groups and can darken
    // them.
    go.SetActive(false);
    T& bar = go.AddComponent<T>();
    for (float p : periods) bar.blinkers.push_back(Group(go, p));
    bar.useSound = true;
    for (const auto& s : sirens) bar.clips.push_back(engine::Resources::Load<engine::AudioClip>(s));
    go.SetActive(true);
    // This step runs Start, which makes the siren source, so callers can use bar.source at once.
    world.Step();
    return bar;
  }

  static bool Lit(const std::vector<engine::Ref<engine::LensFlare>>& flares) {
    // Looking at the first flare is enough because Group puts exactly one in each list. An empty
    // list would be read out of range.
    return flares[0]->gameObject().ActiveSelf();
  }
  /// "dark", "red" or "blue" for a group.
  static std::string Shown(const PoliceBlinker::BlinkerFlare& g) {
    // No case expects "both", so a group with its two colours lit at once fails the comparison
    // instead of passing as red.
    if (Lit(g.red) && Lit(g.blue)) return "both";
    return Lit(g.red) ? "red" : Lit(g.blue) ? "blue" : "dark";
  }

  /// Steps until the given time has passed since the bar was switched on.
  void RunTo(float since, float t) {
    while (engine::Time::time() < since + t) world.Step();
  }
};

// Each group is dark for its first period, then red, then blue, on its own clock.
TEST_F(PoliceBlinkerTest, GroupsChangeColourEveryPeriodOnTheirOwnClocks) {
  PoliceBlinker& bar = Bar({0.5f, 0.3f});
  EXPECT_EQ(Shown(bar.blinkers[0]), "dark");
  bar.IsActive = true;
  // LateUpdate sees the flag during this step and starts the routines, so the clock is read only
  // once they run.
  world.Step();
  const float on = engine::Time::time();
  struct Case {
    float t;
    const char* slow;  // period 0.5
    const char* fast;  // period 0.3
  };
  // The slow group changes near 0.5, 1.0 and 1.5 s, the fast one near 0.3, 0.6, 0.9, 1.2 and 1.5
  // s. At 0.65 the fast group has changed twice and is blue, while the slow one has changed once
  // and is red. Each sample lies 0.05 s from the nearest change, which leaves room for waits that
  // end on a frame.
  for (const Case& c : {Case{0.25f, "dark", "dark"}, Case{0.45f, "dark", "red"}, Case{0.55f, "red", "red"},
                        Case{0.65f, "red", "blue"}, Case{1.05f, "blue", "red"}, Case{1.25f, "blue", "blue"}, Case{1.55f, "red", "red"}}) {
    RunTo(on, c.t);
    EXPECT_EQ(Shown(bar.blinkers[0]), c.slow) << c.t;
    EXPECT_EQ(Shown(bar.blinkers[1]), c.fast) << c.t;
  }
  // Off: every flare dark and back to blue; on again, the first change comes one period later.
  bar.IsActive = false;
  world.Step();
  EXPECT_EQ(Shown(bar.blinkers[0]), "dark");
  // The group was red when switched off. Without this reset its next first change would go to
  // blue, and the last check of this test would fail.
  EXPECT_EQ(bar.blinkers[0].stage, PoliceBlinker::BlinkerFlare::BLUE);
  bar.IsActive = true;
  world.Step();
  const float again = engine::Time::time();
  RunTo(again, 0.45f);
  EXPECT_EQ(Shown(bar.blinkers[0]), "dark");
  RunTo(again, 0.55f);
  EXPECT_EQ(Shown(bar.blinkers[0]), "red");
}

TEST_F(PoliceBlinkerTest, TheSirenLoopsADrawnClipAndADisabledBarFallsSilent) {
  PoliceBlinker& bar = Bar({0.5f});
  ASSERT_TRUE(bar.source);
  EXPECT_TRUE(bar.source->loop);
  EXPECT_FLOAT_EQ(bar.source->volume, 1);
  EXPECT_FLOAT_EQ(bar.source->maxDistance, 100);
  EXPECT_FALSE(bar.source->isPlaying());

  // Taken before the flags are set, so that a changed state afterwards shows that a clip was
  // drawn.
  const auto before = engine::Random::state();
  bar.IsActive = true;
  bar.SoundActive = true;
  world.Step();
  ASSERT_TRUE(bar.source->isPlaying());
  // The clip is drawn from the gameplay stream.
  EXPECT_NE(engine::Random::state(), before);
  EXPECT_TRUE(bar.source->clip == bar.clips[0] || bar.source->clip == bar.clips[1]);
  world.StepSeconds(5);
  EXPECT_TRUE(bar.source->isPlaying());

  bar.SetEnabled(false);
  EXPECT_FALSE(bar.IsActive);
  EXPECT_FALSE(bar.SoundActive);
  EXPECT_FALSE(bar.source->isPlaying());
  EXPECT_EQ(Shown(bar.blinkers[0]), "dark");
  // Enabling restores nothing: OnDisable cleared both flags, so a second later, two periods on,
  // lights and siren are still off.
  bar.SetEnabled(true);
  world.StepSeconds(1);
  EXPECT_FALSE(bar.BlinkersActive());
  EXPECT_FALSE(bar.source->isPlaying());
}

TEST_F(PoliceBlinkerTest, ABarWithoutSirensOrWithoutSoundStaysSilent) {
  struct Case {
    bool useSound;
    std::vector<std::string> clips;
  };
  // The first case has sound but nothing to draw from, the second a clip but no sound.
  for (const Case& c : {Case{true, {}}, Case{false, {"siren_wail"}}}) {
    PoliceBlinker& bar = Bar({0.5f}, c.clips);
    // Bar has already stepped with useSound set, so a source may exist by now. In the second case
    // it is LateUpdate's own check of the flag that keeps it silent.
    bar.useSound = c.useSound;
    bar.SoundActive = true;
    world.StepFrames(3);
    EXPECT_TRUE(!bar.source || !bar.source->isPlaying()) << c.useSound;
  }
}

// The stroboscope's meshes show their lit emission exactly when their colour is the group's.
TEST_F(PoliceBlinkerTest, TheStroboscopeLightsTheMeshesOfTheNewStage) {
  engine::GameObject& go = Make("Stroboscope");
  go.SetActive(false);
  auto& bar = go.AddComponent<PoliceStroboscope>();
  bar.blinkers.push_back(Group(go, 0.5f));
  // The test owns these materials and the renderers get plain pointers, so the vector has to
  // outlive the steps below.
  std::vector<std::unique_ptr<engine::Material>> materials;
  const engine::Color lit{1, 1, 1, 1};
  const engine::Color dark{0, 0, 0, 1};
  for (auto stage : {PoliceStroboscope::Stage::BLUE, PoliceStroboscope::Stage::RED}) {
    engine::GameObject& mesh = Make("Mesh");
    mesh.transform().SetParent(&go.transform(), false);
    auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
    materials.push_back(std::make_unique<engine::Material>());
    renderer.SetSharedMaterial(materials.back().get());
    PoliceStroboscope::RendererSettings entry;
    entry.stage = stage;
    entry.color = stage == PoliceStroboscope::Stage::RED ? engine::Color::red : engine::Color::blue;
    entry.renderer.Reset(&renderer);
    entry.colorName = "_Color";
    entry.emissionName = "_EmissionColor";
    // The gradient runs from dark at 0 to lit at 1 with full alpha throughout, so its two ends are
    // exactly the colours compared below.
    entry.emissionColor.SetKeys({{dark, 0}, {lit, 1}}, {{1, 0}, {1, 1}});
    bar.renderers.push_back(entry);
  }
  go.SetActive(true);
  world.Step();
  // The blue entry was pushed first, hence index 0. Both pointers are fetched after the waking
  // step and reused by every later check.
  auto* blue = bar.renderers[0].renderer->material();
  auto* red = bar.renderers[1].renderer->material();
  EXPECT_EQ(red->GetColor("_Color"), engine::Color::red);
  EXPECT_EQ(blue->GetColor("_Color"), engine::Color::blue);
  // Each renderer tints its own copy.
  EXPECT_NE(red, materials[1].get());

  bar.IsActive = true;
  world.Step();
  const float on = engine::Time::time();
  // With a period of 0.5 the changes fall near 0.5, 1.0 and 1.5 s, so the samples see red, blue
  // and red. Each one also requires the other mesh to be dark.
  for (auto [t, redLit] : {std::pair{0.55f, true}, std::pair{1.05f, false}, std::pair{1.55f, true}}) {
    RunTo(on, t);
    EXPECT_EQ(red->GetColor("_EmissionColor"), redLit ? lit : dark) << t;
    EXPECT_EQ(blue->GetColor("_EmissionColor"), redLit ? dark : lit) << t;
  }
  bar.IsActive = false;
  world.Step();
  // The red mesh was lit at the last sample, so switching off must put it out without lighting the
  // blue one.
  EXPECT_EQ(red->GetColor("_EmissionColor"), dark);
  EXPECT_EQ(blue->GetColor("_EmissionColor"), dark);
}

}  // namespace
