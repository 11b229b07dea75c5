#pragma once
// The base of the components whose state a car's network view carries every tick: each finds
// the view in its parents when created and joins the view's observed list once. Every member
// writes a block of fixed shape, before and after it is ready, so that a reader never shifts;
// a tick holding a non-finite number or a point beyond the world's bounds is read whole and
// applied by nobody.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/net/network_stream.h"
#include "engine/net/network_view.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class NetworkComponent : public engine::Behaviour, public engine::net::NetworkObserved {
 public:
  /// Coordinates beyond this (metres, or metres a second) lie outside any world we load.
  static constexpr float WORLD_LIMIT = 100000;

  /// The view found in the parents at creation.
  engine::Ref<engine::net::NetworkView> attachedTo;

  void Awake() override;
  void OnNexoSerializeView(engine::net::NetworkStream& /*stream*/) override {}

  /// Whether every number of the tick is finite and within the world's limits.
  static bool IsSoundTick(const engine::net::NetworkStream& stream);
  /// Connected to a room and this copy belongs to another player.
  bool IsPuppet() const;
  /// Connected to a room.
  static bool Connected();

  /// Registers `component` with the view in its parents; the view, or null.
  static engine::net::NetworkView* Attach(engine::Component& component);
};
