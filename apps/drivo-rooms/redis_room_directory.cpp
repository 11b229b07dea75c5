/*
 * Shares rooms between servers through Redis, with two separate paths. Publish only records
 * changes in memory under a mutex, and a worker thread copies that state and writes it out over
 * its own connection. Reservations, ticket checks and listings run on the caller's thread over a
 * second connection and wait for the answer. Places are held by Lua scripts, which Redis runs
 * atomically, so two servers cannot both take the last one. Both paths report success or failure
 * to one atomic flag, which keeps the log to one line per change.
 */
#include "apps/drivo-rooms/redis_room_directory.h"

#include <hiredis/hiredis.h>

#include <chrono>
#include <cstdio>

#include <fmt/format.h>

#include "engine/log/debug.h"

namespace drivo_rooms {

using engine::Debug;
using engine::net::Properties;
using engine::net::RoomInfo;
using engine::net::RpcValue;

namespace {

// A reserved place is a ticket in the room's sorted set, scored by the moment it lapses: a
// client that never arrives gives its place back then. ARGV[1] of every script is now, in
// milliseconds; the time to live is in seconds.
constexpr const char* kReservations = R"LUA(
local now = tonumber(ARGV[1])
local function live(name)
  local set = 'drivo:resv:' .. name
  redis.call('ZREMRANGEBYSCORE', set, '-inf', now)
  return redis.call('ZCARD', set)
end
local function reserve(name, ticket, ttl)
  local set = 'drivo:resv:' .. name
  redis.call('ZADD', set, now + ttl * 1000, ticket)
  redis.call('EXPIRE', set, ttl + 1)
end
)LUA";

// Arguments: 1 now, 2 lobby, 3 version, 4 wanted size (0 takes any), 5 the asking server, 6 the
// pick number, 7 time to live, 8 ticket suffix, then key and value pairs from 9 on. Held tickets
// count as players: with max 2, one player and one live ticket the room is full. Sorting makes the
// pick depend on the number alone: 2 among three fitting rooms takes the third (2 % 3 + 1). Names
// whose room key has lapsed are dropped from the lobby set on the way.
const std::string kReserveScript = std::string(kReservations) + R"LUA(
local names = redis.call('SMEMBERS', 'drivo:lobby:' .. ARGV[2])
table.sort(names)
local fits = {}
for _, name in ipairs(names) do
  local key = 'drivo:room:' .. name
  if redis.call('EXISTS', key) == 0 then
    redis.call('SREM', 'drivo:lobby:' .. ARGV[2], name)
  else
    local r = redis.call('HMGET', key, 'server', 'version', 'max', 'players', 'open')
    local ok = r[1] ~= ARGV[5] and r[2] == ARGV[3] and r[5] == '1' and redis.call('EXISTS', 'drivo:server:' .. r[1]) == 1
    local max = tonumber(r[3]) or 0
    local count = (tonumber(r[4]) or 0) + live(name)
    if ok and tonumber(ARGV[4]) ~= 0 and max ~= tonumber(ARGV[4]) then ok = false end
    if ok and max ~= 0 and count >= max then ok = false end
    local i = 9
    while ok and i <= #ARGV do
      if redis.call('HGET', key, 'p:' .. ARGV[i]) ~= ARGV[i + 1] then ok = false end
      i = i + 2
    end
    if ok then table.insert(fits, name) end
  end
end
if #fits == 0 then return false end
local name = fits[(tonumber(ARGV[6]) % #fits) + 1]
local key = 'drivo:room:' .. name
local ticket = name .. '|' .. ARGV[8]
reserve(name, ticket, tonumber(ARGV[7]))
local addr = redis.call('HMGET', key, 'host', 'port')
return {addr[1], addr[2], name, ticket}
)LUA";

// The same checks for one known room, without version, size or property matching. The argument
// order differs from the random script: 2 room, 3 asking server, 4 ticket suffix, 5 time to live.
const std::string kReserveNamedScript = std::string(kReservations) + R"LUA(
local key = 'drivo:room:' .. ARGV[2]
if redis.call('EXISTS', key) == 0 then return false end
local r = redis.call('HMGET', key, 'server', 'max', 'players', 'open', 'host', 'port')
if r[1] == ARGV[3] or r[4] ~= '1' or redis.call('EXISTS', 'drivo:server:' .. r[1]) == 0 then return false end
local max = tonumber(r[2]) or 0
if max ~= 0 and (tonumber(r[3]) or 0) + live(ARGV[2]) >= max then return false end
local ticket = ARGV[2] .. '|' .. ARGV[4]
reserve(ARGV[2], ticket, tonumber(ARGV[5]))
return {r[5], r[6], ARGV[2], ticket}
)LUA";

// Here the ticket is argument 2 and the room argument 3. A ticket whose score is not later than
// now is refused even if it is still in the set, and removing a good one makes a second redemption
// return 0.
constexpr const char* kRedeemScript = R"LUA(
local set = 'drivo:resv:' .. ARGV[3]
local lapses = tonumber(redis.call('ZSCORE', set, ARGV[2]))
if not lapses or lapses <= tonumber(ARGV[1]) then return 0 end
redis.call('ZREM', set, ARGV[2])
return 1
)LUA";

