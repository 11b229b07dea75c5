/*
 * Makes the audio types known to the registry and teaches Resources how to load clips, mixer
 * groups and snapshots by name. A clip comes from JSON metadata when there is some, otherwise from
 * an audio file that is decoded. Groups and snapshots have no file of their own: they are looked
 * up inside the mixer that their name begins with. The loaders return null for what they can't
 * find or accept.
 */
#include "engine/audio/register_audio.h"

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_high_pass_filter.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_mixer_snapshot.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/reflect/json_fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"

namespace engine {
namespace {

bool ReadText(const std::filesystem::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  // False means the file could not be opened. An empty file counts as read, so LoadClip looks no
  // further and judges its text.
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// An audio file data/Resources/<name><extension>; null (logged when present but unreadable) else.
std::unique_ptr<Object> LoadClipFile(const std::filesystem::path& base, std::string_view name) {
  for (const char* extension : AudioClip::FILE_EXTENSIONS) {
    std::filesystem::path file = base;
    // Appended rather than replaced, so a dot within the clip's name survives.
    file += extension;
    std::error_code ec;
    // With the error code, a missing path is skipped instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::string error;
    auto clip = AudioClip::FromFile(file, std::string(name), &error);
    if (!clip) Debug::LogError("{0}: cannot decode the audio file ({1}); the clip is not loaded", file.string(), error);
    // The first extension that exists decides: if decoding fails, null is returned and later
    // extensions are not tried.
    return clip;
  }
  return nullptr;
}

// A clip's metadata: data/Resources/<name>.json, else data/audio/<name>.json, else an audio file.
std::unique_ptr<Object> LoadClip(const std::filesystem::path& base, std::string_view name) {
  std::filesystem::path file = base;
  file += ".json";
  std::string text;
  if (!ReadText(file, text)) {
    file = Application::dataPath() / "audio" / std::string(name);
    file += ".json";
    if (!ReadText(file, text)) return LoadClipFile(base, name);
  }
  Json json = ParseJson(text);
  // Metadata that exists but is malformed ends the load here; it does not fall back to an audio
  // file.
  if (json.is_discarded() || !json.is_object()) {
    Debug::LogError("{0}: malformed clip metadata; the clip is not loaded", file.string());
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(std::string(name));
  ReadContext ctx;
  ctx.file = file.string();
  ctx.deferReferences = false;
  if (!ReadRecord(json, *clip, ctx)) return nullptr;
  // Checked after ReadRecord, since these are the values it has just filled in.
  if (clip->length < 0 || clip->frequency <= 0 || clip->channels <= 0) {
    Debug::LogError("{0}: clip length, frequency and channels must be positive; the clip is not loaded",
                    file.string());
    return nullptr;
  }
  return clip;
}

// "<mixer>/<part>": the mixer is the asset before the last slash.
template <class Part>
std::unique_ptr<Object> LoadMixerPart(std::string_view name, bool (AudioMixer::*has)(std::string_view) const) {
  // The last slash is the one that counts, because mixer names may hold slashes themselves:
  // "Audio/MainMixer/FX" gives "Audio/MainMixer" and "FX". A name without a slash names no mixer
  // and gives null.
  auto slash = name.rfind('/');
  if (slash == std::string_view::npos) return nullptr;
  auto* mixer = Resources::Load<AudioMixer>(name.substr(0, slash));
  std::string part(name.substr(slash + 1));
  // The member pointer lets one template serve both kinds, asking HasGroup or HasSnapshot before a
  // part is built.
  if (!mixer || !(mixer->*has)(part)) return nullptr;
  return std::make_unique<Part>(*mixer, part);
}

}  // namespace

void RegisterAudioTypes(TypeRegistry& registry) {
  registry.Register<AudioSource>("AudioSource");
  registry.Register<AudioListener>("AudioListener");
  registry.Register<AudioLowPassFilter>("AudioLowPassFilter");
  registry.Register<AudioHighPassFilter>("AudioHighPassFilter");
  registry.Register<AudioClip>("AudioClip");
  registry.Register<AudioMixer>("AudioMixer");

  Resources::RegisterLoader(typeid(AudioClip), LoadClip);
  // The path goes unused, as a part is found through its mixer's name.
  Resources::RegisterLoader(typeid(AudioMixerGroup), [](const std::filesystem::path&, std::string_view name) {
    return LoadMixerPart<AudioMixerGroup>(name, &AudioMixer::HasGroup);
  });
  Resources::RegisterLoader(typeid(AudioMixerSnapshot), [](const std::filesystem::path&, std::string_view name) {
    return LoadMixerPart<AudioMixerSnapshot>(name, &AudioMixer::HasSnapshot);
  });
}

}  // namespace engine
