// Two worlds in one process (rooms of a server, a replay beside the game): what core keeps
// behind its static accessors belongs to the world that was current, and goes with it.
#include <gtest/gtest.h>

#include <functional>

#include "core/back_button.h"
#include "core/game_pause.h"
#include "core/global_audio_system.h"
#include "core/localization_settings.h"
#include "core/prefab_pool.h"
#include "core/register_core.h"
#include "core/routine_host.h"
#include "core/shop_behaviour.h"
#include "core/system_language.h"
#include "core/text_localization.h"
#include "core/text_localization_manager.h"
#include "engine/audio/register_audio.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/register_widgets.h"

namespace {

using engine::GameObject;
using engine::World;
using LocalizationWizard::LocalizationSettings;
using LocalizationWizard::TextLocalizationManager;

class WorldStateTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
  }
};

// What the static accessors answer in the current world.
struct Singletons {
  ShopBehaviour* shop = nullptr;
  GamePause* pause = nullptr;
  TextLocalizationManager* texts = nullptr;
  PrefabPool* pool = nullptr;
  bool operator==(const Singletons&) const = default;
};

Singletons Seen() {
  return {ShopBehaviour::Instance(), GamePause::Instance(), TextLocalizationManager::Instance(),
          PrefabPool::Instance()};
}

Singletons MakeSingletons() {
  return {&GameObject::Create("Shop")->AddComponent<ShopBehaviour>(),
          &GameObject::Create("Pause")->AddComponent<GamePause>(),
          &GameObject::Create("Localization")->AddComponent<TextLocalizationManager>(), PrefabPool::Create()};
}

TEST_F(WorldStateTest, EachWorldSeesItsOwnInstancesAndKeepsThemWhenAnotherGoes) {
  World a;
  DeviceLanguage::Set(SystemLanguage::English);
  const Singletons inA = MakeSingletons();
  GlobalAudioSystem* audioA = GlobalAudioSystem::Instance();
  RoutineHost* hostA = &RoutineHost::Instance();
  EXPECT_EQ(Seen(), inA);
  EXPECT_EQ(TextLocalization::Localize("shop"), "Shop");
  {
    World b;  // current now
    EXPECT_EQ(Seen(), Singletons{});
    EXPECT_EQ(TextLocalization::Localize("shop"), "shop");  // no text manager in this world
    ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);  // nothing: a's shop is not this world's
    GlobalAudioSystem* audioB = GlobalAudioSystem::Instance();
    RoutineHost* hostB = &RoutineHost::Instance();
    EXPECT_NE(audioB, audioA);
    EXPECT_NE(hostB, hostA);
    EXPECT_EQ(&audioB->gameObject().world(), &b);
    EXPECT_EQ(&hostB->gameObject().world(), &b);
    const Singletons inB = MakeSingletons();
    EXPECT_EQ(Seen(), inB);

    a.MakeCurrent();
    EXPECT_EQ(Seen(), inA);
    EXPECT_EQ(GlobalAudioSystem::Instance(), audioA);
    EXPECT_EQ(&RoutineHost::Instance(), hostA);
    b.MakeCurrent();
    EXPECT_EQ(GlobalAudioSystem::Instance(), audioB);
    // The settings assets are shared: only each world's hold on them is its own.
    a.MakeCurrent();
    const LocalizationSettings* settingsA = &LocalizationSettings::GetSettings();
    GlobalAudioSystemConfig* configA = GlobalAudioSystemConfig::Instance();
    b.MakeCurrent();
    EXPECT_EQ(&LocalizationSettings::GetSettings(), settingsA);
    EXPECT_EQ(GlobalAudioSystemConfig::Instance(), configA);
    EXPECT_NE(configA, nullptr);
  }  // b goes with everything it made; a is current again
  EXPECT_EQ(Seen(), inA);
  EXPECT_EQ(GlobalAudioSystem::Instance(), audioA);
  EXPECT_EQ(&RoutineHost::Instance(), hostA);
  EXPECT_EQ(TextLocalization::Localize("shop"), "Shop");
}

TEST_F(WorldStateTest, AFlagOrRecordChangedInOneWorldIsUnchangedInAnother) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> changed;
  };
  const Case cases[] = {
      {"pause", [] { GamePause::Instance()->SetPause(true); }, [] { return GamePause::Paused(); }},
      {"back key", [] { BackButton::IsActive = false; }, [] { return !BackButton::IsActive; }},
      {"back buttons", [] { GameObject::Create("Back")->AddComponent<BackButton>(); },
       [] { return !BackButton::backButtons().empty(); }},
      {"device language", [] { DeviceLanguage::Set(SystemLanguage::Russian); },
       [] { return DeviceLanguage::Get() == SystemLanguage::Russian; }},
      {"pool expiry",
       [] {
         GameObject* model = GameObject::Create("Model");
         PrefabPool::Destroy(model, PrefabPool::InstantiatePooledObj(model), 5);
       },
       [] { return !PrefabPool::ExpiryRecords().empty(); }},
  };
  // Each world starts from the same state: a pause object, the device set to English.
  auto populate = [] {
    GameObject::Create("Pause")->AddComponent<GamePause>();
    DeviceLanguage::Set(SystemLanguage::English);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World a;
    populate();
    c.change();
    EXPECT_TRUE(c.changed());
    {
      World b;
      populate();
      EXPECT_FALSE(c.changed());
      a.MakeCurrent();
      EXPECT_TRUE(c.changed());
      b.MakeCurrent();
      EXPECT_FALSE(c.changed());
    }
    EXPECT_TRUE(c.changed());
  }
}

}  // namespace
