#include "driving/vexa_enter_exit_car.h"

#include <array>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "driving/car_accessories.h"
#include "driving/i_car_state_holder.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_settings.h"
#include "engine/character/character_controller.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/analytics.h"
#include "engine/reflect/fields.h"

namespace {

// Height used for the ground cast when the player has no character controller.
constexpr float DEFAULT_PLAYER_HEIGHT = 2.0f;
// How far above the get-out point the ground is looked for (a kerb, a road slab).
constexpr float GROUND_SEARCH_ABOVE = 0.5f;

// The cars whose first entry is stored under SaveFormat and sent as an analytics event.
bool IsSpecialEnterCar(const std::string& carId) {
  static constexpr std::array<std::string_view, 3> ids{"car_chiron", "car_cullinan", "car_gelik_amg"};
  for (std::string_view id : ids) {
    if (carId == id) return true;
  }
  return false;
}

}  // namespace

void Vexa_EnterExitCar::Awake() {
  carController_ = GetComponent<Vexa_CarControllerV3>();
  if (!getOutPosition) {
    engine::GameObject* go = engine::GameObject::Create("Get Out Position");
    go->transform().SetParent(&transform(), false);
    go->transform().SetLocalPosition({-1.5f, 0, 0});
    go->transform().SetLocalRotation(engine::Quaternion::identity);
    getOutPosition = &go->transform();
  }
  musicPlayer_ = GetComponentInChildren<ICarMusicPlayer>(true);
  if (carController_) carController_->canControl = isPlayerIn;
}

engine::Transform* Vexa_EnterExitCar::PlayerTransform() const {
  if (engine::CharacterController* stored = player.Get()) return &stored->transform();
  return PlaySceneServices::Player();
}

void Vexa_EnterExitCar::Enter(engine::CharacterController* character) {
  player = character;
  if (engine::Transform* p = PlayerTransform()) p->gameObject().SetActive(false);
  isPlayerIn = true;
  if (carController_) carController_->canControl = true;
  RememberFirstEntry();
  if (carController_ && !carController_->engineRunning() && startEngineWhenPlayerIn) carController_->StartEngine();
}

void Vexa_EnterExitCar::Exit() {
  isPlayerIn = false;
  if (engine::Transform* p = PlayerTransform()) p->gameObject().SetActive(true);
  if (!carController_) return;
  carController_->canControl = false;
  if (!carController_->VexaSettings().keepEnginesAlive) carController_->KillEngine();
}

void Vexa_EnterExitCar::RememberFirstEntry() {
  auto* holder = GetComponent<ICarStateHolder>();
  if (!holder || !IsSpecialEnterCar(holder->CarId())) return;
  const std::string key = engine::Format(SaveFormat, holder->CarId());
  if (GameData::HasKey(key)) return;
  GameData::SetInt(key, 1);
  GameData::Save();
  engine::Analytics::Current().CustomEvent(key);
}

void Vexa_EnterExitCar::MovePlayerToExitPosition() {
  engine::Transform* p = PlayerTransform();
  if (!p) {
    engine::Debug::LogWarning("No player to put out of {0}", gameObject().Name());
    return;
  }
  if (!getOutPosition) {
    engine::Debug::LogWarning("No get-out position on {0}", gameObject().Name());
    return;
  }
  const engine::Vector3 at = getOutPosition->Position();
  engine::Vector3 ground = FindGroundPoint(at);
  // The ground point is where the feet go: a character's origin sits at its capsule's centre.
  if (ground != at)
    if (auto* body = p->gameObject().GetComponent<engine::CharacterController>())
      ground.y += body->height * 0.5f - body->center.y;
  p->SetPositionAndRotation(ground, engine::Quaternion::Euler(0, getOutPosition->EulerAngles().y, 0));
}

engine::Vector3 Vexa_EnterExitCar::FindGroundPoint(const engine::Vector3& position) const {
  float height = DEFAULT_PLAYER_HEIGHT;
  if (engine::CharacterController* c = player.Get()) {
    height = c->height;
  } else if (engine::Transform* p = PlaySceneServices::Player()) {
    if (auto* driverPlayer = p->gameObject().GetComponent<engine::CharacterController>()) height = driverPlayer->height;
  }
  // From a little above: a car standing on a thin road slab has its get-out point under the slab's
  // top, and a player put below it is held by the slab on every side. The car's own body does not
  // count as ground.
  const engine::Vector3 from = position + engine::Vector3::up * GROUND_SEARCH_ABOVE;
  const engine::RaycastHit* best = nullptr;
  const auto hits = engine::Physics::RaycastAll(from, engine::Vector3::down, height + GROUND_SEARCH_ABOVE,
                                                engine::Physics::AllLayers, engine::QueryTriggerInteraction::Ignore);
  for (const auto& hit : hits) {
    if (!hit.collider || hit.collider->transform().IsChildOf(transform())) continue;
    if (!best || hit.distance < best->distance) best = &hit;
  }
  return best ? best->point : position;
}

void Vexa_EnterExitCar::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("getOutPosition", getOutPosition);
  f("startEngineWhenPlayerIn", startEngineWhenPlayerIn);
  f("isPlayerIn", isPlayerIn);
}
