/*
 * Drives the radio of a whole catalogue car through simulated time and checks what is heard, which
 * clip follows and what is announced. The fixture builds the world, camera and car and records the
 * car-music events; the tests press or call the radio, step the world, then read its source.
 * Requests answer some frames later, so a settling step comes before a new track is read. The
 * skipping test relies on the library holding three tracks.
 */
#include "car_model/music_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "car_model/car_model_test_support.h"
#include "car_model/car_settings.h"
#include "car_model/tuning_controller.h"
#include "core/global_events.h"
#include "core/register_core.h"
#include "driving/register_driving.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/runtime/world.h"
#include "ui/game_settings.h"
#include "ui/music_storage_proxy.h"
#include "ui/music_volume_settings.h"

namespace {

class MusicPlayerTest : public CarModelTest {
 protected:
  void SetUp() override {
    CarModelTest::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    RegisterDrivingTypes(engine::TypeRegistry::Global());
    GameData::Load();
    // Pairs are kept in the order raised, so a test can compare the whole sequence.
    GlobalEvents::onCarMusic.Subscribe([this](MusicPlayer* p, bool playing) { events.emplace_back(p, playing); });
  }
  // The radio of a catalogue car, as a spawner makes the car, held in the air with the camera
  // beside it (a car far from the camera shows its combined body, the cabin hidden).
  MusicPlayer& Radio(const char* id = "car_sedan") {
    // Later calls reuse the camera, so a test that has moved it keeps its place.
    if (!eye) {
      eye = engine::GameObject::Create("Camera");
      eye->AddComponent<engine::Camera>();
      eye->transform().SetPosition({5, 2, -4});
    }
    engine::GameObject* car = CarSettings::FindCarById(id)->InstantiateGameModel({5, 0, 0}, {}, nullptr);
    car->GetComponent<engine::Rigidbody>()->isKinematic = true;  // no ground to stand on
    car->GetComponent<TuningController>()->Initialize();
    return *car->GetComponentInChildren<MusicPlayer>();
  }
  // A paused radio gives empty text even though its clip stays on the source.
  static std::string Playing(const MusicPlayer& radio) {
    return radio.IsPlaying() ? radio.Source()->clip->Name() : "";
  }
  // Long enough for a library request and its load to answer.
  void Settle() { world.StepFrames(6); }

