/*
 * Carries room messages over ENet for both ends of a connection. A client gets its link while the
 * handshake is still under way; later polls report the opening, the messages and the closing as
 * events, and what is sent before the opening waits inside the link. The server side numbers its
 * ENet peers, hands their packets to the RoomServer core under those numbers and maps a number
 * back to a peer when the core sends. Receiving happens inside Poll and Service, so both must be
 * called regularly.
 */
#include "engine/net/enet_transport.h"

#include <enet/enet.h>

#include <chrono>
#include <map>
#include <mutex>

#include "engine/log/debug.h"

namespace engine::net {

namespace {

// ENet orders packets per channel, so a reliable message being resent does not hold up those on
// the unreliable channel.
constexpr int kChannels = 2;
constexpr enet_uint8 kReliable = 0;
constexpr enet_uint8 kUnreliable = 1;

void InitializeOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (enet_initialize() != 0) Debug::LogError("ENet could not be initialized");
  });
}

double Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// ENet copies the bytes here, so the caller's buffer may go once this returns. Without a flag the
// packet is unreliable but sequenced: one that arrives after a newer one is dropped.
ENetPacket* Packet(const std::uint8_t* data, std::size_t size, bool reliable) {
  return enet_packet_create(data, size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
}

// Owns the host and destroys it. peer_ belongs to the host and is null once the link is closed,
// which makes Send do nothing and ends the polling loop.
class EnetLink : public ClientTransport {
 public:
  EnetLink(ENetHost* host, ENetPeer* peer) : host_(host), peer_(peer) {}
  ~EnetLink() override {
    Close();
    if (host_) enet_host_destroy(host_);
  }
  void Send(std::vector<std::uint8_t> bytes, bool reliable) override {
    if (!peer_) return;
    if (!opened_) {
      // Held until the link is up; ENet drops what a connecting peer is given.
      waiting_.emplace_back(std::move(bytes), reliable);
      return;
    }
    enet_peer_send(peer_, reliable ? kReliable : kUnreliable, Packet(bytes.data(), bytes.size(), reliable));
  }
  void Flush() override {
    if (host_) enet_host_flush(host_);
  }
  void Poll(std::vector<LinkEvent>& out) override {
    if (!host_) return;
    ENetEvent e;
    while (peer_ && enet_host_service(host_, &e, 0) > 0) {
      if (e.type == ENET_EVENT_TYPE_CONNECT) {
        // Must be set before the held messages go out: otherwise Send would append them to
        // waiting_ again while the loop below walks it.
        opened_ = true;
        out.push_back({LinkEvent::Kind::Opened, {}, DisconnectCause::None});
        for (auto& [bytes, reliable] : waiting_) Send(std::move(bytes), reliable);
        waiting_.clear();
      } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
        out.push_back({LinkEvent::Kind::Message, std::vector<std::uint8_t>(e.packet->data, e.packet->data + e.packet->dataLength), {}});
        enet_packet_destroy(e.packet);
      } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
        // A disconnect before the link ever opened means the attempt to connect failed.
        out.push_back({LinkEvent::Kind::Closed, {}, opened_ ? DisconnectCause::ServerTimeout : DisconnectCause::ExceptionOnConnect});
        peer_ = nullptr;
      }
    }
    Flush();
  }
  void Close() override {
    if (!peer_ || !host_) return;
    // ENet raises no disconnect event on this side for this call, so a link closed here reports no
    // Closed event.
    enet_peer_disconnect_now(peer_, 0);
    enet_host_flush(host_);
    peer_ = nullptr;
  }

 private:
  ENetHost* host_;
  ENetPeer* peer_;
  bool opened_ = false;
  std::vector<std::pair<std::vector<std::uint8_t>, bool>> waiting_;
};

}  // namespace

