/*
 * Runs a car wash from trigger callbacks and one coroutine. Colliders at the building work the
 * doors and the marker; calls from the bay zones count up to two and then open the paid offer,
 * whose callback starts WashRoutine. The routine takes hold of the car, waits out a fade, casts
 * rays to build the brush paths, then calls MoveBrushes once a frame on clocks it advances itself.
 * Restore ends both a finished wash and one cut by OnDisable. The running flag is shared by the
 * washes of a world, while washing_ marks the one that set it.
 */
#include "car_model/car_wash_system.h"

#include <algorithm>
#include <cmath>

#include "car_model/car_wash_door.h"
#include "car_model/car_wash_ui.h"
#include "car_model/dirt_controller.h"
#include "core/utilities.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/net/network.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_local.h"
#include "ui/pause_ui.h"

using engine::Mathf;
using engine::Vector3;

namespace {
// Shared by every car wash of the world; a new scene starts with none running.
struct CarWashingSlot {
  bool running = false;
};

// A move of no length lands at once instead of dividing by zero.
float Progress(float stepTime, float length) { return length > 0 ? Mathf::Clamp01(stepTime / length) : 1.f; }
}  // namespace

bool CarWashSystem::carWashing() { return engine::WorldLocal<CarWashingSlot>().running; }

void CarWashSystem::SetCarWashing(bool value) { engine::WorldLocal<CarWashingSlot>().running = value; }

// Two thirds of the time go to seven equal side moves, the rest to 24 roof moves, of which the
// first and the last are longer. For 36 seconds, first is 24 and sideMove 24 / 7; d is 12 / 24 =
// 0.5, so the two edges take 1 each and the 22 others (12 - 2) / 22, about 0.45, which adds up to
// 12 again.
CarWashSystem::Timings CarWashSystem::TimingsFor(float timeWash) {
  Timings t;
  // Negative and non-finite settings count as 0. The isfinite test is needed because std::max(NaN,
  // 0.f) gives back NaN.
  const float T = std::isfinite(timeWash) ? std::max(timeWash, 0.f) : 0.f;
  t.first = T * 2 / 3;
  t.sideMove = t.first / countAnimFirst;
  const float d = (T - t.first) / countAnimSecond;
  t.roofEdge = 2 * d;
  t.roofStep = (T - t.first - 4 * d) / (countAnimSecond - 2);
  return t;
}

void CarWashSystem::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("washPoint", washPoint);
  f("mask", mask);
  f("lockType", lockType);
  f("price", price);
  f("highlight", highlight);
  f("ui", ui);
  f("timeWash", timeWash);
  f("speedBrush", speedBrush);
  f("particles", particles);
  f("washBrushes", washBrushes);
  f("raycastPoints", raycastPoints);
  f("brushBeams", brushBeams);
  f("roofBeam", roofBeam);
}

void CarWashSystem::Awake() {
  // The building is its own approach zone; the base's set-up and events are not used.
  source = GetComponentInChildren<engine::AudioSource>(true);
  doors.clear();
  for (CarWashDoor* door : GetComponentsInChildren<CarWashDoor>(true)) doors.emplace_back(door);
  OnOffParticles(false);
  startPoints.clear();
  // An empty brush slot still gets an entry, so that startPoints[i] stays the rest position of
  // washBrushes[i].
  for (auto& brush : washBrushes) startPoints.push_back(brush ? brush->Position() : Vector3::zero);
}

void CarWashSystem::OnDisable() {
  // A wash cut short must not leave the car switched off and out of the player's hands.
  if (washing_) Restore();
}

