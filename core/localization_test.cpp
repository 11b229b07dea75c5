/*
 * Checks the localization module from end to end: choosing and storing a language, looking up
 * texts, sounds and textures by id, and what stays on screen when data is missing or damaged.
 * Tests of localized components create a manager, build an object that stays inactive until its
 * fields are set, then switch it on and read the result. A language switch goes through
 * LocalizationSettings::SetUserLanguage, which tells the managers, and components already enabled
 * change with it. Stored language, device language and data path are set through static calls, so
 * the order of set-up steps within a test matters.
 */
#include <gtest/gtest.h>

#include "core/application_name_text.h"
#include "core/audio_localizable_entity.h"
#include "core/audio_localization_manager.h"
#include "core/i_localization_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "core/language_drop_down.h"
#include "core/localization_settings.h"
#include "core/localization_wizard_util.h"
#include "core/localized_format_text.h"
#include "core/register_core_services.h"
#include "core/scriptable_language_rooms.h"
#include "engine/math/random.h"
#include "core/text_localizable_entity.h"
#include "core/text_localization.h"
#include "core/text_localization_manager.h"
#include "core/texture_localizable_entity.h"
#include "core/texture_localization_manager.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/platform/application_info.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "engine/render/texture2d.h"
#include "engine/log/debug.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"

using namespace LocalizationWizard;
using engine::GameObject;

namespace {

class LocalizationTest : public engine::testing::ResetFixture {
 protected:
  // The base set-up runs first, then the types are registered and the device language is fixed to
  // English, so a test that chooses no language starts with English texts such as "Play".
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    DeviceLanguage::Set(SystemLanguage::English);
  }
  // Reads the raw stored name. UserLanguage() would not do here, since it stores a language itself
  // when there is none yet.
  static std::string Stored() {
    return engine::KeyValueStore::Instance().GetString(LocalizationWizardUtil::LANGUAGE_PREF_TAG);
  }
  engine::World world;
};

// Russian is offered, so it is taken and stored; Thai is not, so defaultLanguage (English) is
// taken and stored instead.
TEST_F(LocalizationTest, FirstStartTakesAnOfferedDeviceLanguageElseTheDefaultAndKeepsIt) {
  struct Case {
    SystemLanguage device;
    SystemLanguage expected;
  };
  for (Case c : {Case{SystemLanguage::Russian, SystemLanguage::Russian}, Case{SystemLanguage::Thai, SystemLanguage::English}}) {
    // Emptying the store brings back a first start; otherwise the second case would read the
    // Russian stored by the first.
    engine::KeyValueStore::Instance().DeleteAll();
    DeviceLanguage::Set(c.device);
    EXPECT_EQ(LocalizationSettings::UserLanguage(), c.expected);
    EXPECT_EQ(Stored(), SystemLanguageName(c.expected));
    DeviceLanguage::Set(SystemLanguage::German);  // a later change of the device does not matter
    EXPECT_EQ(LocalizationSettings::UserLanguage(), c.expected);
  }
  // A valid stored name is used as it stands, so a value written straight into the store replaces
  // the earlier choice.
  engine::KeyValueStore::Instance().SetString(LocalizationWizardUtil::LANGUAGE_PREF_TAG, "German");
  EXPECT_EQ(LocalizationSettings::UserLanguage(), SystemLanguage::German);
}

