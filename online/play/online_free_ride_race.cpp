/*
 * Runs a race between players of a room through remote calls that one host decides. Requests to
 * enter, ready flags, finish claims and exits reach every copy, but the host, or the master client
 * once the host leaves, changes the record in state and publishes it as a room property under
 * missionID. A run goes from RequestEnterRace through the ready countdown to StartRaceRPC;
 * StartMission marks it as running, OnCountdownCompleted frees the car and starts RaceRun, and
 * OnRaceFinishedRPC settles the stakes. Awake must register the handlers before calls can be
 * received.
 */
#include "online/play/online_free_ride_race.h"

#include <algorithm>
#include <limits>

#include "core/coroutine_utility.h"
#include "driving/gasoline.h"
#include "driving/play_scene_services.h"
#include "core/game_save_manager.h"
#include "core/global_audio_system.h"
#include "core/global_events.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "core/spawn_points.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"
#include "missions/countdown_controller.h"
#include "missions/race_waypoint.h"
#include "online/drivo_network.h"
#include "online/play/online_free_ride_race_trigger.h"
#include "online/play/online_free_ride_race_ui.h"
#include "ui/camera_target_manager.h"

using engine::net::RpcValue;

void OnlineFreeRideRace::Describe(engine::Fields& f) {
  OnlineMission::Describe(f);
  f("bet", bet);
  f("spawn", spawn);
  f("minPlayerToStart", minPlayerToStart);
  f("maxRaceTime", maxRaceTime);
  f("finish", finish);
  f("finishTargetTextId", finishTargetTextId);
  f("finishTargetSprite", finishTargetSprite);
  f("backToStartTargetTextId", backToStartTargetTextId);
  f("backToStartTargetSprite", backToStartTargetSprite);
}

int OnlineFreeRideRace::PlayerID() const { return DrivoNetwork::Client().LocalActorNumber(); }

int OnlineFreeRideRace::ReadyPlayersCount() const {
  return static_cast<int>(std::count_if(state.players.begin(), state.players.end(), [](const auto& p) { return p.second; }));
}

bool OnlineFreeRideRace::IsHostUser() const {
  // A record without a host (-1) is run by the master client, so its requests still get an answer;
  // a named host keeps the role even when it is not the master.
  return PlayerID() == state.host || (state.host == -1 && DrivoNetwork::Client().IsMasterClient());
}

OnlineFreeRideRaceUI* OnlineFreeRideRace::RaceUI() const { return dynamic_cast<OnlineFreeRideRaceUI*>(ui.Get()); }

// The exact dynamic type is compared, so a class derived from OnlineFreeRideRaceUI is turned down
// here although the cast in RaceUI would accept it.
bool OnlineFreeRideRace::WantsUI(const MissionUI& screen) const { return typeid(screen) == typeid(OnlineFreeRideRaceUI); }

int OnlineFreeRideRace::SpawnCount() const { return spawn ? static_cast<int>(spawn->Get().size()) : 0; }

engine::net::NetworkView* OnlineFreeRideRace::View() const { return GetComponentInParent<engine::net::NetworkView>(); }

void OnlineFreeRideRace::Send(const std::string& method, bool toAll, std::vector<RpcValue> args) {
  // Without a network view the call is dropped silently. With toAll the sender's own handler runs
  // too, and callers rely on that when they are the host themselves.
  if (engine::net::NetworkView* view = View())
    DrivoNetwork::RPC(*view, method, toAll ? engine::net::RpcTarget::All : engine::net::RpcTarget::Others, false, args);
}

bool OnlineFreeRideRace::FromHost(int sender) const {
  // The player's own calls come back too: a host that is not the master has cleared the host from
  // its record by the time its decision returns.
  return sender == DrivoNetwork::Client().MasterActor() || (sender != -1 && (sender == state.host || sender == previousHost_)) ||
         (sender > 0 && sender == PlayerID());
}

