/*
 * Works the thumbs the way a player would: a test makes a thumb, shows it so that its screen
 * element exists, clicks, switches or holds that element, and checks what reached the object
 * behind it. Tests call Show and Hide themselves, the job the thumb controller has in play.
 * Showing a hidden thumb makes a new element, so widgets are fetched through the thumb again
 * afterwards, while values that must last are kept by the thumb. Movement and holding need world
 * steps; clicks and value changes act at once.
 */
#include "driving/interactive_thumb.h"

#include <gtest/gtest.h>

#include "core/global_events.h"
#include "driving/car_accessories.h"
#include "driving/car_enter_thumb.h"
#include "driving/car_part_thumb.h"
#include "driving/circle_thumb.h"
#include "driving/emergency_thumb.h"
#include "driving/horn_thumb.h"
#include "driving/interactive_button_thumb.h"
#include "driving/interactive_car_part.h"
#include "driving/interactive_music_thumb.h"
#include "driving/interactive_toggle_thumb.h"
#include "driving/thumb_test_support.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/weapon_thumb.h"
#include "engine/log/debug.h"
#include "engine/widgets/widgets.h"

namespace {

// Stand-ins for what car_model/ and city/ install above driving/: each implements the interface
// driving/ reaches them through and records what it was asked.
class TestHorn : public engine::Behaviour, public ICarHorn {
 public:
  void PlayOnShot() override { ++honks; }
  int honks = 0;
};

// Interact flips playing and counts the flip, while a test may also set playing directly. The
// count therefore tells a change made by the thumb from one made elsewhere.
class TestRadio : public InteractiveObject, public ICarMusicPlayer {
 public:
  bool IsPlaying() const override { return playing; }
  void PlayNext() override { ++next; }
  void PlayPrevious() override { ++previous; }
  void Interact() override {
    playing = !playing;
    ++toggles;
  }
  bool playing = false;
  int toggles = 0, next = 0, previous = 0;
};

// Adds nothing to the interface, because the tests read a weapon's state from whether its object
// is active.
class TestWeapon : public engine::Behaviour, public IWeapon {};

class TestHolder : public engine::Behaviour, public IWeaponHolder {
 public:
  bool IsWeaponShown() const override { return shown; }
  void ShowWeapon() override { shown = true; }
  void HideWeapon() override { shown = false; }
  bool shown = false;
};

class InteractiveThumbTest : public ThumbTest {
 protected:
  void SetUp() override {
    ThumbTest::SetUp();
    MakeCamera();
    MakeCanvas();
  }
  // The holder lookup is static and would otherwise stay installed for later tests.
  void TearDown() override {
    WeaponHooks::Uninstall();
    ThumbTest::TearDown();
  }
  /// A door that swings open in `seconds`.
  static InteractiveCarPart& MakeDoor(float seconds = 0.1f) {
    engine::GameObject* go = engine::GameObject::Create("Door");
    auto& door = go->AddComponent<InteractiveCarPart>();
    door.time = seconds;
    door.rotateOnInteract = true;
    door.targetLocalRotation = {0, 70, 0};
    return door;
  }
  static InteractiveObject& MakeObject(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<InteractiveObject>();
  }
  // Reaches into the thumb's element, so the thumb must be showing. After Hide, a test reads
  // Value() instead.
  static engine::Toggle& ToggleOf(const InteractiveToggleThumb& thumb) { return *thumb.toggle->toggle; }
};

TEST_F(InteractiveThumbTest, APressInteractsWithEveryAttachedObjectInOrderThenClicks) {
  std::vector<std::string> order;
  InteractiveObject& first = MakeObject("First");
  InteractiveObject& second = MakeObject("Second");
  InteractiveObject& third = MakeObject("Third");
  for (InteractiveObject* o : {&first, &second, &third})
    o->onInteract.AddListener([&order, o] { order.push_back(o->gameObject().Name()); });
  // The single attachedObject comes before the list, the list keeps its order, and onClick comes
  // last, so click listeners find every object already interacted with.
  auto& thumb = MakeThumb<InteractiveButtonThumb>({0, 1, 0}, nullptr, 12, [&](InteractiveButtonThumb& t) {
    t.attachedObject = &first;
    t.attachedObjects = {engine::Ref<InteractiveObject>(&second), engine::Ref<InteractiveObject>(&third)};
  });
  thumb.onClick.AddListener([&order] { order.push_back("click"); });
  thumb.Show();
  ASSERT_TRUE(thumb.button);
  thumb.button->button->Click();
  EXPECT_EQ(order, (std::vector<std::string>{"First", "Second", "Third", "click"}));
}

TEST_F(InteractiveThumbTest, AButtonThumbLocksWhileItsObjectMovesAndANewElementStartsUnlocked) {
  InteractiveCarPart& door = MakeDoor(0.2f);
  auto& thumb = MakeThumb<ButtonThumb>({0, 1, 0}, nullptr, 12, [&](ButtonThumb& t) { t.attachedObject = &door; });
  thumb.Show();
  // This reference belongs to the first element and must not be used after Hide; the later checks
  // go through thumb.button again.
  engine::Button& button = *thumb.button->button;
  button.Click();
  EXPECT_FALSE(button.Interactable());
  EXPECT_FALSE(button.Click());  // no second swing mid-way
  world.StepSeconds(0.1f);
  EXPECT_FALSE(button.Interactable());
  // Only 0.1 s of the 0.2 s swing has passed, so the door is still moving, yet the new element
  // starts unlocked. The lock sits on the old element's button and is not carried over.
  thumb.Hide();
  thumb.Show();
  EXPECT_TRUE(thumb.button->button->Interactable());
  world.StepSeconds(0.3f);
  EXPECT_TRUE(door.IsOpened());
  EXPECT_TRUE(thumb.button->button->Interactable());
}

TEST_F(InteractiveThumbTest, ACarPartThumbShowsOnlyInItsPartsChosenStateAndHidesDuringTheSwing) {
  InteractiveCarPart& door = MakeDoor(0.1f);
  auto& onOpen = MakeThumb<CarPartThumb>({0, 1, 0}, nullptr, 12, [&](CarPartThumb& t) {
    t.dependedObject = &door;
    t.visibleOnOpenDepended = true;
  });
  auto& onClosed = MakeThumb<CarPartThumb>({0, 1, 0.5f}, nullptr, 12, [&](CarPartThumb& t) { t.dependedObject = &door; });
  onOpen.Show();
  onClosed.Show();
  // Being shown and having an active element are separate: the thumb counts as shown although its
  // part is in the wrong state for the element to appear.
  EXPECT_TRUE(onOpen.IsShown());
  EXPECT_FALSE(ElementActive(onOpen));
  EXPECT_TRUE(ElementActive(onClosed));

  door.Interact();
  EXPECT_FALSE(ElementActive(onOpen));
  EXPECT_FALSE(ElementActive(onClosed));
  // 0.06 s into a swing of 0.1 s, the door is still moving; the next step takes it well past the
  // end.
  world.StepSeconds(0.06f);
  EXPECT_FALSE(ElementActive(onOpen));
  world.StepSeconds(0.2f);
  ASSERT_TRUE(door.IsOpened());
  onOpen.Show();  // the controller's next frame in range
  onClosed.Show();
  EXPECT_TRUE(ElementActive(onOpen));
  EXPECT_FALSE(ElementActive(onClosed));
  // Show was called twice on each thumb, so two elements prove that a repeated call makes no
  // second one.
  EXPECT_EQ(InteractiveCanvas::Instance()->ElementCount(), 2);
}

TEST_F(InteractiveThumbTest, AToggleKeepsItsValueThroughHidingAndStartsFromItsDefault) {
  struct Case {
    bool defaultValue;
    bool switchTo;
  };
  // Both directions are tried, since a toggle that ignored its default would still pass one of
  // them.
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    int changes = 0;
    auto& thumb = MakeThumb<InteractiveToggleThumb>({0, 1, 0}, nullptr, 12, [&](InteractiveToggleThumb& t) {
      t.thumbTemplate = Template("thumb_toggle");
      t.defaultValue = c.defaultValue;
    });
    thumb.onValueChanged.AddListener([&changes](bool) { ++changes; });
    thumb.Show();
    EXPECT_EQ(ToggleOf(thumb).IsOn(), c.defaultValue);
    // Taking over the default is not a change, so listeners hear nothing until the switch below.
    EXPECT_EQ(changes, 0);
    ToggleOf(thumb).SetIsOn(c.switchTo);
    EXPECT_EQ(changes, 1);
    thumb.Hide();
    EXPECT_EQ(thumb.Value(), c.switchTo);
    thumb.Show();
    EXPECT_EQ(ToggleOf(thumb).IsOn(), c.switchTo);
    // The new element is given the kept value silently; the count stays at the one real switch.
    EXPECT_EQ(changes, 1);
    thumb.Hide();
  }
}