TEST_F(LocalizationTest, SwitchingTheLanguageReTextsEnabledLabelsAndMissingIdsFallBack) {
  GameObject::Create("Localization")->AddComponent<TextLocalizationManager>();
  GameObject* label = GameObject::Create("PlayLabel");
  // The label stays inactive while it is put together, so that the entity already has its ID and a
  // Text beside it when it is enabled.
  label->SetActive(false);
  auto& text = label->AddComponent<engine::Text>();
  label->AddComponent<TextLocalizableEntity>().ID = "play";
  label->SetActive(true);
  EXPECT_EQ(text.text, "Play");
  EXPECT_EQ(TextLocalization::Localize("shop"), "Shop");

  // Nothing touches the label here: its text changes only because the switch reaches the manager
  // and, through it, the enabled entity.
  LocalizationSettings::SetUserLanguage(SystemLanguage::Russian);
  EXPECT_EQ(Stored(), "Russian");
  EXPECT_EQ(text.text, "Играть");
  EXPECT_EQ(TextLocalization::Localize("shop"), "Магазин");

  engine::LogCapture log;
  // A missing id comes back as its own text, with one log line naming it, so a gap in the data
  // shows up on screen as the id.
  EXPECT_EQ(TextLocalization::Localize("no_such_id"), "no_such_id");
  EXPECT_EQ(log.Count("Cannot resolve id: no_such_id"), 1);
  EXPECT_EQ(TextLocalization::Localize(""), "");
  // An id is compared, never put into a query: quotes and brackets are just characters.
  EXPECT_EQ(TextLocalization::Localize("x' or '1'='1"), "x' or '1'='1");
  EXPECT_EQ(TextLocalization::Localize("a]["), "a][");
}

TEST_F(LocalizationTest, LocalizeFormatFillsTheLocalizedFormatAndNeverFails) {
  // Without a manager there is no format to fill, so the id itself comes back and the value 100 is
  // dropped.
  EXPECT_EQ(TextLocalization::LocalizeFormat("reward_format", 100), "reward_format");  // no manager yet
  GameObject::Create("Localization")->AddComponent<TextLocalizationManager>();
  EXPECT_EQ(TextLocalization::LocalizeFormat("reward_format", 100), "Reward: 100");
  // Capture starts after the successful calls, so the one error counted below belongs to the call
  // with the missing value.
  engine::LogCapture log;
  EXPECT_EQ(TextLocalization::LocalizeFormat("reward_format"), "Reward: {0}");  // too few values: shown as is
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(LocalizationTest, UnknownLanguageOrMalformedFileLeavesTheManagerWithoutDataAndTextsFallBack) {
  engine::testing::TempDir data;
  // Only English is offered, and its data file lacks the closing data tag, so the settings load
  // but the language file does not parse.
  data.Write("Resources/Settings.json", R"({"LanguageStates": [{"name": "English", "language": "English"}]})");
  data.Write("Resources/English/Data.xml", "<data><text id=\"play\">Play</text>");  // cut short
  // The path has to change before the manager is created and before the settings are first used
  // here, because the settings asset is kept once loaded.
  engine::Application::SetDataPath(data.Path());
  engine::LogCapture log;
  auto& manager = GameObject::Create("Localization")->AddComponent<TextLocalizationManager>();
  EXPECT_FALSE(manager.IsAvailable());
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot parse language file English/Data"), 1);
  EXPECT_EQ(TextLocalization::Localize("play"), "play");
  EXPECT_EQ(manager.GetValue("play"), "play");
  // Two lookups came before this check, one through TextLocalization and one on the manager, yet
  // the message appears once.
  EXPECT_EQ(log.Count("LocalizationData has not been initialized!"), 1);

  log.Clear();
  LocalizationSettings::SetUserLanguage(SystemLanguage::German);  // no German file
  EXPECT_FALSE(manager.IsAvailable());
  EXPECT_EQ(TextLocalization::Localize("play"), "play");

  // "Klingon" is no language name, so the choice is made anew as on a first start: the device says
  // English, which is offered, and one warning is logged.
  engine::KeyValueStore::Instance().SetString(LocalizationWizardUtil::LANGUAGE_PREF_TAG, "Klingon");
  EXPECT_EQ(LocalizationSettings::UserLanguage(), SystemLanguage::English);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "Unknown stored language"), 1);
}