void OnlineFreeRideRace::Awake() {
  trigger.Reset(GetComponentInChildren<OnlineFreeRideRaceTrigger>(true));
  // The outer object starts hidden with its inner finish already active, so activating the outer
  // one on registration is enough to show it.
  if (finish) {
    finish->gameObject().SetActive(false);
    if (finish->finish) finish->finish->gameObject().SetActive(true);
    if (finish->image) finish->image->gameObject().SetActive(false);
  }
  state = State{};
  engine::net::NetworkView* view = View();
  if (!view) {
    engine::Debug::LogWarning("Race {0} has no network view", missionID);
    return;
  }
  // Every handler is told who sent the call; the checks against the sender live in the handlers.
  auto sender = [view] { return view->CurrentSender(); };
  // The sender is asked for when a call arrives, not when the handler is registered. Each name
  // must equal the string given to Send, and the template types must follow its argument list.
  view->RegisterRpc<int>("RequestEnterRaceRPC", [this, sender](int id) { RequestEnterRaceRPC(id, sender()); });
  view->RegisterRpc<int, bool, int>("OnPlayerRegisteredRPC",
                                    [this, sender](int id, bool ok, int place) { OnPlayerRegisteredRPC(id, ok, place, sender()); });
  view->RegisterRpc<int, bool>("OnPlayerReadyChangedRPC", [this, sender](int id, bool ready) { OnPlayerReadyChangedRPC(id, ready, sender()); });
  view->RegisterRpc<>("StartRaceRPC", [this, sender] { StartRaceRPC(sender()); });
  view->RegisterRpc<int>("FinishRaceRequestRPC", [this, sender](int id) { FinishRaceRequestRPC(id, sender()); });
  view->RegisterRpc<int>("OnRaceFinishedRPC", [this, sender](int id) { OnRaceFinishedRPC(id, sender()); });
  view->RegisterRpc<int, int>("RecieveBetFromOpponentRPC", [this, sender](int id, int b) { RecieveBetFromOpponentRPC(id, b, sender()); });
  view->RegisterRpc<int>("OnPlayerExitRPC", [this, sender](int id) { OnPlayerExitRPC(id, sender()); });
  view->RegisterRpc<int>("OnBecameNewHost", [this, sender](int id) { OnBecameNewHost(id, sender()); });
}

void OnlineFreeRideRace::OnEnable() {
  hasEnteringPlayer = false;
  // The lowest float stands for "has not left yet": a later time minus it is huge, not close to
  // zero.
  lastLeft = std::numeric_limits<float>::lowest();
  OnRegisteredStateChanged(false);
  waitingForEnteringRace = false;
  readyTimer = READY_TIME_TO_START;
}

void OnlineFreeRideRace::Start() { gameController.Reset(GameController::Instance()); }

void OnlineFreeRideRace::OnDisable() {
  StopAllRoutines();
  // Handles are cleared along with the routines, because OnRaceStateUpdated starts a ready
  // countdown only while its handle is empty; a stale one would block the next countdown.
  readyCountdown = registrationTimeout_ = raceRun_ = delayedStart_ = {};
  if (trigger) CameraTargetManager::HideTarget(trigger->transform());
  HideFinishMarker();
}

void OnlineFreeRideRace::HideFinishMarker() {
  if (finish) CameraTargetManager::HideTarget(finish->transform());
}

void OnlineFreeRideRace::InitializeRacesProperties(const std::vector<OnlineFreeRideRace*>& races) {
  // All records are gathered into one set, so the room gets a single update instead of one per
  // race. Null entries are skipped, and a list without races sends nothing.
  engine::net::Properties properties;
  for (OnlineFreeRideRace* race : races) {
    if (!race) continue;
    race->state = State{};
    race->IsRegistered = false;
    properties.Set(race->missionID, race->state.ToJson());
  }
  if (!properties.Empty()) DrivoNetwork::Client().SetRoomProperties(properties);
}

