/*
 * Runs a RoomServer and its clients in one process, passing messages in both directions through a
 * single queue of entries with due times. Sending puts an entry in the queue, and Pump hands the
 * due ones to the core or to the receiving link, which keeps them until its client polls. Server
 * and links point at each other without owning, so whichever goes first has to detach the other.
 */
#include "engine/net/in_process_server.h"

#include <algorithm>
#include <chrono>

namespace engine::net {

class InProcessServer::Link : public ClientTransport {
 public:
  Link(InProcessServer& server, int peer) : server_(&server), peer_(peer) {}
  ~Link() override { Close(); }

  void Send(std::vector<std::uint8_t> bytes, bool reliable) override {
    if (!server_ || closed_) return;
    server_->Queue(peer_, std::move(bytes), true, reliable);
  }
  void Poll(std::vector<LinkEvent>& out) override {
    // A null server_ with closed_ unset means the server cut the link. It is reported once, after
    // the messages already delivered.
    if (!server_ && !closed_) {
      closed_ = true;
      events_.push_back({LinkEvent::Kind::Closed, {}, DisconnectCause::ServerTimeout});
    }
    if (server_) {
      if (!opened_) {
        opened_ = true;
        // Goes to the front because the core may have answered the connection before the first
        // poll, and Opened has to precede those messages.
        events_.insert(events_.begin(), {LinkEvent::Kind::Opened, {}, DisconnectCause::None});
      }
      server_->Pump();
      if (server_ && server_->core_->ShouldClose(peer_)) {
        server_->Unlink(peer_);
        closed_ = true;
        events_.push_back({LinkEvent::Kind::Closed, {}, DisconnectCause::DisconnectByServerLogic});
      }
    }
    for (LinkEvent& e : events_) out.push_back(std::move(e));
    events_.clear();
  }
  void Close() override {
    if (server_) server_->Unlink(peer_);
    server_ = nullptr;
    closed_ = true;
  }
  void Deliver(std::vector<std::uint8_t> bytes) { events_.push_back({LinkEvent::Kind::Message, std::move(bytes), {}}); }
  void Cut() { server_ = nullptr; }
  int Peer() const { return peer_; }

 private:
  InProcessServer* server_;
  int peer_;
  bool opened_ = false;
  bool closed_ = false;
  std::vector<LinkEvent> events_;
};

InProcessServer::InProcessServer(RoomServerOptions options) {
  core_ = std::make_unique<RoomServer>(std::move(options), [this](int peer, std::span<const std::uint8_t> bytes, bool reliable) {
    Queue(peer, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), false, reliable);
  });
}

// Links belong to the clients and may outlive the server; cutting them clears their pointers to
// it.
InProcessServer::~InProcessServer() { Crash(); }

double InProcessServer::Now() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<ClientTransport> InProcessServer::Connect() {
  const int peer = nextPeer_++;
  auto link = std::make_unique<Link>(*this, peer);
  // Listed before PeerConnected, so that what the core sends from there finds its link.
  links_.push_back(link.get());
  core_->SetTime(Now());
  core_->PeerConnected(peer);
  return link;
}

// Drops whatever is still in flight for the peer, both ways and reliable messages included, before
// the core is told.
void InProcessServer::Unlink(int peer) {
  std::erase_if(links_, [peer](Link* l) { return l->Peer() == peer; });
  std::erase_if(inFlight_, [peer](const InFlight& f) { return f.peer == peer; });
  core_->SetTime(Now());
  core_->PeerDisconnected(peer);
}

void InProcessServer::Crash() {
  for (Link* link : links_) link->Cut();
  links_.clear();
  inFlight_.clear();
}

void InProcessServer::Queue(int peer, std::vector<std::uint8_t> bytes, bool toServer, bool reliable) {
  const LinkConditions& c = conditions_;
  std::uniform_real_distribution<double> roll(0.0, 1.0);
  int copies = 1;
  if (!reliable) {
    // A roll lies in [0, 1), so a loss of 1 drops every unreliable message and a loss of 0 drops
    // none.
    if (c.loss > 0 && roll(rng_) < c.loss) return;
    if (c.duplication > 0 && roll(rng_) < c.duplication) copies = 2;
  }
  const double due = Now() + c.latency;
  for (int i = 0; i < copies; ++i) {
    InFlight f{due, peer, bytes, toServer, reliable};
    // Puts the new message before the last one waiting: with A queued, B gives B, A. An empty
    // queue has nothing to swap with, and end() - 1 would be invalid.
    if (!reliable && c.reorder > 0 && !inFlight_.empty() && roll(rng_) < c.reorder)
      inFlight_.insert(inFlight_.end() - 1, std::move(f));
    else
      inFlight_.push_back(std::move(f));
  }
  Pump();
}

void InProcessServer::DeliverToClient(int peer, std::vector<std::uint8_t> bytes) {
  for (Link* link : links_)
    if (link->Peer() == peer) return link->Deliver(std::move(bytes));
}

void InProcessServer::Pump() {
  // A message handled here may queue more; the outer call delivers them in order.
  if (pumping_) return;
  pumping_ = true;
  const double now = Now();
  core_->SetTime(now);
  core_->Poll();
  // Only the front is tested, so after the latency is lowered a new message still waits behind
  // older ones, which keeps the reliable order.
  while (!inFlight_.empty() && inFlight_.front().due <= now) {
    InFlight f = std::move(inFlight_.front());
    // Removed before it is handled, since handling it may add to the queue or erase from it.
    inFlight_.pop_front();
    if (f.toServer) core_->Received(f.peer, f.bytes);
    else DeliverToClient(f.peer, std::move(f.bytes));
  }
  pumping_ = false;
}

}  // namespace engine::net
