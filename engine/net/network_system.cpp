/*
 * Queues the bytes the room delivers and handles them at the next frame start: it decodes each
 * call, finds the view by id and passes the call on as observed state or as an ordinary call.
 * Outgoing calls are encoded and given to the room under this client's actor number. The views are
 * not owned; each stores its own index in the list here, which adding and removing must keep in
 * step.
 */
#include "engine/net/network_system.h"

#include "engine/log/debug.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network_view.h"
#include "engine/net/rpc_message.h"

namespace engine::net {

NetworkSystem::~NetworkSystem() {
  Disconnect();
  // Views outlive no world, but a view freed after its system must not reach back into it.
  for (NetworkView* view : views_) view->world_ = nullptr;
}

void NetworkSystem::Connect(LoopbackRoom& room) {
  Disconnect();
  JoinRoom(room);
}

void NetworkSystem::Disconnect() {
  inbox_.clear();
  LeaveRoom();
}

bool NetworkSystem::IsMasterClient() const { return room_ && room_->MasterClient() == actor_; }

int NetworkSystem::MasterActor() const { return room_ ? room_->MasterClient() : 0; }

void NetworkSystem::LateFrame(float /*deltaTime*/) {
  if (!room_) return;
  for (NetworkView* view : views_) {
    if (view->observedComponents.empty() || !view->IsMine()) continue;
    const NetworkStream stream = view->WriteObserved();
    if (stream.Values().empty()) continue;
    Send(*view, NetworkView::kSerializeMethod, RpcTarget::Others, stream.Values());
  }
}

void NetworkSystem::Send(const NetworkView& view, const std::string& method, RpcTarget target,
                         const std::vector<RpcValue>& args) {
  if (!room_) return;
  std::string error;
  std::vector<std::uint8_t> bytes = EncodeRpcMessage({view.viewID, method, args}, &error);
  if (bytes.empty()) {
    Debug::LogWarning("Remote call '{}' on view {} not sent: {}", method, view.viewID, error);
    return;
  }
  room_->Send(actor_, target, bytes);
}

void NetworkSystem::AddView(NetworkView& view) {
  view.slot_ = views_.size();
  views_.push_back(&view);
}

void NetworkSystem::RemoveView(NetworkView& view) {
  // A removed view's slot is out of range, so removing it again does nothing.
  if (view.slot_ >= views_.size() || views_[view.slot_] != &view) return;
  // The last view fills the gap, so no search is needed: taking A from A, B, C leaves C, B with C
  // at slot 0. If the view is itself the last, the next line rewrites its own slot, so it is
  // invalidated only at the end.
  views_[view.slot_] = views_.back();
  views_[view.slot_]->slot_ = view.slot_;
  views_.pop_back();
  view.slot_ = static_cast<std::size_t>(-1);
}

NetworkView* NetworkSystem::FindView(int viewID) const {
  // A room holds a few views (one per car); the first made wins a clash.
  NetworkView* found = nullptr;
  for (NetworkView* view : views_)
    if (view->viewID == viewID && (!found || view->GetInstanceID() < found->GetInstanceID())) found = view;
  // Removal reorders the list, so a clash is settled by instance id, not by position.
  return found;
}

void NetworkSystem::Deliver(int sender, const std::vector<std::uint8_t>& bytes) {
  inbox_.push_back({sender, bytes});
}

void NetworkSystem::RoomClosed() {
  ForgetRoom();
  inbox_.clear();
}

void NetworkSystem::BeginFrame() {
  if (inbox_.empty()) return;
  // Calls sent while these run (a handler answering) wait for the next frame.
  std::vector<Incoming> calls = std::move(inbox_);
  inbox_.clear();
  for (const Incoming& call : calls) {
    // Tested before each call because a handler may leave the room; the rest of the batch is then
    // dropped.
    if (!room_) break;
    Handle(call);
  }
}

void NetworkSystem::Handle(const Incoming& call) {
  std::string error;
  std::optional<RpcMessage> message = DecodeRpcMessage(call.bytes, &error);
  if (!message) {
    Debug::LogWarning("Dropped a remote call from actor {}: {}", call.sender, error);
    return;
  }
  NetworkView* view = FindView(message->viewID);
  // An id of 0 is refused even when a view carries it.
  if (!view || message->viewID == 0) {
    Debug::LogWarning("Dropped remote call '{}' from actor {}: no view {}", message->method, call.sender,
                      message->viewID);
    return;
  }
  if (message->method == NetworkView::kSerializeMethod) {
    (void)view->ReadObserved(call.sender, std::move(message->args));
    return;
  }
  (void)view->Receive(call.sender, *message);
}

}  // namespace engine::net
