#include "services/play/register_services_play.h"

#include "services/ludo_analytics_manager.h"
#include "services/play/achievement_events.h"
#include "services/play/analytics_hub_events.h"
#include "services/social_achievements.h"

void RegisterServicesPlay() {
  SocialAchievements::InstallEventTable(&AchievementEvents::Bind);
  LudoAnalyticsManager::InstallEventTable(&AnalyticsHubEvents::Bind);
}