TEST_F(LocalizationTest, FirstEntryOfAnIdWinsAndEditsStayInMemory) {
  auto data = LocalizationData::Parse(R"(<data><text id="a">one</text><text id="a">two</text><text id="b">B</text></data>)",
                                      "test");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Find("a"), "one");
  // Keys() names a repeated id once, at the place of its first entry.
  EXPECT_EQ(data->Keys(), (std::vector<std::string>{"a", "b"}));
  // Markup inside an entry is part of its text.
  struct Case {
    const char* entry;
    const char* text;
  };
  // Tags inside an entry come back as written, while entities are decoded: "Tom &amp; Jerry" reads
  // as "Tom & Jerry". An empty entry is valid and gives an empty text.
  for (Case c : {Case{"Hello <b>bold</b> world", "Hello <b>bold</b> world"},
                 Case{"<color>red</color><br/>and &amp; more", "<color>red</color><br/>and & more"},
                 Case{"Tom &amp; Jerry", "Tom & Jerry"}, Case{"", ""}}) {
    auto one = LocalizationData::Parse(std::string(R"(<data><text id="x">)") + c.entry + "</text></data>", "test");
    ASSERT_NE(one, nullptr) << c.entry;
    EXPECT_EQ(one->Find("x"), c.text);
  }
  // Set() with a new id puts the entry at the front of the keys, not at the end.
  data->Set("c", "C");
  EXPECT_EQ(data->Keys().front(), "c");
  EXPECT_FALSE(data->Remove("absent"));
  // Remove() takes away only the first entry with the id, so the second "a", hidden until now, is
  // found next and gives "two".
  EXPECT_TRUE(data->Remove("a"));
  EXPECT_EQ(data->Find("a"), "two");
  // Well-formed XML is not enough: a root element other than data makes Parse return null.
  EXPECT_EQ(LocalizationData::Parse("<other/>", "test"), nullptr);
}

TEST_F(LocalizationTest, ResourceNameOfAnAssetPath) {
  // Folders after "/Resources/" stay in the name and the extension goes; a path without that
  // folder gives an empty name.
  EXPECT_EQ(LocalizationWizardUtil::GetResourceName("Assets/LocalizationWizard/Resources/English/Data.xml"), "English/Data");
  EXPECT_EQ(LocalizationWizardUtil::GetResourceName("Assets/Other/English/Data.xml"), "");
}

TEST_F(LocalizationTest, DropDownOffersTheLanguagesAndChoosingOneSwitches) {
  GameObject::Create("Localization")->AddComponent<TextLocalizationManager>();
  GameObject* go = GameObject::Create("Languages");
  // The drop-down is filled on activation, so the Dropdown has to be on the object before that.
  go->SetActive(false);
  auto& dropdown = go->AddComponent<engine::Dropdown>();
  go->AddComponent<LanguageDropDown>();
  go->SetActive(true);
  ASSERT_EQ(dropdown.options.size(), 2u);
  EXPECT_EQ(dropdown.options[1].text, "Русский");
  // Index 0 is the current language, English; options follow the order of the offered languages,
  // so index 1 is Russian.
  EXPECT_EQ(dropdown.Value(), 0);
  // Setting the value stands in for the player's choice: the change is stored and also reaches the
  // text manager.
  dropdown.SetValue(1);
  EXPECT_EQ(LocalizationSettings::UserLanguage(), SystemLanguage::Russian);
  EXPECT_EQ(TextLocalization::Localize("play"), "Играть");
}

TEST_F(LocalizationTest, FormatTextPutsItsArgumentIntoTheLocalizedFormat) {
  GameObject::Create("Localization")->AddComponent<TextLocalizationManager>();
  GameObject* go = GameObject::Create("Reward");
  go->SetActive(false);
  auto& text = go->AddComponent<engine::Text>();
  auto& format = go->AddComponent<LocalizedFormatText>();
  // Both fields are set before activation because the component formats its text in OnEnable; the
  // format "Reward: {0}" with "500" gives "Reward: 500".
  format.formatId = "reward_format";
  format.arg = "500";
  go->SetActive(true);
  EXPECT_EQ(text.text, "Reward: 500");
}

}  // namespace