// Publishes the whole record rather than a difference, so callers must finish their changes to
// state first.
void OnlineFreeRideRace::RefreshGlobalRaceState(bool) {
  engine::net::Properties properties;
  properties.Set(missionID, state.ToJson());
  DrivoNetwork::Client().SetRoomProperties(properties);
}

void OnlineFreeRideRace::ResetRace() {
  engine::Debug::Log("ResetRace {0}", missionID);
  state = State{};
  RefreshGlobalRaceState(false);
}

// --- The shared record ---

void OnlineFreeRideRace::OnCustomNexoRoomPropertiesChanged(const engine::net::Properties& changed, int sender) {
  const engine::net::RpcValue* value = changed.Find(missionID);
  // An update that lacks this race's missionID concerns something else in the room.
  if (!value) return;
  if (!FromHost(sender)) {
    engine::Debug::LogWarning("[{0}]Race record from actor {1}, who does not host it, ignored", missionID, sender);
    return;
  }
  const std::string text = changed.Text(missionID);
  std::string error;
  // Text that does not parse leaves state and previousHost_ as they were, and the refresh at the
  // end then runs on the old record.
  if (std::optional<State> read = State::FromJson(text, &error)) {
    // Calls from the former host may still be on their way: if the host changes from 3 to 5,
    // FromHost goes on accepting 3 until the next record is read.
    previousHost_ = state.host;
    state = std::move(*read);
    engine::Debug::Log("Refresing state {0}:\n{1}", missionID, text);
    // The starters are copied because the host empties the player list at the finish, while the
    // winner still needs to know who owes a stake.
    if (state.started && state.ContainsPlayer(PlayerID())) {
      runners_.clear();
      for (const auto& [actor, ready] : state.players) runners_.push_back(actor);
    }
  } else {
    engine::Debug::LogError("[{0}]Error when parsing new state:\n" + error, missionID);
  }
  OnRaceStateUpdated();
}

// Brings the countdown, finish, trigger and screen in line with the record. With minPlayerToStart
// at 2, the second ready flag starts the countdown, and withdrawing one of them cancels it and
// restores readyTimer.
void OnlineFreeRideRace::OnRaceStateUpdated() {
  started_ = state.started;
  if (!IsRegistered || state.started) {
    readyTimer = READY_TIME_TO_START;
  } else if (ReadyPlayersCount() < minPlayerToStart) {
    if (readyCountdown) {
      StopRoutine(readyCountdown);
      readyCountdown = {};
      readyTimer = READY_TIME_TO_START;
    }
  } else if (!readyCountdown) {
    // The test of the handle above keeps further record updates from starting a second countdown
    // beside the first.
    readyCountdown = StartRoutine(ReadyCountdown());
  }
  if (finish) finish->gameObject().SetActive(IsRegistered);
  if (trigger) trigger->OnRaceStateUpdated();
  if (OnlineFreeRideRaceUI* screen = RaceUI()) screen->OnRaceStateUpdated(this);
}

// --- Registration ---

void OnlineFreeRideRace::RequestEnterRace() {
  finished_ = false;
  // Raised before the request goes out, since an acceptance that finds this flag down is treated
  // as too late and leads to ExitRace.
  waitingForEnteringRace = true;
  Send("RequestEnterRaceRPC", true, {PlayerID()});
  // A repeated request replaces the earlier timeout, which would otherwise refuse the new attempt
  // before its time.
  if (registrationTimeout_) StopRoutine(registrationTimeout_);
  registrationTimeout_ = CoroutineUtility::Do(*this, [this] {
    registrationTimeout_ = {};
    // Silence counts as a refusal. Giving this player's own number as the sender passes the
    // handler's sender check.
    if (!IsRegistered) OnPlayerRegisteredRPC(PlayerID(), false, -1, PlayerID());
    waitingForEnteringRace = false;
  }, REGISTRATION_TIMEOUT);
}

