/*
 * Decides whether a car entry is open to the player and builds its models. Available reads the
 * saved flag first, then the primary lock, then the second lock; SetAvailable writes that flag
 * under the same key. The local models go from a template name through InstantiateNamed to
 * InstantiateModel, while the online one is made by the room client. Either way the new object
 * ends up with a CarStateHolder given this entry, so other code can find which car it is.
 */
#include "car_model/car_state.h"

#include <string_view>

#include "car_model/car_state_holder.h"
#include "car_model/lock_services.h"
#include "core/game_data.h"
#include "core/string_extensions.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/store/json_utility.h"
#include "engine/widgets/sprite.h"

void CarState::AIConfig::Describe(engine::Fields& f) {
  f("weight", weight);
  f("pistons", pistons);
  f("cylinders", cylinders);
  f("clutch", clutch);
  f("gearbox", gearbox);
  f("exhaust", exhaust);
  f("fuelSystem", fuelSystem);
  f("airSystem", airSystem);
  f("turbo", turbo);
  f("brakes", brakes);
  f("weightReduction", weightReduction);
}

void CarState::Describe(engine::Fields& f) {
  f("icon", icon);
  f("bigIcon", bigIcon);
  f("id", id);
  f("deliverMinutes", deliverMinutes);
  f("gameModel", gameModel);
  f("garageModel", garageModel);
  f("aiModel", aiModel);
  f("primaryLock", primaryLock);
  f("lockType", lockType);
  f("cost", cost);
  f("testDriveCost", testDriveCost);
  f("missionId", missionId);
  f("customLockId", customLockId);
  f("tuningTearsWeights", tuningTearsWeights);
  f("aIConfigs", aIConfigs);
  f("IsNew", IsNew);
}

std::string CarState::UniquePrefsTag() const {
  // Changing the prefix, the hash or a car's id changes the key, and flags saved under the old key
  // are no longer found.
  return StringExtensions::GetStableHashString("car_available_" + id);
}

bool CarState::PrimaryAvailable() const {
  switch (primaryLock) {
    case LockType::MISSION:
      return LockServices::IsMissionCompleted(missionId);
    case LockType::SOCIAL: {
      // Exact pieces of a comma list: no trimming, case-sensitive.
      const std::string email = LockServices::GetUserEmail();
      // Must come before the search: an empty remote list still yields one empty piece, which
      // would equal an empty email.
      if (email.empty()) return false;
      const std::string list = LockServices::GetRemoteSetting(id);
      // The view points into list, so list has to stay a named local for the whole loop.
      std::string_view rest = list;
      while (true) {
        std::size_t comma = rest.find(',');
        if (rest.substr(0, comma) == email) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
      }
    }
    case LockType::LOCKED_ALWAYS:
      return false;
    // Money, ad and blueprint locks also land here: as a primary lock they hold nothing back.
    default:
      return true;
  }
}

bool CarState::Available() const {
  // The default equals the value stored by SetAvailable(false), so a car never touched and a car
  // sold are treated alike.
  const int stored = GameData::GetInt(UniquePrefsTag(), -1);
  if (stored == 1) return true;
  // The stored 1 was tested above, so a car once granted stays open even if its primary lock would
  // now refuse.
  if (!PrimaryAvailable()) return false;
  switch (lockType) {
    case LockType::MONEY:
    case LockType::AD:
    case LockType::BLUEPRINTS:
      return false;  // only a stored 1 opens these
    case LockType::MISSION:
      // Uses the same missionId as the primary lock, so a car with both locks set to MISSION waits
      // for one mission, not two.
      return LockServices::IsMissionCompleted(missionId);
    case LockType::LOCKED_ALWAYS:
      return false;
    // A SOCIAL second lock passes here without looking at the email; the list is consulted only
    // for the primary lock.
    default:
      return true;
  }
}

void CarState::SetAvailable(bool value) const { GameData::SetInt(UniquePrefsTag(), value ? 1 : -1); }

CarState CarState::Clone() const {
  std::string json = engine::JsonUtility::ToJson(*this);
  std::optional<CarState> copy = engine::JsonUtility::FromJson<CarState>(json);
  // If the text cannot be read back, a plain C++ copy is returned, so the caller still gets a
  // complete entry.
  return copy ? *copy : *this;
}

engine::GameObject* CarState::InstantiateModel(const engine::Prefab* model, const engine::Vector3& position,
                                               const engine::Quaternion& rotation, engine::Transform* parent) const {
  if (!model) {
    engine::Debug::LogError("Cannot create the car {0}: no template", id);
    return nullptr;
  }
  engine::GameObject* car = engine::Instantiate(*model, position, rotation);
  if (!car) return nullptr;
  if (parent) car->transform().SetParent(parent, true);
  // A car made here is never synchronised with other players.
  if (auto* view = car->GetComponent<engine::net::NetworkView>()) view->SetEnabled(false);
  CarStateHolder* holder = car->GetComponent<CarStateHolder>();
  // A template may bring its own holder; adding one only when it is absent avoids two on the same
  // car.
  if (!holder) holder = &car->AddComponent<CarStateHolder>();
  holder->state = *this;
  return car;
}

engine::GameObject* CarState::InstantiateNamed(const std::string& model, const engine::Vector3& position,
                                               const engine::Quaternion& rotation, engine::Transform* parent) const {
  // An empty name skips the load, and shares the logged error and null result with a name that
  // loads nothing.
  const auto* prefab = model.empty() ? nullptr : engine::Resources::Load<engine::Prefab>(model);
  if (!prefab) {
    engine::Debug::LogError("Cannot find the car template {0} of {1}", model, id);
    return nullptr;
  }
  return InstantiateModel(prefab, position, rotation, parent);
}

engine::GameObject* CarState::InstantiateGameModel(const engine::Vector3& position, const engine::Quaternion& rotation,
                                                   engine::Transform* parent) const {
  return InstantiateNamed(gameModel, position, rotation, parent);
}

// Unlike the local models, this one passes the template name to the current world's room client
// and leaves the car's NetworkView as it is, because InstantiateModel, which disables it, is not
// used. The holder must therefore be filled here as well.
engine::GameObject* CarState::InstantiateNetworkGameModel(const engine::Vector3& position,
                                                          const engine::Quaternion& rotation,
                                                          engine::Transform* parent) const {
  engine::GameObject* car =
      engine::World::Current().GetSystem<engine::net::RoomClient>().Instantiate(gameModel, position, rotation);
  if (!car) {
    engine::Debug::LogError("Cannot create the online car {0} from {1}", id, gameModel);
    return nullptr;
  }
  if (parent) car->transform().SetParent(parent, true);
  CarStateHolder* holder = car->GetComponent<CarStateHolder>();
  if (!holder) holder = &car->AddComponent<CarStateHolder>();
  holder->state = *this;
  return car;
}

engine::GameObject* CarState::InstantiateAIModel(const engine::Vector3& position, const engine::Quaternion& rotation,
                                                 engine::Transform* parent) const {
  // An entry without an AI template has an empty name here, so the caller must expect null.
  return InstantiateNamed(aiModel, position, rotation, parent);
}

engine::GameObject* CarState::InstantiateGarageModel(const engine::Vector3& position,
                                                     const engine::Quaternion& rotation,
                                                     engine::Transform* parent) const {
  return InstantiateNamed(garageModel, position, rotation, parent);
}