  engine::World world;
  engine::GameObject* eye = nullptr;
  std::vector<std::pair<MusicPlayer*, bool>> events;
};

TEST_F(MusicPlayerTest, PressesStartARandomTrackPauseItAndResumeItSoTheNextFollowsWhatWasLeft) {
  MusicVolumeSettings::SetVolume(0.3f);
  MusicPlayer& radio = Radio();
  engine::AudioSource* source = radio.Source();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(&source->transform().Parent()->gameObject(), &radio.gameObject());
  EXPECT_FLOAT_EQ(source->volume, 0.3f);
  EXPECT_FALSE(source->loop);
  EXPECT_TRUE(source->bypassListenerEffects && source->bypassReverbZones && !source->bypassEffects);
  EXPECT_EQ(source->outputAudioMixerGroup, nullptr);
  ASSERT_NE(radio.filter.Get(), nullptr);
  EXPECT_FLOAT_EQ(radio.filter->cutoffFrequency, 22000);
  EXPECT_NE(radio.Tuning(), nullptr);
  EXPECT_NE(radio.Behaviour(), nullptr);

  radio.Interact();
  Settle();
  const std::string first = Playing(radio);
  ASSERT_TRUE(first == "city_cruise" || first == "night_drive" || first == "sunny_road") << first;
  const float length = source->clip->length;
  world.StepSeconds(2);
  radio.Interact();  // pause
  EXPECT_EQ(Playing(radio), "");
  world.StepSeconds(3);
  radio.Interact();  // resume
  EXPECT_EQ(Playing(radio), first);
  // About 2 rather than 5: the three paused seconds add nothing, and the extra tenth covers the
  // frames played while settling.
  EXPECT_NEAR(source->time(), 2.1f, 0.1f);
  // Paused a second time: what is left still counts from the clip's position.
  world.StepSeconds(1);
  radio.Pause();
  world.StepSeconds(1);
  radio.Play();
  const float left = length - source->time();
  world.StepSeconds(left - 0.2f);
  EXPECT_EQ(Playing(radio), first);
  // Goes from 0.2 before the end to 0.2 past it, which also leaves the next track time to load.
  world.StepSeconds(0.4f);
  EXPECT_NE(Playing(radio), first);
  EXPECT_NE(Playing(radio), "");
  ASSERT_EQ(radio.previousClips.size(), 1u);
  EXPECT_EQ(radio.previousClips.back()->Name(), first);
  // Three presses, then Pause and Play; the automatic change of track raises nothing.
  EXPECT_EQ(events, (std::vector<std::pair<MusicPlayer*, bool>>{
                        {&radio, true}, {&radio, false}, {&radio, true}, {&radio, false}, {&radio, true}}));

  // The volume follows the radio's enabling, the settings' closing and the slider's event.
  for (auto [set, act] : std::vector<std::pair<float, std::function<void()>>>{
           {0.8f, [&] {
             radio.SetEnabled(false);
             radio.SetEnabled(true);
           }},
           {0.6f, [] { GameSettings::onSettingsClosed.Raise(); }},
           {0.4f, [] { MusicPlayer::RefreshMusicVolume(); }}}) {
    // The value differs each time, so a volume left by the step before cannot pass.
    MusicVolumeSettings::SetVolume(set);
    act();
    EXPECT_FLOAT_EQ(source->volume, set);
  }
  // Disabled, no next clip starts; the source keeps sounding.
  const std::string now = Playing(radio);
  radio.SetEnabled(false);
  world.StepSeconds(20);
  // Reads the clip itself, since Playing would turn empty if the track ran out.
  EXPECT_EQ(source->clip->Name(), now);
}

TEST_F(MusicPlayerTest, SkippingAvoidsTheCurrentAndPreviousTrackAndBackReturnsToTheOneBefore) {
  MusicPlayer& radio = Radio("car_hatch");
  // With no history it returns before any request, so nothing sounds even after settling.
  radio.PlayPrevious();  // nothing before anything
  Settle();
  EXPECT_EQ(Playing(radio), "");
  std::vector<std::string> played;
  for (int i = 0; i < 8; ++i) {
    radio.PlayNext();
    Settle();
    played.push_back(Playing(radio));
    ASSERT_NE(played.back(), "");
    // The second pick can exclude only the current track; from the third on two are excluded,
    // which leaves one of three.
    if (i >= 1) {
      EXPECT_NE(played[i], played[i - 1]);
    }
    if (i >= 2) {
      EXPECT_NE(played[i], played[i - 2]);  // three tracks: the walk is a cycle
    }
  }
  radio.PlayPrevious();
  // Eight skips left played[0] to played[6] in the history; stepping back takes the last and
  // leaves six.
  EXPECT_EQ(Playing(radio), played[6]);
  EXPECT_FLOAT_EQ(radio.Source()->time(), 0);
  EXPECT_EQ(radio.previousClips.size(), 6u);
  EXPECT_TRUE(events.empty());  // skips tell nobody
}

TEST_F(MusicPlayerTest, ALibraryWithoutClipsIsAskedAgainAfterASecondAndAnEmptyOneNotAtAll) {
  MusicPlayer& radio = Radio();
  MusicStorageProxy* library = MusicStorageProxy::Instance();
  const std::vector<MusicStorageEntity> tracks = library->musicStorageEntities;
  // The list is not empty, so the library is still asked; the null answer starts the one-second
  // retry.
  library->musicStorageEntities = {MusicStorageEntity{}};  // an entry that gives nothing
  radio.Play();
  world.StepSeconds(0.5f);
  EXPECT_EQ(Playing(radio), "");
  // Restored during the wait: the next checks fall at 0.8 and 1.3 seconds after Play, on either
  // side of the retry.
  library->musicStorageEntities = tracks;
  world.StepSeconds(0.3f);
  EXPECT_EQ(Playing(radio), "");  // not asked every frame
  world.StepSeconds(0.5f);
  EXPECT_NE(Playing(radio), "");

  engine::LogCapture log;
  library->musicStorageEntities.clear();
  // Finds the list empty, so the current clip is stopped and cleared and no retry is started.
  radio.PlayNext();
  world.StepSeconds(3);
  EXPECT_EQ(Playing(radio), "");
  EXPECT_EQ(radio.Source()->clip, nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "music library tracks"), 1);
}

TEST_F(MusicPlayerTest, TheFilterOpensAsTheCameraComesNear) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float d, min, max, cutoff;
  };
  // Distances outside the band clamp to its ends, and a band of no width switches at its edge: 5
  // is clear, 5.01 muffled.
  for (const Case& c : {Case{500, 1, 500, 10}, Case{900, 1, 500, 10}, Case{1, 1, 500, 22000}, Case{0, 1, 500, 22000},
                        Case{250.5f, 1, 500, 2758.75f}, Case{5, 5, 5, 22000}, Case{5.01f, 5, 5, 10},
                        Case{std::nanf(""), 1, 500, 10}, Case{inf, 1, 500, 10}}) {
    SCOPED_TRACE(c.d);
    const float got = MusicPlayer::CutoffFrequency(c.d, c.min, c.max);
    EXPECT_NEAR(got, c.cutoff, 0.01f);
  }
  // On the car: the medium tick sets the cutoff from the tracked camera's distance.
  MusicPlayer& radio = Radio();
  radio.Play();
  Settle();
  engine::AudioSource* source = radio.Source();
  // Half the band gives f = 0.5, the same cutoff as the 250.5 case, whatever the source's own
  // distances are.
  const float mid = source->maxDistance - 0.5f * (source->maxDistance - source->minDistance);
  eye->transform().SetPosition(source->transform().Position() + engine::Vector3(0, 0, mid));
  world.StepFrames(11);
  // Around f = 0.5 the cutoff moves by about 16490 per unit of f, so 5 allows an error of about
  // 0.0003 in f.
  EXPECT_NEAR(radio.filter->cutoffFrequency, 2758.75f, 5);
}

}  // namespace