// Gives the lowest place nobody holds: with 0 and 2 taken it returns 1, and with all taken or no
// spawn list it returns -1.
int OnlineFreeRideRace::FreeSpawnIndex() const {
  for (int i = 0; i < SpawnCount(); ++i) {
    bool held = std::any_of(state.spawns.begin(), state.spawns.end(), [&](const auto& s) { return s.second == i; });
    if (!held) return i;
  }
  return -1;
}

void OnlineFreeRideRace::RequestEnterRaceRPC(int userId, int sender) {
  // Players may only register themselves, so nobody can enter another player into a race with a
  // stake.
  if (userId != sender) {
    engine::Debug::LogWarning("[{0}]Registration of actor {1} asked by actor {2}, ignored", missionID, userId, sender);
    return;
  }
  // Every copy receives the request, but only the host's copy may assign places; otherwise two
  // copies could give out the same one.
  if (!IsHostUser()) return;
  const int place = FreeSpawnIndex();
  // The last condition closes entry near the end of the ready countdown: with no more than
  // REGISTRATION_TIMEOUT left, the race could start while the newcomer still waits for an answer.
  const bool accepted = !hasEnteringPlayer && !state.started && !state.ContainsPlayer(userId) && place != -1 &&
                        state.RegisteredCount() < SpawnCount() && readyTimer > REGISTRATION_TIMEOUT;
  if (accepted) {
    state.finished = false;
    // The place is reserved in the local record at once, so the next request already gets another
    // index.
    state.AddPlayer(userId, false, place);
    RefreshGlobalRaceState(false);
  }
  hasEnteringPlayer = true;
  // Refusals are sent as well, so the asker need not wait for its timeout; other copies drop the
  // answer because userId is not theirs.
  Send("OnPlayerRegisteredRPC", true, {userId, accepted, place});
  hasEnteringPlayer = false;
}

void OnlineFreeRideRace::OnPlayerRegisteredRPC(int userId, bool accepted, int spawnPlace, int sender) {
  if (userId != PlayerID()) return;
  if (sender != PlayerID() && !FromHost(sender)) {
    engine::Debug::LogWarning("[{0}]Registration answer from actor {1}, who does not host the race, ignored", missionID, sender);
    return;
  }
  // A start place this race does not have cannot be taken: the answer counts as a refusal.
  if (accepted && (spawnPlace < 0 || spawnPlace >= SpawnCount())) accepted = false;
  if (!accepted) {
    if (OnlineFreeRideRaceUI* screen = RaceUI()) screen->OnPlayerRegistrationDeclined(this);
  } else if (waitingForEnteringRace) {
    if (registrationTimeout_) StopRoutine(registrationTimeout_);
    registrationTimeout_ = {};
    OnRegisteredStateChanged(true);
    SpawnAndFreezePlayerCar(spawnPlace);
    if (finish) finish->gameObject().SetActive(true);
  } else {
    // The acceptance came after the wait had ended. The host has already reserved a place, and
    // leaving makes it free that place again.
    ExitRace();
  }
  waitingForEnteringRace = false;
}

void OnlineFreeRideRace::OnRegisteredStateChanged(bool registered) {
  IsRegistered = registered;
  // Cleared when registration ends, so each registration can begin a countdown once and repeated
  // start calls within it are ignored.
  if (!registered) countdownBegan_ = false;
  if (finish) finish->gameObject().SetActive(registered);
  if (trigger) trigger->OnRaceStateUpdated();
  if (registered)
    if (OnlineFreeRideRaceUI* screen = RaceUI()) screen->OnEnterRace(this);
  onRegisteredStateChanged.Raise(this, registered);
}