namespace {

TEST_F(LocalizationTest, RoomLanguageIsChosenOnceAndKeptApartFromTheGameLanguage) {
  ScriptableLanguageRooms rooms;
  rooms.LanguageStates = {{"English", RoomLanguage::English, nullptr}, {"Hindi", RoomLanguage::Hindi, nullptr}};
  // The game itself could run in Russian, but the rooms offer only English and Hindi, so the room
  // language becomes English and is stored under its own key.
  DeviceLanguage::Set(SystemLanguage::Russian);  // not in the rooms' list
  EXPECT_EQ(rooms.OnlineLanguage(), RoomLanguage::English);
  EXPECT_EQ(engine::KeyValueStore::Instance().GetString(ScriptableLanguageRooms::ONLINE_LANGUAGE_PREF_TAG), "English");
  rooms.SetOnlineLanguage(RoomLanguage::Hindi);
  EXPECT_EQ(rooms.OnlineLanguage(), RoomLanguage::Hindi);
  EXPECT_EQ(rooms.IndexOf(RoomLanguage::Hindi), 1);
  // A language that is not in the list has index -1, so callers must check before indexing with
  // the result.
  EXPECT_EQ(rooms.IndexOf(RoomLanguage::Urdu), -1);
  // The spelling "Hugarian" is accepted as a name for Hungarian; dropping it would break this
  // lookup.
  EXPECT_EQ(RoomLanguageFromName("Hugarian"), RoomLanguage::Hungarian);
  EXPECT_EQ(RoomLanguageName(RoomLanguage::Malaysia), "Malaysia");
  // Adding() leaves two entries, but the second turns from Hindi into Russian, so an index found
  // earlier may no longer fit.
  rooms.Adding();
  ASSERT_EQ(rooms.LanguageStates.size(), 2u);
  EXPECT_EQ(rooms.LanguageStates[1].language, RoomLanguage::Russian);
}

// Language files come from outside: cut or damaged text never crashes, and what parses writes
// back to a file that parses to the same entries.
TEST_F(LocalizationTest, DamagedLanguageFilesNeverCrashAndWhatParsesRoundTrips) {
  const auto* english = engine::Resources::Load<engine::TextAsset>("English/Data");
  ASSERT_NE(english, nullptr);
  // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
  engine::Random::Generator rng(99);
  engine::LogCapture log;
  for (int i = 0; i < 300; ++i) {
    std::string text = english->text;
    int edits = rng.Range(1, 6);
    for (int e = 0; e < edits; ++e) {
      // The position may equal the text's length, which erase, insert and resize still accept;
      // anything larger would make erase and insert throw.
      std::size_t at = static_cast<std::size_t>(rng.Range(0, static_cast<int>(text.size())));
      switch (rng.Range(0, 3)) {
        case 0: text.erase(at, static_cast<std::size_t>(rng.Range(1, 40))); break;
        // The characters are those that matter to XML, plus a zero byte and a plain x; the zero
        // byte checks that parsing copes with text that is not a C string.
        case 1: text.insert(at, 1, "<>&'\"\0x"[rng.Range(0, 7)]); break;
        default: text.resize(at); break;
      }
    }
    auto data = LocalizationData::Parse(text, "fuzz");
    // Rejecting damaged text is a valid outcome; only text that still parses has to survive the
    // round trip.
    if (!data) continue;
    auto again = LocalizationData::Parse(data->ToXml(), "fuzz again");
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->Keys(), data->Keys());
    for (auto& k : data->Keys()) ASSERT_EQ(again->Find(k), data->Find(k));
  }
}

}  // namespace

