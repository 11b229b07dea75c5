/*
 * Ties the seasonal and bonus components to the rest of the program. One function hands the two
 * event tables to the managers that use them, the other enters the component types in a registry;
 * neither calls the other, so a program that needs both has to call both.
 */
#include "services/play/register_services_play.h"

#include "engine/reflect/type_registry.h"
#include "services/ludo_analytics_manager.h"
#include "services/play/achievement_events.h"
#include "services/play/analytics_hub_events.h"
#include "services/play/blueprint_timed_bonus.h"
#include "services/play/canister_timed_bonus.h"
#include "services/play/get_present_ui.h"
#include "services/play/money_timed_bonus.h"
#include "services/play/new_year_flares_controller.h"
#include "services/play/new_year_present_controller.h"
#include "services/play/present.h"
#include "services/play/santa_trigger.h"
#include "services/social_achievements.h"

void RegisterServicesPlay() {
  // Bind is passed as a function and is not called here.
  SocialAchievements::InstallEventTable(&AchievementEvents::Bind);
  LudoAnalyticsManager::InstallEventTable(&AnalyticsHubEvents::Bind);
}

void RegisterServicesPlayTypes(engine::TypeRegistry& registry) {
  // These strings are the "type" values that scene files use, so a renamed one no longer matches
  // the scenes that name it.
  registry.Register<MoneyTimedBonus>("MoneyTimedBonus");
  registry.Register<BlueprintTimedBonus>("BlueprintTimedBonus");
  registry.Register<CanisterTimedBonus>("CanisterTimedBonus");
  registry.Register<NewYearPresentController>("NewYearPresentController");
  registry.Register<Present>("Present");
  registry.Register<SantaTrigger>("SantaTrigger");
  registry.Register<GetPresentUI>("GetPresentUI");
  registry.Register<NewYearFlaresController>("NewYearFlaresController");
}
