#pragma once
// Players' profile pictures as sprites, made once per user and kept for the run. The manager
// lives on an object named "AvatarManager" kept across scene loads, made on first use; a second
// copy removes itself when it first runs.
#include <functional>
#include <map>
#include <string>

#include "engine/object/behaviour.h"
#include "engine/widgets/sprite.h"

class AvatarManager final : public engine::Behaviour {
 public:
  /// Receives the avatar and the user it belongs to.
  using AvatarCallback = std::function<void(engine::Sprite*, const std::string& userId)>;

  /// Real seconds between two looks at a profile image the platform has not downloaded yet.
  static constexpr float POLL_INTERVAL = 2;

  /// The current world's manager, made on first use.
  static AvatarManager& Instance();
  /// Sprites by platform user id; never emptied.
  static std::map<std::string, engine::Sprite*>& cachedAvatars();

  /// A cached avatar goes to the callback at once; otherwise the manager waits (without limit)
  /// for the platform's image, makes the sprite, caches it and then calls back.
  static void GetAvatar(const std::string& userId, AvatarCallback callback);

  void Start() override;
};