void CarWashSystem::OnTriggerEnter(engine::Collider& other) {
  if (!TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  if (engine::net::Network::IsConnected() || PauseUI::ActiveMission()) return;
  OpenDoors();
  if (highlight && washPoint) {
    highlight->transform().SetPositionAndRotation(washPoint->Position(), washPoint->Rotation());
    highlight->SetActive(true);
  }
}

void CarWashSystem::OnTriggerExit(engine::Collider& other) {
  if (!TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  CloseDoors(true);
  // Whatever the bay zones missed, a car that left the building is not in the bay.
  trigCounter = 0;
}

void CarWashSystem::OnOffParticles(bool enable) {
  for (auto& p : particles) {
    if (!p) continue;
    if (enable)
      p->Play();
    else
      p->StopEmitting();
  }
}

void CarWashSystem::OpenDoors() {
  for (auto& door : doors)
    if (door && !door->IsOpened()) door->Interact();
}

// The flag is stored in each door before Interact, because the door reads needHide during its
// interaction. A car leaving passes true, so the door objects go off once the doors are shut; the
// wash passes false, so they stay on behind closed doors while the brushes work.
void CarWashSystem::CloseDoors(bool hideObjs) {
  for (auto& door : doors) {
    if (!door || !door->IsOpened()) continue;
    door->needHide = hideObjs;
    door->Interact();
  }
}

// The first collider to arrive is remembered, and the count goes to 2 only when that same collider
// arrives again; others are ignored until the count is back at 0. During a wash the count still
// rises, but no offer opens.
void CarWashSystem::OnWashTrigger(engine::Collider* c) {
  if (!c) return;
  if (trigCounter == 0) {
    car = c;
    trigCounter = 1;
  } else if (trigCounter == 1 && car.Get() == c) {
    trigCounter = 2;
    if (!carWashing() && ui) ui->Open(lockType, price, [this] { CarWashing(); }, [this] { return CanWash(); });
  }
}

void CarWashSystem::OutWashTrigger() {
  trigCounter = std::max(0, trigCounter - 1);
  if (ui) ui->Close();
}

bool CarWashSystem::CanWash() const {
  return !carWashing() && car && car->GetComponentInParent<Vexa_CarControllerV3>() != nullptr;
}

void CarWashSystem::CarWashing() {
  if (!CanWash()) return;
  StartRoutine(WashRoutine());
}

// Turns 24 ray hits into 28 path points. Each side brush has three rays and four points: the
// fourth is the third hit projected onto the line through the first two, so hits (2,0,0), (0,0,0)
// and (1,0,3) give (1,0,0). Rays 12 to 23 become the roof points 16 to 27. A zero vector marks a
// ray that found nothing, and with fewer than 24 ray slots the roof part is not filled.
void CarWashSystem::CalculatePoints() {
  points.assign(raycastPoints.size() + 4, Vector3::zero);
  std::vector<Vector3> hits(raycastPoints.size(), Vector3::zero);
  for (std::size_t i = 0; i < raycastPoints.size(); ++i) {
    if (!raycastPoints[i]) continue;
    const Vector3 origin = raycastPoints[i]->Position();
    const Vector3 dir = raycastPoints[i]->Forward();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, dir, hit, RAY_LENGTH, RAY_MASK, engine::QueryTriggerInteraction::Ignore))
      hits[i] = hit.point - dir * RAY_BACK;
  }
  auto at = [&](std::size_t i) { return i < hits.size() ? hits[i] : Vector3::zero; };
  for (std::size_t g = 0; g < 4 && 4 * g + 3 < points.size(); ++g) {
    points[4 * g] = at(3 * g);
    points[4 * g + 1] = at(3 * g + 1);
    points[4 * g + 2] = at(3 * g + 2);
    const Vector3 a = points[4 * g + 1];
    const Vector3 dir = (points[4 * g] - a).normalized();
    points[4 * g + 3] = a + dir * Vector3::Dot(points[4 * g + 2] - a, dir);
  }
  if (points.size() < 28) return;
  for (std::size_t i = 12; i < 24; ++i) points[i + 4] = at(i);
  // Leading and trailing gaps of the roof path take the nearest found point.
  for (std::size_t i = 16; i < 28 && points[i] == Vector3::zero; ++i) {
    for (std::size_t j = i + 1; j < 28; ++j) {
      if (points[j] != Vector3::zero) {
        points[i] = points[j];
        break;
      }
    }
  }
  for (std::size_t i = 27; i > 16 && points[i] == Vector3::zero; --i) {
    // The test comes before the decrement, so j runs from i - 1 down to 16 inclusive and the
    // unsigned index never wraps.
    for (std::size_t j = i; j-- > 16;) {
      if (points[j] != Vector3::zero) {
        points[i] = points[j];
        break;
      }
    }
  }
}

