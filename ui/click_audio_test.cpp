/*
 * Checks that widget changes reach the GUI audio source by reading the one-shots recorded there,
 * so no sound has to be heard. The fixture registers the types, and each test then builds a widget
 * with its audio component, steps the world and operates the widget. Expected clips come from the
 * same global configuration the tests read, not from fixed asset names.
 */
#include <gtest/gtest.h>

#include "core/global_audio_system.h"
#include "core/register_core_services.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "ui/button_audio.h"
#include "ui/register_ui_audio.h"
#include "ui/toggle_audio.h"

namespace {

class ClickAudioTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterUiAudioTypes(engine::TypeRegistry::Global());
  }
  const std::vector<engine::AudioSource::OneShot>& Played() {
    return GlobalAudioSystem::Instance()->guiSource->OneShots();
  }
  engine::World world;
};

TEST_F(ClickAudioTest, ButtonClicksPlayTheDefaultClip) {
  auto* go = engine::GameObject::Create("Play");
  auto& button = go->AddComponent<engine::Button>();
  go->AddComponent<ButtonAudio>();
  world.Step();
  button.Click();
  // The assertion ends the test on a wrong count, so the next line never indexes an empty list.
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].clip, GlobalAudioSystem::Config()->buttonClip);
}

TEST_F(ClickAudioTest, ToggleWithItsOwnCheckedClipOnlySoundsWhenTurnedOn) {
  auto* go = engine::GameObject::Create("Option");
  auto& toggle = go->AddComponent<engine::Toggle>();
  auto& audio = go->AddComponent<ToggleAudio>();
  // Both fields are set before the first step, so no frame runs with the default choice.
  audio.useDefault = false;
  audio.clipChecked = GlobalAudioSystem::Config()->toggleClip;
  world.Step();
  toggle.SetIsOn(false);
  EXPECT_TRUE(Played().empty());
  toggle.SetIsOn(true);
  EXPECT_EQ(Played().size(), 1u);
}

}  // namespace
