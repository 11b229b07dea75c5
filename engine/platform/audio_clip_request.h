#pragma once
// A request for an audio clip at an address, as the platform's web layer serves one. Only local
// files ("file://" and a path) are served: the file's header is read and the request answers on
// the main thread at the next frame; the clip decodes its samples while it is played.
#include <memory>
#include <string>

#include "engine/assets/async_operation.h"
#include "engine/audio/audio_type.h"

namespace engine {

class AudioClip;

class AudioClipRequest final : public AsyncOperation {
 public:
  static constexpr const char* FILE_SCHEME = "file://";

  /// Starts the request; poll isDone (or listen to completed). Another scheme, a missing file or
  /// one that does not decode fails with error set.
  static std::shared_ptr<AudioClipRequest> GetAudioClip(std::string uri, AudioType type, bool streaming = true);

  const std::string& uri() const { return uri_; }
  AudioType audioType() const { return type_; }
  bool streaming() const { return streaming_; }
  /// Why the request failed; empty otherwise.
  const std::string& error() const { return error_; }
  /// The clip once the request is done (the caller takes it over); null on failure, before the
  /// answer and after it was taken.
  std::unique_ptr<AudioClip> TakeClip();

 private:
  void Answer();
  std::string uri_;
  AudioType type_ = AudioType::UNKNOWN;
  bool streaming_ = true;
  std::string error_;
  std::unique_ptr<AudioClip> clip_;
};

}  // namespace engine