TEST_F(InteractiveThumbTest, TheHazardToggleFollowsTheIndicatorsAndSetsThemAllOrOff) {
  using Mode = Vexa_CarControllerV3::IndicatorsOn;
  Vexa_CarControllerV3& car = MakeCar();
  // Set before the thumb is shown, so the toggle has to pick up the current state and not only
  // later changes.
  car.SetIndicatorsOn(Mode::All);
  auto& thumb = MakeThumb<EmergencyThumb>({0, 1, 0}, &car.transform(), 12,
                                          [&](EmergencyThumb& t) { t.thumbTemplate = Template("thumb_toggle"); });
  thumb.Show();
  EXPECT_TRUE(ToggleOf(thumb).IsOn());

  struct Elsewhere {
    Mode set;
    bool on;
  };
  // Only All counts as on. With Left the toggle goes off, and if that were written back the
  // indicators would end up Off instead of Left.
  for (const Elsewhere& e : {Elsewhere{Mode::Left, false}, Elsewhere{Mode::All, true}, Elsewhere{Mode::Right, false}}) {
    car.SetIndicatorsOn(e.set);
    EXPECT_EQ(ToggleOf(thumb).IsOn(), e.on);
    EXPECT_EQ(car.indicatorsOn(), e.set);  // following never writes back
  }
  ToggleOf(thumb).SetIsOn(true);
  EXPECT_EQ(car.indicatorsOn(), Mode::All);
  // Switching off gives Off; the Right that was set before All does not come back.
  ToggleOf(thumb).SetIsOn(false);
  EXPECT_EQ(car.indicatorsOn(), Mode::Off);
}

