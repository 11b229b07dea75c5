/*
 * Real game events are raised against an enabled SocialAchievements, and the local game services
 * are then asked what arrived. The main test is a table: each case raises its events on freshly
 * reset services and lists the unlocks, steps and scores expected. Totals over fixed id lists then
 * catch extra reports. A second test covers the sign-in state at the moment the component is
 * enabled.
 */
#include "services/play/achievement_events.h"

#include <functional>
#include <map>

#include "car_model/car_state.h"
#include "core/dynamic_object.h"
#include "core/global_events.h"
#include "engine/physics/collision.h"
#include "crime_missions/pursuit_mission.h"
#include "crime_missions/victim_mission.h"
#include "missions/drag_race_mission.h"
#include "missions/mission_human.h"
#include "missions/race_mission.h"
#include "missions/taxi_mission.h"
#include "online/play/online_free_ride_race.h"
#include "ownership/car_manager_v2.h"
#include "ownership/garage.h"
#include "services/play/play_events_test_support.h"
#include "services/social_achievements.h"
#include "services/social_constants.h"

namespace {

using C = SocialConstants;

class AchievementEventsTest : public PlayEventsTest {
 protected:
  void SetUp() override {
    PlayEventsTest::SetUp();
    // The listener is added after the base setup, so whatever that prepares is in place when it is
    // enabled.
    achievements = &engine::GameObject::Create("Achievements")->AddComponent<SocialAchievements>();
  }
  engine::LocalGameServices& services = engine::LocalGameServices::Instance();
  SocialAchievements* achievements = nullptr;
};

TEST_F(AchievementEventsTest, EventsReportTheirAchievementsAndScores) {
  // One row of the table. The steps are those counted after the events, not the number passed to
  // Increment, so a single win gives 1. Times appear in the scores as milliseconds.
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::vector<const char*> unlocked;
    std::map<std::string, int> steps;
    std::map<std::string, std::int64_t> scores;
  };
  const Case cases[] = {
      {"first sprint win",
       [&] {
         auto& race = Make<RaceMission>("sprint_city_1");
         // 1.5 s is expected on the board as 1500. The laps are left alone, which makes this race
         // a sprint.
         race.SetBestRaceTime(1.5f);
         GlobalEvents::OnMissionEnd(&race, MissionResult::SUCCESS);
       },
       {C::achievement_win_race_sprint},
       {{C::achievement_win_10_races_sprint, 1}},
       {{C::leaderboard_downtown_park, 1500}}},
      {"drag at 9.5 s",
       [&] {
         auto& drag = Make<DragRaceMission>("drag_city_1");
         // 9.5 lies between 0 and 10, so the ten second achievement comes with the win, and the
         // race's board gets 9500.
         drag.SetBestRaceTime(9.5f);
         GlobalEvents::OnMissionEnd(&drag, MissionResult::SUCCESS);
       },
       {C::achievement_win_race_drag, C::achievement_drag_race_10_sec},
       {{C::achievement_win_10_races_drag, 1}},
       {{C::leaderboard_coastal_cruise, 9500}}},
      {"drag without a time",
       [&] { GlobalEvents::OnMissionEnd(&Make<DragRaceMission>("drag_city_2"), MissionResult::SUCCESS); },
       {C::achievement_win_race_drag},
       {{C::achievement_win_10_races_drag, 1}},
       {}},
      {"failed and cancelled taxi and race",
       [&] {
         GlobalEvents::OnMissionEnd(&Make<TaxiMission>("mission_taxi"), MissionResult::FAILURE);
         auto& race = Make<RaceMission>("circle_city_1");
         // The stored time would reach a board if the result were not checked first.
         race.SetBestRaceTime(3);
         GlobalEvents::OnMissionEnd(&race, MissionResult::CANCEL);
       },
       {},
       {},
       {}},
      {"pursuit win",
       [&] { GlobalEvents::OnMissionEnd(&Make<PursuitMission>("police_pursuit_1"), MissionResult::SUCCESS); },
       {C::achievement_win_race_police},
       {{C::achievement_win_10_races_police, 1}},
       {}},
      {"the victim rescued",
       [&] {
         auto& victim = Make<VictimMission>("victim_1");
         engine::GameObject* bandit_object = engine::GameObject::Create("Bandit");
         bandit_object->SetActive(false);
         auto& bandit = bandit_object->AddComponent<MissionHuman>();
         // Clicking the bandit sides with the victim, which is the stage the handler looks for
         // when the mission ends.
         victim.OnBanditClicked(bandit);
         GlobalEvents::OnMissionEnd(&victim, MissionResult::SUCCESS);
       },
       {C::achievement_good_man},
       {},
       {}},
      {"the victim handed to the mafia",
       [&] {
         auto& victim = Make<VictimMission>("victim_1");
         // The opposite choice: the mission still succeeds, but nothing is reported.
         victim.OnVictimClicked();
         GlobalEvents::OnMissionEnd(&victim, MissionResult::SUCCESS);
       },
       {},
       {},
       {}},
      {"online race_400 won in 12.5 s",
       [&] {
         auto& race = Make<OnlineFreeRideRace>("race_400");
         race.lastStarted = 100;
         // The race time is the finish minus the start, 112.5 - 100 = 12.5 s, so the board gets
         // 12500.
         race.lastFinished = 112.5f;
         OnlineFreeRideRace::onRaceFinished.Raise(&race, true);
       },
       {C::achievement_win_online_race, C::achievement_win_400_m},
       {{C::achievement_champion_online, 1}},
       {{C::leaderboard_best_400, 12500}}},
      {"online race_800 lost: the time only",
       [&] {
         auto& race = Make<OnlineFreeRideRace>("race_800");
         // The start is left at its default, and the time comes out as 40 s, sent as 40000
         // although the race was lost.
         race.lastFinished = 40;
         OnlineFreeRideRace::onRaceFinished.Raise(&race, false);
       },
       {},
       {},
       {{C::leaderboard_best_800, 40000}}},
      {"an online race of another length won",
       [&] { OnlineFreeRideRace::onRaceFinished.Raise(&Make<OnlineFreeRideRace>("race_300"), true); },
       {C::achievement_win_online_race},
       {{C::achievement_champion_online, 1}},
       {}},
      {"taxi win",
       [&] { GlobalEvents::OnMissionEnd(&Make<TaxiMission>("mission_taxi"), MissionResult::SUCCESS); },
       {C::achievement_taxi_driver},
       {{C::achievement_taxi_driver_1_level, 1}, {C::achievement_taxi_driver_2_level, 1}},
       {}},
      {"a prop hit twice",
       [&] {
         // The score expected is 6, the total before this prop is added, because the event is
         // raised ahead of the counting.
         DynamicObject::SetTotalCrashed(6);
         auto& prop = engine::GameObject::Create("Bench")->AddComponent<DynamicObject>();
         const engine::Collision hard(nullptr, nullptr, {}, {}, engine::Vector3(0, 0, 20));
         prop.OnModelCollision(hard);
         // The second hit finds the prop crashed already, so each counter stays at 1 and the board
         // gets one report.
         prop.OnModelCollision(hard);
       },
       {},
       {{C::achievement_destroyer_1_level, 1}, {C::achievement_destroyer_2_level, 1}, {C::achievement_destroyer_3_level, 1}},
       {{C::leaderboard_best_destroyer, 6}}},
      {"refuels",
       [&] {
         // The video refuel has no achievement, so only the canister's unlock is expected.
         GlobalEvents::OnRefuel(GlobalEvents::RefuelType::AD_VIDEO);
         GlobalEvents::OnRefuel(GlobalEvents::RefuelType::CANISTER);
       },
       {C::achievement_use_canister},
       {},
       {}},
      {"first completions",
       [&] {
         Mission::onComplete.Raise(&Make<TaxiMission>("first_launch_mission"));
         // Completing the taxi mission unlocks nothing, since its achievement belongs to the
         // mission end event.
         Mission::onComplete.Raise(&Make<TaxiMission>("mission_taxi"));
       },
       {C::achievement_newbie},
       {},
       {}},
      {"a car and two garages",
       [&] {
         CarState car;
         CarManagerV2::onCarUnlocked.Raise(&car);
         // The first id takes the apartment branch and the second the garage branch, so two
         // garages bought give only one garage step.
         for (const char* id : {"apartments_1", "garage_2"}) {
           engine::GameObject* object = engine::GameObject::Create(id);
           object->SetActive(false);
           Garage& garage = object->AddComponent<Garage>();
           garage.id = id;
           Garage::onGarageUnlocked.Raise(&garage);
         }
       },
       {C::achievement_wner_new_car, C::achievement_owner_of_house, C::achievement_owner_of_garage},
       {{C::achievement_owner_of_5_cars, 1}, {C::achievement_owner_of_10_cars, 1}, {C::achievement_owner_of_20_cars, 1},
        {C::achievement_buy_4_garage, 1}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting clears what the previous case reported, so cases do not add up. The same listener
    // stays bound throughout.
    services.Reset();
    services.SetSignedIn(true);
    c.raise();
    for (const char* id : c.unlocked) EXPECT_TRUE(services.IsUnlocked(id)) << id;
    for (const auto& [id, steps] : c.steps) EXPECT_EQ(services.AchievementSteps(id), steps) << id;
    for (const auto& [board, score] : c.scores) EXPECT_EQ(services.LastScore(board), score) << board;
    // Nothing else was reported.
    int unlocked = 0, scores = 0;
    // Every achievement a case expects as unlocked must also be in this list; otherwise the total
    // falls short of the case's own count. The same goes for the boards below.
    for (const char* id : {C::achievement_win_race_sprint, C::achievement_drag_race_10_sec, C::achievement_win_race_drag,
                           C::achievement_taxi_driver, C::achievement_win_race_circuit, C::achievement_use_canister,
                           C::achievement_gas_station, C::achievement_newbie, C::achievement_wner_new_car,
                           C::achievement_owner_of_house, C::achievement_owner_of_garage, C::achievement_win_race_police,
                           C::achievement_win_online_race, C::achievement_win_400_m, C::achievement_win_800_m,
                           C::achievement_good_man})
      unlocked += services.IsUnlocked(id);
    for (const char* board : {C::leaderboard_downtown_park, C::leaderboard_coastal_cruise, C::leaderboard_victory_lap,
                              C::leaderboard_downtown_drag_race, C::leaderboard_best_destroyer, C::leaderboard_best_400,
                              C::leaderboard_best_800})
      scores += services.ScoresReported(board);
    EXPECT_EQ(unlocked, static_cast<int>(c.unlocked.size()));
    EXPECT_EQ(scores, static_cast<int>(c.scores.size()));
  }
}

// Sign-in is looked at when the component is enabled, not when an event arrives.
TEST_F(AchievementEventsTest, ASignedOutPlayerAtEnablingIsNeverHeard) {
  achievements->SetEnabled(false);
  services.SetSignedIn(false);
  achievements->SetEnabled(true);
  // Signing in later does not bind the handlers, so the first drowning goes unheard.
  services.SetSignedIn(true);
  GlobalEvents::OnPlayerDrowned();
  EXPECT_FALSE(services.IsUnlocked(C::achievement_wasted));
  // Switching the component off and on makes it look again, and the second drowning is reported.
  achievements->SetEnabled(false);
  achievements->SetEnabled(true);  // signed in now
  GlobalEvents::OnPlayerDrowned();
  EXPECT_TRUE(services.IsUnlocked(C::achievement_wasted));
}

}  // namespace
