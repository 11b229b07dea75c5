/*
 * Runs the settings window, its blocks and a terrain listener on the engine's world, store and
 * mixer, with the cloud and the car kit replaced by lambdas that record into the fixture. SetUp
 * builds the window under an inactive root, so a test can fill the store first and then activate
 * the root to open the window; deactivating the root closes it. Tests act through widgets or
 * static setters and read the outcome from the mixer, the store, the engine's state or the
 * recorded members.
 */
#include "ui/game_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cloud_save_hook.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/scene_loader.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/register_audio.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/render/terrain.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"
#include "ui/controls_type_settings.h"
#include "ui/dirt_volume_settings.h"
#include "ui/music_volume_settings.h"
#include "ui/online_name_settings.h"
#include "ui/screen_resolution_settings.h"
#include "ui/sentsivity_settings.h"
#include "ui/shadow_settings.h"
#include "ui/sounds_volume_settings.h"
#include "ui/terrain_game_settings.h"
#include "ui/traffic_settings.h"

namespace {

using engine::GameObject;
using engine::KeyValueStore;

GameObject* Child(GameObject* parent, const char* name) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetParent(&parent->transform());
  return go;
}

// A settings window as the menu carries it: two tabs, one block per setting.
class GameSettingsTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameData::Load();
    ControlsTypeSettings::SetControlTypeReceiver([this](int type) { kitType = type; });
    SentsivitySettings::SetControlsSensitivityReceiver([this](float s) { kitSensitivity = s; });
    SentsivitySettings::SetAimSensitivityReceiver([this](float s) { aim = s; });
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    // The audio types are registered before the mixer asset is loaded. If the asset is missing,
    // the fatal assertion ends SetUp and googletest skips the test body.
    mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer");
    ASSERT_NE(mixer, nullptr);

    root = GameObject::Create("Settings");
    // Inactive before the window is added, so Awake waits until the blocks below exist and have
    // their widgets; Init collects the blocks once and would miss any added later.
    root->SetActive(false);
    window = &root->AddComponent<GameSettings>();
    for (const char* name : {"General", "Controls"}) {
      GameObject* button = Child(root, (std::string(name) + "Button").c_str());
      button->AddComponent<engine::Image>();
      GameObject* page = Child(root, name);
      window->tabs.push_back({&button->AddComponent<ButtonTab>(), &page->AddComponent<engine::Canvas>()});
    }
    GameObject* general = &window->tabs[0].tab->gameObject();
    GameObject* controls = &window->tabs[1].tab->gameObject();
    auto& music = Child(general, "Music")->AddComponent<MusicVolumeSettings>();
    music.slider = &music.gameObject().AddComponent<engine::Slider>();
    music.audioMixer = mixer;
    auto& sounds = Child(general, "Sounds")->AddComponent<SoundsVolumeSettings>();
    sounds.slider = &sounds.gameObject().AddComponent<engine::Slider>();
    sounds.audioMixer = mixer;
    auto& dirt = Child(general, "Dirt")->AddComponent<DirtVolumeSettings>();
    dirt.slider = &dirt.gameObject().AddComponent<engine::Slider>();
    dirt.currentValue = &Child(&dirt.gameObject(), "Value")->AddComponent<engine::Text>();
    auto& resolution = Child(general, "Resolution")->AddComponent<ScreenResolutionSettings>();
    dropdown = &Child(&resolution.gameObject(), "Dropdown")->AddComponent<engine::Dropdown>();
    auto& traffic = Child(general, "Traffic")->AddComponent<TrafficSettings>();
    traffic.slider = &traffic.gameObject().AddComponent<engine::Slider>();
    auto& name = Child(general, "Name")->AddComponent<OnlineNameSettings>();
    name.field = &name.gameObject().AddComponent<engine::InputField>();
    GameObject* shadowObject = Child(general, "Shadows");
    shadowToggle = &shadowObject->AddComponent<engine::Toggle>();
    auto& shadows = shadowObject->AddComponent<ShadowSettings>();
    shadows.prefsTag = "shadows";
    shadows.enabledByDefault = true;
    auto& sensitivity = Child(controls, "Sensitivity")->AddComponent<SentsivitySettings>();
    sensitivity.slider = &sensitivity.gameObject().AddComponent<engine::Slider>();
    GameObject* types = Child(controls, "Types");
    auto& group = types->AddComponent<engine::ToggleGroup>();
    // Toggle order is type order: index 0 is Tilt, 1 Arrows and 2 Wheel. Each is switched off
    // without notifying before it joins the group, so none is on until the controls block chooses
    // one.
    for (const char* t : {"Tilt", "Arrows", "Wheel"}) {
      typeToggles.push_back(&Child(types, t)->AddComponent<engine::Toggle>());
      typeToggles.back()->SetIsOnWithoutNotify(false);
      typeToggles.back()->SetGroup(&group);
    }
    types->AddComponent<ControlsTypeSettings>();

    // A cloud that is never busy, counts its saves and keeps a single save-ended handler. The
    // returned unbinder empties saveEnded, so a test can tell from it whether the window is still
    // listening.
    CloudSaveHook::Calls calls;
    calls.requestInProgress = [] { return false; };
    calls.save = [this](const std::vector<std::uint8_t>&, bool) { ++saves; };
    calls.listenSaveEnded = [this](std::function<void()> handler) -> CloudSaveHook::Unbind {
      saveEnded = std::move(handler);
      return [this] { saveEnded = nullptr; };
    };
    CloudSaveHook::Install(std::move(calls));
  }
  // The hooks are static while the lambdas from SetUp capture this fixture, so they are cleared to
  // keep a later call from reaching a destroyed fixture. The scene loader's storage is cleared
  // too, so a reload requested by one test is not seen by the next.
  void ResetGame() override {
    GameData::Unload();
    CloudSaveHook::Install({});
    GameSettings::isSignedIn = {};
    ControlsTypeSettings::SetControlTypeReceiver({});
    SentsivitySettings::SetControlsSensitivityReceiver({});
    SentsivitySettings::SetAimSensitivityReceiver({});
    TZ::SceneLoader::Storage::clear();
  }
  // The start value 1 is none of the levels the tests expect, so a parameter the mixer does not
  // write fails the comparison.
  float Decibels(const char* parameter) const {
    float value = 1;
    mixer->GetFloat(parameter, value);
    return value;
  }
  // Searches inactive objects as well, so it also works while the window is closed. The result is
  // dereferenced unchecked: T has to be a block that SetUp added.
  template <typename T>
  T& Setting() {
    return *root->GetComponentInChildren<T>(true);
  }

  engine::World world;
  engine::AudioMixer* mixer = nullptr;
  GameObject* root = nullptr;
  GameSettings* window = nullptr;
  engine::Dropdown* dropdown = nullptr;
  engine::Toggle* shadowToggle = nullptr;
  std::vector<engine::Toggle*> typeToggles;
  int kitType = -1;
  float kitSensitivity = 0, aim = 0;
  int saves = 0;
  std::function<void()> saveEnded;
};

