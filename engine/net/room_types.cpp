/*
 * Implements the ordered property table by linear search over a vector of pairs, plus the log name
 * of a disconnect cause. The constructor and Merge both go through Set, so a repeated key
 * overwrites in place and keys stay unique. Find is the one lookup, on which Text and Matches
 * build.
 */
#include "engine/net/room_types.h"

#include <algorithm>

namespace engine::net {

Properties::Properties(std::initializer_list<std::pair<std::string, RpcValue>> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

void Properties::Set(const std::string& key, RpcValue value) {
  for (auto& [k, v] : entries_)
    if (k == key) {
      v = std::move(value);
      return;
    }
  entries_.emplace_back(key, std::move(value));
}

// The pointer aims into the vector, so a Set that adds a key or a Remove can leave it dangling.
const RpcValue* Properties::Find(const std::string& key) const {
  for (const auto& [k, v] : entries_)
    if (k == key) return &v;
  return nullptr;
}

std::string Properties::Text(const std::string& key) const {
  const RpcValue* v = Find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string();
}

bool Properties::Remove(const std::string& key) {
  return std::erase_if(entries_, [&key](const auto& e) { return e.first == key; }) != 0;
}

void Properties::Merge(const Properties& changes) {
  for (const auto& [k, v] : changes.entries_) Set(k, v);
}

// Equality covers the held type too: an int 3 does not match a float 3. Order plays no part here,
// unlike in operator==.
bool Properties::Matches(const Properties& expected) const {
  for (const auto& [k, v] : expected.entries_) {
    const RpcValue* mine = Find(k);
    if (!mine || !(*mine == v)) return false;
  }
  return true;
}

std::string Properties::ToText() const {
  std::string out = "{";
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i) out += ", ";
    // RpcArgsText wraps its output in parentheses, and dropping the first and last character
    // leaves the bare value: "(3)" becomes "3".
    const std::string args = RpcArgsText({entries_[i].second});
    out += entries_[i].first + "=" + args.substr(1, args.size() - 2);
  }
  return out + "}";
}

const char* DisconnectCauseName(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case DisconnectCause::ClientTimeout: return "ClientTimeout";
    case DisconnectCause::ServerTimeout: return "ServerTimeout";
    case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case DisconnectCause::InvalidVersion: return "InvalidVersion";
    case DisconnectCause::MaxCcuReached: return "MaxCcuReached";
    case DisconnectCause::InvalidTicket: return "InvalidTicket";
  }
  return "?";
}

}  // namespace engine::net