TEST_F(InteractiveThumbTest, TheHornThumbHonksAndRaisesTheHornEvent) {
  Vexa_CarControllerV3& car = MakeCar();
  engine::GameObject* hornObject = engine::GameObject::Create("Horn");
  // The horn is never assigned to the thumb. It is put under the car first, so that the thumb can
  // find it there when it is made.
  hornObject->transform().SetParent(&car.transform(), false);
  auto& horn = hornObject->AddComponent<TestHorn>();
  std::vector<Vexa_CarControllerV3*> raised;
  // The event is static and the listener writes to a local vector, so the subscription must be
  // dropped before the test ends.
  const int token = GlobalEvents::onCarHorn.Subscribe([&raised](Vexa_CarControllerV3* c) { raised.push_back(c); });
  auto& thumb = MakeThumb<HornThumb>({0, 1, 0}, &car.transform());
  EXPECT_EQ(thumb.horn.Get(), &horn);
  thumb.Show();
  thumb.button->button->Click();
  thumb.button->button->Click();
  EXPECT_EQ(horn.honks, 2);
  EXPECT_EQ(raised, (std::vector<Vexa_CarControllerV3*>{&car, &car}));
  GlobalEvents::onCarHorn.Unsubscribe(token);
}

TEST_F(InteractiveThumbTest, TheRadioToggleOnlyFollowsThePlayerAndStepsThroughTheNextAndPreviousPanel) {
  TestRadio& radio = engine::GameObject::Create("Radio")->AddComponent<TestRadio>();
  // The radio plays before the thumb is shown, so the toggle must start on without an Interact
  // call, which would stop the music.
  radio.playing = true;
  auto& thumb = MakeThumb<InteractiveMusicThumb>({0, 1, 0}, nullptr, 12, [&](InteractiveMusicThumb& t) {
    t.thumbTemplate = Template("thumb_radio_toggle");
    t.attachedObject = &radio;
  });
  thumb.Show();
  ASSERT_NE(thumb.MusicToggle(), nullptr);
  EXPECT_TRUE(ToggleOf(thumb).IsOn());
  EXPECT_TRUE(thumb.MusicToggle()->buttons->IsShown());
  EXPECT_EQ(radio.toggles, 0);

  engine::Widgets::Click("ThumbCanvas(Clone)/Container/ThumbRadioToggle(Clone)/Buttons/Next");
  engine::Widgets::Click("ThumbCanvas(Clone)/Container/ThumbRadioToggle(Clone)/Buttons/Next");
  engine::Widgets::Click("ThumbCanvas(Clone)/Container/ThumbRadioToggle(Clone)/Buttons/Previous");
  EXPECT_EQ(radio.next, 2);
  EXPECT_EQ(radio.previous, 1);

  ToggleOf(thumb).SetIsOn(false);  // the player follows
  EXPECT_FALSE(radio.playing);
  EXPECT_EQ(radio.toggles, 1);
  radio.playing = true;            // started elsewhere
  // Interact flips the radio, so calling it here would turn the music off. The thumb has to
  // compare the toggle with the radio first.
  ToggleOf(thumb).SetIsOn(true);   // switched on while it already plays: left alone
  EXPECT_TRUE(radio.playing);
  EXPECT_EQ(radio.toggles, 1);

  thumb.Hide();
  world.Step();
  EXPECT_EQ(radio.next, 2);
}

