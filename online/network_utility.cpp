/*
 * Answers avatar requests through callbacks that may run twice: first with the placeholder, later
 * with the picture. A request by id looks in imageCache, then starts WaitForPicture, which polls
 * the game services and fills the cache. A request by player chooses between the local picture,
 * the id path and the placeholder.
 */
#include "online/network_utility.h"

#include <optional>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/object/ref.h"
#include "engine/platform/game_services.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_local.h"
#include "engine/widgets/sprite.h"
#include "services/social_instance.h"

namespace {

struct Current {
  engine::Ref<NetworkUtility> utility;
};

// id and done are taken by value because the coroutine outlives the call that started it; a
// reference to the caller's string could dangle between looks. After 30 looks, one second apart,
// it ends without calling done.
engine::Routine WaitForPicture(NetworkUtility& utility, std::string id, NetworkUtility::OnImageLoaded done) {
  for (int look = 0; look < NetworkUtility::POLL_COUNT; ++look) {
    if (std::optional<engine::ProfileImage> image = engine::GameServices::Current().UserImage(id)) {
      engine::Sprite*& sprite = utility.imageCache[id];
      // Two requests for one id may be waiting together: the first to find the picture makes the
      // sprite, the second reuses it.
      if (!sprite) sprite = NetworkUtility::CreateSprite("avatar_" + id, image->width, image->height);
      if (done) done(sprite);
      co_return;
    }
    co_await engine::Wait::Realtime(NetworkUtility::POLL_INTERVAL);
  }
}

}  // namespace

NetworkUtility* NetworkUtility::Instance() { return engine::WorldLocal<Current>().utility.Get(); }

void NetworkUtility::Awake() { engine::WorldLocal<Current>(gameObject().world()).utility.Reset(this); }

void NetworkUtility::GetAvatar(const std::string& socialID, OnImageLoaded onImageLoaded) {
  // Looked up before the sign-in check, so a cached picture is served even when signed out.
  if (auto it = imageCache.find(socialID); it != imageCache.end()) {
    if (onImageLoaded) onImageLoaded(it->second);
    return;
  }
  if (onImageLoaded) onImageLoaded(imagePlaceholder);
  if (!engine::GameServices::Current().IsSignedIn() || socialID.empty()) return;
  if (!IsActiveAndEnabled()) return;  // no routine can run: the placeholder stays
  StartRoutine(WaitForPicture(*this, socialID, std::move(onImageLoaded)));
}

void NetworkUtility::GetAvatar(const DrivoNetwork::NetworkPlayer& player, OnImageLoaded onImageLoaded) {
  engine::GameServices& services = engine::GameServices::Current();
  if (player.IsLocal() && services.IsSignedIn()) {
    if (std::optional<engine::ProfileImage> image = services.UserImage(services.UserId())) {
      if (onImageLoaded) onImageLoaded(CreateSprite("avatar_local", image->width, image->height));
      return;
    }
  }
  // A local player without a picture does not go through the id path: it ends at the placeholder.
  const std::string id = player.SocialID();
  if (!player.IsLocal() && !id.empty()) {
    GetAvatar(id, std::move(onImageLoaded));
    return;
  }
  if (onImageLoaded) onImageLoaded(imagePlaceholder);
}

std::string NetworkUtility::GetUserEmail() { return SocialInstance::UserEmail(); }

engine::Sprite* NetworkUtility::CreateSprite(const std::string& name, int width, int height) {
  return engine::Sprite::Create(name, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                                engine::Vector2(0.5f, 0.5f));
}

void NetworkUtility::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("imagePlaceholder", imagePlaceholder);
}
