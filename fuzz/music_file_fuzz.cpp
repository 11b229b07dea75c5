// A player's music file: any bytes under any music extension go through the music library's
// file request and decoder without a crash; the library answers exactly once, and a clip it
// gives has a positive finite length and decodes to finite samples.
#include <array>
#include <fstream>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/object/game_object.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "fuzz/fuzz_support.h"
#include "ui/music_storage_proxy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  drivo::fuzz::SetUp();
  if (size == 0) return 0;
  // The first byte picks the extension, the rest is the file.
  static constexpr std::array<const char*, 4> kExtensions = {".wav", ".ogg", ".mp3", ".aiff"};
  const auto music = engine::Application::persistentDataPath() / MusicStorageProxy::USER_MUSIC_PRESISTENT_DATA_FOLDER_PATH;
  std::filesystem::remove_all(music);
  std::filesystem::create_directories(music);
  const std::string_view bytes = drivo::fuzz::AsText(data + 1, size - 1);
  const std::filesystem::path file = music / (std::string("track") + kExtensions[data[0] % kExtensions.size()]);
  { std::ofstream(file, std::ios::binary) << bytes; }

  engine::World world;
  MusicStorageProxy* library = MusicStorageProxy::Instance();
  auto& caller = engine::GameObject::Create("Radio")->AddComponent<engine::Behaviour>();
  int answers = 0;
  engine::AudioClip* clip = nullptr;
  caller.StartRoutine(library->LoadNextRandomClip(
      [&](engine::AudioClip* got) {
        ++answers;
        clip = got;
      },
      {}));
  for (int i = 0; i < 8 && answers == 0; ++i) world.Step();
  Check(answers == 1, "the library answers once");
  if (!clip) {
    Check(library->isEmpty(), "a file that gives no clip leaves the library");
    return 0;
  }
  Check(std::isfinite(clip->length) && clip->length > 0, "a clip has a positive length");
  Check(clip->channels > 0 && clip->frequency > 0, "a clip has channels and a rate");
  std::vector<float> samples(static_cast<std::size_t>(std::min(clip->channels, 64)) * 256);
  for (int offset : {0, clip->samples() / 2, clip->samples()}) {
    if (!clip->GetData(samples, offset)) continue;
    for (float v : samples) Check(std::isfinite(v), "decoded samples are finite");
  }
  return 0;
}