TEST_F(InteractiveThumbTest, AHoldCircleClicksEveryFrameOnceHeldLongEnoughAndOnceAfterRelease) {
  struct Case {
    float timeToClick;
    int minHeld, maxHeld;
    int afterRelease;
  };
  const char* path = "ThumbCanvas(Clone)/Container/ThumbHoldCircle(Clone)";
  // 75 frames of 0.02 s held: from the 51st (one second held) on, or every frame without a hold time.
  for (const Case& c : {Case{1, 24, 26, 1}, Case{0, 75, 75, 0}}) {
    SCOPED_TRACE(c.timeToClick);
    int clicks = 0;
    auto& thumb = MakeThumb<CircleThumb>({0, 1, 0}, nullptr, 12, [&](CircleThumb& t) {
      t.thumbTemplate = Template("thumb_hold_circle");
      t.timeToClick = c.timeToClick;
    });
    thumb.onClick.AddListener([&clicks] { ++clicks; });
    thumb.Show();
    ASSERT_TRUE(thumb.interactiveCircle);
    EXPECT_FLOAT_EQ(thumb.interactiveCircle->timeToClick, c.timeToClick);
    ASSERT_TRUE(engine::Widgets::Press(path));
    // 49 frames of 0.02 s make 0.98 s, just short of the one second hold, so nothing has clicked
    // yet; without a hold time each frame has clicked.
    world.StepFrames(49);
    EXPECT_EQ(clicks, c.timeToClick > 0 ? 0 : 49);
    world.StepFrames(26);
    // Clicking from frame 51 to frame 75 gives 25 clicks; one either way is allowed, as summed
    // frame times may cross the second a frame early or late.
    EXPECT_GE(clicks, c.minHeld);
    EXPECT_LE(clicks, c.maxHeld);
    EXPECT_TRUE(thumb.interactiveCircle->IsPressed());
    if (c.timeToClick > 0) {
      EXPECT_FLOAT_EQ(thumb.interactiveCircle->fillImage->FillAmount(), 1);
    }
    const int held = clicks;
    ASSERT_TRUE(engine::Widgets::Release(path));
    world.StepFrames(10);
    // Ten frames pass but at most one more click comes, so the release ends the repetition.
    // Without a hold time it adds none.
    EXPECT_EQ(clicks, held + c.afterRelease);
    EXPECT_FLOAT_EQ(thumb.interactiveCircle->fillImage->FillAmount(), 0);
    // The next case finds its element by the same path, so this one must be gone first.
    thumb.Hide();
    world.Step();
  }
}

TEST_F(InteractiveThumbTest, ThePointerLeavingTheCircleEndsTheHold) {
  auto& thumb = MakeThumb<CircleThumb>({0, 1, 0}, nullptr, 12,
                                       [&](CircleThumb& t) { t.thumbTemplate = Template("thumb_hold_circle"); });
  thumb.Show();
  const char* path = "ThumbCanvas(Clone)/Container/ThumbHoldCircle(Clone)";
  ASSERT_TRUE(engine::Widgets::Press(path));
  world.StepFrames(10);
  // The timer must have run, or the zero below would prove nothing.
  EXPECT_GT(thumb.interactiveCircle->Timer(), 0);
  // No release is sent: leaving the circle must be enough to end the hold.
  engine::Widgets::Exit(path);
  world.Step();
  EXPECT_FALSE(thumb.interactiveCircle->IsPressed());
  EXPECT_FLOAT_EQ(thumb.interactiveCircle->Timer(), 0);
}

