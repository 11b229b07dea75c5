// Play scripts: the parser's table of good and malformed scripts, and scripted sessions on the
// shop test scene (clicks, holds, waits, failing and optional steps, the timeline, record and
// replay).
#include "apps/drivo/play_script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "apps/drivo/play_script_runner.h"
#include "apps/drivo/play_session.h"
#include "apps/drivo/session_record.h"
#include "apps/drivo/widget_action.h"
#include "core/global_events.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "missions/mission.h"
#include "missions/mission_trigger.h"
#include "missions/parking_missions_controller.h"
#include "engine/log/debug.h"
#include "engine/testing/test_support.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/input_field.h"
#include "services/local_ad_network.h"
#include "tests/play/play_test_support.h"

namespace {

namespace fs = std::filesystem;
using drivo::PlayScript;
using engine::testing::TempDir;

// One table serves both outcomes: a row with an empty error must parse, and any other row must
// give no script plus an error holding the row's text. Each script that parses is also written out
// with ToJson and parsed again, so a member that the writer drops or changes shows up as steps
// that differ.
TEST(PlayScriptTest, ScriptsParseToTheirStepsAndWriteBackTheSame) {
  struct Case {
    const char* text;
    const char* error;  // empty: parses
  } cases[] = {
      {R"({"steps": []})", ""},
      {R"({"steps": [{"click": "Canvas/Play"}, {"tap": "Canvas/Car", "optional": true},
                     {"hold": "Canvas/Gas", "seconds": 1.5}, {"drag": "Canvas/Car", "from": [0, 0], "to": [100, 0], "steps": 8},
                     {"drag": "Canvas/List/Item", "from": [5, 90], "to": [5, 40], "steps": 4, "seconds": 0.4},
                     {"axis": "Horizontal", "value": -0.25}, {"tilt": [0.1, 0, -1]}, {"key": "Escape"},
                     {"key": "UpArrow", "seconds": 2}, {"wait": 0.5}, {"waitScene": "main_menu", "timeout": 30},
                     {"waitWidget": "Canvas/Menu"}, {"quit": true}]})",
       ""},
      {"", "not JSON"},
      {"[1, 2]", "not a record"},
      {R"({"steps": [], "speed": 2})", "not a record"},
      {R"({"steps": [3]})", "step 1: not a record"},
      {R"({"steps": [{"wait": 1}, {"clik": "Canvas/Play"}]})", "step 2: no action"},
      {R"({"steps": [{"click": "a", "tap": "b"}]})", "step 1: both click and tap"},
      {R"({"steps": [{"click": "a", "seconds": 2}]})", "unknown member \"seconds\" of click"},
      {R"({"steps": [{"click": ""}]})", "click: not a name"},
      {R"({"steps": [{"hold": "a"}]})", "hold: no time in seconds"},
      {R"({"steps": [{"wait": -1}]})", "wait: not a time in seconds"},
      {R"({"steps": [{"wait": 1e300}]})", "wait: not a time in seconds"},
      {R"({"steps": [{"key": "Hyper"}]})", "key: unknown key"},
      {R"({"steps": [{"drag": "a", "from": [0], "to": [1, 1]}]})", "drag: no \"from\" and \"to\" points"},
      {R"({"steps": [{"drag": "a", "from": [0, 0], "to": [1, 1], "steps": 0}]})", "drag: steps not 1 to 1000"},
      {R"({"steps": [{"tilt": [0, 0]}]})", "tilt: not three numbers"},
      {R"({"steps": [{"quit": false}]})", "quit: not true"},
      {R"({"steps": [{"waitScene": "a", "timeout": "soon"}]})", "timeout not in seconds"},
      {R"({"steps": [{"wait": 1, "optional": 1}]})", "\"optional\" is not true or false"},
      {R"({"steps": [{"sunAngle": 5.5, "optional": true}]})", ""},
      {R"({"steps": [{"sunAngle": "dusk"}]})", "sunAngle: not an angle in degrees"},
      {R"({"steps": [{"driveTo": [1, 2], "speed": 20}, {"driveTo": "Parking/Place1", "speed": 8, "within": 0.1}]})", ""},
      {R"({"steps": [{"driveTo": "", "speed": 8}]})", "driveTo: not a point [x, z] or an object's path"},
      {R"({"steps": [{"walkTo": [3, -4], "within": 0.5, "timeout": 8}, {"walkTo": "Shop/Door"}]})", ""},
      {R"({"steps": [{"walkTo": [3], "within": 0.5}]})", "walkTo: not a point [x, z] or an object's path"},
      {R"({"steps": [{"waitWidget": "a", "text": "Easy", "optional": true, "elseSkip": 2}, {"wait": 1}]})", ""},
      {R"({"steps": [{"waitWidget": "a", "text": 3}]})", "waitWidget: text not a string"},
      {R"({"steps": [{"waitLine": "Game saved", "timeout": 5}, {"waitLine": "joined"}]})", ""},
      {R"({"steps": [{"waitLine": ""}]})", "waitLine: not a name"},
      {R"({"steps": [{"waitLine": "a", "text": "b"}]})", "unknown member \"text\" of waitLine"},
      {R"({"steps": [{"type": "Dialog/Key", "text": "race"}, {"type": "Chat/Field", "text": ""}]})", ""},
      {R"({"steps": [{"type": "Dialog/Key"}]})", "type: no text of at most 1000 bytes"},
      {R"({"steps": [{"type": "Dialog/Key", "text": 7}]})", "type: no text of at most 1000 bytes"},
      {R"({"steps": [{"type": "", "text": "race"}]})", "type: not a name"},
      {R"({"steps": [{"touch": "Paint/Touch", "at": [640, 360]}]})", ""},
      {R"({"steps": [{"touch": "Paint/Touch"}]})", "touch: no screen point \"at\""},
      {R"({"steps": [{"touch": "Paint/Touch", "at": [1, 2], "steps": 2}]})", "unknown member \"steps\" of touch"},
      {R"({"steps": [{"wait": 1, "elseSkip": -1}]})", "\"elseSkip\" is not a count of steps"},
      {R"({"steps": [{"driveTo": 3, "speed": 8}]})", "driveTo: not a point [x, z] or an object's path"},
      {R"({"steps": [{"aimAt": "Range/Target1", "within": 0.5, "timeout": 3}, {"aimAt": "Range/Target2"}]})", ""},
      {R"({"steps": [{"aimAt": "Range/Target1", "within": 200}]})", "aimAt: within not an angle in degrees"},
      {R"({"steps": [{"aimAt": "Range/Target1", "speed": 2}]})", "unknown member \"speed\" of aimAt"},
      {R"({"steps": [{"hold": "Controls/Fire", "seconds": 0.6, "onto": "Controls/Menu/Button1"}]})", ""},
      {R"({"steps": [{"hold": "Controls/Fire", "seconds": 0.6, "onto": ""}]})", "hold: onto not a widget's path"},
  };
  for (const auto& c : cases) {
    std::string error;
    auto script = PlayScript::Parse(c.text, error);
    // The first character decides, so "" means the row must parse. The expected text is looked up
    // as a substring, which lets a row name just the telling part, such as "not JSON", or include
    // the step's number where that matters. Steps are numbered from 1: in the row with "clik" the
    // good wait is step 1 and the bad one step 2.
    if (*c.error) {
      EXPECT_FALSE(script) << c.text;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
      continue;
    }
    ASSERT_TRUE(script) << c.text << ": " << error;
    // The second parse gets the text written from the first result, not the row's own text, so
    // layout and member order in the table don't matter. Only the parsed steps are compared.
    auto again = PlayScript::Parse(engine::DumpJson(script->ToJson()), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->steps, script->steps);
  }
  std::string error;
  // This picks the long script by its position in the table, so a row put in front of it would
  // make every check below look at the wrong script.
  auto script = PlayScript::Parse(cases[1].text, error);
  // Asserted rather than expected, because the checks below index into the steps, up to index 11,
  // and must not run on a shorter list.
  ASSERT_EQ(script->steps.size(), 13u);
  EXPECT_TRUE(script->steps[1].optional);
  EXPECT_EQ(script->steps[8].key, engine::KeyCode::UpArrow);
  // Step 11 is the waitWidget without a timeout. A wait's timeout is kept in the same seconds
  // member that holds the length of a hold or a plain wait.
  EXPECT_FLOAT_EQ(script->steps[11].seconds, 10);  // the default timeout
  EXPECT_EQ(script->steps[3].Describe(), "drag Canvas/Car");
  // Step 3 is the drag that gives no seconds and step 4 the one with 0.4, so the pair covers both
  // the default of 0 and a stated time.
  EXPECT_FLOAT_EQ(script->steps[3].seconds, 0);
  EXPECT_FLOAT_EQ(script->steps[4].seconds, 0.4f);  // held before it moves
}

