/*
 * Lists the tracks without loading them and hands out random ones on request. A request picks an
 * entry, loads its clip unless it is cached, then either caches the result or removes the entry,
 * and reports through the callback. Requests are routines that can outlast the library, so after a
 * wait they check the reference and the generation before touching it again. Clips made from the
 * player's files belong to the library, while shipped clips belong to the resources.
 */
#include "ui/music_storage_proxy.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/platform/audio_clip_request.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world_local.h"

namespace {
// Kept per world, so each world has its own current library.
struct CurrentLibrary {
  engine::Ref<MusicStorageProxy> library;
};

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // non-ASCII bytes become where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

// A file "Music/rock/Song.mp3" gives "Song", so files in different subfolders can share a name.
std::string MusicStorageEntity::GetClipName() const {
  if (isPersistentDataFile()) return std::filesystem::path(persistentDataFilePath).stem().string();
  if (isResourcesAsset()) return std::filesystem::path(resourcesName).stem().string();
  return {};
}

void AudioClipLoadingAsyncOperation::OnAudioClipLoaded(engine::AudioClip* clip) {
  if (!clip) return;
  clip->SetName(audioClipName);
  loadedClip_ = clip;
}

engine::Routine ResourcesAudioClipLoadingAsyncOperation::LoadAudioClip() {
  std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync<engine::AudioClip>(resourcesName);
  while (!request->isDone) co_await engine::Wait::NextFrame();
  // ownedClip_ stays empty here, which tells the caller that there is nothing to take over.
  OnAudioClipLoaded(request->GetAsset<engine::AudioClip>());
}

engine::Routine PersistentDataAudioClipLoadingAsyncOperation::LoadAudioClip() {
  const auto type = MusicStorageProxy::AudioTypeOf(path).value_or(engine::AudioType::UNKNOWN);
  const std::string address = std::string(engine::AudioClipRequest::FILE_SCHEME) + path;
  engine::Debug::Log("Trying to load audio from {0}", address);
  std::shared_ptr<engine::AudioClipRequest> request = engine::AudioClipRequest::GetAudioClip(address, type, true);
  while (!request->isDone) co_await engine::Wait::NextFrame();
  // From here the operation owns the clip and loadedClip_ only points to it, so the clip dies with
  // the operation unless TakeOwnedClip is called.
  ownedClip_ = request->TakeClip();
  if (!ownedClip_) {
    engine::Debug::LogError("Failed to load audio file from {0}\n{1}\n{2}", address, request->error(),
                            "  at PersistentDataAudioClipLoadingAsyncOperation.LoadAudioClip");
    co_return;
  }
  OnAudioClipLoaded(ownedClip_.get());
}

const std::map<std::string, engine::AudioType>& MusicStorageProxy::FILE_EXTENSION_TO_AUDIO_TYPE_MAP() {
  static const std::map<std::string, engine::AudioType> map = {
      {".wav", engine::AudioType::WAV},   {".wave", engine::AudioType::WAV},  {".mp3", engine::AudioType::MPEG},
      {".mp2", engine::AudioType::MPEG},  {".aiff", engine::AudioType::AIFF}, {".ogg", engine::AudioType::OGGVORBIS},
  };
  return map;
}

std::optional<engine::AudioType> MusicStorageProxy::AudioTypeOf(const std::string& path) {
  const auto& map = FILE_EXTENSION_TO_AUDIO_TYPE_MAP();
  // The extension keeps its dot and is lowered to match the keys: "Track.MP3" is looked up as
  // ".mp3".
  auto it = map.find(Lower(std::filesystem::path(path).extension().string()));
  if (it == map.end()) return std::nullopt;
  return it->second;
}

MusicStorageProxy* MusicStorageProxy::Instance() {
  if (auto* current = engine::WorldLocal<CurrentLibrary>().library.Get()) return current;
  return CreateInstance();
}

MusicStorageProxy* MusicStorageProxy::CreateInstance() {
  if (auto* current = engine::WorldLocal<CurrentLibrary>().library.Get()) return current;
  // The new object becomes the world's library in its own Awake, not here.
  return &engine::GameObject::Create("MusicStorageProxy")->AddComponent<MusicStorageProxy>();
}

void MusicStorageProxy::Awake() {
  auto& current = engine::WorldLocal<CurrentLibrary>(gameObject().world()).library;
  // The first library of a world stays the current one; a later one does not replace it.
  if (!current) current.Reset(this);
  BuildLibrary();
}

void MusicStorageProxy::BuildLibrary() {
  musicStorageEntities.clear();
  namespace fs = std::filesystem;
  const fs::path folder = engine::Application::persistentDataPath() / USER_MUSIC_PRESISTENT_DATA_FOLDER_PATH;
  // With an error code the file system calls report failure instead of throwing. If the folder
  // cannot be created or read, the loop ends and the shipped tracks are still listed.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
  std::vector<std::string> files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && AudioTypeOf(it->path().string())) files.push_back(it->path().string());
  std::sort(files.begin(), files.end());  // the same library on every run
  for (auto& file : files) musicStorageEntities.emplace_back().persistentDataFilePath = file;
  // Listed by name only: a shipped clip is read when it is first chosen.
  for (auto& name : engine::Resources::NamesIn(USER_MUSIC_RESOURCES_FOLDER))
    musicStorageEntities.emplace_back().resourcesName = name;
}