// A new player's store: every setting shows and applies its default, and opening stores nothing.
TEST_F(GameSettingsTest, AnEmptyStoreGivesTheDefaultsAndOpeningStoresNothing) {
  // Applies while the root is still inactive, as at a scene's start, so Init runs from Apply
  // rather than Awake; the activation afterwards finds it done and only refreshes the blocks.
  window->Apply();
  root->SetActive(true);
  EXPECT_FLOAT_EQ(MusicVolumeSettings::Volume(), 0.5f);
  EXPECT_FLOAT_EQ(SoundsVolumeSettings::Volume(), 1);
  EXPECT_FLOAT_EQ(aim, 0.8f);
  EXPECT_FLOAT_EQ(kitSensitivity, 1.0f);
  EXPECT_EQ(kitType, ControlsTypeSettings::ARROWS);
  EXPECT_TRUE(typeToggles[1]->IsOn());
  EXPECT_EQ(Setting<DirtVolumeSettings>().currentValue->text, "x1");
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(dropdown->options.back().text, "1920 x 1080 @60Hz");
  EXPECT_EQ(TrafficSettings::Count(), 2);
  EXPECT_EQ(Setting<OnlineNameSettings>().field->GetText(), "Player");
  // Opening puts the defaults into sliders and toggles, and a widget changed by the player stores
  // its value; the missing keys show that the refresh did not take that path.
  for (const char* key : {"music_volume", "sounds_volume", "global_sensivity", "car_control_type",
                          "dirt_speed_volume", "screen_resolution"})
    EXPECT_FALSE(KeyValueStore::Instance().HasKey(key)) << key;
}

