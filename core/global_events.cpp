/*
 * Passes game-wide happenings from the code that notices them to whoever listens, so that neither
 * side needs to know the other. Each method raises the event of matching name with its arguments
 * unchanged, and ClearAll empties the whole set. The methods keep no state of their own.
 */
#include "core/global_events.h"

// The pointer is handed on unchecked, here and in the other methods that take one, so a null
// argument reaches the listeners as null.
void GlobalEvents::OnPlayerInCarStateChanged(bool playerInCar, Vexa_EnterExitCar* car) {
  onPlayerInCarStateChanged.Raise(playerInCar, car);
}
void GlobalEvents::OnCarHorn(Vexa_CarControllerV3* car) { onCarHorn.Raise(car); }
void GlobalEvents::OnCarMusic(MusicPlayer* player, bool isPlaying) { onCarMusic.Raise(player, isPlaying); }
void GlobalEvents::OnCarTrunk(CarPart* part, Vexa_EnterExitCar* car) { onCarTrunk.Raise(part, car); }
void GlobalEvents::OnQualitylevelChanged(int level) { onQualityLevelChanged.Raise(level); }
// Despite its name it stores no flag: each call raises the event, even when the value is the same
// as last time.
void GlobalEvents::SetInteractiveUIVisible(bool value) { onInteractiveUIVisible.Raise(value); }
void GlobalEvents::OnRestartPressed(BaseMission* mission) { onRestartPressed.Raise(mission); }
void GlobalEvents::OnExitMissionPressed(BaseMission* mission) { onExitMissionPressed.Raise(mission); }
void GlobalEvents::OnConnectMultiplayePressed() { onConnectMultiplayePressed.Raise(); }
void GlobalEvents::OnDisconnectMultiplayerPressed() { onDisconnectMultiplayerPressed.Raise(); }
void GlobalEvents::OnIntentToSwitchScene(int scene) { onIntentToSwitchScene.Raise(scene); }
void GlobalEvents::OnContinueGamePressed() { onContinueGamePressed.Raise(); }
void GlobalEvents::OnRespawnPressed() { onRespawnPressed.Raise(); }
void GlobalEvents::OnDeadRestartPressed() { onDeadRestartPressed.Raise(); }
void GlobalEvents::OnMissionStart(BaseMission* mission) { onMissionStart.Raise(mission); }
void GlobalEvents::OnMissionEnd(BaseMission* mission, MissionResult result) { onMissionEnd.Raise(mission, result); }
void GlobalEvents::OnRefuel(RefuelType type) { onRefuel.Raise(type); }
void GlobalEvents::OnPlayerArrested(const std::string& reason) { onPlayerArrested.Raise(reason); }
void GlobalEvents::OnPlayerDrowned() { onPlayerDrowned.Raise(); }
void GlobalEvents::OnDefaultCarSelected(const std::string& carId) { onDefaultCarSelected.Raise(carId); }
void GlobalEvents::OnCarDamageFirst(bool enable) { onCarDamageFirst.Raise(enable); }
void GlobalEvents::OnCarDamageChange(bool onEnable) { onCarDamageChange.Raise(onEnable); }

// Clears every event raised above. An event added to this class needs a line here too, or its
// listeners would survive the clearing and could be called after their objects are gone.
void GlobalEvents::ClearAll() {
  onPlayerInCarStateChanged.Clear();
  onCarHorn.Clear();
  onCarMusic.Clear();
  onCarTrunk.Clear();
  onQualityLevelChanged.Clear();
  onInteractiveUIVisible.Clear();
  onRestartPressed.Clear();
  onExitMissionPressed.Clear();
  onConnectMultiplayePressed.Clear();
  onDisconnectMultiplayerPressed.Clear();
  onIntentToSwitchScene.Clear();
  onContinueGamePressed.Clear();
  onRespawnPressed.Clear();
  onDeadRestartPressed.Clear();
  onMissionStart.Clear();
  onMissionEnd.Clear();
  onRefuel.Clear();
  onPlayerArrested.Clear();
  onPlayerDrowned.Clear();
  onDefaultCarSelected.Clear();
  onCarDamageFirst.Clear();
  onCarDamageChange.Clear();
}