// Takes away control and gasoline and makes the body kinematic; ReleasePlayerCar must later undo
// all three. A bad index or an empty slot leaves the car where it stands, but it is still frozen.
void OnlineFreeRideRace::SpawnAndFreezePlayerCar(int index) {
  const CarRecord* car = PlaySceneServices::CurrentCar();
  if (!car || !*car) return;
  if (car->controller) car->controller->canControl = false;
  if (car->gasoline) car->gasoline->SetEnabled(false);
  if (spawn && index >= 0 && index < SpawnCount())
    if (engine::Transform* place = spawn->Get()[index].Get()) car->transform->SetPositionAndRotation(place->Position(), place->Rotation());
  if (auto* body = car->transform->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
}

void OnlineFreeRideRace::ReleasePlayerCar() {
  const CarRecord* car = PlaySceneServices::CurrentCar();
  if (!car || !*car) return;
  if (car->gasoline) car->gasoline->SetEnabled(true);
  if (car->controller) car->controller->canControl = true;
  if (auto* body = car->transform->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
}

// --- Ready flags and the start ---

void OnlineFreeRideRace::ChangeReadyState(bool ready) { Send("OnPlayerReadyChangedRPC", true, {PlayerID(), ready}); }

void OnlineFreeRideRace::OnPlayerReadyChangedRPC(int userId, bool ready, int sender) {
  if (userId != sender) {
    engine::Debug::LogWarning("[{0}]Ready flag of actor {1} sent by actor {2}, ignored", missionID, userId, sender);
    return;
  }
  if (!IsHostUser()) return;
  // A flag can arrive after its player has gone, so one from an actor missing from the room or the
  // record changes nothing.
  if (!DrivoNetwork::Client().FindPlayer(userId) || !state.ContainsPlayer(userId)) return;
  state.SetReady(userId, ready);
  RefreshGlobalRaceState(false);
}

engine::Routine OnlineFreeRideRace::ReadyCountdown() {
  readyTimer = READY_TIME_TO_START;
  while (readyTimer > 0) {
    // The timer drops before the wait, so the screen shows the value ahead: a start value of 3
    // would show 2.5 first and 0 half a second before the start, 3 seconds in total.
    readyTimer -= 0.5f;
    if (OnlineFreeRideRaceUI* screen = RaceUI()) screen->OnUpdateTimer(this, readyTimer);
    co_await engine::Wait::Seconds(0.5f);
  }
  // Cleared before StartRace so that nobody later tries to stop this ended routine through its old
  // handle.
  readyCountdown = {};
  StartRace();
}

void OnlineFreeRideRace::StartRace() {
  // Registered copies each run their own countdown, but only the host's end starts the race.
  if (!IsHostUser()) return;
  Send("StartRaceRPC", false, {});
  // The others are called over the network and the host follows one send interval later, 0.05 s at
  // a sendRate of 20, which brings the starts closer together. The lower bound of 1 prevents a
  // division by zero.
  const int rate = std::max(1, DrivoNetwork::Client().sendRate);
  delayedStart_ = StartRoutine(DelayedStart(1.0f / static_cast<float>(rate)));
}

engine::Routine OnlineFreeRideRace::DelayedStart(float delay) {
  co_await engine::Wait::Seconds(delay);
  delayedStart_ = {};
  StartRaceRPC(PlayerID());
}

void OnlineFreeRideRace::StartRaceRPC(int sender) {
  if (sender != PlayerID() && !FromHost(sender)) {
    engine::Debug::LogWarning("[{0}]Start call from actor {1}, who does not host the race, ignored", missionID, sender);
    return;
  }
  engine::Debug::Log("Race {0} started", missionID);
  // Whether this player's own countdown began, not the published flag, which may come first.
  if (IsRegistered && !countdownBegan_) {
    countdownBegan_ = true;
    finished_ = false;
    CountdownController::StartCountDown(true, this);
  }
}

void OnlineFreeRideRace::StartMission() {
  started_ = true;
  // Each copy marks its own record without waiting for the network; only the host publishes the
  // change.
  state.started = true;
  finished_ = false;
  state.finished = false;
  runners_.clear();
  for (const auto& [actor, ready] : state.players) runners_.push_back(actor);
  if (IsHostUser()) RefreshGlobalRaceState(false);
  // The body may move from here on, but control and gasoline come back only in
  // OnCountdownCompleted.
  if (const CarRecord* car = PlaySceneServices::CurrentCar(); car && *car)
    if (auto* body = car->transform->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
  if (finish)
    CameraTargetManager::ShowTarget(finish->transform(), finishTargetTextId, true, true, true, finishTargetSprite, nullptr, true);
  onRaceStarted.Raise(this);
  GlobalEvents::OnMissionStart(this);
}

void OnlineFreeRideRace::OnCountdownCompleted() {
  ReleasePlayerCar();
  lastStarted = engine::Time::time();
  if (OnlineFreeRideRaceUI* screen = RaceUI()) screen->OnRaceStarted(this);
  if (raceRun_) StopRoutine(raceRun_);
  raceRun_ = StartRoutine(RaceRun());
}

// Checks the car's distance to the finish once per fixed time step until the race ends or the
// player leaves it. The distance is tested before the time limit, so a car that arrives in the
// pass where time runs out still claims the finish.
engine::Routine OnlineFreeRideRace::RaceRun() {
  co_await engine::Wait::NextFrame();
  while (IsRegistered && Started() && !Finished()) {
    if (OnlineFreeRideRaceUI* screen = RaceUI()) screen->OnUpdateTimer(this, timeSinceRaceStarted());
    const CarRecord* car = PlaySceneServices::CurrentCar();
    if (car && *car && finish &&
        engine::Vector3::Distance(car->transform->Position(), finish->transform().Position()) < DISTANCE_TO_FINISH) {
      FinishRace();
    } else if (timeSinceRaceStarted() > maxRaceTime) {
      finished_ = true;
      // The number -1 names no winner: it equals no player's number, so every registered player
      // takes the losing path in OnRaceFinishedRPC.
      Send("FinishRaceRequestRPC", true, {-1});
    }
    co_await engine::Wait::Seconds(engine::Time::fixedDeltaTime());
  }
  raceRun_ = {};
}

void OnlineFreeRideRace::FinishRace() {
  // Together with the flag set next, this lets a single claim go out even if FinishRace is called
  // again.
  if (!Started() || Finished()) return;
  finished_ = true;
  if (finish) finish->gameObject().SetActive(false);
  HideFinishMarker();
  Send("FinishRaceRequestRPC", true, {PlayerID()});
  FinishMission(MissionResult::SUCCESS);
}

void OnlineFreeRideRace::FinishMission(MissionResult result) { GlobalEvents::OnMissionEnd(this, result); }

// --- The result and the stakes ---

void OnlineFreeRideRace::FinishRaceRequestRPC(int userId, int sender) {
  // A claim is valid for the sender itself, or as -1 from a player in the record. With 3 and 5
  // racing, actor 3 may send 3 or -1 but not 5.
  const bool ownClaim = userId == sender;
  const bool timeOut = userId == -1 && state.ContainsPlayer(sender);
  if (!ownClaim && !timeOut) {
    engine::Debug::LogWarning("[{0}]Finish claim for actor {1} sent by actor {2}, ignored", missionID, userId, sender);
    return;
  }
  // The first claim to reach the host decides the race: it clears started_, so later claims stop
  // here.
  if (!IsHostUser() || !Started()) return;
  started_ = false;
  state.started = false;
  finished_ = true;
  state.finished = true;
  // The list is emptied before the result goes out; from here on the stakes depend on the runners_
  // each copy gathered at the start.
  state.RemoveAllPlayers();
  RefreshGlobalRaceState(false);
  Send("OnRaceFinishedRPC", true, {userId});
}

void OnlineFreeRideRace::OnRaceFinishedRPC(int winnerId, int sender) {
  if (!FromHost(sender)) {
    engine::Debug::LogWarning("[{0}]Result from actor {1}, who does not host the race, ignored", missionID, sender);
    return;
  }
  // Registration ends just below, so a result that arrives twice moves the stake only once.
  if (!IsRegistered) return;
  lastFinished = engine::Time::time();
  OnRegisteredStateChanged(false);
  const bool won = winnerId == PlayerID();
  if (OnlineFreeRideRaceUI* screen = RaceUI()) screen->OnRaceFinished(this, won);
  HideFinishMarker();
  GlobalAudioSystemConfig* audio = GlobalAudioSystem::Config();
  if (won) {
    // With runners 3, 5 and 8 and 5 as the winner, owedBy_ on the winner's copy becomes {3, 8},
    // and each entry admits one payment.
    owedBy_.clear();
    for (int actor : runners_)
      if (actor != PlayerID()) owedBy_.insert(actor);
    if (audio) GlobalAudioSystem::PlayGuiSound(audio->missionCompleteClip, 1);
  } else {
    owedBy_.clear();
    if (audio) GlobalAudioSystem::PlayGuiSound(audio->missionFailClip, 1);
    // The call reaches all other players, but only the copy whose number is winnerId credits the
    // stake. After a time-out that is -1, so nobody does.
    Send("RecieveBetFromOpponentRPC", false, {winnerId, bet});
    PlayerCoins::GetCoins(bet);
  }
  // Losers end the mission with SUCCESS too; who won is told through the screen and
  // onRaceFinished.
  FinishMission(MissionResult::SUCCESS);
  // A stake changes hands: like every mission's end, the balance is kept at once.
  GameSaveManager::Save(true);
  onRaceFinished.Raise(this, won);
}

void OnlineFreeRideRace::RecieveBetFromOpponentRPC(int winnerId, int betValue, int sender) {
  // The stake call goes to everyone but its sender, so most copies simply are not its addressee
  // and leave without a warning.
  if (winnerId != PlayerID()) return;
  // Only a loser of the race this player has just won pays, once, this race's stake.
  if (betValue != bet || !owedBy_.count(sender)) {
    engine::Debug::LogWarning("[{0}]Stake {1} from actor {2} refused", missionID, betValue, sender);
    return;
  }
  // The entry is the permission to pay, so it goes before the coins are added and a second call
  // from the same loser is refused.
  owedBy_.erase(sender);
  PlayerCoins::AddCoins(bet, true);
  GameSaveManager::Save(true);
}

// --- Leaving and host loss ---

void OnlineFreeRideRace::LeaveRace() {
  if (!IsRegistered) return;
  // Noted only when a registered player leaves by choice; ExitRace called after a late acceptance
  // does not count as leaving.
  lastLeft = engine::Time::time();
  ExitRace();
}

void OnlineFreeRideRace::ExitRace() {
  // Sent to all, so whoever hosts the race removes this player, or the master client names a
  // successor if this player was the host.
  Send("OnPlayerExitRPC", true, {PlayerID()});
  StopAllRoutines();
  readyCountdown = registrationTimeout_ = raceRun_ = delayedStart_ = {};
  OnRegisteredStateChanged(false);
  ReleasePlayerCar();
  if (OnlineFreeRideRaceUI* screen = RaceUI()) screen->OnExitRace(this);
  HideFinishMarker();
}

void OnlineFreeRideRace::OnPlayerExitRPC(int userId, int sender) {
  if (userId != sender) {
    engine::Debug::LogWarning("[{0}]Exit of actor {1} sent by actor {2}, ignored", missionID, userId, sender);
    return;
  }
  // The host's own exit goes to the master client, because the role has to be passed on and not
  // just a place freed.
  if (userId == state.host) {
    OnRaceHostDisconnected();
  } else if (IsHostUser() && state.ContainsPlayer(userId)) {
    state.RemovePlayer(userId);
    RefreshGlobalRaceState(false);
  }
}

void OnlineFreeRideRace::OnRaceHostDisconnected() {
  engine::Debug::Log("OnRaceHostDisconnected");
  // Every copy gets here, but only the master may act, or several copies could each choose a
  // successor.
  if (!DrivoNetwork::Client().IsMasterClient()) return;
  // Removed before counting, so a race whose only entrant was its host is reset instead of looking
  // for a successor.
  if (state.ContainsPlayer(state.host)) state.RemovePlayer(state.host);
  if (state.RegisteredCount() == 0)
    ResetRace();
  else
    SelectNewRaceHost();
}

void OnlineFreeRideRace::SelectNewRaceHost() {
  for (const auto& [actor, ready] : state.players) {
    // The old host can still be listed when the call comes from OnApplicationFocus, so it is
    // skipped. If nobody else is found, the host stays the same.
    if (actor == state.host) continue;
    state.host = actor;
    break;
  }
  engine::Debug::Log("Host user of race {0} gone. New race host is {1}", missionID, state.host);
  RefreshGlobalRaceState(false);
  Send("OnBecameNewHost", false, {state.host});
}

void OnlineFreeRideRace::OnBecameNewHost(int, int sender) {
  if (sender != DrivoNetwork::Client().MasterActor()) {
    engine::Debug::LogWarning("[{0}]New host named by actor {1}, who is not the master client, ignored", missionID, sender);
    return;
  }
  // Repeats what the old host may have left undecided: a registered player whose race is finished
  // claims it again, and an unregistered one repeats its exit so that a leftover entry can be
  // removed.
  if (IsRegistered) {
    if (Started() && Finished()) Send("FinishRaceRequestRPC", true, {PlayerID()});
  } else {
    Send("OnPlayerExitRPC", true, {PlayerID()});
  }
}

void OnlineFreeRideRace::OnPlayerDisconnected(const engine::net::NetPlayer& player) {
  // The host is tested separately because it need not be among the players of the race.
  if (!state.ContainsPlayer(player.actorNumber) && player.actorNumber != state.host) return;
  if (player.actorNumber == state.host) {
    OnRaceHostDisconnected();
  } else if (IsHostUser()) {
    state.RemovePlayer(player.actorNumber);
    RefreshGlobalRaceState(false);
  }
}

void OnlineFreeRideRace::OnNexoMasterClientSwitched(const engine::net::NetPlayer&) {
  if (!DrivoNetwork::Client().IsMasterClient()) return;
  // If host and master vanished together, nobody was left to handle the host's loss, so the new
  // master checks for it here.
  if (state.host != -1 && !DrivoNetwork::Client().FindPlayer(state.host)) OnRaceHostDisconnected();
}

void OnlineFreeRideRace::OnNexoDisconnected() {
  // The record is cleared directly and not through ResetRace, which would also try to publish it
  // to the room that has just been lost.
  state = State{};
  IsRegistered = false;
  InStartTrigger = false;
  countdownBegan_ = false;
  OnRaceStateUpdated();
}

void OnlineFreeRideRace::OnApplicationFocus(bool focused) {
  if (focused) return;
  engine::net::RoomClient& client = DrivoNetwork::Client();
  // A host that loses focus hands the role on while still connected. With only one player
  // registered there is nobody to take it, so nothing changes.
  if (PlayerID() == state.host && client.IsConnected() && client.InRoom() && state.RegisteredCount() > 1) SelectNewRaceHost();
}

// --- Showing ---

void OnlineFreeRideRace::HideMission() {
  IsShow = false;
  if (trigger) trigger->OnRaceStateUpdated();
}

void OnlineFreeRideRace::ShowMission() {
  IsShow = true;
  if (trigger) trigger->OnRaceStateUpdated();
}

void OnlineFreeRideRace::OnRaceTriggerStateChanged(bool onTrigger) {
  // Stored even while the race runs or is hidden; only the notice to the screen depends on those.
  InStartTrigger = onTrigger;
  if (!Started() && IsShow)
    if (OnlineFreeRideRaceUI* screen = RaceUI()) screen->OnRaceTriggerStateChanged(this, onTrigger);
}
