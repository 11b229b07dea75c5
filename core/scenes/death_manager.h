#pragma once
// What follows a drowning: the running mission is cancelled, and the death screen's buttons
// either put the player back (continue) or restart the cancelled mission, each behind the
// fading preloader.
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

class MissionUI;

class DeathManager : public engine::Behaviour {
 public:
  /// Its fade duration is the wait of both sequences.
  engine::Ref<GUIGroup> preloader;
  /// The object that carries the DrowningController.
  engine::Ref<engine::GameObject> drowningController;
  /// The death screen's restart button.
  engine::Ref<engine::GameObject> restartBtn;

  /// The screen of the mission that ran when the player drowned; null otherwise.
  engine::Ref<MissionUI> mission;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// On a drowning: cancels the running mission.
  void Restart();
  /// The death screen's continue.
  void ContinueGame();
  /// The death screen's restart of the cancelled mission.
  void MissionRestart();

 private:
  engine::Routine Respawn();
  engine::Routine RestartMissionSequence();
  engine::RoutineHandle respawn_;
  engine::RoutineHandle restart_;
};