// A session on the shop test scene: a data folder that shows the shipped data with a build
// list of that scene alone. The shop opens at frame 30, as a game's own screen would.
class ScriptSessionTest : public ::testing::Test {
 protected:
  // Everything but "scenes" is linked, so the tests read the shipped data without copying it.
  // "scenes" has to be a real folder here: if it were a link as well, writing scenes.json below
  // would go through it into the shipped data.
  void SetUp() override {
    for (const auto& e : fs::directory_iterator(engine::testing::DataPath()))
      if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), data.Path() / e.path().filename());
    fs::create_directory(data.Path() / "scenes");
    fs::create_symlink(engine::testing::DataPath() / "scenes" / "shop_test.json", data.Path() / "scenes" / "shop_test.json");
    // With this single entry shop_test is scene 0, the index that the timeline test passes to
    // OnIntentToSwitchScene and expects to see named in the log.
    std::ofstream(data.Path() / "scenes" / "scenes.json") << R"({"scenes": ["shop_test"]})";
    // Set on the class and not on an object of this fixture, so each test sets it again before its
    // session instead of relying on what an earlier test left there.
    LocalAdNetwork::SetNextResult(RewardedVideoResult::Completed);
  }
  // The clock is static too. Handing over an empty one after every test keeps a clock set by one
  // test from staying in place for the next.
  void TearDown() override { GameTimer::SetClock({}); }

  // The steps are the inside of the JSON array: objects separated by commas, or an empty string
  // for a script with no steps. Each call overwrites the same script.json, so run one session
  // before building the next. The returned options hold a callback that captures this fixture and
  // must not outlive it.
  drivo::SessionOptions Session(const std::string& steps, TempDir& save) {
    std::ofstream(files.Path() / "script.json") << R"({"steps": [)" << steps << "]}";
    drivo::SessionOptions o;
    o.dataPath = data.Path();
    o.savePath = save.Path();
    // The cap on the session's length. The scripts here are meant to end sooner, and the test of
    // failing steps checks that the line for reaching 10.00 s is absent.
    o.seconds = 10;
    o.scriptPath = files.Path() / "script.json";
    o.input = [this](int frame, engine::InputFeed&) {
      if (frame == 30) ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
      // The comma joins both assignments under the one condition, so the two starting amounts are
      // read on frame 1 only, well before the shop opens on frame 30 and anything can be bought.
      if (frame == 1) coinsBefore = PlayerCoins::Coins(), blueprintsBefore = PlayerBlueprints::Blueprints();
      // Read again on every frame, so after the run the members hold what the last call saw. A
      // purchase in the very last frame could be missed, which is one reason for a script to wait
      // a little between buying and quitting.
      coins = PlayerCoins::Coins();
      blueprints = PlayerBlueprints::Blueprints();
    };
    return o;
  }

  // The script and the record go to a folder of their own, apart from the data folder, which is
  // mostly links to the shipped files.
  TempDir data, files, saveA, saveB;
  int coins = 0, blueprints = 0, coinsBefore = 0, blueprintsBefore = 0;
};

