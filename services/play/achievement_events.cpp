/*
 * Game events are turned into calls on one SocialAchievements: Unlock for single feats, Increment
 * for counted ones, and ReportTime or ReportScore for boards. Bind connects small handlers that
 * drop null senders where they need the object, then report directly or pass the event to a
 * helper. A successful mission goes through OnMissionSucceeded, which picks by id first and by
 * class second. First completions and online races have helpers of their own, so one mission can
 * be reported by more than one path.
 */
#include "services/play/achievement_events.h"

#include <string>

#include "car_model/car_state.h"
#include "car_model/gas_station.h"
#include "city/citizen.h"
#include "city/money_pickup.h"
#include "city/oil_canister_pickup.h"
#include "city/weapon_pickup.h"
#include "city/weapon_state.h"
#include "city/world_pickup_item.h"
#include "core/dynamic_object.h"
#include "core/global_events.h"
#include "crime_missions/pursuit_mission.h"
#include "crime_missions/victim_mission.h"
#include "missions/drag_race_mission.h"
#include "missions/mission.h"
#include "missions/race_mission.h"
#include "missions/time_trial_race_mission.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_show_room.h"
#include "online/play/online_free_ride_race.h"
#include "ownership/garage.h"
#include "services/social_achievements.h"
#include "services/social_constants.h"

namespace {

using C = SocialConstants;

// Declared ahead because OnMissionSucceeded falls back to it for ids it does not know.
void OnMissionKindSucceeded(SocialAchievements& a, BaseMission& mission);

// The wins of a mission that ended with SUCCESS, by its id or kind.
void OnMissionSucceeded(SocialAchievements& a, BaseMission& mission) {
  // The two ids tested here win over the mission's class. A race run as
  // "mission_daily_random_event" counts as a random event win only, not also as a sprint or
  // circuit win.
  if (mission.missionID == "mission_taxi") {
    a.Unlock(C::achievement_taxi_driver);
    a.Increment(C::achievement_taxi_driver_1_level, 10);
    a.Increment(C::achievement_taxi_driver_2_level, 50);
  } else if (mission.missionID == "mission_daily_random_event") {
    a.Unlock(C::achievement_win_race_random);
    a.Increment(C::achievement_win_10_races_random, 10);
  } else {
    OnMissionKindSucceeded(a, mission);
  }
  // This stands outside the id choice, so it applies to every RaceMission, drag races included.
  // The stored best time is sent, not the time of the run just ended, and a race without a best
  // time or a board sends nothing.
  if (auto* race = dynamic_cast<RaceMission*>(&mission)) {
    const auto& boards = SocialAchievements::RaceLeaderboard();
    auto board = boards.find(race->missionID);
    if (board != boards.end() && race->BestRaceTime() > 0) a.ReportTime(board->second, race->BestRaceTime());
  }
}

// The online races' own wins and boards, by the race's id.
void OnOnlineRaceFinished(SocialAchievements& a, const OnlineFreeRideRace& race, bool won) {
  // Winning counts at any distance, while the table below covers four race ids.
  if (won) {
    a.Unlock(C::achievement_win_online_race);
    a.Increment(C::achievement_champion_online, 10);
  }
  struct Distance {
    const char* id;
    const char* achievement;
    const char* board;
  };
  static const Distance kDistances[] = {
      {"race_200", C::achievement_win_200_m, C::leaderboard_best_200},
      {"race_400", C::achievement_win_400_m, C::leaderboard_best_400},
      {"race_800", C::achievement_win_800_m, C::leaderboard_best_800},
      {"race_1200", C::achievement_win_1200_m, C::leaderboard_best_1200},
  };
  for (const Distance& d : kDistances) {
    // The comparison is by text, and the ids differ, so at most one row applies. An id such as
    // "race_300" matches none and reports no time.
    if (race.missionID != d.id) continue;
    if (won) a.Unlock(d.achievement);
    // A lost race still reports its time.
    a.ReportTime(d.board, race.raceTime());
  }
}

void OnMissionKindSucceeded(SocialAchievements& a, BaseMission& mission) {
  // Siding with the victim is a good deed before anything the kind of mission adds.
  if (auto* victim = dynamic_cast<VictimMission*>(&mission); victim && victim->Stage() == VictimMission::MissionState::HELP_VICTIM)
    a.Unlock(C::achievement_good_man);
  // A drag race is also a RaceMission, so this test must come before the RaceMission one; in the
  // other order drag wins would count as sprints or circuits.
  if (auto* drag = dynamic_cast<DragRaceMission*>(&mission)) {
    a.Unlock(C::achievement_win_race_drag);
    a.Increment(C::achievement_win_10_races_drag, 10);
    // A race without a stored time has no record to speak of.
    const float best = drag->BestRaceTime();
    // Both bounds are strict: 9.5 unlocks, while 10 and 0 do not.
    if (best > 0 && best < 10) a.Unlock(C::achievement_drag_race_10_sec);
  } else if (dynamic_cast<TimeTrialRaceMission*>(&mission)) {
    a.Unlock(C::achievement_win_race_time);
    a.Increment(C::achievement_win_10_races_time, 10);
  } else if (auto* race = dynamic_cast<RaceMission*>(&mission)) {
    // Zero laps marks a sprint, and any other count a circuit.
    if (race->laps != 0) {
      a.Unlock(C::achievement_win_race_circuit);
      a.Increment(C::achievement_win_10_races_circuit, 10);
    } else {
      a.Unlock(C::achievement_win_race_sprint);
      a.Increment(C::achievement_win_10_races_sprint, 10);
    }
  } else if (dynamic_cast<PursuitMission*>(&mission)) {
    a.Unlock(C::achievement_win_race_police);
    a.Increment(C::achievement_win_10_races_police, 10);
  }
}

// Only the id matters here, not the mission's class. Other ids are ignored.
void OnFirstCompletion(SocialAchievements& a, const std::string& id) {
  if (id == "game_tutorial_mission") a.Unlock(C::achievement_advanced);
  else if (id == "mission_jewelry_store_robbery") a.Unlock(C::achievement_complete_all_mafia_missions);
  else if (id == "circle_city_4") a.Unlock(C::achievement_complete_all_races);
  else if (id == "first_launch_mission") a.Unlock(C::achievement_newbie);
}

}  // namespace

