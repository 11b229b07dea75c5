#include "engine/platform/audio_clip_request.h"

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/platform/platform_answer.h"

namespace engine {

std::shared_ptr<AudioClipRequest> AudioClipRequest::GetAudioClip(std::string uri, AudioType type, bool streaming) {
  auto request = std::make_shared<AudioClipRequest>();
  request->uri_ = std::move(uri);
  request->type_ = type;
  request->streaming_ = streaming;
  // The lambda holds its own shared_ptr, so the request lives until it has answered even if the
  // caller drops it.
  PostPlatformAnswer(0, [request] { request->Answer(); });
  return request;
}

void AudioClipRequest::Answer() {
  const std::string scheme = FILE_SCHEME;
  if (uri_.rfind(scheme, 0) != 0) {
    error_ = "Unsupported protocol";
  } else {
    const std::filesystem::path path = uri_.substr(scheme.size());
    clip_ = AudioClip::FromFile(path, path.stem().string(), &error_);
    if (clip_) error_.clear();
    if (!clip_ && error_.empty()) error_ = "Cannot decode the audio file";
  }
  // The result is settled before the event is raised, so a listener can already take the clip;
  // taking it does not change `failed`.
  failed = !clip_;
  progress = 1;
  isDone = true;
  completed.Raise(*this);
}

std::unique_ptr<AudioClip> AudioClipRequest::TakeClip() { return std::move(clip_); }

}  // namespace engine
