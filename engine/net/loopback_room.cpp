#include "engine/net/loopback_room.h"

#include <algorithm>

#include "engine/net/room_member.h"

namespace engine::net {

LoopbackRoom::~LoopbackRoom() {
  std::vector<Actor> actors = std::move(actors_);
  actors_.clear();
  for (const Actor& a : actors) a.member->RoomClosed();
}

int LoopbackRoom::Join(RoomMember& member) {
  const int number = nextActor_++;
  actors_.push_back({number, &member});
  if (master_ == 0) master_ = number;
  // The copy: a member that sends while it is being caught up adds to the buffer behind it.
  const std::vector<Buffered> backlog = buffered_;
  for (const Buffered& call : backlog) member.Deliver(call.sender, call.bytes);
  return number;
}

void LoopbackRoom::Leave(int actor) {
  auto it = std::find_if(actors_.begin(), actors_.end(), [actor](const Actor& a) { return a.number == actor; });
  if (it == actors_.end()) return;
  actors_.erase(it);
  std::erase_if(buffered_, [actor](const Buffered& b) { return b.sender == actor; });
  if (master_ == actor) {
    master_ = 0;
    for (const Actor& a : actors_)
      if (master_ == 0 || a.number < master_) master_ = a.number;
  }
}

void LoopbackRoom::Send(int sender, RpcTarget target, const std::vector<std::uint8_t>& bytes) {
  const bool known = std::any_of(actors_.begin(), actors_.end(), [sender](const Actor& a) { return a.number == sender; });
  if (!known) return;
  if (IsBuffered(target)) buffered_.push_back({sender, bytes});
  const bool toSender = target == RpcTarget::All || target == RpcTarget::AllBuffered;
  // A member may leave while it handles a delivery; go by actor numbers, not by positions.
  std::vector<Actor> recipients;
  for (const Actor& a : actors_) {
    if (target == RpcTarget::MasterClient ? a.number == master_ : (a.number != sender || toSender))
      recipients.push_back(a);
  }
  for (const Actor& a : recipients) {
    const bool stillIn =
        std::any_of(actors_.begin(), actors_.end(), [&a](const Actor& b) { return b.number == a.number; });
    if (stillIn) a.member->Deliver(sender, bytes);
  }
}

int LoopbackRoom::MasterClient() const { return master_; }

std::vector<int> LoopbackRoom::Actors() const {
  std::vector<int> out;
  for (const Actor& a : actors_) out.push_back(a.number);
  return out;
}

}  // namespace engine::net
