/*
 * Exercises the audio facade against the real configuration asset and the prefab pool, in a world
 * of its own for each test. The cases cover interface volume, the return of one-shot sources after
 * their clip, attached and lent sources, the low-pass switch, and silence when a clip or the asset
 * is missing. Time advances only through the world's StepSeconds, and InUse counts the pool's
 * handed-out objects, so returns can be checked at exact moments.
 */
#include "core/global_audio_system.h"

#include <gtest/gtest.h>

#include "core/prefab_pool.h"
#include "core/register_core_services.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

class GlobalAudioSystemTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    // The audio and core types are registered before Config loads the asset, which refers to them.
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    config = GlobalAudioSystem::Config();
    ASSERT_NE(config, nullptr);
  }
  // Pooled sources of the one-shot template that are handed out now.
  static int InUse() {
    int n = 0;
    for (auto& [id, list] : PrefabPool::Entries())
      for (auto& p : list) n += p.obj && !p.idle;
    // An entry whose object is gone counts as neither idle nor in use.
    return n;
  }
  engine::World world;
  GlobalAudioSystemConfig* config = nullptr;
};

TEST_F(GlobalAudioSystemTest, GuiSoundScalesByGuiVolumeAndTheSoundSetting) {
  struct Case {
    float setting, volume, expected;
  };
  // The expected value is guiVolume 0.7 × setting × volume: 0.7 × 1 × 1 = 0.7, 0.7 × 0 × 1 = 0,
  // and 0.7 × 0.5 × 0.5 = 0.175.
  for (Case c : {Case{1, 1, 0.7f}, Case{0, 1, 0}, Case{0.5f, 0.5f, 0.175f}}) {
    engine::KeyValueStore::Instance().SetFloat("sounds_volume", c.setting);
    GlobalAudioSystem::PlayGuiSound(config->buttonClip, c.volume);
    AudioSource& gui = *GlobalAudioSystem::Instance()->guiSource;
    // A muted sound is still played, at scale 0, so the list must not be empty even in the second
    // case.
    ASSERT_FALSE(gui.OneShots().empty());
    EXPECT_FLOAT_EQ(gui.OneShots().back().volumeScale, c.expected);
    // With no group the mixer cannot scale the sound a second time.
    EXPECT_EQ(gui.outputAudioMixerGroup, nullptr);
    EXPECT_TRUE(gui.ignoreListenerPause);
  }
  EXPECT_EQ(GlobalAudioSystem::Instance()->gameObject().Name(), "GlobalAudioSystem");
  // The first play created the system; the later ones must find that same one.
  EXPECT_EQ(engine::FindObjectsOfType<GlobalAudioSystem>().size(), 1u);
}

TEST_F(GlobalAudioSystemTest, ClipAtPointReturnsItsSourceToThePoolAfterTheClipLength) {
  engine::AudioClip* clip = config->checkpointPassedClip;  // 0.5 s
  GlobalAudioSystem::PlayClipAtPoint(clip, {1, 0, 0}, 0.9f);
  GlobalAudioSystem::PlayClipAtPoint(clip, {2, 0, 0}, 0.9f);
  EXPECT_EQ(InUse(), 2);
  auto sources = engine::FindObjectsOfType<AudioSource>();
  AudioSource* first = nullptr;
  // The system's own object carries the interface source, so it is skipped to reach a pooled one.
  for (auto* s : sources)
    if (s->gameObject().Name() != "GlobalAudioSystem") first = first ? first : s;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->outputAudioMixerGroup, config->FX);
  EXPECT_EQ(first->dopplerLevel, 0);
  EXPECT_FLOAT_EQ(first->OneShots().back().volumeScale, 0.9f);
  EXPECT_EQ(first->transform().Parent(), &GlobalAudioSystem::Instance()->transform());

  // At 0.45 s the 0.5 s clips are still running; the next step reaches 0.55 s, past their end, and
  // both sources must be back.
  world.StepSeconds(0.45f);
  EXPECT_EQ(InUse(), 2);
  world.StepSeconds(0.1f);
  EXPECT_EQ(InUse(), 0);
  EXPECT_FALSE(first->gameObject().ActiveSelf());

  GlobalAudioSystem::PlayClipAtPoint(clip, {3, 0, 0}, 1);
  EXPECT_EQ(InUse(), 1);
  // The third play takes one of the two idle objects, so the pool still holds two entries.
  EXPECT_EQ(PrefabPool::Entries().begin()->second.size(), 2u);  // reused, none made
}

