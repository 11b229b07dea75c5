#pragma once
// The music library of a scene (the shipped tracks and the player's own files, for the car
// radio). So far only its single instance exists: the play-scene driver creates it at start.
#include "engine/object/behaviour.h"

class MusicStorageProxy final : public engine::Behaviour {
 public:
  /// The current world's library, or null before one is created.
  static MusicStorageProxy* Instance();
  /// Creates the library on an object of its own when the current world has none.
  static void CreateInstance();

  void Awake() override;
  void OnDestroy() override;
};
