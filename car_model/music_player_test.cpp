#include "car_model/music_player.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "car_model/car_model_test_support.h"
#include "core/global_events.h"
#include "core/register_core_services.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/reflect/json.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "ui/music_volume_settings.h"

namespace {

class MusicPlayerTest : public CarModelTest {
 protected:
  void SetUp() override {
    CarModelTest::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    GlobalEvents::onCarMusic.Subscribe([this](MusicPlayer* p, bool playing) { events.emplace_back(p, playing); });
  }
  // A car with its radio in the cabin, holding the given clips.
  MusicPlayer& MakeRadio(const std::string& clips) {
    const std::string text = R"({"name": "Car", "children": [{"name": "Cabin", "children": [{"name": "Radio",
        "position": [0, 1, 0], "components": [{"type": "MusicPlayer", "clips": )" +
                             clips + "}]}]}]}";
    prefab_ = engine::Prefab::FromJson(engine::ParseJson(text), "car");
    engine::GameObject* car = engine::Instantiate(*prefab_, {5, 0, 0}, engine::Quaternion::identity);
    return *car->GetComponentInChildren<MusicPlayer>();
  }
  static std::string Playing(const MusicPlayer& radio) {
    return radio.Source() && radio.Source()->clip ? radio.Source()->clip->Name() : "";
  }

  engine::World world;
  std::vector<std::pair<MusicPlayer*, bool>> events;

 private:
  std::unique_ptr<engine::Prefab> prefab_;
};

TEST_F(MusicPlayerTest, PressingTheRadioStartsPausesAndResumesTheSameClip) {
  MusicVolumeSettings::SetVolume(0.3f);
  MusicPlayer& radio = MakeRadio(R"(["refuel", "mission_fail"])");
  engine::AudioSource* source = radio.Source();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(&source->transform().Parent()->gameObject(), &radio.gameObject());
  EXPECT_EQ(source->transform().Position(), radio.transform().Position());
  EXPECT_FLOAT_EQ(source->volume, 0.3f);
  EXPECT_FALSE(source->loop);
  EXPECT_FALSE(radio.IsPlaying());
  std::vector<bool> signals;
  radio.onInteractionStateChanged.Subscribe([&](bool on) { signals.push_back(on); });

  radio.Interact();
  EXPECT_TRUE(radio.IsPlaying());
  EXPECT_EQ(Playing(radio), "refuel");
  world.StepSeconds(1);
  radio.Interact();
  EXPECT_FALSE(radio.IsPlaying());
  const float pausedAt = source->time();
  EXPECT_NEAR(pausedAt, 1, 0.05f);
  world.StepSeconds(1);
  radio.Interact();
  EXPECT_TRUE(radio.IsPlaying());
  EXPECT_EQ(Playing(radio), "refuel");
  EXPECT_FLOAT_EQ(source->time(), pausedAt);
  world.StepSeconds(0.1f);
  EXPECT_EQ(events, (std::vector<std::pair<MusicPlayer*, bool>>{{&radio, true}, {&radio, false}, {&radio, true}}));
  EXPECT_EQ(signals, (std::vector<bool>{true, false, true, false, true, false}));  // the usual sequence each time

  // The volume is read again whenever the radio is enabled.
  MusicVolumeSettings::SetVolume(0.8f);
  radio.SetEnabled(false);
  radio.SetEnabled(true);
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
}

TEST_F(MusicPlayerTest, SkippingWrapsAroundAtBothEndsAndAlwaysPlays) {
  MusicPlayer& radio = MakeRadio(R"(["refuel", "mission_fail", "mission_complete"])");
  struct Step {
    bool next;
    const char* clip;
  };
  const Step steps[] = {{true, "refuel"},        {true, "mission_fail"}, {true, "mission_complete"},
                        {true, "refuel"},        {false, "mission_complete"}, {false, "mission_fail"},
                        {false, "refuel"},       {false, "mission_complete"}};
  radio.Pause();  // a paused radio plays again on a skip
  events.clear();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.clip);
    world.StepSeconds(0.5f);
    ICarMusicPlayer& asked = radio;  // as the cabin's music button asks
    s.next ? asked.PlayNext() : asked.PlayPrevious();
    EXPECT_EQ(Playing(radio), s.clip);
    EXPECT_TRUE(asked.IsPlaying());
    EXPECT_FLOAT_EQ(radio.Source()->time(), 0);  // from its start
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), std::make_pair(&radio, true));
  }
  EXPECT_EQ(events.size(), std::size(steps));
}

TEST_F(MusicPlayerTest, RadioWithoutClipsStaysSilentAndWarnsOnceNamingItself) {
  engine::LogCapture log;
  MusicPlayer& radio = MakeRadio(R"([])");
  radio.Interact();
  radio.PlayNext();
  radio.PlayPrevious();
  radio.Play();
  EXPECT_FALSE(radio.IsPlaying());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
  EXPECT_EQ(log.Count("Radio has no music clips"), 1);
}

}  // namespace