// The handlers keep a plain pointer to the listener, so the bindings must be undone before it is
// destroyed.
void AchievementEvents::Bind(SocialAchievements& listener, EventBindings& bindings) {
  SocialAchievements* a = &listener;
  bindings.Bind(CarShowRoom::onShowRoomVisited, [a](CarShowRoom*) { a->Increment(C::achievement_auto_guru, 4); });
  bindings.Bind(GasStation::onHoseBroken, [a](GasStation*) { a->Unlock(C::achievement_no_gas); });
  bindings.Bind(WeaponPickup::onWeaponPickedUp, [a](const WeaponState* weapon) {
    if (weapon && weapon->id == "weapon_lightsaber") a->Unlock(C::achievement_find_the_lightsaber);
  });
  bindings.Bind(GlobalEvents::onPlayerDrowned, [a] { a->Unlock(C::achievement_wasted); });
  bindings.Bind(Citizen::onCitizenDead, [a](Citizen*) {
    a->Increment(C::achievement_bring_down_a_10_citizen, 10);
    a->Increment(C::achievement_bring_down_a_50_citizen, 50);
    a->Increment(C::achievement_bring_down_a_250_citizen, 250);
  });
  bindings.Bind(DynamicObject::onObjectCrashed, [a](DynamicObject* prop, const engine::Collision&) {
    // A prop already crashed is skipped, so repeated hits on it add no steps and send no score.
    if (!prop || prop->IsCrashed()) return;
    a->Increment(C::achievement_destroyer_1_level, 50);
    a->Increment(C::achievement_destroyer_2_level, 250);
    a->Increment(C::achievement_destroyer_3_level, 500);
    // The event comes before this prop is counted.
    a->ReportScore(C::leaderboard_best_destroyer, DynamicObject::TotalCrashed());
  });
  bindings.Bind(GlobalEvents::onMissionStart, [a](BaseMission* mission) {
    // Starting this mission is enough; its result plays no part.
    if (mission && mission->missionID == "online_free_ride_mission") a->Unlock(C::achievement_online_player);
  });
  bindings.Bind(GlobalEvents::onRefuel, [a](GlobalEvents::RefuelType type) {
    // Other refuel types, such as AD_VIDEO, match neither line and report nothing.
    if (type == GlobalEvents::RefuelType::GAS_STATION) a->Unlock(C::achievement_gas_station);
    if (type == GlobalEvents::RefuelType::CANISTER) a->Unlock(C::achievement_use_canister);
  });
  bindings.Bind(CarManagerV2::onCarUnlocked, [a](const CarState*) {
    a->Unlock(C::achievement_wner_new_car);
    a->Increment(C::achievement_owner_of_5_cars, 4);
    a->Increment(C::achievement_owner_of_10_cars, 9);
    a->Increment(C::achievement_owner_of_20_cars, 19);
  });
  bindings.Bind(Garage::onGarageUnlocked, [a](Garage* garage) {
    if (!garage) return;
    // The apartment has its own achievement and does not count towards the garages.
    if (garage->id == "apartments_1") {
      a->Unlock(C::achievement_owner_of_house);
    } else {
      a->Unlock(C::achievement_owner_of_garage);
      a->Increment(C::achievement_buy_4_garage, 3);
    }
  });
  bindings.Bind(WorldPickupItem::onWorldItemPickedUp, [a](engine::Component* item) {
    // The event carries a plain component, so the class is found by casting. A null item or
    // another kind of pickup fails both casts and is ignored.
    if (dynamic_cast<MoneyPickup*>(item)) {
      a->Unlock(C::achievement_find_a_coin);
      a->Increment(C::achievement_find_10_coins, 10);
      a->Increment(C::achievement_find_40_coins, 45);
    } else if (dynamic_cast<OilCanisterPickup*>(item)) {
      a->Unlock(C::achievement_find_a_canister);
      a->Increment(C::achievement_find_10_canisters, 10);
      a->Increment(C::achievement_find_50_canisters, 50);
    }
  });
  // Completion and mission end are separate events. A mission that raises both can earn from both
  // handlers.
  bindings.Bind(Mission::onComplete, [a](Mission* mission) {
    if (mission) OnFirstCompletion(*a, mission->missionID);
  });
  bindings.Bind(GlobalEvents::onMissionEnd, [a](BaseMission* mission, MissionResult result) {
    // Failed and cancelled missions stop here, so they send no best time either.
    if (mission && result == MissionResult::SUCCESS) OnMissionSucceeded(*a, *mission);
  });
  bindings.Bind(OnlineFreeRideRace::onRaceFinished, [a](OnlineFreeRideRace* race, bool won) {
    if (race) OnOnlineRaceFinished(*a, *race, won);
  });
}
