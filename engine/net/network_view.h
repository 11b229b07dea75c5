#pragma once
// The network identity of one synced object (a car): its view id in the room (fixed for views
// placed in a scene, given by the room client for network-instantiated ones), its owner, and the
// remote calls it sends and receives. Handlers are registered by method name with their parameter
// types; an incoming call whose method is unknown or whose argument count or types differ from
// the handler's is logged once and dropped.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/network_stream.h"
#include "engine/net/rpc_message.h"
#include "engine/net/rpc_value.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class World;
}

namespace engine::net {

class NetworkView : public Behaviour {
 public:
  /// The id that names this object's copies on every device; unique per room (scene field).
  int viewID = 0;
  /// Components whose state travels every network tick, in this order; each must be a
  /// NetworkObserved (others are skipped).
  std::vector<Ref<Component>> observedComponents;
  /// The method name the per-tick state travels under.
  static constexpr const char* kSerializeMethod = "#serialize";

  ~NetworkView() override;

  /// The owning actor; 0 means the room's (the master client acts for it).
  int OwnerActorNumber() const { return owner_; }
  void SetOwner(int actor) { owner_ = actor; }
  /// Offline: always true. Online: the owner is the local actor (or, unowned, the local actor is
  /// the master client).
  bool IsMine() const;

  /// Sends `method` with `args` to the copies of this view at `target`; nothing offline.
  void RPC(const std::string& method, RpcTarget target, std::vector<RpcValue> args);
  /// Sends `method` with `args` to the copy of one player (its actor number); nothing offline.
  void RPC(const std::string& method, int targetActor, std::vector<RpcValue> args);
  /// Whether the room client made this object for a network instantiation.
  bool IsInstantiated() const { return instantiated_; }

  /// Handles incoming calls of `method` with parameters A... (any of RpcValue's kinds); a later
  /// registration of the same method replaces the earlier.
  template <class... A>
  void RegisterRpc(const std::string& method, std::function<void(A...)> fn) {
    Handler handler;
    handler.signature = {RpcTypeFor<A>()...};
    handler.call = [fn = std::move(fn)](const std::vector<RpcValue>& args) {
      CallWith<A...>(fn, args, std::index_sequence_for<A...>{});
    };
    handlers_[method] = std::move(handler);
  }
  /// The same for any callable, its parameters named: `RegisterRpc<bool>("Lights", [this](bool on) {...})`.
  template <class... A, class F>
    requires std::is_invocable_v<F&, A...>
  void RegisterRpc(const std::string& method, F fn) {
    RegisterRpc<A...>(method, std::function<void(A...)>(std::move(fn)));
  }
  /// Whether a handler of that name is registered.
  bool HasRpc(const std::string& method) const { return handlers_.count(method) != 0; }

  /// An incoming call from actor `sender`: runs its handler when method, count and types fit;
  /// otherwise one log line and nothing. Returns whether it ran.
  bool Receive(int sender, const RpcMessage& message);
  /// While a handler runs: the actor the server stamped as the call's sender (0 otherwise).
  int CurrentSender() const { return currentSender_; }

  /// Appends a component to observedComponents (once).
  void AddObserved(Component& component);
  /// The owner's tick: every observed component writes its state into one stream.
  NetworkStream WriteObserved();
  /// Another copy's tick arrived: the observed components read the values in order. A stream
  /// from an actor that does not own the view, or one that runs short or holds a value of another
  /// kind, is refused with one log line (values left over are logged too). Returns whether it
  /// was taken.
  bool ReadObserved(int sender, std::vector<RpcValue> values);

  void Describe(Fields& f) override;

 protected:
  void OnAttached() override;

 private:
  struct Handler {
    std::vector<RpcType> signature;
    std::function<void(const std::vector<RpcValue>&)> call;
  };
  template <class... A, std::size_t... I>
  static void CallWith(const std::function<void(A...)>& fn, const std::vector<RpcValue>& args,
                       std::index_sequence<I...>) {
    fn(std::get<std::remove_cvref_t<A>>(args[I])...);
  }

  std::unordered_map<std::string, Handler> handlers_;
  int owner_ = 0;
  World* world_ = nullptr;
  bool instantiated_ = false;
  float lastTick_ = -1;  // world time of the last state sent
  friend class RoomClient;
  int currentSender_ = 0;
  std::size_t slot_ = static_cast<std::size_t>(-1);  // place in the system's table
};

}  // namespace engine::net
