/*
 * Serves profile pictures from a per-world cache: GetAvatar answers a hit at once, and for a miss
 * starts a routine on the manager that polls the platform, makes the sprite and calls back.
 * Instance creates the manager on demand, while Start lets one placed in a scene claim the empty
 * slot.
 */
#include "services/avatar_manager.h"

#include "engine/object/ref.h"
#include "engine/platform/game_services.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {

// A world's manager and its sprites.
struct Avatars {
  engine::Ref<AvatarManager> manager;
  std::map<std::string, engine::Sprite*> cache;
};

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle after the first wait.
engine::Routine WaitForImage(std::string userId, AvatarManager::AvatarCallback callback) {
  std::optional<engine::ProfileImage> image;
  // The platform downloads the picture on its own time; there is no limit to waiting for it.
  while (!(image = engine::GameServices::Current().UserImage(userId))) co_await engine::Wait::Realtime(AvatarManager::POLL_INTERVAL);
  // A request that waited alongside another takes the sprite the first one made.
  auto& cache = engine::WorldLocal<Avatars>().cache;
  // A new id gets a null entry here, which is filled before the routine can be suspended again.
  engine::Sprite*& sprite = cache[userId];
  if (!sprite)
    sprite = engine::Sprite::Create("avatar_" + userId,
                                    engine::Rect(0, 0, static_cast<float>(image->width), static_cast<float>(image->height)),
                                    engine::Vector2(0.5f, 0.5f));
  if (callback) callback(sprite, userId);
}

}  // namespace

AvatarManager& AvatarManager::Instance() {
  engine::Ref<AvatarManager>& manager = engine::WorldLocal<Avatars>().manager;
  if (!manager) {
    engine::GameObject* go = engine::GameObject::Create("AvatarManager");
    engine::DontDestroyOnLoad(*go);
    // Filling the slot here lets the next call find the manager whether or not its Start has run.
    manager.Reset(&go->AddComponent<AvatarManager>());
  }
  return *manager;
}

std::map<std::string, engine::Sprite*>& AvatarManager::cachedAvatars() { return engine::WorldLocal<Avatars>().cache; }

void AvatarManager::GetAvatar(const std::string& userId, AvatarCallback callback) {
  auto& cache = cachedAvatars();
  if (auto it = cache.find(userId); it != cache.end()) {
    if (callback) callback(it->second, userId);
    return;
  }
  Instance().StartRoutine(WaitForImage(userId, std::move(callback)));
}

void AvatarManager::Start() {
  engine::Ref<AvatarManager>& manager = engine::WorldLocal<Avatars>(gameObject().world()).manager;
  if (!manager) {
    manager.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
  } else if (manager.Get() != this) {
    // Removes the whole object, including whatever else sits on it.
    engine::Destroy(&gameObject());
  }
}
