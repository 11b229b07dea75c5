#pragma once
// The music library of a scene, for the car radio: the tracks shipped in the resources folder
// "Music" and the player's own audio files under the persistent data folder's "Music" (and its
// subfolders). It is listed when the component is created; a track is loaded only when it is
// first chosen, kept for reuse, and dropped for the rest of the scene when it does not load.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_type.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

/// One track of the library: a shipped clip or a player's file.
struct MusicStorageEntity {
  /// "Music/<clip name>" for a shipped track; empty for a player's file.
  std::string resourcesName;
  /// Full path of the player's file; empty for a shipped track.
  std::string persistentDataFilePath;
  /// The loaded clip; none until first loaded.
  engine::AudioClip* cachedAudioClip = nullptr;

  bool isResourcesAsset() const { return !resourcesName.empty(); }
  bool isPersistentDataFile() const { return !persistentDataFilePath.empty(); }
  /// The track's name: the file name without its extension (the player's file first); empty for neither.
  std::string GetClipName() const;
};

/// One pending load of a track's clip.
class AudioClipLoadingAsyncOperation {
 public:
  explicit AudioClipLoadingAsyncOperation(std::string clipName) : audioClipName(std::move(clipName)) {}
  virtual ~AudioClipLoadingAsyncOperation() = default;
  /// The name the loaded clip receives.
  std::string audioClipName;
  /// The result: none until done, or on failure.
  engine::AudioClip* loadedClip() const { return loadedClip_; }
  /// The clip when this load made it (a player's file); the caller keeps it alive.
  std::unique_ptr<engine::AudioClip> TakeOwnedClip() { return std::move(ownedClip_); }
  /// A routine that ends when the load has finished.
  virtual engine::Routine LoadAudioClip() = 0;

 protected:
  /// Names the clip and keeps it as the result; none leaves the result empty.
  void OnAudioClipLoaded(engine::AudioClip* clip);
  std::unique_ptr<engine::AudioClip> ownedClip_;

 private:
  engine::AudioClip* loadedClip_ = nullptr;
};

/// Loads a shipped clip from the resources, checking once a frame.
class ResourcesAudioClipLoadingAsyncOperation final : public AudioClipLoadingAsyncOperation {
 public:
  ResourcesAudioClipLoadingAsyncOperation(std::string clipName, std::string resources)
      : AudioClipLoadingAsyncOperation(std::move(clipName)), resourcesName(std::move(resources)) {}
  std::string resourcesName;
  engine::Routine LoadAudioClip() override;
};

/// Loads a player's file through a "file://" request, decoding while it plays.
class PersistentDataAudioClipLoadingAsyncOperation final : public AudioClipLoadingAsyncOperation {
 public:
  PersistentDataAudioClipLoadingAsyncOperation(std::string clipName, std::string file)
      : AudioClipLoadingAsyncOperation(std::move(clipName)), path(std::move(file)) {}
  std::string path;
  engine::Routine LoadAudioClip() override;
};

class MusicStorageProxy final : public engine::Behaviour {
 public:
  /// Folder of the player's files under the persistent data folder.
  static constexpr const char* USER_MUSIC_PRESISTENT_DATA_FOLDER_PATH = "Music";
  /// Folder of the shipped tracks in the resources.
  static constexpr const char* USER_MUSIC_RESOURCES_FOLDER = "Music";
  /// Lower-case file extension → the decoder's audio type.
  static const std::map<std::string, engine::AudioType>& FILE_EXTENSION_TO_AUDIO_TYPE_MAP();
  /// The audio type of a file by its extension in any case; none when it is not a music file.
  static std::optional<engine::AudioType> AudioTypeOf(const std::string& path);

  /// The library: the player's files, then the shipped tracks.
  std::vector<MusicStorageEntity> musicStorageEntities;

  /// The current world's library, made (CreateInstance) when there is none.
  static MusicStorageProxy* Instance();
  /// Makes a "MusicStorageProxy" object with the library unless the current world has one.
  static MusicStorageProxy* CreateInstance();

  /// The library holds no entry.
  bool isEmpty() const { return musicStorageEntities.empty(); }

  using ClipLoaded = std::function<void(engine::AudioClip*)>;
  /// A routine for the caller to run on its own component: when it ends it has called
  /// onClipLoaded exactly once, with a random track whose name is not excluded (the exclusions
  /// are ignored when they are as many as the entries), or with none when nothing could be had.
  /// A library disabled meanwhile ends it without a call.
  engine::Routine LoadNextRandomClip(ClipLoaded onClipLoaded, std::vector<std::string> excludeAudioClipNames);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static engine::Routine LoadNextRandomClip(engine::Ref<MusicStorageProxy> self, int generation, ClipLoaded onClipLoaded,
                                            std::vector<std::string> excludeAudioClipNames);
  bool Alive(int generation) const;
  void BuildLibrary();
  /// Disabling bumps it: routines begun before stop without calling back.
  int generation_ = 0;
  /// Clips of the player's files, alive as long as the library object.
  std::vector<std::unique_ptr<engine::AudioClip>> ownedClips_;
};
