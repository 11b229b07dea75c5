// drivo-rooms: the room server of online play over ENet.
//   drivo-rooms [--bind A] [--port N] [--public-address H:P] [--max-rooms 500]
//               [--max-players 2000] [--redis H:P] [--ttl 10] [--server-id S] [--seed N]
//               [--lockstep N] [--stats S]
// Port 0 picks a free one; the first line says where it listens. SIGTERM and SIGINT stop it
// cleanly (its rooms leave the directory at once).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include <fmt/format.h>

#include "apps/drivo-rooms/redis_room_directory.h"
#include "engine/log/debug.h"
#include "engine/net/enet_transport.h"

namespace {

// The handler does nothing but set this flag, since little else is allowed inside a signal
// handler; the service loop in main tests it before each pass and does the real shutdown.
volatile std::sig_atomic_t stopping = 0;
void Stop(int) { stopping = 1; }

// Empty text and zero carry meaning: no redis means no shared directory, an empty serverId is
// replaced by one made from the process id, and stats 0 prints no statistics.
struct Options {
  std::string bind = "0.0.0.0";
  int port = 7777;
  std::string publicAddress;
  int maxRooms = 500;
  int maxPlayers = 2000;
  std::string redis;
  int ttl = 10;
  std::string serverId;
  unsigned seed = 0;
  int lockstep = 0;
  double stats = 0;
};

bool SplitAddress(const std::string& text, std::string& host, int& port) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  host = text.substr(0, colon);
  char* end = nullptr;
  const long p = std::strtol(text.c_str() + colon + 1, &end, 10);
  if (*end != '\0' || p < 0 || p > 65535) return false;
  port = static_cast<int>(p);
  return true;
}

// Returns the exit code so that main can end with it directly; 2 marks a bad command line, 1 a
// host that could not start.
int Usage(const std::string& why) {
  std::fprintf(stderr,
               "drivo-rooms: %s\nusage: drivo-rooms [--bind A] [--port N] [--public-address H:P] [--max-rooms 500] "
               "[--max-players 2000] [--redis H:P] [--ttl 10] [--server-id S] [--seed N] [--lockstep N] [--stats S]\n",
               why.c_str());
  return 2;
}

// The whole text must be a number: "12x" and "" give nullopt, "-5" gives -5 and is left to the
// caller's lower bound.
std::optional<long> Number(const char* text) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0') return std::nullopt;
  return v;
}

// The steady clock keeps the statistics interval right when the wall clock is set.
double Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Options come in name and value pairs, so a name at the very end has nothing to consume.
    if (i + 1 >= argc) return Usage(arg + " needs a value");
    const char* value = argv[++i];
    const std::optional<long> n = Number(value);
    // A missing or too small number makes the branch below fail and fall through to the final
    // else, so "--port 70000" and "--ttl 0" are reported as bad options just like an unknown name.
    const auto needNumber = [&](long low) -> bool { return n && *n >= low; };
    if (arg == "--bind") o.bind = value;
    else if (arg == "--port" && needNumber(0) && *n <= 65535) o.port = static_cast<int>(*n);
    else if (arg == "--public-address") o.publicAddress = value;
    else if (arg == "--max-rooms" && needNumber(1)) o.maxRooms = static_cast<int>(*n);
    else if (arg == "--max-players" && needNumber(1)) o.maxPlayers = static_cast<int>(*n);
    else if (arg == "--redis") o.redis = value;
    else if (arg == "--ttl" && needNumber(1)) o.ttl = static_cast<int>(*n);
    else if (arg == "--server-id") o.serverId = value;
    else if (arg == "--seed" && needNumber(0)) o.seed = static_cast<unsigned>(*n);
    else if (arg == "--lockstep" && needNumber(0)) o.lockstep = static_cast<int>(*n);
    else if (arg == "--stats" && needNumber(1)) o.stats = static_cast<double>(*n);
    else return Usage(fmt::format("bad option {} {}", arg, value));
  }
  engine::Debug::AddSink(engine::Debug::PrintToConsole);
  std::signal(SIGTERM, Stop);
  std::signal(SIGINT, Stop);

  // The id names this server's presence key in Redis, so two servers sharing a directory must
  // differ; the process id does that on one machine.
  if (o.serverId.empty()) o.serverId = fmt::format("rooms-{}", static_cast<long>(getpid()));
  engine::net::RoomServerOptions options;
  options.maxRooms = o.maxRooms;
  options.maxPlayers = o.maxPlayers;
  options.seed = o.seed;
  options.serverId = o.serverId;
  options.lockstep = o.lockstep;
  engine::net::EnetServerHost host(o.bind, o.port, o.maxPlayers + 16, options);
  if (!host.Ok()) return 1;

  std::string publicHost = o.bind == "0.0.0.0" ? std::string("127.0.0.1") : o.bind;
  int publicPort = host.Port();
  if (!o.publicAddress.empty() && !SplitAddress(o.publicAddress, publicHost, publicPort))
    return Usage("--public-address takes H:P");
  host.Core().SetPublicAddress(publicHost, publicPort);

  std::unique_ptr<drivo_rooms::RedisRoomDirectory> directory;
  if (!o.redis.empty()) {
    std::string redisHost;
    int redisPort = 0;
    if (!SplitAddress(o.redis, redisHost, redisPort)) return Usage("--redis takes H:P");
    directory = std::make_unique<drivo_rooms::RedisRoomDirectory>(redisHost, redisPort, o.serverId, publicHost, publicPort,
                                                                  o.ttl, o.seed);
    // The host gets a plain pointer and main keeps ownership, which is why the end of main
    // detaches it first.
    host.Core().SetDirectory(directory.get());
  }

  std::printf("drivo-rooms listening on %s:%d\n", o.bind.c_str(), host.Port());
  // Output to a pipe is block buffered, and a parent process waiting for this line to learn the
  // port would hang without the flush.
  std::fflush(stdout);

  double lastStats = Seconds();
  while (!stopping) {
    host.Service(5);
    if (o.stats > 0 && Seconds() - lastStats >= o.stats) {
      lastStats = Seconds();
      const auto& s = host.Core().Stats();
      std::printf("rooms %zu players %zu received %llu relayed %llu dropped %llu\n", host.Core().RoomCount(),
                  host.Core().PlayerCount(), static_cast<unsigned long long>(s.received),
                  static_cast<unsigned long long>(s.relayed), static_cast<unsigned long long>(s.dropped));
      std::fflush(stdout);
    }
  }
  // Detach before destroying, or the host would hold a dangling pointer. The reset joins the
  // directory's worker and deletes its keys before the last line is printed.
  host.Core().SetDirectory(nullptr);
  directory.reset();
  std::printf("drivo-rooms stopped\n");
  return 0;
}