void CarWashSystem::RotateBrushes(float speed, float dt) {
  for (std::size_t i = 0; i < washBrushes.size(); ++i) {
    engine::Transform* brush = washBrushes[i].Get();
    if (!brush) continue;
    const Vector3 axis = (i == 1 || i == 2) ? -brush->Forward() : brush->Forward();
    brush->Rotate(axis, speed * dt, engine::Space::World);
  }
}

void CarWashSystem::UpdateBeams() {
  if (washBrushes.size() < 5 || !washBrushes[4]) return;
  engine::Transform& roof = *washBrushes[4];
  for (std::size_t i = 0; i < brushBeams.size(); ++i) {
    engine::Transform* beam = brushBeams[i].Get();
    if (!beam) continue;
    beam->SetPosition(roof.Position() + roof.Forward() * (i == 0 ? 1.5f : -1.5f));
    Vector3 scale = beam->LocalScale();
    // The z scale is the height between roofBeam and the brush: with roofBeam at 4 and the brush
    // at 1.5 it is 2.5.
    scale.z = (roofBeam ? roofBeam->Position().y : 0) - roof.Position().y;
    beam->SetLocalScale(scale);
  }
}

// Places the brushes for the current frame; the caller must already have added the frame time to
// elapsed_ and stepTime_. elapsed_ chooses between the side and the roof phase, stepTime_ is the
// time within the current move. A move that runs over its length sets nextMove_, and the following
// call starts the next move from where the brush then stands, so at most one move is advanced per
// call.
void CarWashSystem::MoveBrushes() {
  const std::size_t sides = std::min<std::size_t>(4, washBrushes.size());
  auto rest = [&](std::size_t i) { return i < startPoints.size() ? startPoints[i] : Vector3::zero; };
  auto point = [&](std::size_t i) { return i < points.size() ? points[i] : Vector3::zero; };
  if (elapsed_ < timings_.first) {
    if (nextMove_ && sideMove_ < countAnimFirst - 1) {
      // The length is subtracted instead of resetting the clock, so overshoot is not lost. With
      // moves of 0.5 and frames of 0.2, a move ends at 0.6 with its progress held at 1; the next
      // frame has 0.8 - 0.5 = 0.3 and starts the new move at 60 percent.
      stepTime_ -= timings_.sideMove;
      ++sideMove_;
      for (std::size_t g = 0; g < sides; ++g) moveStarts_[g] = washBrushes[g] ? washBrushes[g]->Position() : Vector3::zero;
    }
    nextMove_ = false;
    const float t = Progress(stepTime_, timings_.sideMove);
    for (std::size_t g = 0; g < sides; ++g) {
      engine::Transform* brush = washBrushes[g].Get();
      if (!brush) continue;
      const Vector3 start = moveStarts_[g];
      // The seventh side move has no entry in SIDE_TARGETS: it leads home, height included. The
      // six before it change x and z only and keep the height the brush started from.
      if (sideMove_ == countAnimFirst - 1) {
        brush->SetPosition(Vector3::Lerp(start, rest(g), t));
      } else {
        // For example, brush 2 in move 3 aims at point 4 * 2 + 3 = 11.
        const Vector3 target = point(4 * g + static_cast<std::size_t>(SIDE_TARGETS[static_cast<std::size_t>(sideMove_)]));
        brush->SetPosition({Mathf::Lerp(start.x, target.x, t), start.y, Mathf::Lerp(start.z, target.z, t)});
      }
    }
    if (stepTime_ > timings_.sideMove) nextMove_ = true;
    return;
  }
  if (washBrushes.size() < 5 || !washBrushes[4]) return;
  engine::Transform& roof = *washBrushes[4];
  auto length = [&](int move) {
    return (move == 0 || move == countAnimSecond - 1) ? timings_.roofEdge : timings_.roofStep;
  };
  if (roofMove_ < 0) {
    // The roof phase begins: the side brushes stand back at rest.
    for (std::size_t g = 0; g < sides; ++g)
      if (washBrushes[g]) washBrushes[g]->SetPosition(rest(g));
    // The last side move never passes through the advance above, so its length is taken off here
    // and the remainder carries over into the first roof move.
    stepTime_ -= timings_.sideMove;
    roofMove_ = 0;
    moveStarts_[4] = roof.Position();
  } else if (nextMove_ && roofMove_ < countAnimSecond - 1) {
    stepTime_ -= length(roofMove_);
    ++roofMove_;
    moveStarts_[4] = roof.Position();
  }
  nextMove_ = false;
  // Points 16..27, back down to 16, then rest.
  Vector3 target;
  // Move 11 reaches point 27, move 12 turns back to 26, move 22 is at 16 again and move 23 goes
  // home.
  if (roofMove_ < 12)
    target = point(16 + static_cast<std::size_t>(roofMove_));
  else if (roofMove_ < countAnimSecond - 1)
    target = point(static_cast<std::size_t>(26 - (roofMove_ - 12)));
  else
    target = rest(4);
  roof.SetPosition(Vector3::Lerp(moveStarts_[4], target, Progress(stepTime_, length(roofMove_))));
  UpdateBeams();
  if (stepTime_ > length(roofMove_)) nextMove_ = true;
}

