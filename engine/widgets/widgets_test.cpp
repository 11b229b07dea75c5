/*
 * Exercises the widget set and its path-driven input with googletest, either through components
 * built in code or through scenes loaded from JSON. Tests declare a World before creating objects,
 * because GameObject::Create is not told which world to use. The fixture registers the types and
 * points the data path at a temporary directory, which scene and resource files need before they
 * can load. Outcomes are read from recorders: small behaviours and listener lambdas that append
 * strings in call order, and LogCapture for refusals. Comparing whole sequences catches extra,
 * missing and reordered events alike.
 */
#include "engine/widgets/widgets.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/sprite_atlas.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"

namespace engine {
namespace {

// A scene-side receiver of wired events.
class Receiver : public Behaviour {
 public:
  // One entry per handler call, oldest first. The argument is part of the text, so Take called
  // with 7 leaves "Take7" and one comparison covers the method, its value and its order.
  std::vector<std::string> calls;
  void Show() { calls.push_back("Show"); }
  void Take(int v) { calls.push_back("Take" + std::to_string(v)); }
  void Flag(bool b) { calls.push_back(b ? "Flag1" : "Flag0"); }
  // Maps the strings a scene file uses as "method" to member functions. A name missing here cannot
  // be bound to this type, which the "Nope" binding below relies on.
  static void Handlers(HandlerTable& h) {
    h("Show", &Receiver::Show);
    h("Take", &Receiver::Take);
    h("Flag", &Receiver::Flag);
  }
};

// Shared setup for tests that load scene or resource files; the layout test at the end does
// without it.
class WidgetsTest : public ::testing::Test {
 protected:
  // Registration has to come before a scene load, which finds "Receiver" and the widget types by
  // name. Unloading after the path change makes each test start without assets that an earlier
  // directory supplied.
  void SetUp() override {
    RegisterWidgetTypes(TypeRegistry::Global());
    TypeRegistry::Global().Register<Receiver>("Receiver");
    RegisterAssetLoaders();
    Application::SetDataPath(dir_.Path());
    Resources::UnloadAll();
  }
  // Drops what this test loaded, so that no asset outlives the directory it came from.
  void TearDown() override { Resources::UnloadAll(); }

  // Creates a named object under the parent and returns it, so calls nest: Child(Child(panel,
  // "Coins"), "Buy") builds two levels. Passing false to SetParent keeps the local placement
  // instead of the world one.
  GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    return go;
  }
  // Holds the files of one test. googletest builds a new fixture for each test, so no file carries
  // over to the next.
  testing::TempDir dir_;
};

// The counters a and c tell the two listeners apart, so a removal that hits the wrong one shows up
// as a wrong count.
TEST_F(WidgetsTest, ButtonListenersAreAddedRemovedAndReplaced) {
  World world;
  Button& b = GameObject::Create("B")->AddComponent<Button>();
  int a = 0, c = 0;
  // The token is the handle for removing this one listener; a lambda has no equality by which it
  // could be found again.
  int tokenA = b.onClick.AddListener([&] { ++a; });
  b.onClick.AddListener([&] { ++c; });
  EXPECT_TRUE(b.Click());
  b.onClick.RemoveListener(tokenA);
  EXPECT_TRUE(b.Click());
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 2);
  // After this the earlier listeners must stay silent: a goes from 1 to 11 through the new
  // listener alone, and c stays at 2.
  b.onClick.RemoveAllListeners();
  b.onClick.AddListener([&] { a += 10; });
  b.Click();
  EXPECT_EQ(a, 11);
  EXPECT_EQ(c, 2);
  // A button that is not interactable reports false from Click and raises nothing, so a remains
  // 11.
  b.SetInteractable(false);
  EXPECT_FALSE(b.Click());
  EXPECT_EQ(a, 11);
}

