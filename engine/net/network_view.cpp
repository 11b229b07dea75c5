/*
 * Carries remote calls and per-tick state between one object and its world's RoomClient. Outgoing
 * calls go through RPC to the client's Send; incoming ones arrive in Receive, which checks them
 * against the registered handler before running it. State takes a second path: WriteObserved on
 * the owner's copy fills a stream, and ReadObserved on another copy plays the values back through
 * the same kind of components. Both sides therefore need matching observedComponents in the same
 * order.
 */
#include "engine/net/network_view.h"

#include "engine/log/debug.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace engine::net {

// Joins its own object's world's table, whichever world is current.
void NetworkView::OnAttached() {
  world_ = &gameObject().world();
  world_->GetSystem<RoomClient>().AddView(*this);
}

NetworkView::~NetworkView() {
  // Null when the view was never attached, or when the client went first and cleared it.
  if (!world_) return;
  // The world tears objects down before its systems, so the system is still there.
  if (auto* system = world_->FindSystem<RoomClient>()) system->RemoveView(*this);
}

void NetworkView::Describe(Fields& f) {
  f("viewID", viewID);
  f("observedComponents", observedComponents);
}

void NetworkView::AddObserved(Component& component) {
  for (const Ref<Component>& c : observedComponents)
    if (c.Get() == &component) return;
  observedComponents.emplace_back(&component);
}

NetworkStream NetworkView::WriteObserved() {
  NetworkStream stream;
  // A null pointer casts to null as well, so it is skipped like a component of another type.
  for (const Ref<Component>& c : observedComponents)
    if (auto* observed = dynamic_cast<NetworkObserved*>(c.Get())) observed->OnNexoSerializeView(stream);
  return stream;
}

bool NetworkView::ReadObserved(int sender, std::vector<RpcValue> values) {
  const auto refuse = [&](const std::string& why) {
    Debug::LogWarning("Refused the state of view {} from actor {}: {}", viewID, sender, why);
    return false;
  };
  // Only the owner's copy speaks for the object (the master client for an unowned one).
  const RoomClient* system = world_ ? world_->FindSystem<RoomClient>() : nullptr;
  // An unowned view has owner_ 0: with master 1, a stream from actor 1 is read and one from actor
  // 2 refused.
  const int owner = owner_ != 0 ? owner_ : (system && system->InRoom() ? system->MasterActor() : 0);
  if (sender != owner) return refuse(fmt::format("actor {} does not own it", sender));
  NetworkStream stream(std::move(values));
  for (const Ref<Component>& c : observedComponents) {
    auto* observed = dynamic_cast<NetworkObserved*>(c.Get());
    if (!observed) continue;
    observed->OnNexoSerializeView(stream);
    // Nothing in the stream marks where a component's values end, so after a failure the next one
    // would start at the wrong place.
    if (stream.Failed()) return refuse(stream.Error());
  }
  // Every component had what it asked for; extra values (a newer peer) are only reported.
  if (stream.Remaining() != 0)
    Debug::LogWarning("The state of view {} from actor {} had {} values left over", viewID, sender, stream.Remaining());
  return true;
}

bool NetworkView::IsMine() const {
  const RoomClient* system = world_ ? world_->FindSystem<RoomClient>() : nullptr;
  if (!system || !system->InRoom()) return true;
  if (owner_ == 0) return system->IsMasterClient();
  return owner_ == system->LocalActorNumber();
}

void NetworkView::RPC(const std::string& method, RpcTarget target, std::vector<RpcValue> args) {
  if (!world_) return;
  if (auto* system = world_->FindSystem<RoomClient>()) system->Send(*this, method, target, args);
}

void NetworkView::RPC(const std::string& method, int targetActor, std::vector<RpcValue> args) {
  if (!world_) return;
  if (auto* system = world_->FindSystem<RoomClient>()) system->Send(*this, method, RpcTarget::Player, args, targetActor);
}

bool NetworkView::Receive(int sender, const RpcMessage& message) {
  const auto drop = [&](const std::string& why) {
    Debug::LogWarning("Dropped remote call '{}' on view {} from actor {}: {}", message.method, viewID, sender, why);
    return false;
  };
  auto it = handlers_.find(message.method);
  if (it == handlers_.end()) return drop("no such method");
  const Handler& handler = it->second;
  // The count is settled first because the loop below indexes args by the handler's signature; the
  // type check then lets CallWith's std::get succeed on each argument.
  if (message.args.size() != handler.signature.size())
    return drop(fmt::format("{} arguments, {} expected", message.args.size(), handler.signature.size()));
  for (std::size_t i = 0; i < handler.signature.size(); ++i) {
    const RpcType got = TypeOf(message.args[i]);
    if (got != handler.signature[i])
      return drop(fmt::format("argument {} is {}, {} expected", i, RpcTypeName(got), RpcTypeName(handler.signature[i])));
  }
  // A handler may register another under its own name; it runs from a copy.
  const auto call = handler.call;
  // Saved rather than reset to 0, so a call received inside a handler gives the outer one its
  // sender back.
  const int outer = currentSender_;
  currentSender_ = sender;
  call(message.args);
  currentSender_ = outer;
  return true;
}

}  // namespace engine::net
