/*
 * Enters and leaves three cars through Vexa_EnterExitCar and checks what the first entry leaves
 * behind: for the two special ids a stored 1 and one analytics event under the same key, for the
 * taxi neither. The game data is then unloaded and loaded again to show that the mark outlives the
 * run.
 */
#include "car_model/car_state_holder.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "car_model/register_car_model.h"
#include "core/game_data.h"
#include "driving/driving_test_support.h"
#include "driving/i_car_state_holder.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/character/character_controller.h"
#include "engine/object/game_object.h"
#include "engine/platform/analytics.h"

namespace {

class CarStateHolderTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    RegisterCarModelTypes(engine::TypeRegistry::Global());
    GameData::Load();
  }
  void ResetGame() override { GameData::Unload(); }

  /// Lines of the analytics events file that name the event.
  static int EventsNamed(const std::string& name) {
    std::ifstream in(engine::LocalAnalytics::EventsFile());
    int count = 0;
    // The comparison adds 1 for each matching line, however often the name stands in it. The
    // quotes are part of the search, so a longer name that merely contains this one does not
    // count.
    for (std::string line; std::getline(in, line);) count += line.find("\"" + name + "\"") != std::string::npos;
    return count;
  }
};

TEST_F(CarStateHolderTest, TheFirstEntryIntoASpecialCarIsStoredAndReportedOnce) {
  struct Case {
    const char* id;
    bool special;
  };
  for (Case c : {Case{"car_chiron", true}, Case{"car_gelik_amg", true}, Case{"car_taxi", false}}) {
    SCOPED_TRACE(c.id);
    Vexa_CarControllerV3& car = MakeCar();
    car.gameObject().AddComponent<CarStateHolder>().state.id = c.id;
    auto& enterExit = car.gameObject().AddComponent<Vexa_EnterExitCar>();
    auto* holder = car.gameObject().GetComponent<ICarStateHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->CarId(), c.id);
    auto& player = engine::GameObject::Create("Player")->AddComponent<engine::CharacterController>();
    const std::string key = std::string("car_chosen_") + c.id;

    // The second round is what tests "once": both counts below must still be 1 after two entries.
    for (int entry = 0; entry < 2; ++entry) {
      enterExit.Enter(&player);
      enterExit.Exit();
    }
    EXPECT_EQ(GameData::GetInt(key), c.special ? 1 : 0);
    EXPECT_EQ(EventsNamed(key), c.special ? 1 : 0);

    // Once per saved game: a later run that reads the record back reports nothing more.
    GameData::Unload();
    GameData::Load();
    EXPECT_EQ(GameData::HasKey(key), c.special);
    enterExit.Enter(&player);
    EXPECT_EQ(EventsNamed(key), c.special ? 1 : 0);
  }
}

}  // namespace