TEST_F(WidgetsTest, ToggleGroupKeepsExactlyOneOn) {
  World world;
  GameObject* root = GameObject::Create("Tabs");
  ToggleGroup& group = root->AddComponent<ToggleGroup>();
  std::vector<Toggle*> t;
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    Toggle& tg = Child(root, ("T" + std::to_string(i)).c_str())->AddComponent<Toggle>();
    // The starting state is set before the toggle joins the group and gets its listener, so seen
    // holds nothing but the changes made later.
    tg.SetIsOnWithoutNotify(i == 0);
    tg.SetGroup(&group);
    // The index is captured by value because i changes with the loop, while seen is shared by
    // reference. "0-" reads as toggle 0 going off.
    tg.onValueChanged.AddListener([&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? "+" : "-")); });
    t.push_back(&tg);
  }
  t[2]->SetIsOn(true);
  // Switching T2 on makes the group switch T0 off, and the off event is heard first. T1 was
  // already off and raises nothing.
  EXPECT_EQ(seen, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{t[2]}));
  // The last one on stays on while the group does not allow switching off.
  t[2]->SetIsOn(false);
  EXPECT_TRUE(t[2]->IsOn());
  group.allowSwitchOff = true;
  t[2]->SetIsOn(false);
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetsTest, SliderClampsAndRoundsWithWholeNumbers) {
  World world;
  Slider& s = GameObject::Create("S")->AddComponent<Slider>();
  s.minValue = 0;
  s.maxValue = 3;
  s.wholeNumbers = true;
  std::vector<float> got;
  s.onValueChanged.AddListener([&](float v) { got.push_back(v); });
  // With range 0 to 3 and whole numbers, 1.4 rounds to 1 and 1.6 to 2, while 7 and -1 are clamped
  // to the ends 3 and 0.
  struct Case {
    float in, out;
  } cases[] = {{1.4f, 1}, {1.6f, 2}, {2.2f, 2}, {7, 3}, {-1, 0}};
  for (auto c : cases) {
    s.SetValue(c.in);
    EXPECT_FLOAT_EQ(s.Value(), c.out) << c.in;
  }
  EXPECT_EQ(got, (std::vector<float>{1, 2, 3, 0}));  // 2.2 rounds to the same 2: no event
  // The last input, -1, left the value at 0, so the normalized value is (0 - 0) / (3 - 0) = 0.
  EXPECT_FLOAT_EQ(s.NormalizedValue(), 0);
}

TEST_F(WidgetsTest, SceneWiredEventsReachTheirHandlers) {
  World world;
  // The bindings cover several spellings: a separate "component" key, a target without a
  // component, and a component after a colon. A binding with a constant passes that constant; Flag
  // has none and receives the toggle's new value.
  auto file = dir_.Write("scenes/ui.json", R"({"objects":[
    {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
      {"name":"Shop","components":[{"type":"Receiver"}]},
      {"name":"Buy","components":[{"type":"Button","onClick":[
          {"target":"Canvas/Shop","component":"Receiver","method":"Show"},
          {"target":"Canvas/Shop","method":"Take","int":7},
          {"target":"Canvas/Shop","method":"Nope"}]}]},
      {"name":"Sound","components":[{"type":"Toggle","isOn":false,"onValueChanged":[
          {"target":"Canvas/Shop:Receiver","method":"Flag"},
          {"target":"Canvas/Shop","method":"SetActive","bool":false}]}]}
    ]}]})");
  ASSERT_NE(SceneManager::LoadSceneFile(file), nullptr);
  // Fetched before the toggle is set, because that event deactivates Shop and a path lookup finds
  // active objects only.
  auto* shop = GameObject::Find("Canvas/Shop")->GetComponent<Receiver>();
  LogCapture log;
  EXPECT_TRUE(Widgets::Click("Canvas/Buy"));
  // The calls run in file order. The unknown third method costs a log line, but neither undoes the
  // first two nor makes Click return false.
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"Show", "Take7"}));
  EXPECT_TRUE(log.Contains("no handler \"Nope\""));
  EXPECT_TRUE(Widgets::SetToggle("Canvas/Sound", true));
  // Flag is bound ahead of SetActive and gets true from the toggle. SetActive gets its own
  // constant false although the toggle went on, so Shop ends inactive.
  EXPECT_EQ(shop->calls.back(), "Flag1");
  EXPECT_FALSE(shop->gameObject().ActiveSelf());

  // What a file binds, a saved scene writes back.
  Json saved = SceneManager::SaveScene(SceneManager::GetActiveScene());
  std::string text = saved.dump();
  EXPECT_NE(text.find("\"method\":\"Take\""), std::string::npos);
  EXPECT_NE(text.find("\"int\":7"), std::string::npos);
}

