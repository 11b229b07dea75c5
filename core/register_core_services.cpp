/*
 * Registers the shared services' types and makes one connection between them and the interface
 * panels. Each class is paired with the name files use, and GUIGroup is handed GlobalAudioSystem's
 * function for interface sounds. The panels thus reach the audio system through a function pointer
 * instead of depending on it.
 */
#include "core/register_core_services.h"

#include "core/application_name_text.h"
#include "core/audio_localizable_entity.h"
#include "core/collider_event_trigger.h"
#include "core/collider_trigger.h"
#include "core/object_events.h"
#include "core/timed_events.h"
#include "core/timed_object_disabler.h"
#include "core/trigger_events.h"
#include "core/audio_localization_manager.h"
#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "core/language_drop_down.h"
#include "core/localization_settings.h"
#include "core/localized_format_text.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/prefab_pool.h"
#include "core/save_converter.h"
#include "core/scriptable_language_rooms.h"
#include "core/shop_behaviour.h"
#include "core/gui_group.h"
#include "core/text_localizable_entity.h"
#include "core/text_localization_manager.h"
#include "core/texture_localizable_entity.h"
#include "core/texture_localization_manager.h"
#include "engine/reflect/type_registry.h"

// The sound player is set on the GUIGroup class, not on one panel, so a single call serves them
// all. GUIGroup itself is registered in RegisterCoreUiTypes; calling that one alone registers
// panels without setting this player, as the loading screen test does. The using directive lets
// classes of LocalizationWizard be named without their namespace.
void RegisterCoreServices(engine::TypeRegistry& registry) {
  using namespace LocalizationWizard;
  registry.Register<PrefabPool>("PrefabPool");
  registry.Register<GlobalAudioSystem>("GlobalAudioSystem");
  registry.Register<GlobalAudioSystemConfig>("GlobalAudioSystemConfig");
  registry.Register<PlayerCoins>("PlayerCoins");
  registry.Register<PlayerBlueprints>("PlayerBlueprints");
  registry.Register<ShopBehaviour>("ShopBehaviour");
  registry.Register<SaveConverter>("SaveConverter");
  // Only the class needs its full path; the name given to files has no namespace.
  registry.Register<TZ::Global::ColliderTrigger>("ColliderTrigger");
  registry.Register<ColliderEventTrigger>("ColliderEventTrigger");
  registry.Register<TriggerEvents>("TriggerEvents");
  registry.Register<ObjectEvents>("ObjectEvents");
  registry.Register<TimedEvents>("TimedEvents");
  registry.Register<TimedObjectDisabler>("TimedObjectDisabler");
  // Panels sit below the audio facade in the tree of folders; give them its interface channel.
  GUIGroup::SetSoundPlayer(&GlobalAudioSystem::PlayGuiSound);
  registry.Register<LocalizationSettings>("LocalizationSettings");
  registry.Register<TextLocalizationManager>("TextLocalizationManager");
  registry.Register<AudioLocalizationManager>("AudioLocalizationManager");
  registry.Register<TextLocalizableEntity>("TextLocalizableEntity");
  registry.Register<AudioLocalizableEntity>("AudioLocalizableEntity");
  registry.Register<TextureLocalizationManager>("TextureLocalizationManager");
  registry.Register<TextureLocalizableEntity>("TextureLocalizableEntity");
  registry.Register<LanguageDropDown>("LanguageDropDown");
  registry.Register<LocalizedFormatText>("LocalizedFormatText");
  registry.Register<ApplicationNameText>("ApplicationNameText");
  registry.Register<ScriptableLanguageRooms>("ScriptableLanguageRooms");
}