void MusicStorageProxy::OnDisable() {
  ++generation_;
  // The shipped clips stay in the resources' cache (only their headers are held); the library
  // forgets them, and a new scene lists everything again.
  musicStorageEntities.clear();
}

void MusicStorageProxy::OnDestroy() {
  ++generation_;
  auto& current = engine::WorldLocal<CurrentLibrary>(gameObject().world()).library;
  // Only the registered library clears the reference, so destroying another one leaves the current
  // one in place.
  if (current.Get() == this) current.Reset();
}

bool MusicStorageProxy::Alive(int generation) const { return generation == generation_ && IsActiveAndEnabled(); }

engine::Routine MusicStorageProxy::LoadNextRandomClip(ClipLoaded onClipLoaded, std::vector<std::string> excludeAudioClipNames) {
  // The generation is taken at the time of the request, and the work goes to a static routine that
  // reaches the library only through the reference, never through this.
  return LoadNextRandomClip(engine::Ref<MusicStorageProxy>(this), generation_, std::move(onClipLoaded),
                            std::move(excludeAudioClipNames));
}

engine::Routine MusicStorageProxy::LoadNextRandomClip(engine::Ref<MusicStorageProxy> self, int generation,
                                                      ClipLoaded onClipLoaded, std::vector<std::string> exclude) {
  co_await engine::Wait::NextFrame();
  if (!self || !self->Alive(generation)) co_return;
  auto& entries = self->musicStorageEntities;
  if (entries.empty()) {
    onClipLoaded(nullptr);
    co_return;
  }
  // The exclusions count only while they are fewer than the entries, and only when some entry
  // escapes them (two files of one name could otherwise exclude everything): one pass decides.
  std::vector<std::size_t> candidates;
  // With entries A, A and B and the exclusions A and B, 2 < 3 lets the filter run, but no entry
  // passes it, so all three become candidates again.
  if (exclude.size() < entries.size())
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (std::find(exclude.begin(), exclude.end(), entries[i].GetClipName()) == exclude.end()) candidates.push_back(i);
  if (candidates.empty())
    for (std::size_t i = 0; i < entries.size(); ++i) candidates.push_back(i);
  // The cosmetic stream: which song plays never shifts a roll of the traffic or the missions.
  const int pick = engine::Random::Cosmetic().Range(0, static_cast<int>(candidates.size()));
  // A copy, because the list can be cleared or lose entries while the routine waits, which would
  // invalidate a reference into it.
  const MusicStorageEntity chosen = entries[candidates[static_cast<std::size_t>(pick)]];

  if (chosen.cachedAudioClip) {
    co_await engine::Wait::NextFrame();
    if (!self || !self->Alive(generation)) co_return;
    onClipLoaded(chosen.cachedAudioClip);
    co_return;
  }
  std::unique_ptr<AudioClipLoadingAsyncOperation> load;
  if (chosen.isResourcesAsset())
    load = std::make_unique<ResourcesAudioClipLoadingAsyncOperation>(chosen.GetClipName(), chosen.resourcesName);
  else if (chosen.isPersistentDataFile())
    load = std::make_unique<PersistentDataAudioClipLoadingAsyncOperation>(chosen.GetClipName(), chosen.persistentDataFilePath);
  if (!load) {
    onClipLoaded(nullptr);
    co_return;
  }
  co_await load->LoadAudioClip();
  // If the library has gone or was disabled, the operation still owns a player's clip and frees it
  // on leaving.
  if (!self || !self->Alive(generation)) co_return;
  // Found again by what it is: another request may have dropped an entry meanwhile.
  auto& now = self->musicStorageEntities;
  auto it = std::find_if(now.begin(), now.end(), [&](const MusicStorageEntity& e) {
    return e.resourcesName == chosen.resourcesName && e.persistentDataFilePath == chosen.persistentDataFilePath;
  });
  engine::AudioClip* result = load->loadedClip();
  // A clip of zero length is treated like a failed load.
  if (result && result->length > 0) {
    // Moving the owner does not move the clip, so result stays valid. This must happen before the
    // routine ends and destroys the operation, or the cached pointer would dangle.
    if (auto owned = load->TakeOwnedClip()) self->ownedClips_.push_back(std::move(owned));
    if (it != now.end()) it->cachedAudioClip = result;
  } else {
    result = nullptr;
    // A track that failed is removed so that later requests cannot pick it again; this request
    // reports none rather than trying another.
    if (it != now.end()) now.erase(it);
  }
  onClipLoaded(result);
}