// Counting also deletes lapsed tickets, so even a listing writes to Redis.
const std::string kLiveScript = std::string(kReservations) + R"LUA(
return live(ARGV[2])
)LUA";

// Wall clock time, because the scores are compared by other processes and perhaps other machines,
// where a steady clock has another starting point. Their clocks therefore have to agree closely
// compared with the time to live.
std::string Now() {
  return std::to_string(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The reverse of DirectoryValue: "i:3" becomes the integer 3, "b:1" true, "s:free_ride" the bare
// string.
RpcValue ParseValue(const std::string& text) {
  if (text.size() >= 2 && text[1] == ':') {
    const std::string rest = text.substr(2);
    // stol and stof throw on text that is no number; the value then falls through and comes back
    // whole, tag included, as a string.
    try {
      if (text[0] == 'i') return static_cast<std::int32_t>(std::stol(rest));
      if (text[0] == 'f') return std::stof(rest);
      if (text[0] == 'b') return rest == "1";
    } catch (...) {
    }
    if (text[0] == 's') return rest;
  }
  return text;
}

}  // namespace

// The reserve script compares these texts byte for byte, so stored and expected values must both
// pass through here. The tag keeps kinds apart: integer 1, true and the string "1" become "i:1",
// "b:1" and "s:1". A change of format must be matched in ParseValue.
std::string DirectoryValue(const RpcValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return "s:" + *s;
  if (const auto* n = std::get_if<std::int32_t>(&value)) return fmt::format("i:{}", *n);
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "b:1" : "b:0";
  if (const auto* f = std::get_if<float>(&value)) return fmt::format("f:{}", *f);
  // Other kinds never match across servers.
  return "?:" + engine::net::RpcArgsText({value});
}

// Owns one hiredis context, which is not meant for use by two threads at once; hence one
// Connection for the worker and one for the queries.
struct RedisRoomDirectory::Connection {
  redisContext* context = nullptr;
  ~Connection() { Close(); }
  void Close() {
    if (context) redisFree(context);
    context = nullptr;
  }
  bool Open(const std::string& host, int port) {
    // A context with its error set cannot be used again, so it is replaced rather than kept.
    if (context && !context->err) return true;
    Close();
    // 300 milliseconds bound the connect and, set again below, each later command, since queries
    // hold up the calling thread.
    timeval timeout{0, 300 * 1000};
    context = redisConnectWithTimeout(host.c_str(), port, timeout);
    if (!context || context->err) {
      Close();
      return false;
    }
    redisSetTimeout(context, timeout);
    return true;
  }
  // One command from arguments; null when the connection failed (then closed).
  redisReply* Command(const std::vector<std::string>& args) {
    // Lets a caller use a connection that failed to open: it sees the same null as for a failed
    // command.
    if (!context) return nullptr;
    std::vector<const char*> argv;
    std::vector<std::size_t> lengths;
    for (const std::string& a : args) {
      argv.push_back(a.data());
      lengths.push_back(a.size());
    }
    // Passing lengths keeps spaces and other special bytes in names and values intact. The caller
    // must free the reply. An error reported by Redis itself is a reply too, not null.
    auto* reply = static_cast<redisReply*>(redisCommandArgv(context, static_cast<int>(argv.size()), argv.data(), lengths.data()));
    if (!reply) Close();
    return reply;
  }
};

RedisRoomDirectory::RedisRoomDirectory(std::string redisHost, int redisPort, std::string serverId, std::string selfHost,
                                       int selfPort, int ttlSeconds, unsigned seed)
    : host_(std::move(redisHost)),
      port_(redisPort),
      serverId_(std::move(serverId)),
      selfHost_(std::move(selfHost)),
      selfPort_(selfPort),
      ttl_(std::max(1, ttlSeconds)),
      seed_(seed),
      query_(std::make_unique<Connection>()) {
  // Started in the body, after all members are initialised, because Run uses them at once.
  worker_ = std::thread([this] { Run(); });
}

// The worker is joined before the keys are deleted, or a refresh still under way could write them
// back. After the join rooms_ needs no lock from the worker's side.
RedisRoomDirectory::~RedisRoomDirectory() {
  stop_ = true;
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // Leave at once instead of waiting for the time to live.
  Connection c;
  // With the server key gone, the scripts and List already pass over its rooms; deleting the room
  // keys clears the rest. If Redis cannot be reached, the keys lapse by themselves.
  if (c.Open(host_, port_)) {
    if (redisReply* r = c.Command({"DEL", "drivo:server:" + serverId_})) freeReplyObject(r);
    for (const auto& [name, entry] : rooms_)
      if (redisReply* r = c.Command({"DEL", "drivo:room:" + name})) freeReplyObject(r);
  }
}

void RedisRoomDirectory::Lost(const std::string& why) {
  // The exchange returns the old value, so only the call that flips the flag logs, whichever
  // thread it is on. The flag starts true: a failed first contact is logged, a good one is not.
  if (reachable_.exchange(false)) Debug::LogWarning("Redis at {}:{} lost ({}): only this server's rooms are offered", host_, port_, why);
}

void RedisRoomDirectory::Found() {
  if (!reachable_.exchange(true)) Debug::Log("Redis at {}:{} is back: this server's rooms are registered again", host_, port_);
}

// Does no network work, so the caller does not wait for Redis. An update replaces the whole entry
// for that name.
void RedisRoomDirectory::Publish(const std::string& lobby, const RoomInfo& room, const std::string& version,
                                 const std::vector<std::string>& lobbyKeys, bool removed) {
  std::lock_guard lock(mutex_);
  if (removed) {
    rooms_.erase(room.name);
    // Erasing from the map only stops the renewal; the name is kept here so that the worker also
    // deletes the key instead of leaving it to lapse.
    removed_.push_back(room.name);
  } else {
    rooms_[room.name] = Entry{lobby, version, room, lobbyKeys};
  }
  dirty_ = true;
  wake_.notify_all();
}

void RedisRoomDirectory::Run() {
  Connection c;
  while (!stop_) {
    if (c.Open(host_, port_)) {
      Refresh(c);
    } else {
      Lost("cannot connect");
    }
    std::unique_lock lock(mutex_);
    // The presence every 2 seconds (twice within a shorter time to live); a change wakes the
    // worker at once.
    const auto period = std::chrono::milliseconds(std::min(2000, ttl_ * 500));
    // The period is 500 ms for a time to live of 1 second and 2000 ms from 4 seconds up. The
    // predicate is tested before sleeping, so a change published during the refresh is not slept
    // through.
    wake_.wait_for(lock, period, [this] { return stop_.load() || dirty_; });
  }
}

// Rewrites the full state each time, not just changes: that renews every time to live and also
// fills a Redis that came back empty.
void RedisRoomDirectory::Refresh(Connection& c) {
  std::map<std::string, Entry> rooms;
  std::vector<std::string> removed;
  {
    // Copying under the lock keeps Publish from waiting on the network. Clearing dirty_ in the
    // same hold means that a later change sets it again.
    std::lock_guard lock(mutex_);
    rooms = rooms_;
    removed = removed_;
    dirty_ = false;
  }
  const std::string ttl = std::to_string(ttl_);
  std::vector<std::vector<std::string>> commands;
  commands.push_back({"SET", "drivo:server:" + serverId_, fmt::format("{}:{}", selfHost_, selfPort_), "EX", ttl});
  // Deletions go before the writes, so a room closed and then made again under the same name
  // survives.
  for (const std::string& name : removed) commands.push_back({"DEL", "drivo:room:" + name});
  for (const auto& [name, e] : rooms) {
    std::vector<std::string> hset = {"HSET", "drivo:room:" + name, "server", serverId_, "host", selfHost_, "port",
                                     std::to_string(selfPort_), "lobby", e.lobby, "version", e.version, "max",
                                     std::to_string(e.info.maxPlayers), "players", std::to_string(e.info.playerCount),
                                     "open", e.info.isOpen ? "1" : "0"};
    for (const auto& [key, value] : e.info.customProperties.Entries()) {
      // The prefix keeps a property called "max" apart from the room's own max field.
      hset.push_back("p:" + key);
      hset.push_back(DirectoryValue(value));
    }
    commands.push_back(std::move(hset));
    // HSET gives a new key no expiry and does not renew an old one, so this must follow it every
    // time.
    commands.push_back({"EXPIRE", "drivo:room:" + name, ttl});
    commands.push_back({"SADD", "drivo:lobby:" + e.lobby, name});
  }
  for (const auto& args : commands) {
    redisReply* r = c.Command(args);
    // Returning here leaves removed_ untouched, so the deletions are sent again by a later
    // refresh.
    if (!r) return Lost("a write failed");
    freeReplyObject(r);
  }
  {
    std::lock_guard lock(mutex_);
    // Publish only appends, so the names just deleted are at the front: if two were copied and a
    // third arrived meanwhile, the first two go and the third stays.
    removed_.erase(removed_.begin(), removed_.begin() + static_cast<std::ptrdiff_t>(std::min(removed.size(), removed_.size())));
  }
  Found();
}

RedisRoomDirectory::Connection& RedisRoomDirectory::Query() {
  // The connection is returned even when it did not open; its Command then yields null, which the
  // callers handle.
  if (!query_->Open(host_, port_)) Lost("cannot connect");
  return *query_;
}

namespace {
bool ReadRemote(redisReply* r, engine::net::RoomDirectory::Remote& out) {
  // A script that finds no room returns false, which arrives as a nil reply and not an array. An
  // error reply fails here too, and out is written only after all four parts have proved to be
  // strings.
  if (!r || r->type != REDIS_REPLY_ARRAY || r->elements != 4) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (r->element[i]->type != REDIS_REPLY_STRING) return false;
  out.host = r->element[0]->str;
  out.port = std::atoi(r->element[1]->str);
  out.room = r->element[2]->str;
  out.ticket = r->element[3]->str;
  return true;
}
}  // namespace

bool RedisRoomDirectory::ReserveRandom(const std::string& lobby, const Properties& expected, int maxPlayers,
                                       const std::string& version, Remote& out) {
  // The "0" says that no key names follow, so everything after it lands in ARGV from 1. Braced
  // lists are evaluated left to right: with seed 2 and a fresh counter the pick number is 2 and
  // the suffix of server "two" is "two-2-1". The growing counter both varies the pick and keeps
  // tickets distinct.
  std::vector<std::string> args = {"EVAL", kReserveScript, "0", Now(), lobby, version, std::to_string(maxPlayers), serverId_,
                                   std::to_string(seed_ + counter_), std::to_string(ttl_),
                                   fmt::format("{}-{}-{}", serverId_, seed_, ++counter_)};
  for (const auto& [key, value] : expected.Entries()) {
    args.push_back(key);
    args.push_back(DirectoryValue(value));
  }
  return Reserve(args, out);
}

bool RedisRoomDirectory::ReserveNamed(const std::string& name, Remote& out) {
  return Reserve({"EVAL", kReserveNamedScript, "0", Now(), name, serverId_, fmt::format("{}-{}-{}", serverId_, seed_, ++counter_),
                  std::to_string(ttl_)},
                 out);
}

// False means either no fitting room or no Redis; Reachable tells the two apart.
bool RedisRoomDirectory::Reserve(const std::vector<std::string>& script, Remote& out) {
  redisReply* r = Query().Command(script);
  if (!r) {
    Lost("a query failed");
    return false;
  }
  Found();
  const bool ok = ReadRemote(r, out);
  freeReplyObject(r);
  return ok;
}

bool RedisRoomDirectory::RedeemTicket(const std::string& room, const std::string& ticket) {
  Connection& c = Query();
  redisReply* r = c.Command({"EVAL", kRedeemScript, "0", Now(), ticket, room});
  if (!r) {
    Lost("a query failed");
    return false;
  }
  Found();
  // Anything but the integer 1, an error reply included, refuses the ticket.
  const bool ok = r->type == REDIS_REPLY_INTEGER && r->integer == 1;
  freeReplyObject(r);
  return ok;
}

// Sends one query for the names and up to three more per room, so the rooms are not read as one
// snapshot; a room may lapse between them.
std::vector<RoomInfo> RedisRoomDirectory::List(const std::string& lobby, const std::string& version) {
  std::vector<RoomInfo> out;
  Connection& c = Query();
  redisReply* names = c.Command({"SMEMBERS", "drivo:lobby:" + lobby});
  if (!names) {
    Lost("a query failed");
    return out;
  }
  Found();
  std::vector<std::string> list;
  if (names->type == REDIS_REPLY_ARRAY)
    for (std::size_t i = 0; i < names->elements; ++i)
      if (names->element[i]->type == REDIS_REPLY_STRING) list.push_back(names->element[i]->str);
  freeReplyObject(names);
  // A Redis set has no order; sorting keeps the list steady between calls.
  std::sort(list.begin(), list.end());
  for (const std::string& name : list) {
    redisReply* h = c.Command({"HGETALL", "drivo:room:" + name});
    // When the connection drops midway, the rooms read so far are still returned.
    if (!h) break;
    std::map<std::string, std::string> fields;
    if (h->type == REDIS_REPLY_ARRAY)
      for (std::size_t i = 0; i + 1 < h->elements; i += 2)
        if (h->element[i]->type == REDIS_REPLY_STRING && h->element[i + 1]->type == REDIS_REPLY_STRING)
          fields[h->element[i]->str] = h->element[i + 1]->str;
    freeReplyObject(h);
    // A lapsed room reads as an empty hash. This server's own rooms are left out, so the caller
    // gets only those of other servers.
    if (fields.empty() || fields["server"] == serverId_ || fields["version"] != version) continue;
    // The room key can outlive its server's presence key for a while, so presence is checked
    // separately; a failed check counts as absent.
    redisReply* alive = c.Command({"EXISTS", "drivo:server:" + fields["server"]});
    const bool up = alive && alive->type == REDIS_REPLY_INTEGER && alive->integer == 1;
    if (alive) freeReplyObject(alive);
    if (!up) continue;
    RoomInfo info;
    info.name = name;
    redisReply* held = c.Command({"EVAL", kLiveScript, "0", Now(), name});
    const int reserved = held && held->type == REDIS_REPLY_INTEGER ? static_cast<int>(held->integer) : 0;
    if (held) freeReplyObject(held);
    // Held places show as players, as in the scripts: one player and one live ticket are listed as
    // 2.
    info.playerCount = std::atoi(fields["players"].c_str()) + reserved;
    info.maxPlayers = static_cast<std::uint8_t>(std::atoi(fields["max"].c_str()));
    info.isOpen = fields["open"] == "1";
    // Undoes the prefix and the tag: "p:language" with "s:English" becomes language and English.
    for (const auto& [key, value] : fields)
      if (key.rfind("p:", 0) == 0) info.customProperties.Set(key.substr(2), ParseValue(value));
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace drivo_rooms
