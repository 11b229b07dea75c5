#pragma once
// The headless program's own heartbeat: logs the scene it starts in and the game time every
// `interval` seconds, with a line on city life where the scene has it, so that a run shows that
// the world is alive; city life's limits, the radio of the player's car, the day's lights and the
// other players' cars whenever they change; where leaving a room put the player's car; what the
// show-room and the service stations sell. Not part of the game.
#include "apps/drivo/online_report.h"
#include "apps/drivo/service_station_report.h"
#include "apps/drivo/show_room_report.h"
#include "engine/engine.h"

namespace drivo {

class SessionLog : public engine::Behaviour {
 public:
  float interval = 10;
  /// Asks the program to end after this many seconds of game time (0: never).
  float quitAfter = 0;

  void Describe(engine::Fields& f) override {
    f("interval", interval);
    f("quitAfter", quitAfter);
  }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float nextReport_ = 0;
  int lightsOn_ = -1;  // street lamps on at the last frame; -1 before the first
  int dayLightsOn_ = -1;  // the day's lights state at the last frame; -1 before the first
  std::string radio_;  // the radio's line at the last frame
  std::string cityLimits_;  // city life's limits at the last frame
  std::string online_;  // the other players' cars at the last frame
  OnlineLeaveReport leave_;
  ShowRoomReport showRoom_;
  ServiceStationReport stations_;
};

}  // namespace drivo
