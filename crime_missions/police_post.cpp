/*
 * Catches the player's car speeding through a road post, holds it and collects the fine. Entering
 * the outer zone attaches the post to the shared panel, the inner zone's trigger sets CarInPost,
 * and FixedUpdate then compares the speed with the limit. StopCar starts the hold, Update bleeds
 * off the speed while it lasts, and PayAndGo ends it through ResetCar. A hit on the policeman
 * reaches the same panel and payment through OnPolicemanHit. isCarStopped_ marks the hold itself,
 * while isCriminalCaptired_ outlasts it until the visit ends.
 */
#include "crime_missions/police_post.h"

#include <algorithm>

#include "car_model/horn.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "core/utilities.h"
#include "crime_missions/police_ui.h"
#include "crime_missions/policeman.h"
#include "driving/car_record.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/audio/audio_source.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

namespace {

// A uniformly drawn model placed at the spawn point, at its local origin.
void SpawnOne(const std::vector<engine::Prefab*>& models, engine::Transform* spawn) {
  if (models.empty()) return;
  // A single model needs no draw, so a post does not move the gameplay stream for nothing.
  const std::size_t at =
      models.size() > 1 ? static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(models.size()))) : 0;
  const engine::Prefab* model = models[at];
  if (!model) return;
  engine::GameObject* copy = engine::Instantiate(*model, spawn);
  if (!copy) return;
  copy->transform().SetLocalPosition({});
  copy->transform().SetLocalRotation(engine::Quaternion::identity);
}

}  // namespace

void PolicePost::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("limitSpeed", limitSpeed);
  f("speedLimitTicket", speedLimitTicket);
  f("hitPolicemanTicket", hitPolicemanTicket);
  f("mask", mask);
  f("cars", cars);
  f("carSpawn", carSpawn);
  f("policemans", policemans);
  f("policemanSpawn", policemanSpawn);
}

void PolicePost::Awake() {
  ColliderTrigger::Awake();
  ui_.Reset(engine::World::Current().FindObjectOfType<PoliceUI>(true));
  if (!cars.empty()) {
    // The copy must exist before the search below, which looks under this object: a model spawned
    // outside this hierarchy would not be found. The same holds for the policeman.
    SpawnOne(cars, carSpawn ? carSpawn.Get() : &transform());
    policeHorn_.Reset(GetComponentInChildren<Horn>(true));
    if (policeHorn_ && policeHorn_->source) policeHorn_->source->loop = true;
  }
  SpawnOne(policemans, policemanSpawn ? policemanSpawn.Get() : &transform());
  policeman_.Reset(GetComponentInChildren<Policeman>(true));
}

Vexa_CarControllerV3* PolicePost::PlayerCarOf(engine::Collider& collider) const {
  if (!TZ::Global::Utilities::IsMaskContainsLayer(mask, collider.gameObject().Layer())) return nullptr;
  auto* car = collider.GetComponentInParent<Vexa_CarControllerV3>(true);
  // Only the player's own car is checked: traffic and parked cars pass freely.
  const CarRecord* current = PlaySceneServices::CurrentCar();
  if (!car || !current || current->controller.Get() != car) return nullptr;
  return car;
}

void PolicePost::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  Vexa_CarControllerV3* car = PlayerCarOf(other);
  // The mask and car test comes first, so colliders of other cars never reach the counter. Further
  // colliders of a car already inside stop here too and do not restart the visit.
  if (!car || !bodies_.Enter(other)) return;
  car_.Reset(car);
  carRig_.Reset(car->rigid.Get());
  CarInPost = false;
  isCarStopped_ = false;
  isCriminalCaptired_ = false;
  if (ui_) ui_->AttachPost(*this);
}

void PolicePost::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);

  if (!PlayerCarOf(other) || !bodies_.Exit(other)) return;
  Detach();
}

void PolicePost::Detach() {
  // A car pushed out while held takes the horn and the caught pose with it.
  if (isCarStopped_) Release();
  car_.Reset();
  carRig_.Reset();
  CarInPost = false;
  isCarStopped_ = false;
  isCriminalCaptired_ = false;
  // Another post may have taken the panel since, and its attachment must survive this one's exit.
  if (ui_ && ui_->Post() == this) ui_->DetachPost();
}

void PolicePost::OnDisable() {
  bodies_.Clear();
  if (car_) Detach();
}

void PolicePost::FixedUpdate() {
  // The comparison is strict: with a limit of 90, a speed of 90 passes and 90.5 is stopped. The
  // caught flag keeps this from firing again on the next physics step.
  if (car_ && !isCriminalCaptired_ && CarInPost && car_->speed > limitSpeed) StopCar();
}

void PolicePost::Update() {
  if (!isCarStopped_ || !carRig_) return;
  // Velocity shrinks by the frame time's share: a 0.02 s frame keeps 0.98 of it. The clamp matters
  // for frames longer than a second, where a negative factor would throw the car backwards.
  const float keep = std::max(0.0f, 1.0f - engine::Time::deltaTime());
  carRig_->SetVelocity(carRig_->Velocity() * keep);
}

void PolicePost::StopCar() {
  isCarStopped_ = true;
  fine_ = speedLimitTicket;
  if (ui_) ui_->OnCarStopped();
  // ResetCar leaves this flag set, so a driver who has paid can speed up inside the inner zone
  // without a second fine on the same visit.
  isCriminalCaptired_ = true;
  if (policeman_) policeman_->OnCaughtCriminal();
  if (policeHorn_) policeHorn_->Play();
  GlobalEvents::OnPlayerArrested(SPEED_LIMIT_REACHED);
}

void PolicePost::OnPolicemanHit() {
  if (policeHorn_) policeHorn_->Play();
  if (policeman_) policeman_->OnCaughtCriminal();
  // The panel shows the post that was hit, whichever post it showed before.
  fine_ = hitPolicemanTicket;
  if (ui_) {
    // Attaching must precede the panel's OnPolicemanHit, which reads the fine from the attached
    // post and does nothing without one.
    if (ui_->Post() != this) ui_->AttachPost(*this);
    ui_->OnPolicemanHit();
  }
  GlobalEvents::OnPlayerArrested(POLICEMAN_HIT);
}

void PolicePost::PayAndGo() {
  // A recorded fine wins; the fallback applies when fine_ is 0, as it is after ResetCar, and picks
  // the ticket by whether a car is held.
  const int fine = fine_ > 0 ? fine_ : (isCarStopped_ ? speedLimitTicket : hitPolicemanTicket);
  // Having exactly the fine is enough: 500 coins pay a fine of 500, while 499 open the shop and
  // leave the car held and the fine standing.
  if (PlayerCoins::Coins() < fine) {
    engine::Debug::Log("Police post {0}: fine {1}, coins {2}: not enough", gameObject().Name(), fine, PlayerCoins::Coins());
    ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
    return;
  }
  PlayerCoins::GetCoins(fine);
  engine::Debug::Log("Police post {0}: fine {1} paid, coins {2}", gameObject().Name(), fine, PlayerCoins::Coins());
  ResetCar();
}

void PolicePost::ResetCar() {
  isCarStopped_ = false;
  fine_ = 0;
  if (car_) {
    car_->handbrakeInput = 0;
    car_->brakeInput = 0;
  }
  if (ui_ && ui_->stopUI) ui_->stopUI->Hide();
  Release();
}

void PolicePost::Release() {
  if (policeman_) policeman_->OnReleased();
  if (policeHorn_) policeHorn_->Stop();
}