namespace {

TEST_F(LocalizationTest, SoundSourceTakesTheClipOfItsLanguage) {
  engine::testing::TempDir data;
  data.Write("Resources/Settings.json", R"({"LanguageStates": [{"name": "English", "language": "English"},
                                                               {"name": "Русский", "language": "Russian"}]})");
  // The entry's text is the clip's name, not something to display: "voice/hello_en" is found as
  // audio/voice/hello_en.json under the data path.
  data.Write("Resources/English/Voice.xml", R"(<data><text id="greeting">voice/hello_en</text></data>)");
  data.Write("Resources/Russian/Voice.xml", R"(<data><text id="greeting">voice/hello_ru</text></data>)");
  data.Write("audio/voice/hello_en.json", R"({"length": 1.0})");
  data.Write("audio/voice/hello_ru.json", R"({"length": 1.4})");
  engine::Application::SetDataPath(data.Path());
  GameObject* managers = GameObject::Create("Localization");
  // The manager is inactive until fileName is set, so that it loads the Voice files when enabled.
  managers->SetActive(false);
  managers->AddComponent<AudioLocalizationManager>().fileName = "Voice";
  managers->SetActive(true);
  GameObject* speaker = GameObject::Create("Speaker");
  speaker->SetActive(false);
  auto& source = speaker->AddComponent<engine::AudioSource>();
  speaker->AddComponent<AudioLocalizableEntity>().ID = "greeting";
  speaker->SetActive(true);
  ASSERT_NE(source.clip, nullptr);
  EXPECT_EQ(source.clip->Name(), "voice/hello_en");
  EXPECT_TRUE(source.isPlaying());  // plays on awake
  // The switch replaces the clip on the existing source; the speaker is neither rebuilt nor
  // enabled again.
  LocalizationSettings::SetUserLanguage(SystemLanguage::Russian);
  EXPECT_EQ(source.clip->Name(), "voice/hello_ru");
}

}  // namespace

