/*
 * Holds the record that the players of an online race share and converts it to JSON text and back.
 * At run time, ready flags and start places sit in two lists keyed by actor number, which are
 * changed together so that they name the same actors in the same order. ToJson copies them into
 * three parallel arrays, and FromJson checks those arrays before rebuilding the lists.
 */
#include "online/play/online_mission.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/time.h"
#include "engine/store/json_utility.h"
#include "missions/mission_ui.h"

bool OnlineMission::State::ContainsPlayer(int userId) const {
  return std::any_of(players.begin(), players.end(), [&](const auto& p) { return p.first == userId; });
}

void OnlineMission::State::AddPlayer(int userId, bool ready, int spawn) {
  assert(!ContainsPlayer(userId) && "player registered twice");
  // With NDEBUG the assert disappears, and this return then keeps the first entry unchanged.
  if (ContainsPlayer(userId)) return;
  players.emplace_back(userId, ready);
  spawns.emplace_back(userId, spawn);
  // Only an empty host seat is filled: adding 7 and then 9 makes 7 the host.
  if (host == -1) host = userId;
}

void OnlineMission::State::RemovePlayer(int userId) {
  std::erase_if(players, [&](const auto& p) { return p.first == userId; });
  std::erase_if(spawns, [&](const auto& p) { return p.first == userId; });
}

void OnlineMission::State::RemoveAllPlayers() {
  players.clear();
  spawns.clear();
  host = -1;
}

void OnlineMission::State::ResetReadyStateForAllPlayers() {
  for (auto& p : players) p.second = false;
}

bool OnlineMission::State::Ready(int userId) const {
  for (const auto& p : players)
    if (p.first == userId) return p.second;
  return false;
}

void OnlineMission::State::SetReady(int userId, bool ready) {
  for (auto& p : players)
    if (p.first == userId) p.second = ready;
}

int OnlineMission::State::Spawn(int userId) const {
  for (const auto& s : spawns)
    if (s.first == userId) return s.second;
  return -1;
}

// The two run-time lists are not described, so the arrays must be filled before writing, as ToJson
// does.
void OnlineMission::State::Describe(engine::Fields& f) {
  f("started", started);
  f("finished", finished);
  f("host", host);
  f("keys", keys);
  f("valsSpawn", valsSpawn);
  f("valsReady", valsReady);
}

std::string OnlineMission::State::ToJson() {
  keys.clear();
  valsSpawn.clear();
  valsReady.clear();
  for (const auto& [actor, ready] : players) {
    keys.push_back(actor);
    valsReady.push_back(ready);
    valsSpawn.push_back(Spawn(actor));
  }
  return engine::JsonUtility::ToJson(*this);
}

std::optional<OnlineMission::State> OnlineMission::State::FromJson(const std::string& text, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<State> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::optional<State> read = engine::JsonUtility::FromJson<State>(text);
  if (!read) return fail("not a race record");
  State& s = *read;
  // Must precede the loop, which indexes all three arrays by the position in keys.
  if (s.keys.size() != s.valsSpawn.size() || s.keys.size() != s.valsReady.size()) return fail("arrays of unequal length");
  s.players.clear();
  s.spawns.clear();
  for (std::size_t i = 0; i < s.keys.size(); ++i) {
    // Keys 3, 5, 3 fail at the third entry.
    if (s.ContainsPlayer(s.keys[i])) return fail("an actor listed twice");
    s.players.emplace_back(s.keys[i], s.valsReady[i]);
    s.spawns.emplace_back(s.keys[i], s.valsSpawn[i]);
  }
  return read;
}

float OnlineMission::timeSinceRaceStarted() const { return engine::Time::time() - lastStarted; }

// Compares the dynamic type exactly, so a screen derived from MissionUI does not match; a mission
// that wants one must override this.
bool OnlineMission::WantsUI(const MissionUI& ui) const { return typeid(ui) == typeid(MissionUI); }
