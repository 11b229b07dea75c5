/*
 * Checks that the engine sound values are written under fixed key names in a fixed order, for a
 * CarData record and for a PetrolEngineSound component alike. The key lists hold the expected
 * names; Join strings them together in a different order for each owner, and Keys lists what was
 * actually written. A round trip with numbered values then shows that each key reaches a field of
 * its own.
 */
#include "driving/engine_sound_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driving/car_data.h"
#include "driving/driving_test_support.h"
#include "driving/petrol_engine_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/json_fields.h"

namespace {

const std::vector<std::string> kHighLayer = {"gasSoundVolume", "minHighSoundPitch", "maxHighSoundPitch",
                                             "minHighSoundVolume", "maxHighSoundVolume"};
const std::vector<std::string> kPetrolLayers = {
    "minLowSoundPitch",  "maxLowSoundPitch",   "minLowSoundVolume",  "maxLowSoundVolume",
    "minIdleSoundPitch", "maxIdleSoundPitch",  "minIdleSoundVolume", "maxIdleSoundVolume",
    "maxTurboVolume",    "minTurboPitch",      "maxTurboPitch"};
const std::vector<std::string> kLowRange = {"soundLowStart", "soundLowMax", "soundLowEnd"};

// The expected lists are not alphabetical, so the comparisons rely on the Json object keeping its
// keys in insertion order.
std::vector<std::string> Keys(const engine::Json& json) {
  std::vector<std::string> out;
  for (auto& [key, value] : json.items()) out.push_back(key);
  return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A record with every sound value set to its position (1..19), in the owner's stored order.
template <class T>
void ReadsAndWritesTheSameText(T& owner, const std::vector<std::string>& soundKeys) {
  // Counting from 1 gives each key a different value. If two keys were bound to one field, the
  // later read would win and the earlier key would fail to match on writing.
  engine::Json text = engine::Json::object();
  for (std::size_t i = 0; i < soundKeys.size(); ++i) text[soundKeys[i]] = static_cast<float>(i + 1);
  engine::ReadContext read;
  read.file = "test";
  read.deferReferences = false;
  // The text holds sound keys only, so a true result also requires that absent fields do not count
  // as an error.
  ASSERT_TRUE(engine::ReadRecord(text, owner, read));
  engine::WriteContext write;
  const engine::Json written = engine::WriteRecord(owner, write);
  for (const std::string& key : soundKeys) EXPECT_EQ(written.at(key), text.at(key)) << key;
}

// The sound values are one record now, but each owner keeps their stored names and order, so
// asset and scene files read and write the same text as before.
TEST_F(DrivingTest, EngineSoundValuesKeepTheirStoredNamesAndOrderInBothOwners) {
  CarData data;
  const std::vector<std::string> dataKeys = Join(
      {{"totalGears", "gearShiftingDelay", "gearShiftingThreshold", "clutchInertia", "currentGear", "engineTorque",
        "brakeTorque", "maxEngineRPM", "minEngineRPM", "maxspeed", "downForce", "engineInertia", "useRevLimiter",
        "useExhaustFlame", "useClutchMarginAtFirstGear", "useNOS", "useTurbo", "engineClipOn", "engineClipOff",
        "engineClipIdle", "blowClip"},
       kHighLayer, kPetrolLayers, kLowRange});
  engine::WriteContext write;
  EXPECT_EQ(Keys(engine::WriteRecord(data, write)), dataKeys);
  ReadsAndWritesTheSameText(data, Join({kHighLayer, kPetrolLayers, kLowRange}));
  // The first and last positions pin the ends of the list: 5 high, 11 petrol and 3 range keys make
  // 19.
  EXPECT_EQ(data.sound.gasSoundVolume, 1);
  EXPECT_EQ(data.sound.soundLowEnd, 19);

  auto& sound = engine::GameObject::Create("Engine")->AddComponent<PetrolEngineSound>();
  std::vector<std::string> soundKeys = Keys(engine::WriteRecord(sound, write));
  const auto first = std::find(soundKeys.begin(), soundKeys.end(), "engineStartClip");
  ASSERT_NE(first, soundKeys.end());
  soundKeys.erase(soundKeys.begin(), first);  // the behaviour's own fields come first
  // This owner stores the low range before the petrol layers and has clips in between, unlike
  // CarData, so the two orders cannot share one list.
  EXPECT_EQ(soundKeys, Join({{"engineStartClip", "engineShuttingDownClip", "engineClipOn"}, kHighLayer,
                             {"engineClipOff", "engineClipIdle", "blowClip"}, kLowRange, kPetrolLayers}));
  ReadsAndWritesTheSameText(sound, Join({kHighLayer, kLowRange, kPetrolLayers}));
  EXPECT_EQ(sound.sound.maxHighSoundVolume, 5);
  // Five high-layer keys come first, so soundLowStart is number 6 here; in the CarData order it
  // would be 17.
  EXPECT_EQ(sound.sound.soundLowStart, 6);
}

}  // namespace