namespace {

// Gives an empty string for a property without a texture, so tests can compare names without
// checking for null.
std::string TextureOf(const engine::Material* material, const char* property = "_MainTex") {
  const auto* texture = material->GetTexture(property);
  return texture ? texture->Name() : "";
}

TEST_F(LocalizationTest, RendererTakesTheTextureOfItsLanguageOnTheChosenMaterial) {
  GameObject* managers = GameObject::Create("Localization");
  managers->SetActive(false);
  managers->AddComponent<TextureLocalizationManager>().fileName = "Textures";
  managers->SetActive(true);
  engine::Material body, sign;
  body.SetName("body");
  sign.SetName("sign");
  GameObject* billboard = GameObject::Create("Billboard");
  billboard->SetActive(false);
  auto& renderer = billboard->AddComponent<engine::MeshRenderer>();
  // Two slots are filled so the test can show that only slot 1 changes and the body material in
  // slot 0 is left alone.
  renderer.SetSharedMaterials({&body, &sign});
  auto& entity = billboard->AddComponent<TextureLocalizableEntity>();
  entity.ID = "game_logo";
  entity.materialndex = 1;
  billboard->SetActive(true);

  // Its own copy of the slot changes; the shared material that other renderers draw stays.
  engine::Material* shown = renderer.SharedMaterials()[1];
  ASSERT_TRUE(renderer.OwnsMaterial(shown));
  EXPECT_EQ(TextureOf(shown), "Textures/game_logo_en");
  EXPECT_EQ(TextureOf(&sign), "");
  EXPECT_EQ(TextureOf(renderer.SharedMaterials()[0]), "");
  // The pointer taken before the switch is read again after it, so the renderer's own copy has to
  // be reused, not replaced.
  LocalizationSettings::SetUserLanguage(SystemLanguage::Russian);
  EXPECT_EQ(TextureOf(shown), "Textures/game_logo_ru");
  EXPECT_EQ(entity.GetItem("game_logo").path, "Textures/game_logo_ru");
}

// Whatever is wrong, one line says what, and the picture shown stays.
TEST_F(LocalizationTest, TextureEntityKeepsItsPictureOnBadInput) {
  auto& manager = GameObject::Create("Localization")->AddComponent<TextureLocalizationManager>();
  // Entries go straight into the manager's memory: one names a texture that loads, the other one
  // that does not.
  manager.AddRawValue("game_logo", "Textures/game_logo_en");
  manager.AddRawValue("lost_logo", "Textures/no_such_texture");
  struct Case {
    const char* what;
    const char* id;
    int slot;
    bool renderer;
    const char* log;
  };
  // One thing is wrong in each case. The renderer has a single material, so slot 1 is already past
  // the end.
  for (Case c : {Case{"unknown id", "no_such_id", 0, true, "Cannot resolve id: no_such_id"},
                 Case{"missing texture", "lost_logo", 0, true, "Cannot load localized texture Textures/no_such_texture"},
                 Case{"slot past the end", "game_logo", 1, true, "has no material 1"},
                 Case{"negative slot", "game_logo", -1, true, "has no material -1"},
                 Case{"no renderer", "game_logo", 0, false, "has no renderer"}}) {
    engine::Material picture;
    auto previous = std::make_unique<engine::Texture2D>();
    previous->SetName("previous");
    picture.SetMainTexture(previous.get());
    GameObject* go = GameObject::Create("Sign");
    go->SetActive(false);
    if (c.renderer) go->AddComponent<engine::MeshRenderer>().SetSharedMaterial(&picture);
    auto& entity = go->AddComponent<TextureLocalizableEntity>();
    entity.ID = c.id;
    entity.materialndex = c.slot;
    // With the shared material in use, a wrong write would land in picture itself, where the check
    // below would see it.
    entity.useSharedMaterial = true;
    engine::LogCapture log;
    go->SetActive(true);
    // The total is checked as well as the wording, so a second message about the same fault fails
    // the test.
    EXPECT_EQ(log.Entries().size(), 1u) << c.what;
    EXPECT_EQ(log.Count(c.log), 1) << c.what;
    EXPECT_EQ(TextureOf(&picture), "previous") << c.what;
    // The object must go at once: its renderer refers to picture, which ends with this pass of the
    // loop.
    engine::DestroyImmediate(go);
  }
  // The same entity set right writes the shared material, under the property it names.
  engine::Material shared;
  GameObject* go = GameObject::Create("Sign");
  go->SetActive(false);
  auto& renderer = go->AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(&shared);
  auto& entity = go->AddComponent<TextureLocalizableEntity>();
  entity.ID = "game_logo";
  entity.useSharedMaterial = true;
  entity.textureName = "_DetailAlbedoMap";
  go->SetActive(true);
  EXPECT_EQ(TextureOf(&shared, "_DetailAlbedoMap"), "Textures/game_logo_en");
  // Writing to the shared material makes no copy, so the renderer still holds the very same one.
  EXPECT_EQ(renderer.SharedMaterial(), &shared);
}

TEST_F(LocalizationTest, ApplicationNameTextShowsTheProductName) {
  // The second name differs from the default, so a label with a fixed text could not pass both
  // rounds.
  for (const char* name : {engine::ApplicationInfo::kDefaultProductName, "Drivo Beta"}) {
    engine::ApplicationInfo::SetProductName(name);
    GameObject* go = GameObject::Create("Title");
    go->SetActive(false);
    auto& text = go->AddComponent<engine::Text>();
    go->AddComponent<ApplicationNameText>();
    go->SetActive(true);
    EXPECT_EQ(text.text, name);
  }
  // The product name is set through a static call and would outlast the loop, so the default is
  // put back.
  engine::ApplicationInfo::SetProductName(engine::ApplicationInfo::kDefaultProductName);
  engine::LogCapture log;
  // Without a Text on the object the component only warns.
  GameObject::Create("Bare")->AddComponent<ApplicationNameText>();
  EXPECT_EQ(log.Count(engine::LogType::Warning, "has no text label"), 1);
}

}  // namespace