// Gives back everything WashRoutine took: sound, effects, engine, control, chassis switching,
// online state and the shared flag. It works from washedCar_ and washedBehaviour_ and clears them,
// so a new hold added to the routine needs its release here to be covered when a wash is cut.
void CarWashSystem::Restore() {
  washing_ = false;
  if (source) source->Stop();
  OnOffParticles(false);
  if (Vexa_CarControllerV3* c = washedCar_.Get()) {
    c->StartEngine();
    c->canControl = true;
  }
  if (CarBehaviour* b = washedBehaviour_.Get()) b->dynamicChasisType = true;
  if (ui) ui->OnOffOnline(true);
  washedCar_ = nullptr;
  washedBehaviour_ = nullptr;
  SetCarWashing(false);
}

engine::Routine CarWashSystem::WashRoutine() {
  // Both flags are set before the first wait, so CanWash refuses a second wash during the fade and
  // OnDisable already knows there is a car to give back.
  SetCarWashing(true);
  washing_ = true;
  if (ui) ui->Close();
  engine::Collider* body = car.Get();
  // Kept apart from car, which the bay triggers may replace while the wash runs; the car released
  // must be the one that was taken.
  washedCar_ = body ? body->GetComponentInParent<Vexa_CarControllerV3>() : nullptr;
  washedBehaviour_ = body ? body->GetComponentInParent<CarBehaviour>() : nullptr;
  GUIGroup* preloader = ui ? ui->preloader.Get() : nullptr;
  const float fade = preloader ? preloader->fadeDuration : 0;
  if (body) {
    auto* dirt = body->GetComponentInParent<DirtController>();
    engine::Debug::Log("Car wash: washing {0} (dirt {1:0.00})", washedCar_ ? washedCar_->gameObject().Name() : std::string("?"),
                       dirt ? dirt->Dirtiness() : 0.f);
    // The second argument equals the wait still ahead before brushing: the preloader fade and the
    // 3 seconds of unwindingTime.
    if (dirt) dirt->CleanCar(timeWash, fade + 3);
  }
  if (Vexa_CarControllerV3* c = washedCar_.Get()) {
    c->KillEngine();
    c->canControl = false;
  }
  if (preloader) preloader->Show();
  CloseDoors(false);
  co_await engine::Wait::Seconds(fade);

  if (ui) ui->OnOffOnline(false);
  if (highlight) highlight->SetActive(false);
  if (Vexa_CarControllerV3* c = washedCar_.Get(); c && washPoint) {
    // Speed and spin are cleared before the move, otherwise the body would carry them on from the
    // wash point.
    if (c->rigid) {
      c->rigid->SetVelocity(Vector3::zero);
      c->rigid->SetAngularVelocity(Vector3::zero);
    }
    c->transform().SetPositionAndRotation(washPoint->Position(), washPoint->Rotation());
  }
  if (CarBehaviour* b = washedBehaviour_.Get()) {
    b->SetAllPartsOpened(false, false);
    b->SetChasis(CarBehaviour::ChasisType::COMBINED);
    b->dynamicChasisType = false;
  }
  co_await engine::Wait::NextFrame();

  if (preloader) preloader->Hide();
  OnOffParticles(true);
  // The rays have to meet the car where it will be washed, so this comes after the car was placed
  // and a frame has passed.
  CalculatePoints();
  timings_ = TimingsFor(timeWash);
  elapsed_ = 0;
  stepTime_ = 0;
  sideMove_ = 0;
  roofMove_ = -1;
  nextMove_ = false;
  // The first side move is not preceded by an advance in MoveBrushes, so its starting positions
  // must be filled in here.
  moveStarts_.assign(std::max<std::size_t>(5, washBrushes.size()), Vector3::zero);
  for (std::size_t i = 0; i < washBrushes.size(); ++i)
    if (washBrushes[i]) moveStarts_[i] = washBrushes[i]->Position();
  if (source) {
    source->volume = 0;
    source->Play();
  }

  // Spin-up: k grows from 0 to 1 and scales both volume and brush speed, 2/3 when one second is
  // left. elapsed_ stands still meanwhile, so the two unwinding phases come on top of timeWash.
  for (float offTime = unwindingTime; offTime > 0;) {
    co_await engine::Wait::NextFrame();
    const float dt = engine::Time::deltaTime();
    offTime -= dt;
    const float k = (unwindingTime - offTime) / unwindingTime;
    if (source) source->volume = Mathf::Lerp(0, 1, k);
    RotateBrushes(Mathf::Lerp(0, speedBrush, k), dt);
  }
  const float length = timings_.first * 3 / 2;  // timeWash, made safe
  while (elapsed_ <= length) {
    co_await engine::Wait::NextFrame();
    const float dt = engine::Time::deltaTime();
    elapsed_ += dt;
    stepTime_ += dt;
    RotateBrushes(speedBrush, dt);
    MoveBrushes();
  }
  // The loop above ends by the clock and not by the move count, so the roof brush is put at its
  // rest whatever move it had reached, and the beams are fitted to it once more.
  if (washBrushes.size() >= 5 && washBrushes[4] && startPoints.size() >= 5) washBrushes[4]->SetPosition(startPoints[4]);
  UpdateBeams();
  for (float offTime = unwindingTime; offTime > 0;) {
    co_await engine::Wait::NextFrame();
    const float dt = engine::Time::deltaTime();
    offTime -= dt;
    const float k = offTime / unwindingTime;
    if (source) source->volume = Mathf::Lerp(0, 1, k);
    RotateBrushes(Mathf::Lerp(0, speedBrush, k), dt);
  }
  // Logged before Restore, which clears washedCar_.
  if (washedCar_) engine::Debug::Log("Car wash: {0} clean", washedCar_->gameObject().Name());
  Restore();
  // Opening the doors is not part of Restore, so it happens after a completed wash but not after
  // one that was cut.
  OpenDoors();
}
