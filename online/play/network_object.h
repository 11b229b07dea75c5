#pragma once
// A part of an object shown by whose copy it is: the local player's own, another player's, or
// an offline game's. Decided at creation and again when its car is network-instantiated.
#include "engine/net/room_callbacks.h"
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"

class NetworkObject : public engine::Behaviour {
 public:
  enum class ObjectType { LocalOnly = 0, NetworkOnly = 1, NetworkLocal = 2, NetworkOpponent = 3, NetworkSwap = 4, OnlySelf = 5 };

  ObjectType type = ObjectType::LocalOnly;

  /// Whether the part shows at creation: `connected` to a room, `hasView` a view in the parents,
  /// `mine` that view owned by the local player.
  static bool ActiveAtCreation(ObjectType type, bool connected, bool hasView, bool mine);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// Its car stands: the owner's parts show only on the owner's device, the others' elsewhere.
  void OnNexoInstantiate(const engine::net::InstantiationInfo& info);
};
