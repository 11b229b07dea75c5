/*
 * Checks the tank classes on small cars built in code: when each kind reads open, which pistol
 * place it offers, when its thumb shows, and what it logs when parts are missing. The fixture
 * makes a filler from a flap, a thumb and a pistol place, then adds a tank whose fields are set
 * before it wakes, because waking is when missing parts are reported. Tests drive the flaps
 * directly and read the results through the tank's own methods.
 */
#include "driving/tank.h"

#include <gtest/gtest.h>

#include "driving/button_thumb.h"
#include "driving/car_part_thumb.h"
#include "driving/car_parts_test_support.h"
#include "driving/common_tank.h"
#include "driving/dependent_close_tank.h"
#include "driving/dependent_disable_tank.h"
#include "driving/multiple_tank.h"
#include "engine/log/debug.h"

namespace {

using engine::Vector3;

class TankTest : public CarPartsTest {
 protected:
  /// A filler: its flap part, a thumb and a pistol place beside it.
  struct Filler {
    InteractiveCarPart* flap;
    CarPart* part;
    ButtonThumb* thumb;
    engine::Transform* pistol;
  };
  // The thumb type is a parameter so that a test can pass ButtonThumb and get a filler whose
  // Thumb() is null.
  template <class Thumb = CarPartThumb>
  static Filler MakeFiller(engine::Transform& car, const Vector3& at) {
    InteractiveCarPart& flap = Part(CarPartType::GAS_TANK, &car);
    flap.transform().SetLocalPosition(at);
    ButtonThumb& thumb = Wake(Sleeping("Thumb", &flap.transform()).AddComponent<Thumb>());
    engine::Transform& pistol = Wake(Sleeping("PistolPosition", &flap.transform())).transform();
    return {&flap, flap.GetComponent<CarPart>(), &thumb, &pistol};
  }
  static engine::Transform& Car() { return engine::GameObject::Create("Car")->transform(); }
  /// A single tank of type T on the flap's object, its fields set before it wakes.
  template <class T>
  static T& SingleOn(const Filler& f, CarPart* dependent = nullptr) {
    engine::GameObject& go = f.flap->gameObject();
    // The flap's object is already awake, so it is switched off first; otherwise the tank would
    // wake inside AddComponent and warn about fields not yet set.
    go.SetActive(false);
    auto& tank = go.AddComponent<T>();
    tank.tankObjects.thumb = f.thumb;
    tank.tankObjects.pistolPosition = f.pistol;
    // Only the dependent tanks have this field; the compile-time test lets CommonTank use the same
    // helper.
    if constexpr (std::is_base_of_v<DependentTank, T>) tank.dependent = dependent;
    return Wake(tank);
  }
};

TEST_F(TankTest, SingleTanksOpenByTheirFlapAndTheirDependentPart) {
  struct Case {
    int kind;  // 0 common, 1 dependent-close, 2 dependent-disable
    bool flap, dependent, opened;
  };
  // A common tank follows its flap. The dependent-close kind needs the flap open and the other
  // part closed, while the dependent-disable kind needs both open.
  const Case cases[] = {
      {0, false, false, false}, {0, true, false, true},  {1, true, false, true},  {1, true, true, false},
      {1, false, false, false}, {2, true, false, false}, {2, true, true, true},   {2, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", flap " << c.flap << ", dependent " << c.dependent);
    engine::Transform& car = Car();
    Filler f = MakeFiller(car, {1, 0.5f, -1});
    InteractiveCarPart& trunk = Part(CarPartType::TRUNK, &car);
    CarPart* dependent = trunk.GetComponent<CarPart>();
    // The casts give the three branches one type, which the conditional operator requires of
    // pointers to sibling classes.
    Tank* tank = c.kind == 0   ? static_cast<Tank*>(&SingleOn<CommonTank>(f))
                 : c.kind == 1 ? static_cast<Tank*>(&SingleOn<DependentCloseTank>(f, dependent))
                               : static_cast<Tank*>(&SingleOn<DependentDisableTank>(f, dependent));
    if (c.flap) f.flap->SetOpened(true, false);
    if (c.dependent) trunk.SetOpened(true, false);
    EXPECT_EQ(tank->IsOpened(), c.opened);
    // The place and thumb are expected even in the closed cases: they depend on the parts being
    // there, not on the flap. A null pistol is fine because a single tank ignores the argument.
    EXPECT_EQ(tank->PistolPosition(nullptr), f.pistol);
    EXPECT_EQ(tank->Thumb(), f.thumb);
    EXPECT_EQ(tank->MessageID(), PopupConfig::Type::OPEN_OIL_TANK);
  }
}

TEST_F(TankTest, PistolCheckShowsTheThumbOnlyWhileTheFillerIsEmpty) {
  engine::Transform& car = Car();
  Filler f = MakeFiller(car, {1, 0.5f, -1});
  auto& tank = SingleOn<CommonTank>(f);
  tank.CheckPistol();
  EXPECT_TRUE(f.thumb->gameObject().ActiveSelf());
  engine::GameObject* pistol = engine::GameObject::Create("Pistol");
  pistol->transform().SetParent(tank.PistolPosition(nullptr), false);
  // Parenting the pistol doesn't switch the thumb by itself, so the check is called after each
  // change.
  tank.CheckPistol();
  EXPECT_FALSE(f.thumb->gameObject().ActiveSelf());
  pistol->transform().SetParent(nullptr, true);
  tank.CheckPistol();
  EXPECT_TRUE(f.thumb->gameObject().ActiveSelf());
}

TEST_F(TankTest, MultipleTankPicksTheNearestOpenFillerAndTheFirstOtherwise) {
  engine::Transform& car = Car();
  Filler left = MakeFiller<ButtonThumb>(car, {-1, 0.5f, -1});
  Filler right = MakeFiller(car, {1, 0.5f, -1});
  engine::GameObject& go = Sleeping("Tank", &car);
  auto& tank = go.AddComponent<MultipleTank>();
  // The order matters: left comes first, so it is the fallback when nothing is open and the winner
  // of a tie.
  for (const Filler& f : {left, right}) {
    MultipleTank::AdditionalTankObjects entry;
    entry.thumb = f.thumb;
    entry.pistolPosition = f.pistol;
    entry.carPart = f.part;
    tank.tankObjects.push_back(entry);
  }
  Wake(tank);
  engine::Transform& pistol = engine::GameObject::Create("Pistol")->transform();
  const Vector3 leftAt = left.pistol->Position(), rightAt = right.pistol->Position();

  // The pistol sits at the right filler, yet left is expected below, which shows that distance is
  // ignored while both are closed.
  pistol.SetPosition(rightAt);
  EXPECT_FALSE(tank.IsOpened());
  EXPECT_EQ(tank.PistolPosition(&pistol), left.pistol);  // nothing open: the first
  EXPECT_EQ(tank.Thumb(), nullptr);                      // the first thumb is no car-part thumb

  left.flap->SetOpened(true, false);
  right.flap->SetOpened(true, false);
  EXPECT_TRUE(tank.IsOpened());
  struct Case {
    Vector3 at;
    engine::Transform* expected;
  };
  // With the fillers at x -1 and 1, the first case is 0.1 from the right one and 2.1 from the
  // left. The midpoint, x 0, is 1 from both.
  for (Case c : {Case{rightAt + Vector3{0.1f, 0, 0}, right.pistol}, Case{leftAt, left.pistol},
                 Case{(leftAt + rightAt) * 0.5f, left.pistol}}) {  // equal distances: the earlier
    pistol.SetPosition(c.at);
    EXPECT_EQ(tank.PistolPosition(&pistol), c.expected);
  }
  left.flap->SetOpened(false, false);
  pistol.SetPosition(leftAt);
  EXPECT_EQ(tank.PistolPosition(&pistol), right.pistol);  // the only open one, however far
}

TEST_F(TankTest, MultipleTankEntryWithoutItsFlapOrPlaceLogsOnceAndReadsClosed) {
  engine::LogCapture log;
  engine::Transform& car = Car();
  Filler left = MakeFiller(car, {-1, 0.5f, -1});
  Filler right = MakeFiller(car, {1, 0.5f, -1});
  auto& tank = Sleeping("TwinTank", &car).AddComponent<MultipleTank>();
  struct Entry {
    CarPart* part;
    engine::Transform* place;
    const char* lacks;
  };
  // Only the first entry is complete. The right filler is split over the next two, so its flap and
  // its place never meet in one entry.
  const Entry entries[] = {{left.part, left.pistol, nullptr},
                           {right.part, nullptr, "pistol position"},
                           {nullptr, right.pistol, "car part"},
                           {nullptr, nullptr, "car part, pistol position"}};
  for (const Entry& e : entries) {
    MultipleTank::AdditionalTankObjects filler;
    filler.carPart = e.part;
    filler.pistolPosition = e.place;
    tank.tankObjects.push_back(filler);
  }
  Wake(tank);
  right.flap->SetOpened(true, false);
  EXPECT_FALSE(tank.IsOpened());  // the open flap's entry has no pistol place
  // The argument is the right place itself, but no usable entry is open, so the first one is
  // returned.
  EXPECT_EQ(tank.PistolPosition(right.pistol), left.pistol);
  // Run before the counting, so a warning repeated by this call would show up as a second line.
  tank.CheckPistol();
  for (size_t i = 0; i < std::size(entries); ++i) {
    // The complete entry is skipped but still counted, so the messages name tankObjects[1] to
    // tankObjects[3].
    if (!entries[i].lacks) continue;
    EXPECT_EQ(log.Count("The tank TwinTank has no " + std::string(entries[i].lacks) + " in tankObjects[" +
                        std::to_string(i) + "]"),
              1);
  }
  // No entry was given a thumb, so a total of three also shows that a multiple tank doesn't warn
  // about that.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
}

TEST_F(TankTest, TankWithoutItsPartsReadsClosedWithNoPlaceNoThumbAndOneLogLine) {
  engine::LogCapture log;
  engine::Transform& car = Car();
  Filler f = MakeFiller(car, {1, 0.5f, -1});
  // Log lines are matched by object name below, so each tank needs its own.
  f.flap->gameObject().SetName("NoDependentTank");
  // A common tank on an object without a car part.
  engine::GameObject& bare = Sleeping("BareTank", &car);
  auto& single = bare.AddComponent<CommonTank>();
  single.tankObjects.thumb = f.thumb;
  single.tankObjects.pistolPosition = f.pistol;
  Wake(single);
  // A multiple tank with no entries.
  auto& multiple = Wake(Sleeping("EmptyTank", &car).AddComponent<MultipleTank>());
  // A dependent tank without its dependent part.
  auto& dependent = SingleOn<DependentCloseTank>(f);
  // A common tank lacking only its thumb still opens with its flap.
  Filler g = MakeFiller(car, {-1, 0.5f, -1});
  g.flap->gameObject().SetName("ThumblessTank");
  // Clears only this copy of the pointer, so the tank is set up without a thumb while the thumb's
  // object stays on the flap.
  g.thumb = nullptr;
  auto& thumbless = SingleOn<CommonTank>(g);
  // With both flaps open, a closed reading can come only from the missing parts.
  f.flap->SetOpened(true, false);
  g.flap->SetOpened(true, false);

  struct Case {
    Tank* tank;
    engine::Transform* place;  // none: the tank reads closed
  };
  for (Case c : {Case{&single, nullptr}, Case{&multiple, nullptr}, Case{&dependent, nullptr},
                 Case{&thumbless, g.pistol}}) {
    const std::string name = c.tank->gameObject().Name();
    SCOPED_TRACE(name);
    EXPECT_EQ(c.tank->IsOpened(), c.place != nullptr);
    EXPECT_EQ(c.tank->PistolPosition(nullptr), c.place);
    EXPECT_EQ(c.tank->Thumb(), nullptr);
    // The log is read after this last call, so a tank that warned again on a query would fail the
    // one-line check.
    c.tank->CheckPistol();
    int lines = 0;
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.message.find("The tank " + name + " has no") == std::string::npos) continue;
      ++lines;
      // Only the thumbless tank has a place, and its line must not claim that it reads closed.
      EXPECT_EQ(e.message.find("reads closed") != std::string::npos, c.place == nullptr) << e.message;
    }
    EXPECT_EQ(lines, 1);
  }
  EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
}

}  // namespace