// The log numbers these steps from 1: the axis is step 1, the wait for the widget step 3, the hold
// step 6 and the quit step 8. The tests check those numbers, so adding or moving a step means
// changing their expected lines. The Gems button can't be reached in this scene, and its step is
// optional so that the script carries on to the hold.
constexpr const char* kShopping = R"(
    {"axis": "Vertical", "value": 1},
    {"tilt": [0.1, 0, -1]},
    {"waitWidget": "Canvas/Shop/Panel/Coins/Buy", "timeout": 3},
    {"click": "Canvas/Shop/Panel/Coins/Buy"},
    {"click": "Canvas/Shop/Panel/Gems/Buy", "optional": true},
    {"hold": "Canvas/Shop/Panel/Blueprints/Buy", "seconds": 0.5},
    {"wait": 0.2},
    {"quit": true})";

// Typed text is a frame's widget action like a click: recorded with its text, replayed into the
// field, whose edit ends with it.
TEST(WidgetActionTest, TypedTextIsRecordedAndEndsTheFieldsEdit) {
  // The world is made before the objects, since GameObject::Create is given only a name and no
  // world to put them in.
  engine::World world;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* key = engine::GameObject::Create("Key");
  // The parent gives the object its path: "Key" under "Canvas" is what the action below addresses
  // as "Canvas/Key".
  key->transform().SetParent(&canvas->transform());
  engine::InputField& field = key->AddComponent<engine::InputField>();
  std::string ended;
  field.onEndEdit.AddListener([&](std::string s) { ended = s; });

  std::string error;
  const auto action = drivo::WidgetAction::FromJson(engine::ParseJson(R"({"widget": "Type", "path": "Canvas/Key", "text": "race"})"), error);
  ASSERT_TRUE(action) << error;
  // Compares whole actions after a trip through JSON, the form in which a record keeps them, so
  // that a replay gets the same widget, kind and text.
  EXPECT_EQ(drivo::WidgetAction::FromJson(action->ToJson(), error), action);
  // Applying the one action must do both things checked next: put the text into the field and end
  // its edit. The listener's string starts empty, so it can only match if onEndEdit fired with the
  // typed text.
  EXPECT_TRUE(action->Apply());
  EXPECT_EQ(field.GetText(), "race");
  EXPECT_EQ(ended, "race");
  EXPECT_FALSE(drivo::WidgetAction::FromJson(engine::ParseJson(R"({"widget": "Type", "path": "Canvas/Key"})"), error));
  EXPECT_EQ(error, "no text to type");
  // A held press sliding onto another widget is recorded with the widget it crossed onto.
  const auto enter = drivo::WidgetAction::FromJson(
      engine::ParseJson(R"({"widget": "Enter", "path": "Canvas/Fire", "onto": "Canvas/Menu/Button1"})"), error);
  ASSERT_TRUE(enter) << error;
  // The path of the widget crossed onto is kept in the same member as typed text, so what that
  // member means depends on the action's kind.
  EXPECT_EQ(enter->text, "Canvas/Menu/Button1");
  EXPECT_EQ(drivo::WidgetAction::FromJson(enter->ToJson(), error), enter);
  EXPECT_FALSE(drivo::WidgetAction::FromJson(engine::ParseJson(R"({"widget": "Enter", "path": "Canvas/Fire"})"), error));
  EXPECT_EQ(error, "no widget crossed onto");
}

