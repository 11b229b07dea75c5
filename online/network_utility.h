#pragma once
// Avatars of game-services users as sprites: a placeholder at once, the user's picture when the
// platform has it (kept for the scene's life), one scene component whose last made copy answers.
#include <functional>
#include <map>
#include <string>

#include "engine/object/behaviour.h"
#include "online/drivo_network.h"

namespace engine {
class Sprite;
}

class NetworkUtility final : public engine::Behaviour {
 public:
  using OnImageLoaded = std::function<void(engine::Sprite*)>;
  /// Real seconds between two looks for a picture the platform is still downloading, and how
  /// many looks before the placeholder stays.
  static constexpr float POLL_INTERVAL = 1;
  static constexpr int POLL_COUNT = 30;

  /// Avatars by game-services user id; never emptied.
  std::map<std::string, engine::Sprite*> imageCache;
  /// Shown while no avatar is known.
  engine::Sprite* imagePlaceholder = nullptr;

  /// The last copy made in the current world, or null.
  static NetworkUtility* Instance();

  /// A cached avatar at once; otherwise the placeholder at once and, while signed in to the game
  /// services, the user's picture later when it arrives (the later sprite replaces the earlier).
  void GetAvatar(const std::string& socialID, OnImageLoaded onImageLoaded);
  /// A room player's avatar: the local player's own picture (not cached), else that of the
  /// player's game-services id, else the placeholder.
  void GetAvatar(const DrivoNetwork::NetworkPlayer& player, OnImageLoaded onImageLoaded);
  /// The signed-in game-services account's e-mail address, else empty text. Personal data: the
  /// social lock compares it; never log, store or send it.
  static std::string GetUserEmail();
  /// A sprite showing a whole picture of that size, pivot at its centre.
  static engine::Sprite* CreateSprite(const std::string& name, int width, int height);

  void Describe(engine::Fields& f) override;
  void Awake() override;
};