// The volume sliders set their mixer level in decibels, the traffic slider the city's count, the
// name field the stored connection settings.
TEST_F(GameSettingsTest, SlidersStoreTheirPositionAndApplyIt) {
  root->SetActive(true);
  const struct {
    float position;
    float decibels;
  } volumes[] = {{0, -80}, {0.5f, -6.0206f}, {1, 0}};
  // The level is 20 * log10(position): 0.5 gives -6.0206 and 1 gives 0. Position 0 has no finite
  // logarithm, so -80 is the level expected there.
  for (const auto& c : volumes) {
    MusicVolumeSettings::SetVolume(c.position);
    SoundsVolumeSettings::SetVolume(c.position);
    window->Apply();
    EXPECT_NEAR(Decibels("music_volume"), c.decibels, 0.01f) << c.position;
    EXPECT_NEAR(Decibels("sounds_volume"), c.decibels, 0.01f) << c.position;
  }
  // No Apply follows: the loop left both volumes at 1, so the slider's own handler has to store
  // the 0 and set the level.
  Setting<MusicVolumeSettings>().slider->SetNormalizedValue(0);  // the far left stores 0
  EXPECT_FLOAT_EQ(MusicVolumeSettings::Volume(), 0);
  EXPECT_NEAR(Decibels("music_volume"), -80, 0.01f);
  const struct {
    float density;
    int count;
  } densities[] = {{1, 20}, {0.04f, 0}};
  int applied = -1;
  TrafficSettings::applyToCity = [&](int traffic, int) { applied = traffic; };
  for (const auto& c : densities) {
    Setting<TrafficSettings>().slider->SetNormalizedValue(c.density);
    EXPECT_EQ(applied, c.count) << c.density;
  }
  // The callback holds a reference to the local applied, so it is removed before that variable
  // goes out of scope.
  TrafficSettings::applyToCity = {};
  Setting<OnlineNameSettings>().field->SetText("Racer");  // every keystroke is stored as typed
  EXPECT_EQ(GameState::ConnectionConfig().nickname, "Racer");
}

// A stored type picks its toggle (clamped) and reaches the kit only when it is a known type.
TEST_F(GameSettingsTest, TheControlTypeTurnsOnItsToggleAndSetsTheKit) {
  const struct {
    int stored;
    int toggle;
    int kit;
  } cases[] = {{0, 0, ControlsTypeSettings::ACCELEROMETER}, {5, 2, ControlsTypeSettings::ACCELEROMETER}};
  // The case order matters: 0 gives the kit the accelerometer type. The stored 5 is clamped to
  // toggle 2 for display but is not passed on, so the kit still holds the type from the first
  // case.
  for (const auto& c : cases) {
    KeyValueStore::Instance().SetInt(ControlsTypeSettings::KEY, c.stored);
    root->SetActive(true);
    EXPECT_TRUE(typeToggles[static_cast<std::size_t>(c.toggle)]->IsOn()) << c.stored;
    EXPECT_EQ(kitType, c.kit) << c.stored;
    root->SetActive(false);
  }
  root->SetActive(true);
  typeToggles[1]->SetIsOn(true);
  EXPECT_EQ(ControlsTypeSettings::CurrentControlType(), 1);
}