TEST_F(WidgetsTest, ConstantsThatDoNotFitTheHandlerAreRefusedLikeAWrongType) {
  struct Case {
    const char* constant;
    const char* call;  // empty: refused
  };
  // A float constant bound to an int parameter is cut toward zero, so 2.9 gives 2 and -2.9 gives
  // -2. The range is that of a 32-bit int: -2147483648 is its lowest value and fits, while
  // 2147483648 is one above its highest and is refused. The check has to come before the cast,
  // since converting an out-of-range float to int is undefined in C++.
  const Case cases[] = {{R"("float":2.9)", "Take2"},   {R"("float":-2.9)", "Take-2"},
                        {R"("float":1e10)", ""},       {R"("float":-3e9)", ""},
                        {R"("float":2147483648)", ""}, {R"("float":-2147483648)", "Take-2147483648"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constant);
    // A new world for each case keeps the lookup of "Shop" from finding the object loaded by the
    // case before.
    World world;
    auto file = dir_.Write("scenes/ui.json", std::string(R"({"objects":[{"name":"Shop","components":[{"type":"Receiver"},
        {"type":"Button","onClick":[{"target":"Shop","component":"Receiver","method":"Take",)") +
                                                 c.constant + "}]}]}]}");
    ASSERT_NE(SceneManager::LoadSceneFile(file), nullptr);
    LogCapture log;
    // Click reports that the button was pressed, not that its bindings ran, so it is true for
    // refused constants too. The receiver's calls and the warning count tell the cases apart.
    EXPECT_TRUE(Widgets::Click("Shop"));
    auto* shop = GameObject::Find("Shop")->GetComponent<Receiver>();
    if (*c.call) {
      EXPECT_EQ(shop->calls, (std::vector<std::string>{c.call}));
    } else {
      EXPECT_TRUE(shop->calls.empty());
      EXPECT_EQ(log.Count(LogType::Warning, "Scene event: Shop has no handler \"Take\" on Receiver"), 1);
    }
  }
}

TEST_F(WidgetsTest, MalformedSceneEventBindingsAreLoggedNotFatal) {
  World world;
  // Covers a number in place of a binding, a target that is not a string, a missing target, a path
  // that leads nowhere, a constant of the wrong type, and an onClick that is a single object
  // instead of a list.
  auto file = dir_.Write("scenes/bad.json", R"({"objects":[
    {"name":"Buy","components":[{"type":"Button","onClick":[5, {"target":3}, {"method":"Show"},
        {"target":"Nowhere","method":"Show"}, {"target":"Buy","method":"Click","int":"x"}]}]},
    {"name":"Sell","components":[{"type":"Button","onClick":{"target":"Buy"}}]}]})");
  // Capture starts before the load, because bad bindings may be reported while the file is read as
  // well as when the event is raised.
  LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneFile(file), nullptr);
  EXPECT_GT(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
  auto* buy = GameObject::Find("Buy")->GetComponent<Button>();
  EXPECT_TRUE(buy->Click());  // every bad call logs and is skipped
  EXPECT_TRUE(log.Contains("has no target"));
  // Buy's last binding calls Click on Buy itself, which raises onClick again from inside its own
  // calls. A depth limit ends this with a log line; without it the recursion would exhaust the
  // stack.
  EXPECT_TRUE(log.Contains("raised from its own calls too deeply"));
  EXPECT_TRUE(GameObject::Find("Sell")->GetComponent<Button>()->Click());
}

TEST_F(WidgetsTest, WidgetsAreDrivenByPathOnlyWhenReachableAndInteractable) {
  World world;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = Child(canvas, "Shop");
  CanvasGroup& group = panel->AddComponent<CanvasGroup>();
  // Buy sits two levels below the CanvasGroup, with a plain Coins object between, so the checks
  // must look at groups on ancestors and not just on the parent.
  Button& buy = Child(Child(panel, "Coins"), "Buy")->AddComponent<Button>();
  Dropdown& lang = Child(panel, "Lang")->AddComponent<Dropdown>();
  lang.AddOptions(std::vector<std::string>{"English", "Deutsch"});
  InputField& name = Child(panel, "Name")->AddComponent<InputField>();
  name.characterLimit = 4;
  int clicks = 0;
  buy.onClick.AddListener([&] { ++clicks; });

  LogCapture log;
  EXPECT_TRUE(Widgets::Click("Canvas/Shop/Coins/Buy"));
  EXPECT_TRUE(Widgets::Tap("Canvas/Shop/Coins/Buy"));
  // Click and Tap each raise onClick once, though one goes to the button directly and the other
  // through pointer events.
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(Widgets::SelectOption("Canvas/Shop/Lang", 1));
  EXPECT_EQ(lang.Value(), 1);
  // Two options give the indices 0 and 1, so 5 is out of range and is refused.
  EXPECT_FALSE(Widgets::SelectOption("Canvas/Shop/Lang", 5));
  std::string ended;
  name.onEndEdit.AddListener([&](std::string s) { ended = s; });
  EXPECT_TRUE(Widgets::EnterText("Canvas/Shop/Name", "Günther"));
  // The limit counts characters, not bytes: "Günt" is four characters but five bytes in UTF-8, as
  // ü takes two. Cutting at four bytes would give "Gün".
  EXPECT_EQ(ended, "Günt");

  // From here one condition at a time blocks the button and is then restored, so each refusal has
  // a single cause.
  group.interactable = false;
  EXPECT_FALSE(Widgets::Click("Canvas/Shop/Coins/Buy"));
  EXPECT_TRUE(log.Contains("is not interactable"));
  group.interactable = true;
  group.blocksRaycasts = false;
  EXPECT_FALSE(Widgets::Click("Canvas/Shop/Coins/Buy"));
  group.blocksRaycasts = true;
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(Widgets::Click("Canvas/Shop/Coins/Buy"));
  canvas->GetComponent<Canvas>()->SetEnabled(true);
  // An inactive ancestor makes the path lookup itself fail, so the message differs from the one
  // for a control that is not interactable.
  panel->SetActive(false);
  EXPECT_FALSE(Widgets::Click("Canvas/Shop/Coins/Buy"));
  EXPECT_TRUE(log.Contains("no active object"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, RichTextDrawsWithoutItsTagsAndPlainTextDrawsThemLiterally) {
  World world;
  Text& label = GameObject::Create("Label")->AddComponent<Text>();
  struct Case {
    const char* text;
    const char* rich;
  } cases[] = {
      {"<b>Bo</b>b", "Bob"},
      {"<size=40>Max</size> <color=#ff0000>red</color>", "Max red"},
      {"<size=>x <size> a<b", "<size=>x <size> a<b"},
      {"<i>é</i><u>", "é<u>"},
  };
  // One label serves all cases, so its layout must follow direct writes to text and
  // supportRichText. A tag with a missing value, such as "<size=>", and an unknown one, such as
  // "<u>", stay in the visible text.
  for (const Case& c : cases) {
    label.text = c.text;
    label.supportRichText = true;
    EXPECT_EQ(label.VisibleText(), c.rich) << c.text;
    EXPECT_EQ(label.LabelLayout().text, c.rich) << c.text;
    label.supportRichText = false;
    EXPECT_EQ(label.LabelLayout().text, c.text);
  }
}

TEST_F(WidgetsTest, AnEndOfEditingSaysWhetherItWasCancelled) {
  World world;
  InputField& field = GameObject::Create("Field")->AddComponent<InputField>();
  std::vector<bool> ends;
  // WasCanceled is read inside the listener, so the field has to set it before raising onEndEdit.
  field.onEndEdit.AddListener([&](std::string) { ends.push_back(field.WasCanceled()); });
  // Cancelling, confirming and cancelling again on one field shows that each edit sets the flag
  // anew and does not keep the last one.
  for (bool cancel : {true, false, true}) {
    ASSERT_TRUE(field.ActivateInputField());
    field.DeactivateInputField(cancel);
  }
  field.DeactivateInputField(true);  // not editing: no end
  EXPECT_EQ(ends, (std::vector<bool>{true, false, true}));
}

TEST_F(WidgetsTest, AnIndexPicksOneOfSameNamedSiblings) {
  World world;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* list = Child(canvas, "List");
  // Indexed by creation order, not by the number in the path; the two differ once a sibling is
  // inactive.
  std::vector<int> clicks(3);
  std::vector<GameObject*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(Child(list, "Item(Clone)"));
    items.back()->AddComponent<Button>().onClick.AddListener([&clicks, i] { ++clicks[i]; });
  }
  LogCapture log;
  // Without an index (or with text that is no index) a path reads as GameObject::Find does.
  EXPECT_TRUE(Widgets::Click("Canvas/List/Item(Clone)"));
  EXPECT_TRUE(Widgets::Click("Canvas/List/Item(Clone)[2]"));
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
  // "[x]" is not a number, so it stays part of the name, and no object is called that.
  EXPECT_EQ(Widgets::Find("Canvas/List/Item(Clone)[x]"), nullptr);
  // Inactive siblings are not counted.
  items[0]->SetActive(false);
  // With items[0] inactive the numbering shifts: [0] is items[1] and [1] is items[2]. The next
  // click therefore raises clicks[2] to 2, and [2] finds nothing.
  EXPECT_EQ(Widgets::Find("Canvas/List/Item(Clone)[0]"), items[1]);
  EXPECT_TRUE(Widgets::Click("Canvas/List/Item(Clone)[1]"));
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 2}));
  EXPECT_FALSE(Widgets::Click("Canvas/List/Item(Clone)[2]"));
  EXPECT_TRUE(log.Contains("no active object at Canvas/List/Item(Clone)[2]"));
}