TEST_F(InteractiveThumbTest, TheEnterThumbAsksTheInstalledDriverAndDoesNothingWithoutOne) {
  engine::GameObject* carObject = engine::GameObject::Create("Car");
  auto& enterExit = carObject->AddComponent<Vexa_EnterExitCar>();
  auto& enter = MakeThumb<CarEnterThumb>({0, 1, 0}, nullptr, 12, [&](CarEnterThumb& t) { t.car = &enterExit; });
  // Both thumbs share one car and differ only in action, so the flag the driver receives can come
  // only from that. The first thumb leaves action alone and enters.
  auto& exit = MakeThumb<CarEnterThumb>({0, 1, 1}, nullptr, 12, [&](CarEnterThumb& t) {
    t.car = &enterExit;
    t.action = CarEnterThumb::Type::EXIT;
  });
  enter.Show();
  exit.Show();
  enter.button->button->Click();  // no driver: nothing

  struct Call {
    bool inCar;
    Vexa_EnterExitCar* car;
    bool ignore;
  };
  std::vector<Call> calls;
  // Installed after both thumbs are shown, so the driver has to be looked up at the click and not
  // when the element is made.
  PlaySceneServices::Install(
      {[&calls](bool inCar, Vexa_EnterExitCar* car, bool ignore) { calls.push_back({inCar, car, ignore}); }, nullptr, nullptr});
  enter.button->button->Click();
  exit.button->button->Click();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].inCar);
  EXPECT_FALSE(calls[1].inCar);
  for (const Call& call : calls) {
    EXPECT_EQ(call.car, &enterExit);
    EXPECT_FALSE(call.ignore);
  }
}

TEST_F(InteractiveThumbTest, TheWeaponThumbSwapsTheStowedWeaponWithTheHoldersAndOnlyThat) {
  struct Case {
    const char* name;
    bool stowedActive, holderShows;
    bool stowedAfter, holderAfter;
  };
  // An active stowed object means the weapon is in its place. A click turns stowed and held from
  // true, false into false, true, and the next case goes back. With both true nothing changes, so
  // the weapon in hand is not lost; with both false the holder shows its weapon and the stowed one
  // stays inactive.
  const Case cases[] = {
      {"take the stowed weapon", true, false, false, true},
      {"put it back", false, true, true, false},
      {"another weapon in hand", true, true, true, true},
      {"picked, holder empty", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& holder = engine::GameObject::Create("Holder")->AddComponent<TestHolder>();
    holder.shown = c.holderShows;
    engine::Ref<TestHolder> held(&holder);
    // The lookup stays installed after this pass of the loop, so it keeps its own Ref instead of a
    // reference to a local.
    WeaponHooks::InstallHolderLookup([held]() -> IWeaponHolder* { return held.Get(); });
    engine::GameObject* stowed = engine::GameObject::Create("Pistol");
    auto& weapon = stowed->AddComponent<TestWeapon>();
    // Set before the thumb is made, which is asked right after creation whether the weapon is
    // picked up.
    stowed->SetActive(c.stowedActive);
    auto& thumb = MakeThumb<WeaponThumb>({0, 1, 0}, nullptr, 12, [&](WeaponThumb& t) { t.weapon = &weapon; });
    EXPECT_EQ(thumb.IsWeaponPickedUp(), !c.stowedActive);
    thumb.Show();
    thumb.button->button->Click();
    EXPECT_EQ(stowed->ActiveSelf(), c.stowedAfter);
    EXPECT_EQ(holder.shown, c.holderAfter);
    thumb.Hide();
  }

  // A copy of the thumb keeps its weapon, which is an interface reference.
  engine::GameObject* stowedCopy = engine::GameObject::Create("Shotgun");
  auto& copied = stowedCopy->AddComponent<TestWeapon>();
  auto& original = MakeThumb<WeaponThumb>({0, 1, 0}, nullptr, 12, [&](WeaponThumb& t) { t.weapon = &copied; });
  engine::GameObject* clone = engine::Instantiate(original.gameObject());
  EXPECT_EQ(clone->GetComponent<WeaponThumb>()->weapon.Get(), &copied);

  WeaponHooks::Uninstall();
  engine::LogCapture log;
  engine::GameObject* stowed = engine::GameObject::Create("Rifle");
  auto& weapon = stowed->AddComponent<TestWeapon>();
  auto& thumb = MakeThumb<WeaponThumb>({0, 1, 0}, nullptr, 12, [&](WeaponThumb& t) { t.weapon = &weapon; });
  // Without a holder the stowed weapon must stay where it is. The second call adds no second
  // warning.
  thumb.OnInteract();
  thumb.OnInteract();
  EXPECT_TRUE(stowed->ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no weapon holder"), 1);
}

}  // namespace