// A touch step's tap finds one finger down at its point, and the finger is gone after it.
TEST(PlayScriptTest, ATouchTapsTheWidgetWithAFingerDownOnThePoint) {
  engine::World world;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* surface = engine::GameObject::Create("Touch");
  surface->transform().SetParent(&canvas->transform());
  std::vector<std::pair<int, engine::Vector2>> seen;
  // Notes the number of fingers and the finger's position at the moment of the click. GetTouch(0)
  // is asked for only when a finger is down. With none, the event's own position is stored beside
  // a count of 0, and the comparison below fails on the count instead of on a bad index.
  surface->AddComponent<engine::EventTrigger>().AddListener(engine::EventTrigger::Type::PointerClick, [&](engine::PointerEventData& d) {
    seen.emplace_back(engine::Input::touchCount(), engine::Input::touchCount() ? engine::Input::GetTouch(0).position : d.position);
  });
  std::string error;
  // The wait puts frames between the two touches. The second click must again see exactly one
  // finger, which shows that the first had been lifted and did not add up with it. The points
  // differ, so a position left over from the first touch would be noticed.
  auto script = drivo::PlayScript::Parse(R"({"steps": [{"touch": "Canvas/Touch", "at": [300, 200]}, {"wait": 0.1},
                                                       {"touch": "Canvas/Touch", "at": [310, 190]}]})", error);
  ASSERT_TRUE(script) << error;
  drivo::PlayScriptRunner runner(*script, "touch.json");
  // The limit of 30 frames keeps a runner that never finishes from hanging the test. The loop then
  // just ends, and the check of Done() below reports it.
  for (int frame = 0; frame < 30 && !runner.Done(); ++frame) {
    drivo::FrameInput input;
    // The order within a frame matters: Prepare fills the frame's input from the script,
    // ApplyActions carries out the widget actions, Applied tells the runner how they went, and
    // only then does the world step. Each frame starts with a new FrameInput, so no action is
    // applied twice.
    runner.Prepare(world, engine::Input::Feed(), input);
    runner.Applied(input.ApplyActions(), input);
    world.Step();
  }
  EXPECT_TRUE(runner.Done());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(1, engine::Vector2(300, 200)));
  EXPECT_EQ(seen[1], std::make_pair(1, engine::Vector2(310, 190)));
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);  // lifted in the tap's frame
  // The lifted finger is still listed, in its Ended phase, for the frame of the tap. One more step
  // is needed before the count falls to 0.
  world.Step();
  EXPECT_EQ(engine::Input::touchCount(), 0);
}