// Writes every pointer event it gets, with the position.
class PointerLog : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerExitHandler {
 public:
  // Down and up carry the x position cut to an int, which shows whether a release happens at the
  // press point or where the pointer was last moved.
  std::vector<std::string> got;
  void OnPointerDown(PointerEventData& d) override { got.push_back("down" + std::to_string(int(d.position.x))); }
  void OnPointerUp(PointerEventData& d) override { got.push_back("up" + std::to_string(int(d.position.x))); }
  void OnPointerClick(PointerEventData&) override { got.push_back("click"); }
  void OnPointerExit(PointerEventData&) override { got.push_back("exit"); }
};

TEST_F(WidgetsTest, HeldPressesGoDownNowAndUpLaterClickingOnlyOverTheirObject) {
  World world;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* pedal = Child(canvas, "Gas");
  PointerLog& log = pedal->AddComponent<PointerLog>();
  EventTrigger& trigger = pedal->AddComponent<EventTrigger>();  // both handlers on one object hear
  std::vector<std::string> triggered;
  // The trigger listens for down, drag and up events but not for clicks, so the click shows up in
  // the PointerLog alone.
  trigger.AddListener(EventTrigger::Type::PointerDown, [&](PointerEventData& d) {
    triggered.push_back("down");
    EXPECT_EQ(d.pressEventCamera, nullptr);  // overlay canvas
  });
  // The token is kept so that the end of the test can remove this listener and see the count fall
  // to 0.
  int dragToken = trigger.AddListener(EventTrigger::Type::Drag, [&](PointerEventData& d) {
    triggered.push_back("drag" + std::to_string(int(d.delta.x)));
  });
  trigger.AddListener(EventTrigger::Type::BeginDrag, [&](PointerEventData&) { triggered.push_back("begin"); });
  trigger.AddListener(EventTrigger::Type::EndDrag, [&](PointerEventData&) { triggered.push_back("end"); });
  trigger.AddListener(EventTrigger::Type::PointerUp, [&](PointerEventData&) { triggered.push_back("up"); });
  trigger.AddListener(EventTrigger::Type::PointerExit, [&](PointerEventData&) { triggered.push_back("exit"); });
  EXPECT_EQ(trigger.Count(EventTrigger::Type::Drag), 1);

  struct Case {
    const char* name;
    void (*between)(GameObject& pedal);
    std::vector<std::string> got;
  };
  // The order matters: the last case adds a CanvasGroup that stays on the pedal and blocks its
  // raycasts from then on, so a case placed after it could not press.
  const Case cases[] = {
      {"released over it", [](GameObject&) { EXPECT_TRUE(Widgets::Move("Canvas/Gas", {15, 0})); },
       {"down10", "up15", "click"}},
      {"left by call", [](GameObject&) { EXPECT_TRUE(Widgets::Exit("Canvas/Gas")); }, {"down10", "exit", "up10"}},
      {"hidden while held", [](GameObject& p) { p.AddComponent<CanvasGroup>().blocksRaycasts = false; },
       {"down10", "exit", "up10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.got.clear();
    EXPECT_TRUE(Widgets::Press("Canvas/Gas", {10, 0}));
    EXPECT_TRUE(Widgets::IsPressed("Canvas/Gas"));
    EXPECT_EQ(log.got, (std::vector<std::string>{"down10"}));  // nothing more until release
    // The refused press must send nothing either; a second "down10" would make the comparison
    // after the release fail.
    EXPECT_FALSE(Widgets::Press("Canvas/Gas", {10, 0}));       // one press per path
    c.between(*pedal);
    EXPECT_TRUE(Widgets::Release("Canvas/Gas"));
    EXPECT_FALSE(Widgets::IsPressed("Canvas/Gas"));
    EXPECT_EQ(Widgets::PressCount(), 0);
    EXPECT_EQ(log.got, c.got);
  }
  // This list is not cleared between cases, so it holds all three in a row. The move from x 10 to
  // 15 gives "drag5", and begin and end appear just in the case that moved.
  EXPECT_EQ(triggered, (std::vector<std::string>{"down", "begin", "drag5", "end", "up", "down", "exit", "up", "down",
                                                 "exit", "up"}));
  // Unreachable now (its group blocks nothing): no press; a release without a press is refused.
  LogCapture warnings;
  EXPECT_FALSE(Widgets::Press("Canvas/Gas", {10, 0}));
  EXPECT_FALSE(Widgets::Release("Canvas/Gas"));
  EXPECT_TRUE(warnings.Contains("no press is held at Canvas/Gas"));
  trigger.RemoveListener(dragToken);
  EXPECT_EQ(trigger.Count(EventTrigger::Type::Drag), 0);
}

TEST_F(WidgetsTest, AHeldPressWhoseObjectIsDestroyedIsDropped) {
  World world;
  GameObject* pedal = GameObject::Create("Gas");
  pedal->AddComponent<PointerLog>();
  EXPECT_TRUE(Widgets::Press("Gas"));
  // Destroys the object at once rather than at the end of a step, so the held press is left
  // pointing at an object that no longer exists.
  DestroyImmediate(pedal);
  LogCapture log;
  // The release reports failure, yet the press must not stay recorded: a leftover entry would keep
  // the path occupied and the count above 0.
  EXPECT_FALSE(Widgets::Release("Gas"));
  EXPECT_TRUE(log.Contains("is gone"));
  EXPECT_FALSE(Widgets::IsPressed("Gas"));
  EXPECT_EQ(Widgets::PressCount(), 0);
}

TEST_F(WidgetsTest, SpritesComeByNameFromFilesAndAtlases) {
  World world;
  // Load names leave out the "Resources/" folder and the extension, so this file is loaded as
  // "Icons/Coin".
  dir_.Write("Resources/Icons/Coin.json", R"({"rect":{"x":0,"y":0,"width":64,"height":32}})");
  dir_.Write("Resources/CarIconsAtlas.json", R"({"sprites":["car_a","car_b"]})");
  auto* coin = Resources::Load<Sprite>("Icons/Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_FLOAT_EQ(coin->rect.width, 64);
  auto* atlas = Resources::Load<SpriteAtlas>("CarIconsAtlas");
  ASSERT_NE(atlas, nullptr);
  Sprite* a = atlas->GetSprite("car_a");
  ASSERT_NE(a, nullptr);
  // Asking twice must give the same Sprite, so pointers to atlas sprites can be compared.
  EXPECT_EQ(a, atlas->GetSprite("car_a"));
  LogCapture log;
  EXPECT_EQ(atlas->GetSprite("car_z"), nullptr);
  EXPECT_TRUE(log.Contains("has no sprite \"car_z\""));
}

// Writes the crossing events it gets, each with its object's name.
class CrossLog : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler, public IPointerUpHandler,
                 public IPointerClickHandler {
 public:
  // Static, so that the widgets write into one list and the order of events across objects can be
  // checked. It must point to a live vector before any event arrives, because the handlers do not
  // test for null.
  static inline std::vector<std::string>* got = nullptr;
  void OnPointerEnter(PointerEventData& d) override {
    got->push_back("enter " + Name());
    // The event must already name the entered object when its handler runs.
    EXPECT_EQ(d.pointerEnter, &gameObject());
  }
  void OnPointerExit(PointerEventData&) override { got->push_back("exit " + Name()); }
  void OnPointerUp(PointerEventData&) override { got->push_back("up " + Name()); }
  void OnPointerClick(PointerEventData&) override { got->push_back("click " + Name()); }
};

TEST_F(WidgetsTest, AHeldTouchEntersAndLeavesTheWidgetsItCrossesAndLiftsOffTheLastAfterUpAndClick) {
  World world;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  for (const char* name : {"Fire", "A", "B"}) Child(canvas, name)->AddComponent<CrossLog>();
  std::vector<std::string> got;
  CrossLog::got = &got;
  struct Case {
    const char* name;
    void (*moves)();
    std::vector<std::string> events;
  };
  // Each case checks what the release adds. Ending over another widget gives up and then that
  // widget's exit, without a click; ending over nothing gives up alone; back on Fire the click
  // returns. The case that disables B comes last because B stays disabled, and the first case
  // needs it.
  const Case cases[] = {
      {"across two", [] {
         EXPECT_TRUE(Widgets::Enter("Canvas/Fire", "Canvas/A"));
         EXPECT_TRUE(Widgets::Enter("Canvas/Fire", "Canvas/A"));  // already over it: nothing
         EXPECT_TRUE(Widgets::Enter("Canvas/Fire", "Canvas/B"));
       },
       {"exit Fire", "enter A", "exit A", "enter B", "up Fire", "exit B"}},
      {"off a widget", [] {
         EXPECT_TRUE(Widgets::Enter("Canvas/Fire", "Canvas/A"));
         EXPECT_TRUE(Widgets::Leave("Canvas/Fire"));
       },
       {"exit Fire", "enter A", "exit A", "up Fire"}},
      {"back onto its own", [] {
         EXPECT_TRUE(Widgets::Enter("Canvas/Fire", "Canvas/A"));
         EXPECT_TRUE(Widgets::Enter("Canvas/Fire", "Canvas/Fire"));
       },
       {"exit Fire", "enter A", "exit A", "enter Fire", "up Fire", "click Fire"}},
      {"a disabled widget hears nothing", [] {
         Widgets::Find("Canvas/B")->GetComponent<CrossLog>()->SetEnabled(false);
         EXPECT_TRUE(Widgets::Enter("Canvas/Fire", "Canvas/B"));
       },
       {"exit Fire", "up Fire"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    got.clear();
    // CrossLog does not handle pointer down, so the press leaves no entry and each list starts
    // with the first crossing.
    EXPECT_TRUE(Widgets::Press("Canvas/Fire"));
    c.moves();
    EXPECT_TRUE(Widgets::Release("Canvas/Fire"));
    EXPECT_EQ(got, c.events);
  }
  // The vector is local to this test, so the static pointer is cleared before it would dangle.
  CrossLog::got = nullptr;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A column stacks its active children from the top edge; once switched off it leaves them be.
TEST(LayoutGroupTest, AColumnStacksActiveChildrenWhileEnabled) {
  World world;
  GameObject* column = GameObject::Create("Column");
  column->AddComponent<RectTransform>();
  // Inactive while it is being filled, so the layout first runs on activation, with the rows and
  // their sizes in place.
  column->SetActive(false);
  auto& layout = column->AddComponent<LayoutGroup>();
  layout.spacing = 10;
  layout.padding = 5;
  const float heights[] = {40, 99, 20};
  std::vector<RectTransform*> rows;
  for (float h : heights) {
    GameObject* row = GameObject::Create("Row");
    row->transform().SetParent(&column->transform(), false);
    auto& rect = row->AddComponent<RectTransform>();
    rect.sizeDelta = {200, h};
    rows.push_back(&rect);
  }
  rows[1]->gameObject().SetActive(false);
  column->SetActive(true);
  // Positions are row centres measured down from the top edge: padding 5 plus half of 40 gives 25.
  // The third row follows at 5 + 40 + 10 + 10 = 65.
  EXPECT_EQ(rows[0]->anchoredPosition, Vector2(0, -25));
  EXPECT_EQ(rows[2]->anchoredPosition, Vector2(0, -65)) << "the inactive row takes no place";
  EXPECT_EQ(rows[2]->anchorMin, Vector2(0.5f, 1));
  rows[1]->gameObject().SetActive(true);
  world.Step();
  // With the 99-high row back, the third row's centre lies at 5 + 40 + 10 + 99 + 10 + 10 = 174.
  // The change is picked up during the world step.
  EXPECT_EQ(rows[2]->anchoredPosition, Vector2(0, -174));
  layout.SetEnabled(false);
  // Hiding the row would move the third one back to -65 if the layout still ran; staying at -174
  // shows that a disabled layout neither updates nor resets its children.
  rows[1]->gameObject().SetActive(false);
  world.Step();
  EXPECT_EQ(rows[2]->anchoredPosition, Vector2(0, -174));

  layout.axis = LayoutGroup::Axis::Horizontal;
  // Enabling lays the rows out at once, without a step. Along x the widths count: 5 + 100 = 105
  // for the first row, and 5 + 200 + 10 + 100 = 315 for the third, the second still being
  // inactive.
  layout.SetEnabled(true);
  EXPECT_EQ(rows[0]->anchoredPosition, Vector2(105, 0));
  EXPECT_EQ(rows[2]->anchoredPosition, Vector2(315, 0));
}

}  // namespace
}  // namespace engine