// On: soft and hard shadows at the top level only; off: none; a level change re-applies.
TEST_F(GameSettingsTest, ShadowsFollowTheToggleAndTheQualityLevel) {
  using engine::QualitySettings;
  using engine::ShadowQuality;
  root->SetActive(true);
  const struct {
    int level;
    bool on;
    ShadowQuality shadows;
  } cases[] = {{2, true, ShadowQuality::All}, {1, true, ShadowQuality::HardOnly},
               {1, false, ShadowQuality::Disable}, {2, false, ShadowQuality::Disable}};
  for (const auto& c : cases) {
    QualitySettings::SetQualityLevel(c.level);
    // Set silently to the opposite first, so SetIsOn is a real change and notifies even when the
    // toggle already had the wanted state.
    shadowToggle->SetIsOnWithoutNotify(!c.on);
    shadowToggle->SetIsOn(c.on);
    EXPECT_EQ(QualitySettings::shadows(), c.shadows) << c.level << c.on;
  }
  shadowToggle->SetIsOn(true);
  // The level is set on the engine and the hub event raised by hand, the same two steps
  // GraphicSettings takes. The toggle stays on, so going from level 2 to 0 has to reduce the
  // shadows from All to HardOnly.
  QualitySettings::SetQualityLevel(0);
  GlobalEvents::OnQualitylevelChanged(0);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
}

// A stored mode beyond the device's list shows and applies the last one.
TEST_F(GameSettingsTest, AStoredModeIsClampedShownAndApplied) {
  // Two modes give the valid indexes 0 and 1, so the stored 9 is clamped to 1, which is 1024 x 768
  // at 75 Hz. The list and the store are filled before opening reads them.
  engine::Screen::SetResolutions({{800, 600, 60}, {1024, 768, 75}});
  KeyValueStore::Instance().SetInt(ScreenResolutionSettings::PREFS_TAG, 9);
  root->SetActive(true);
  window->Apply();
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(engine::Screen::currentResolution(), (engine::Resolution{1024, 768, 75}));
  dropdown->SetValue(0);
  EXPECT_EQ(engine::Screen::width(), 800);
  EXPECT_EQ(KeyValueStore::Instance().GetInt(ScreenResolutionSettings::PREFS_TAG), 0);
}

// The window reopens on the tab chosen last; closing tells both listeners and saves once.
TEST_F(GameSettingsTest, ReopensOnTheLastTabAndClosingTellsAndSavesOnce) {
  int closed = 0, heard = 0;
  // Both unbound at the end: the world's teardown closes the window again, after the counters
  // are gone.
  const int closeToken = window->onClose.AddListener([&] { ++closed; });
  const int token = GameSettings::onSettingsClosed.Subscribe([&] { ++heard; });
  root->SetActive(true);
  EXPECT_TRUE(window->tabs[0].tab->Enabled());
  window->OpenTab(window->tabs[1].button.Get());
  EXPECT_EQ(window->tabs[1].button->image->color, window->selectTabColor);
  saves = 0;
  root->SetActive(false);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(saves, 1);
  root->SetActive(true);
  EXPECT_EQ(window->CurrentTab(), 1);
  EXPECT_FALSE(window->tabs[0].tab->Enabled());
  EXPECT_TRUE(window->tabs[1].tab->Enabled());
  GameSettings::onSettingsClosed.Unsubscribe(token);
  window->onClose.RemoveListener(closeToken);
}