// Coins and blueprints are compared with what the save held on frame 1, so the starting amounts
// don't matter. The exact differences, 300 and 2, also show that each purchase went through once
// and not twice.
TEST_F(ScriptSessionTest, AScriptClicksHoldsWaitsAndSkipsAFailingOptionalStep) {
  engine::LogCapture log;
  ASSERT_EQ(drivo::RunSession(Session(kShopping, saveA)), 0);
  EXPECT_EQ(coins, coinsBefore + 300);
  EXPECT_EQ(blueprints, blueprintsBefore + 2);  // the hold's release clicked
  EXPECT_EQ(log.Count("Step 3 (wait for widget Canvas/Shop/Panel/Coins/Buy) done"), 1);
  EXPECT_EQ(log.Count("Step 4 (click Canvas/Shop/Panel/Coins/Buy) done"), 1);
  EXPECT_EQ(log.Count("Step 5 (click Canvas/Shop/Panel/Gems/Buy) skipped: no reachable object"), 1);
  EXPECT_EQ(log.Count("Step 6 (hold Canvas/Shop/Panel/Blueprints/Buy 0.5 s) done"), 1);
  EXPECT_EQ(log.Count("Script script.json done"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  // The timeline: the scene at game time 0, every step and the saves with theirs.
  EXPECT_TRUE(log.Contains("[0.00 s] Scene \"shop_test\" loaded"));
  // A lower bound, so that a save made for some other reason doesn't fail the test.
  EXPECT_GE(log.Count("] Game saved"), 2);
  for (const auto& e : log.Entries()) {
    if (e.message.find("Step ") != std::string::npos) {
      // Searching backwards from position 0 can match only at the very start, so this asks whether
      // the message begins with the bracket of its time stamp.
      EXPECT_EQ(e.message.rfind("[", 0), 0u) << e.message;
    }
  }
}

// A wait for a timeline line ends with the first line holding its text written since the step
// before ended (the purchase's save, written in the click's frame); one that never comes fails at
// its timeout.
TEST_F(ScriptSessionTest, AWaitForATimelineLineEndsWhenTheLineIsWritten) {
  // The two waits differ only in when their line is written. The first looks for a line that the
  // click just before it brings about. The second names a line that really is in the log but was
  // written before the previous step ended, so it must run out its 0.5 s; being optional, it is
  // skipped and the quit still runs.
  engine::LogCapture log;
  ASSERT_EQ(drivo::RunSession(Session(R"(
      {"waitWidget": "Canvas/Shop/Panel/Coins/Buy", "timeout": 3},
      {"click": "Canvas/Shop/Panel/Coins/Buy"},
      {"waitLine": "Game saved", "timeout": 3},
      {"waitLine": "Scene \"shop_test\" loaded", "timeout": 0.5, "optional": true},
      {"quit": true})", saveA)), 0);
  EXPECT_EQ(log.Count("Step 3 (wait for a timeline line with \"Game saved\") done"), 1);
  // The scene's line came long before.
  EXPECT_EQ(log.Count("Step 4 (wait for a timeline line with \"Scene \"shop_test\" loaded\") skipped: no timeline line"), 1);
}

// A widget's text decides a branch: the optional wait that fails passes over the steps it names.
TEST_F(ScriptSessionTest, AWaitForATextThatFailsPassesOverItsBranch) {
  // With elseSkip at 2, the failed step 2 passes over steps 3 and 4, the two clicks, and the
  // script goes on at step 5. Step 3 would end the session if it ran, as it is a required click on
  // a button that can't be reached, and step 4 would add coins. Steps passed over keep their
  // numbers, so the wait is still logged as step 5.
  engine::LogCapture log;
  ASSERT_EQ(drivo::RunSession(Session(R"(
      {"waitWidget": "Canvas/Shop/Panel/Coins/Buy", "timeout": 3},
      {"waitWidget": "Canvas/Shop/Panel/Coins/Buy", "text": "no such text", "timeout": 0.2, "optional": true, "elseSkip": 2},
      {"click": "Canvas/Shop/Panel/Gems/Buy"},
      {"click": "Canvas/Shop/Panel/Coins/Buy"},
      {"wait": 0.2},
      {"quit": true})", saveA)), 0);
  EXPECT_EQ(log.Count("Step 2 (wait for widget Canvas/Shop/Panel/Coins/Buy to read \"no such text\") skipped: "
                      "Canvas/Shop/Panel/Coins/Buy reads \"\" after 0.2 s; passing over 2 steps"), 1);
  EXPECT_EQ(log.Count("Step 5 (wait 0.2 s) done"), 1);
  EXPECT_EQ(coins, coinsBefore);  // the branch's click never ran
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Each case fails in another way: a click with nothing to reach, a scene that isn't loaded in time
// and a widget that doesn't appear in time. All the timeouts are well under the 10 s cap, so it is
// the step that ends the session and not the cap.
TEST_F(ScriptSessionTest, ARequiredStepThatFailsEndsTheSessionWithOneLine) {
  struct Case {
    const char* steps;
    const char* line;
  } cases[] = {
      {R"({"click": "Canvas/Shop/Panel/Gems/Buy"}, {"wait": 5})",
       "Script script.json, step 1 (click Canvas/Shop/Panel/Gems/Buy) failed: no reachable object at "
       "Canvas/Shop/Panel/Gems/Buy"},
      {R"({"wait": 0.1}, {"waitScene": "main_menu", "timeout": 1})",
       "step 2 (wait for scene main_menu) failed: scene main_menu not loaded within 1 s"},
      {R"({"waitWidget": "Canvas/Shop/Panel/Gems/Buy", "timeout": 2})", "step 1 (wait for widget"},
  };
  for (const auto& c : cases) {
    // A new save folder for every case, so no case starts from what the one before it stored.
    TempDir save;
    engine::LogCapture log;
    EXPECT_EQ(drivo::RunSession(Session(c.steps, save)), drivo::kScriptFailed) << c.steps;
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << c.steps;
    // Together with the total of one error above, this proves that the only error logged is the
    // expected line.
    EXPECT_EQ(log.Count(engine::LogType::Error, c.line), 1) << c.steps;
    EXPECT_FALSE(log.Contains("Session ended after 10.00 s")) << c.steps;
  }
}

TEST_F(ScriptSessionTest, AMalformedOrMissingScriptIsOneLineAndExitOne) {
  struct Case {
    const char* text;  // null: no file
    const char* line;
  } cases[] = {
      {nullptr, "cannot be read"},
      {"{\"steps\": [{\"click\": ", "not JSON"},
      {R"({"steps": [{"press": "Canvas"}]})", "step 1: no action"},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    // Session first writes a valid script without steps. The case then either overwrites that file
    // with its own text or points the path at a file that was never made.
    auto o = Session("", saveA);
    if (c.text) {
      std::ofstream(o.scriptPath) << c.text;
    } else {
      o.scriptPath = files.Path() / "none.json";
    }
    EXPECT_EQ(drivo::RunSession(o), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "The play script"), 1);
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
    // The script is read before play begins, so a bad one must leave no line about a session
    // ending.
    EXPECT_FALSE(log.Contains("Session ended"));
  }
}

TEST_F(ScriptSessionTest, AScriptedSessionReplaysTheSame) {
  auto o = Session(kShopping, saveA);
  o.recordPath = files.Path() / "run.jsonl";
  // Done before the recorded run and not undone until TearDown, so the recording and its replay
  // both run under the same calendar clock.
  play_test::FixCalendarClock();
  ASSERT_EQ(drivo::RunSession(o), 0);
  std::string why;
  auto record = drivo::SessionRecord::Read(o.recordPath, why);
  ASSERT_TRUE(record) << why;
  int actions = 0;
  for (const auto& f : record->frames) actions += static_cast<int>(f.input.actions.size());
  // The sum is 1 for the click, 2 for the hold and 0 for the optional Gems click, which found
  // nothing to act on and so left no action in the record.
  EXPECT_EQ(actions, 3);  // the click, and the hold's press and release
  EXPECT_TRUE(record->frames.back().input.quit);
  EXPECT_EQ(record->frames[0].input.axes.size(), 1u);  // the axis and the tilt, through the feed
  EXPECT_TRUE(record->frames[0].input.acceleration);

  // The replay plays the recorded input without the script; the shop's opening is the scene's
  // own doing in a game, here the test's, so the replay makes it too.
  drivo::SessionOptions replay;
  // Neither a script nor a save folder is given: the input comes from the record.
  replay.dataPath = data.Path();
  replay.replayPath = o.recordPath;
  // The same callback runs again, so the shop opens on frame 30 as it did while recording. Without
  // it the recorded clicks would have no open shop to act on.
  replay.input = o.input;
  engine::LogCapture log;
  EXPECT_EQ(drivo::RunSession(replay), 0);
  EXPECT_TRUE(log.Contains("Replay matches the record over"));
  // The absence of step lines shows that the replay worked from the recorded input and did not run
  // the script a second time.
  EXPECT_FALSE(log.Contains("Step 1"));
}

TEST_F(ScriptSessionTest, TheTimelineNamesTheGamesEventsWithGameTime) {
  auto o = Session(R"({"wait": 0.5})", saveA);
  // The fixture's callback is copied out first because o.input is replaced on the next line. The
  // new one calls the copy on every frame, so the shop still opens, and adds its own events on
  // frame 10.
  auto shop = o.input;
  o.input = [shop](int frame, engine::InputFeed& feed) {
    shop(frame, feed);
    if (frame != 10) return;
    // The events are raised with null for the car and the mission. The timeline has to cope with
    // that, and it writes the missing car's name as "".
    GlobalEvents::OnPlayerInCarStateChanged(true, nullptr);
    GlobalEvents::OnMissionStart(nullptr);
    GlobalEvents::OnMissionEnd(nullptr, MissionResult::FAILURE);
    GlobalEvents::OnPlayerInCarStateChanged(false, nullptr);
    GlobalEvents::OnIntentToSwitchScene(0);
  };
  engine::LogCapture log;
  ASSERT_EQ(drivo::RunSession(o), 0);
  for (const char* line : {"[0.00 s] Scene \"shop_test\" loaded", "[0.15 s] Player got in the car \"\"",
                           "[0.15 s] Mission started", "[0.15 s] Mission ended: FAILURE",
                           "[0.15 s] Player got out of the car \"\"", "[0.15 s] Switching to scene 0 \"shop_test\"",
                           "[0.50 s] Step 1 (wait 0.5 s) done", "[0.50 s] Script script.json done"})
    EXPECT_EQ(log.Count(line), 1) << line;
  EXPECT_FALSE(log.Contains("stopped at step"));
}

// The shipped default script plays the city and quits: every step but the quit may fail (a run
// on a save passes over the first start's screens), and it ends well before its cap.
TEST(PlayScriptOptionsTest, TheCommandLinePlaysTheShippedDefaultScriptWhichHarmsNothing) {
  std::string error;
  auto script = PlayScript::Read(engine::testing::DataPath() / "scripts" / "default.json", error);
  ASSERT_TRUE(script) << error;
  ASSERT_FALSE(script->steps.empty());
  EXPECT_EQ(script->steps.back().kind, PlayScript::Step::Kind::Quit);
  // Written as i + 1 < size() so that the last step, the quit, is left out without subtracting
  // from an unsigned size.
  for (std::size_t i = 0; i + 1 < script->steps.size(); ++i)
    EXPECT_TRUE(script->steps[i].optional) << script->steps[i].Describe();

  TempDir save;
  // Kept in named strings because the argument list below stores only their c_str() pointers,
  // which must stay valid until the command line has been run.
  const std::string data = engine::testing::DataPath().string(), folder = save.Path().string();
  std::vector<const char*> args = {"drivo", "--data", data.c_str(), "--save", folder.c_str(), "--seconds", "1700"};
  engine::LogCapture log;
  EXPECT_EQ(drivo::RunFromCommandLine(static_cast<int>(args.size()), const_cast<char**>(args.data())), 0);
  EXPECT_TRUE(log.Contains("Script default.json: "));
  EXPECT_TRUE(log.Contains("Script default.json done"));
  // The quit is the last step and steps count from 1, so its number equals the number of steps.
  EXPECT_TRUE(log.Contains("Step " + std::to_string(script->steps.size()) + " (quit) done"));
  EXPECT_FALSE(log.Contains("Session ended after 1700.00 s"));
  // Its dusk switches the street lights on, a hundred lamps a frame, each frame in the log.
  for (const char* line : {"Street lights: 300 of 408 lamps on", "Street lights: 408 of 408 lamps on"})
    EXPECT_TRUE(log.Contains(line)) << line;
  // A first start's two errors: the chosen car had no garage place yet, and the menu's patch
  // notes found no version of an earlier run.
  EXPECT_EQ(log.Count(engine::LogType::Error), log.Count(engine::LogType::Error, "Cannot find place of the car: car_priora") +
                                                   log.Count(engine::LogType::Error, "Wrond version format. No stored version"));
  // The sum above would also hold if one error came twice and the other not at all, so each is
  // counted on its own as well.
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot find place of the car"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Wrond version format"), 1);
  // The circuit's opponents may run wide off the last street at the east corner, off the
  // navigation mesh for a moment; nothing else warns.
  EXPECT_EQ(log.Count(engine::LogType::Warning),
            log.Count(engine::LogType::Warning, "NavMeshAgent 'Navigator': no navigation mesh near"));
  // The parking set: its dialog shows the difficulty and the car's group, the car stops in each
  // place of the plain course and the first win pays double.
  for (const char* line : {"(wait for widget ParkingCanvas/EntryDialog/Panel/Parking/Difficulty/Value to read \"Easy\") done",
                           "(wait for widget ParkingCanvas/EntryDialog/Panel/Parking/Category/Value) done",
                           "Places/Place1 at 10 km/h within 0.15 m and stop) done", "Places/Place2 at 8 km/h within 0.15 m and stop) done",
                           "Places/Place3 at 8 km/h within 0.15 m and stop) done",
                           "Mission ended: SUCCESS (parking_1), reward 10000"})
    EXPECT_EQ(log.Count(line), 1) << line;
  EXPECT_FALSE(log.Contains("Mission ended: FAILURE (parking"));

  // A second start on that save offers the set's second mission.
  TempDir files;
  // Unlike the default script, none of these steps is optional, so any that fails makes the run
  // return something other than 0. The script goes straight to the Play button, as the save from
  // the first run has the first start's screens behind it.
  std::ofstream(files.Path() / "again.json") << R"({"steps": [
      {"waitScene": "main_menu", "timeout": 15}, {"waitWidget": "Canvas/Main/Play", "timeout": 5},
      {"click": "Canvas/Main/Play"}, {"waitScene": "play", "timeout": 15}, {"wait": 1}, {"quit": true}]})";
  drivo::SessionOptions again;
  again.dataPath = engine::testing::DataPath();
  again.savePath = save.Path();
  // The times written in the steps add up to 15 + 5 + 15 + 1 = 36 s, so a wait that fails reports
  // its own step before this cap is reached.
  again.seconds = 60;
  again.scriptPath = files.Path() / "again.json";
  std::string offered;
  // Looks the object up afresh on every frame, since the scene changes during the run and the
  // parking set may not be there yet. Each pointer is checked before it is followed, and the
  // string keeps the last mission seen after the session is over.
  again.input = [&offered](int, engine::InputFeed&) {
    if (engine::GameObject* set = engine::GameObject::Find("Missions/Parking"))
      if (auto* controller = set->GetComponent<ParkingMissionsController>(); controller && controller->trigger &&
                                                                             controller->trigger->mission)
        offered = controller->trigger->mission->missionID;
  };
  EXPECT_EQ(drivo::RunSession(again), 0);
  EXPECT_EQ(offered, "parking_2");
}

// In the city: the first start's walk into the car, then the on-screen marker's distance, the
// radio switched on by its cabin thumb, and the day's lights switched on and off, each waited for
// in the timeline.
TEST(PlayScriptCityTest, AScriptReadsAMarkersDistanceTheRadioAndTheDaysLights) {
  TempDir save;
  const fs::path script = save.Path() / "city.json";
  // No step here is optional, so the first one that fails ends the run. The order carries meaning:
  // each waitLine looks only at lines written since the step before it ended, so it has to follow
  // directly on the step that causes its line, as "Lights on" follows the sun angle of 5.
  std::ofstream(script) << R"({"steps": [
      {"waitWidget": "Canvas/PrivacyPolicy/Panel/Accept", "timeout": 5},
      {"click": "Canvas/PrivacyPolicy/Panel/Accept"},
      {"waitScene": "main_menu", "timeout": 15},
      {"waitWidget": "Canvas/MenuUI/CarSelection/List/Content/car_priora", "timeout": 5},
      {"tap": "Canvas/MenuUI/CarSelection/List/Content/car_priora"},
      {"click": "Canvas/MenuUI/CarSelection/Apply"},
      {"waitWidget": "Canvas/Main/Play", "timeout": 5},
      {"click": "Canvas/Main/Play"},
      {"waitScene": "play", "timeout": 15},
      {"waitWidget": "TutorialCanvas/FirstLaunch/Stage0/Dialog0/Next", "timeout": 5},
      {"click": "TutorialCanvas/FirstLaunch/Stage0/Dialog0/Next"},
      {"walkTo": "GarageFree/Place1/DriverSide", "within": 0.3, "timeout": 10},
      {"tapThumb": "Chassis/Separated/DoorFL/Thumb", "timeout": 5},
      {"wait": 1.5},
      {"tapThumb": "EnterThumb", "timeout": 5},
      {"waitWidget": "TargetsCanvas/ObjectiveMarker(Clone)/Distance", "text": "4m", "timeout": 1},
      {"tapThumb": "RadioThumb", "timeout": 3},
      {"waitLine": "playing, audio state", "timeout": 3},
      {"sunAngle": 5},
      {"waitLine": "Lights on", "timeout": 1},
      {"sunAngle": 90},
      {"waitLine": "Lights off", "timeout": 1},
      {"quit": true}]})";
  const std::string data = engine::testing::DataPath().string(), folder = save.Path().string(), path = script.string();
  // The times written in the script add up to 80.5 s, which leaves room under the cap of 120 s for
  // the clicks and taps.
  std::vector<const char*> args = {"drivo", "--data", data.c_str(), "--save", folder.c_str(), "--seconds", "120", "--script", path.c_str()};
  engine::LogCapture log;
  EXPECT_EQ(drivo::RunFromCommandLine(static_cast<int>(args.size()), const_cast<char**>(args.data())), 0);
  EXPECT_TRUE(log.Contains("Script city.json done"));
  EXPECT_EQ(log.Count(" skipped"), 0);
}

// Only the parsing is tested and no session is run, so the named files don't have to exist. The
// counts passed, 3 and 5, include the program's name.
TEST(PlayScriptOptionsTest, ScriptIsAnOptionThatAReplayRefuses) {
  std::vector<const char*> ok = {"drivo", "--script", "s.json"};
  std::vector<const char*> bad = {"drivo", "--script", "s.json", "--replay", "r.jsonl"};
  drivo::SessionOptions o;
  std::string error;
  ASSERT_TRUE(drivo::ParseOptions(3, const_cast<char**>(ok.data()), o, error));
  EXPECT_EQ(o.scriptPath, "s.json");
  // A second options object, so the refused command line is parsed from defaults and not on top of
  // the script path already set in the first.
  drivo::SessionOptions p;
  EXPECT_FALSE(drivo::ParseOptions(5, const_cast<char**>(bad.data()), p, error));
}

}  // namespace