std::unique_ptr<ClientTransport> ConnectEnet(const std::string& host, int port) {
  InitializeOnce();
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0 || port <= 0 || port > 65535) {
    Debug::LogWarning("Cannot reach the room server {}:{}: the address does not resolve", host, port);
    return nullptr;
  }
  address.port = static_cast<enet_uint16>(port);
  ENetHost* client = enet_host_create(nullptr, 1, kChannels, 0, 0);
  if (!client) {
    Debug::LogWarning("Cannot reach the room server {}:{}: no ENet host", host, port);
    return nullptr;
  }
  // This only starts the handshake: a link returned from here may still fail, which its Poll
  // reports as Closed.
  ENetPeer* peer = enet_host_connect(client, &address, kChannels, 0);
  if (!peer) {
    enet_host_destroy(client);
    Debug::LogWarning("Cannot reach the room server {}:{}: no ENet peer", host, port);
    return nullptr;
  }
  return std::make_unique<EnetLink>(client, peer);
}

// Ids rise from 1 and are not reused, so a late answer to a departed peer cannot reach a newer
// one.
struct EnetServerHost::Impl {
  std::map<int, ENetPeer*> peers;
  int nextPeer = 1;
};

EnetServerHost::EnetServerHost(const std::string& address, int port, int maxPeers, RoomServerOptions options)
    : impl_(std::make_unique<Impl>()) {
  InitializeOnce();
  core_ = std::make_unique<RoomServer>(std::move(options), [this](int peer, std::span<const std::uint8_t> bytes, bool reliable) {
    auto it = impl_->peers.find(peer);
    if (it == impl_->peers.end()) return;
    enet_peer_send(it->second, reliable ? kReliable : kUnreliable, Packet(bytes.data(), bytes.size(), reliable));
  });
  ENetAddress a{};
  a.host = ENET_HOST_ANY;
  if (!address.empty() && enet_address_set_host(&a, address.c_str()) != 0) {
    Debug::LogError("Cannot bind {}: the address does not resolve", address);
    return;
  }
  a.port = static_cast<enet_uint16>(port);
  ENetHost* host = enet_host_create(&a, static_cast<std::size_t>(maxPeers), kChannels, 0, 0);
  if (!host) {
    Debug::LogError("Cannot bind {}:{}", address, port);
    return;
  }
  ENetAddress bound{};
  // Read back from the socket, since with port 0 the system picks the number.
  enet_socket_get_address(host->socket, &bound);
  port_ = bound.port;
  host_ = host;
}

EnetServerHost::~EnetServerHost() {
  if (!host_) return;
  auto* host = static_cast<ENetHost*>(host_);
  for (auto& [id, peer] : impl_->peers) enet_peer_disconnect_now(peer, 0);
  enet_host_flush(host);
  enet_host_destroy(host);
}

void EnetServerHost::Service(int timeoutMs) {
  if (!host_) return;
  auto* host = static_cast<ENetHost*>(host_);
  core_->SetTime(Seconds());
  core_->Poll();
  ENetEvent e;
  int wait = timeoutMs;
  while (enet_host_service(host, &e, static_cast<enet_uint32>(wait)) > 0) {
    // Only the first call may block; the rest drain what has already arrived.
    wait = 0;
    core_->SetTime(Seconds());
    if (e.type == ENET_EVENT_TYPE_CONNECT) {
      const int id = impl_->nextPeer++;
      // The id itself is stored in the pointer field, so later events give it back and there is
      // nothing to free.
      e.peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(id));
      // Entered before the core hears of the peer, so that a message sent from PeerConnected finds
      // it.
      impl_->peers[id] = e.peer;
      core_->PeerConnected(id);
    } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
      const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(e.peer->data));
      core_->Received(id, std::span<const std::uint8_t>(e.packet->data, e.packet->dataLength));
      enet_packet_destroy(e.packet);
      if (core_->ShouldClose(id)) {
        enet_host_flush(host);
        // Unlike disconnect_now, this lets queued packets go out first, so the core's last answer
        // is still sent.
        enet_peer_disconnect_later(e.peer, 0);
      }
    } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
      const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(e.peer->data));
      impl_->peers.erase(id);
      core_->PeerDisconnected(id);
    }
  }
  enet_host_flush(host);
}

}  // namespace engine::net