// Erasing reloads the first scene at once when signed out; signed in, only once the cloud has
// answered for the erased record (or the window closes).
TEST_F(GameSettingsTest, EraseReloadsTheFirstSceneOnceTheCloudHasAnswered) {
  auto reloading = [] { return TZ::SceneLoader::Storage::Instance()->loadScene; };
  root->SetActive(true);
  // The first pass ends the wait by the cloud's answer, the second by closing the window. The
  // storage is cleared in each pass, or the reload of the first would satisfy the second.
  for (bool answer : {true, false}) {
    TZ::SceneLoader::Storage::clear();
    GameSettings::isSignedIn = [] { return true; };
    saves = 0;
    window->ClearCloudSave();
    EXPECT_EQ(saves, 1);  // the period is ignored
    EXPECT_FALSE(reloading());
    if (answer) {
      ASSERT_TRUE(saveEnded);
      saveEnded();  // a success or a failure alike
    } else {
      root->SetActive(false);  // closing ends the wait
      root->SetActive(true);
    }
    EXPECT_TRUE(reloading()) << answer;
    // Both ways of ending the wait have to unbind the handler, or a late answer could ask for
    // another reload.
    EXPECT_FALSE(saveEnded);
  }

  TZ::SceneLoader::Storage::clear();
  // An empty isSignedIn counts as signed out, so there is no answer to wait for and the reload is
  // requested within the call.
  GameSettings::isSignedIn = {};
  GameData::SetInt("coins", 500);
  window->ClearCloudSave();
  EXPECT_FALSE(GameData::HasKey("coins"));
  EXPECT_TRUE(reloading());
  EXPECT_EQ(TZ::SceneLoader::Storage::Instance()->sceneIndex, 0);
}

// Without an answer the erased game starts over after ten seconds of real time, paused or not.
TEST_F(GameSettingsTest, EraseStopsWaitingForTheCloudAfterTenSeconds) {
  root->SetActive(true);
  GameSettings::isSignedIn = [] { return true; };
  // A time scale of 0 stops scaled time, so only a wait in real time can end. After 9 seconds
  // nothing has been requested; 1.5 more make 10.5, past the limit of 10.
  engine::Time::SetTimeScale(0);
  window->ClearCloudSave();
  world.StepSeconds(GameSettings::CLEAR_WAIT_SECONDS - 1);
  EXPECT_FALSE(TZ::SceneLoader::Storage::Instance()->loadScene);
  world.StepSeconds(1.5f);
  EXPECT_TRUE(TZ::SceneLoader::Storage::Instance()->loadScene);
  engine::Time::SetTimeScale(1);
}

// The terrain takes its quality level's entry (the last for a level beyond the list) when
// enabled and whenever the settings close.
TEST_F(GameSettingsTest, TheTerrainTakesItsQualityLevelsDetail) {
  engine::QualitySettings::SetQualityLevel(0);
  GameObject* go = GameObject::Create("Terrain");
  go->SetActive(false);
  auto& terrain = go->AddComponent<engine::Terrain>();
  auto& detail = go->AddComponent<TerrainGameSettings>();
  // Each entry lists the pixel error, the tree, basemap and detail distances and the detail
  // density. Two entries serve levels 0 and 1; level 2 takes the last one, so the pixel error goes
  // from 1 to 4.
  detail.settings = {{1, 100, 200, 50, 0.25f}, {4, 300, 400, 150, 0.75f}};
  go->SetActive(true);
  EXPECT_FLOAT_EQ(terrain.detailObjectDensity, 0.25f);
  EXPECT_FLOAT_EQ(terrain.heightmapPixelError, 1);
  engine::QualitySettings::SetQualityLevel(2);
  GameSettings::onSettingsClosed.Raise();
  EXPECT_FLOAT_EQ(terrain.heightmapPixelError, 4);
  EXPECT_FLOAT_EQ(terrain.treeDistance, 300);
  EXPECT_FLOAT_EQ(terrain.basemapDistance, 400);
  EXPECT_FLOAT_EQ(terrain.detailObjectDistance, 150);
}

}  // namespace
