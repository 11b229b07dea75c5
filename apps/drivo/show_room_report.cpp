/*
 * Follows a car from the show room to the road: the room's state, entering it, the card on screen,
 * the purchase and the drive off. Entering and buying arrive as events, while the card and the
 * current car are polled by Update and logged when they change. Start must run before Update, and
 * Stop must end both subscriptions.
 */
#include "apps/drivo/show_room_report.h"

#include "apps/drivo/timeline.h"

#include "car_model/car_state.h"
#include "core/game_state.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "engine/engine.h"
#include "ownership/car_management_v2_ui.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_show_room.h"
#include "ownership/show_room_place.h"

namespace drivo {
namespace {

// Stamped with game time, as the timeline's lines.
template <class... Args>
void Line(std::string_view format, const Args&... args) {
  // The finished text is passed as an argument, so braces in a car's or room's id are not taken
  // for placeholders.
  engine::Debug::Log("{0}", TimelineLine(engine::Time::time(), engine::Format(format, args...)));
}

// Names the first active row in the order of this table; if several are active, the earlier one
// wins. Rows without a ui object are passed over.
const char* Row(const CarManagementV2UI& card) {
  const std::pair<const char*, const CarManagementV2UI::UIConfig*> rows[] = {
      {"owned", &card.unlocked},       {"locked", &card.locked},        {"for coins", &card.unlockMoney},
      {"for blueprints", &card.unlockBlueprints}, {"for a video", &card.unlockAds},
      {"no free garage place", &card.noFreeGaragePlace}};
  for (const auto& [name, row] : rows)
    if (row->ui && row->ui->ActiveSelf()) return name;
  return "no row";
}

}  // namespace

void ShowRoomReport::Start() {
  for (CarShowRoom* room : engine::FindObjectsOfType<CarShowRoom>())
    Line("Show room {0}: badge {1}, {2} cars for sale", room->id, room->NewCars(), room->CarStates().size());
  // Counts the display cars that are active now, passing over empty slots.
  enteredToken_ = CarShowRoom::onEnteredShowRoom.Subscribe([](CarShowRoom* room) {
    int shown = 0;
    for (const auto& car : room->cachedCars)
      if (car && car->ActiveSelf()) ++shown;
    Line("Show room {0} entered: display {1} cars, hostess {2}, badge now {3}; \"enter_showroom\" sent", room->id,
                       shown, room->showroomGirl ? "greeting" : "none", room->NewCars());
  });
  // Compares the balance kept at the last refresh with the current one, and keeps the id so that
  // Update can tell when the player drives this car.
  unlockedToken_ = CarManagerV2::onCarUnlocked.Subscribe([this](const CarState* car) {
    if (!car) return;
    Line("Bought {0} ({1}): coins {2} -> {3}", car->id,
                       car->lockType == LockType::AD ? "by video" : engine::Format("for {0} coins", car->cost), coins_,
                       PlayerCoins::Coins());
    bought_ = car->id;
  });
  // Gives a purchase before the first Update a balance to start from.
  coins_ = PlayerCoins::Coins();
}

void ShowRoomReport::Update() {
  if (CarManagementV2UI* card = CarManagementV2UI::Instance()) {
    const bool shown = card->ui && card->ui->IsShown();
    const CarState* car = CarManagementV2UI::ActiveCar();
    const std::string id = shown && car ? car->id : std::string();
    // Logs once per car, not per frame. A hidden card sets the id to empty, so opening the same
    // car again logs it again.
    if (!id.empty() && id != cardCar_) Line("Car card: {0}, {1}", id, Row(*card));
    cardCar_ = id;
  }
  // Waits, over many frames if need be, until the bought car is the current one; clearing the id
  // then keeps it to one line.
  if (!bought_.empty() && GameState::CurrentCar() == bought_) {
    Line("Driven off in {0}: \"player_car\" \"{1}\"", bought_, GameState::CurrentCar());
    bought_.clear();
  }
  coins_ = PlayerCoins::Coins();
}

// The purchase handler captures this, so it must not outlive the object.
void ShowRoomReport::Stop() {
  CarShowRoom::onEnteredShowRoom.Unsubscribe(enteredToken_);
  CarManagerV2::onCarUnlocked.Unsubscribe(unlockedToken_);
}

}  // namespace drivo