TEST_F(GlobalAudioSystemTest, AttachedSoundFollowsItsAttachmentAndLentSourcesComeBack) {
  GameObject* car = GameObject::Create("Car");
  GlobalAudioSystem::PlayClipAtPoint(config->refuelClip, {0, 0, 0}, 1, config->CAR_SOUND, &car->transform(), 0.5f);
  AudioSource* attached = car->GetComponentInChildren<AudioSource>();
  ASSERT_NE(attached, nullptr);
  EXPECT_EQ(attached->outputAudioMixerGroup, config->CAR_SOUND);
  // The sound started at the origin under the car, so moving the car to x = 10 must carry it to
  // the same point.
  car->transform().SetPosition({10, 0, 0});
  EXPECT_EQ(attached->transform().Position(), engine::Vector3(10, 0, 0));

  AudioSource* lent = GlobalAudioSystem::InstantiateSource({5, 0, 0});
  ASSERT_NE(lent, nullptr);
  EXPECT_FALSE(lent->isPlaying());
  EXPECT_EQ(lent->clip, nullptr);
  lent->clip = config->refuelClip;
  // The clip and pitch are changed on purpose, to show that handing the source back undoes both.
  lent->pitch = 2;
  lent->Play();
  GlobalAudioSystem::DestroyAudioSource(lent);
  EXPECT_FALSE(lent->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(lent->pitch, 1);
  EXPECT_EQ(lent->clip, nullptr);

  AudioSource* own = GlobalAudioSystem::CreateAudioSource(*car);
  // The overload without a group falls back to the MASTER group of the configuration.
  EXPECT_EQ(own->outputAudioMixerGroup, config->MASTER);
}

TEST_F(GlobalAudioSystemTest, LowPassSwitchSetsItsParameterOnlyOnAChange) {
  engine::AudioMixer* mixer = config->audioMixer;
  ASSERT_NE(mixer, nullptr);
  float v = 0;
  GlobalAudioSystem::TransitionAudioGroup(AudioGroups::WITHOUT_SUB);  // the state it starts in
  mixer->GetFloat("car_nosub_lowpass", v);
  EXPECT_FLOAT_EQ(v, 1600);  // authored value untouched
  GlobalAudioSystem::TransitionAudioGroup(AudioGroups::WITH_SUB);
  mixer->GetFloat("car_sub_lowpass", v);
  EXPECT_FLOAT_EQ(v, 22000);
  GlobalAudioSystem::TransitionAudioGroup(AudioGroups::WITH_SUB_LOWPASS);
  mixer->GetFloat("car_sub_lowpass", v);
  EXPECT_FLOAT_EQ(v, 1600);
  // 5 is a marker that the switch never writes. Repeating the current state must leave it there,
  // which proves that the mixer was not set again.
  mixer->SetFloat("car_sub_lowpass", 5);
  GlobalAudioSystem::TransitionAudioGroup(AudioGroups::WITH_SUB_LOWPASS);
  mixer->GetFloat("car_sub_lowpass", v);
  EXPECT_FLOAT_EQ(v, 5);
  EXPECT_EQ(config->currentShot, 3);
}

TEST_F(GlobalAudioSystemTest, MissingClipOrConfigurationIsSilent) {
  engine::LogCapture log;
  GlobalAudioSystem::PlayGuiSound(nullptr, 1);
  GlobalAudioSystem::PlayClipAtPoint(nullptr, {}, 1);
  EXPECT_EQ(InUse(), 0);
  engine::testing::TempDir empty;
  engine::Application::SetDataPath(empty.Path());
  // Unloading drops the cached asset, and the empty data folder makes the next load fail, so
  // Config returns null from here on.
  engine::Resources::UnloadAll();
  EXPECT_EQ(GlobalAudioSystem::Config(), nullptr);
  auto clip = engine::AudioClip::Create("beep", 100, 1, 100);
  GlobalAudioSystem::PlayGuiSound(clip.get(), 1);
  GlobalAudioSystem::PlayClipAtPoint(clip.get(), {}, 1);
  EXPECT_EQ(GlobalAudioSystem::InstantiateSource({}), nullptr);
  EXPECT_EQ(GlobalAudioSystemConfig::FX_GROUP(), nullptr);
  // The system and its interface source exist without the configuration, yet nothing was played on
  // the source.
  EXPECT_TRUE(GlobalAudioSystem::Instance()->guiSource->OneShots().empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  // The data path is set through a static call and not on the fixture, so it is put back for the
  // tests that follow.
  engine::Application::SetDataPath(engine::testing::DataPath());
}

}  // namespace
