#pragma once
// The manager of localized sound clips: a raw value names a clip resource.
#include "core/localization_manager.h"

namespace engine {
class AudioClip;
}

namespace LocalizationWizard {

struct AudioClipData {
  engine::AudioClip* clip = nullptr;
  std::string path;
};

class AudioLocalizationManager final : public LocalizationManager<AudioClipData> {
 public:
  AudioClipData ResolveRaw(const std::string& raw) const override;
  std::string WriteRaw(const AudioClipData& value) const override { return value.path; }
  AudioClipData Fallback(std::string_view) const override { return {}; }
};

}  // namespace LocalizationWizard
