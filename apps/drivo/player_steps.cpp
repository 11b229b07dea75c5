#include "apps/drivo/player_steps.h"

#include <cmath>

#include "driving/car_enter_thumb.h"
#include "driving/interactive_thumb_button.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/format.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "engine/widgets/widgets.h"

namespace drivo {
namespace {

using Answer = PlayerSteps::Answer;
using Result = PlayerSteps::Result;

// Where the walking finger holds the joystick, and how far it pulls the stick (canvas units,
// inside the stick's range of 50, so the base never follows it).
constexpr engine::Vector2 kFinger{300, 300};
constexpr float kPull = 45;
// Steering: hold a side past this many degrees off the target, let go inside the smaller one.
constexpr float kSteerOn = 6, kSteerOff = 2;
// Speed band around the asked speed, in km/h.
constexpr float kSpeedBand = 2;
// A drive has hit something when it falls below this speed for this long after reaching half
// the asked speed.
constexpr float kStoppedSpeed = 3;
constexpr double kStoppedFor = 0.3;

Result Act(WidgetAction::Kind kind, const std::string& path, engine::Vector2 at = {}) {
  Result r;
  r.answer = Answer::Act;
  r.action.kind = kind;
  r.action.path = path;
  r.action.from = at;
  return r;
}

Result Say(Answer answer, std::string detail = {}) {
  Result r;
  r.answer = answer;
  r.detail = std::move(detail);
  return r;
}

std::string PathOf(engine::GameObject& go) {
  std::string path = go.Name();
  for (engine::Transform* p = go.transform().Parent(); p; p = p->Parent()) path = p->gameObject().Name() + "/" + path;
  return path;
}

engine::GameObject* WalkingPlayer() {
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  return player && player->ActiveInHierarchy() ? player : nullptr;
}

Vexa_EnterExitCar* DrivenCar() {
  for (auto* car : engine::FindObjectsOfType<Vexa_EnterExitCar>())
    if (car->isPlayerIn) return car;
  return nullptr;
}

float Flat(const engine::Vector3& a, const engine::Vector3& b) {
  return engine::Vector2(a.x - b.x, a.z - b.z).magnitude();
}

}  // namespace

void PlayerSteps::Begin() { *this = PlayerSteps(); }

Result PlayerSteps::Next(const PlayScript::Step& step, double elapsed) {
  const bool timeUp = elapsed >= step.seconds;
  switch (step.kind) {
    case PlayScript::Step::Kind::WalkTo: return Walk(step, timeUp);
    case PlayScript::Step::Kind::EnterCar: return EnterCar(step, timeUp);
    case PlayScript::Step::Kind::DriveTo: return Drive(step, timeUp, elapsed);
    default: return Say(Answer::Fail, "not a player step");
  }
}

Result PlayerSteps::ReleaseAll(std::string detail) {
  for (const char* path : {kJoystick, kGas, kBrake, kLeft, kRight})
    if (engine::Widgets::IsPressed(path)) return Act(WidgetAction::Kind::Release, path);
  return Say(failing_ ? Answer::Fail : Answer::Done, std::move(detail));
}

Result PlayerSteps::Walk(const PlayScript::Step& step, bool timeUp) {
  if (ending_) return ReleaseAll(endDetail_);
  engine::GameObject* player = WalkingPlayer();
  engine::GameObject* target = engine::GameObject::Find(step.target);
  if (!player || !target) {
    if (!timeUp) return Say(Answer::Wait);
    ending_ = failing_ = true;
    endDetail_ = !target ? "no object at " + step.target : "no player on foot";
    return ReleaseAll(endDetail_);
  }
  const engine::Vector3 delta = target->transform().Position() - player->transform().Position();
  const float distance = engine::Vector2(delta.x, delta.z).magnitude();
  if (distance <= step.within || timeUp) {
    ending_ = true;
    failing_ = distance > step.within;
    endDetail_ = failing_ ? engine::Format("still {0:0.0} m away", distance) : std::string();
    return ReleaseAll(endDetail_);
  }
  // The joystick pushes along the body's own axes: x to its right, up to its front.
  engine::Vector3 local = player->transform().InverseTransformDirection(engine::Vector3(delta.x, 0, delta.z));
  engine::Vector2 dir(local.x, local.z);
  dir = dir.normalized();
  const engine::Vector2 at(std::round(kFinger.x + dir.x * kPull), std::round(kFinger.y + dir.y * kPull));
  if (!engine::Widgets::IsPressed(kJoystick)) {
    lastPull_ = kFinger;
    return Act(WidgetAction::Kind::Press, kJoystick, kFinger);
  }
  // A new pull only when the stick would move a canvas unit or more.
  if ((at - lastPull_).magnitude() >= 1) {
    lastPull_ = at;
    return Act(WidgetAction::Kind::Move, kJoystick, at);
  }
  return Say(Answer::Wait);
}

Result PlayerSteps::EnterCar(const PlayScript::Step&, bool timeUp) {
  engine::GameObject* player = WalkingPlayer();
  if (player) {
    CarEnterThumb* nearest = nullptr;
    float best = 0;
    for (auto* thumb : engine::FindObjectsOfType<CarEnterThumb>()) {
      if (thumb->action != CarEnterThumb::Type::ENTER || !thumb->button) continue;
      const float d = Flat(thumb->transform().Position(), player->transform().Position());
      if (!nearest || d < best) nearest = thumb, best = d;
    }
    if (nearest) {
      engine::GameObject& element = nearest->button->gameObject();
      const std::string path = PathOf(element);
      // Another element of the same name earlier in the canvas would take the click.
      if (engine::GameObject::Find(path) == &element)
        return Act(WidgetAction::Kind::Click, path);
    }
  }
  if (timeUp) return Say(Answer::Fail, "no enter button beside the player");
  return Say(Answer::Wait);
}

Result PlayerSteps::Drive(const PlayScript::Step& step, bool timeUp, double elapsed) {
  if (ending_) return ReleaseAll(endDetail_);
  Vexa_EnterExitCar* car = DrivenCar();
  auto end = [&](bool failed, std::string detail) {
    ending_ = true;
    failing_ = failed;
    endDetail_ = std::move(detail);
    return ReleaseAll(endDetail_);
  };
  if (!car) return timeUp ? end(true, "the player is in no car") : Say(Answer::Wait);
  engine::Transform& t = car->transform();
  const engine::Vector3 position = t.Position();
  const engine::Vector3 goal(step.to.x, position.y, step.to.y);
  const float distance = Flat(goal, position);
  auto* body = car->GetComponent<engine::Rigidbody>();
  const float along = body ? t.InverseTransformDirection(body->Velocity()).z * 3.6f : 0;
  const bool reverse = step.value < 0;
  const float wanted = std::fabs(step.value);
  const float speed = reverse ? -along : along;  // km/h in the asked direction
  peakSpeed_ = std::max(peakSpeed_, speed);

  if (distance <= step.within) return end(false, engine::Format("at {0:0} km/h", speed));
  if (peakSpeed_ >= wanted / 2 && std::fabs(along) < kStoppedSpeed) {
    if (stoppedSince_ < 0) stoppedSince_ = elapsed;
    if (elapsed - stoppedSince_ >= kStoppedFor)
      return end(false, engine::Format("stopped against something after {0:0} km/h, {1:0.0} m short", peakSpeed_, distance));
  } else {
    stoppedSince_ = -1;
  }
  if (timeUp) return end(true, engine::Format("still {0:0.0} m away", distance));

  // Pedals first: the asked direction's pedal below the band, none above it, the other one
  // well above it.
  const char* go = reverse ? kBrake : kGas;
  const char* stop = reverse ? kGas : kBrake;
  const bool goHeld = engine::Widgets::IsPressed(go), stopHeld = engine::Widgets::IsPressed(stop);
  if (speed < wanted - kSpeedBand) {
    if (stopHeld) return Act(WidgetAction::Kind::Release, stop);
    if (!goHeld) return Act(WidgetAction::Kind::Press, go);
  } else if (speed > wanted + kSpeedBand) {
    if (goHeld) return Act(WidgetAction::Kind::Release, go);
    if (speed > wanted + 4 * kSpeedBand && !stopHeld) return Act(WidgetAction::Kind::Press, stop);
  } else if (stopHeld) {
    return Act(WidgetAction::Kind::Release, stop);
  }

  // Then the wheel: the angle from where the car goes to the goal; in reverse the car goes
  // backwards and the steering turns its tail.
  engine::Vector3 heading = t.Forward();
  if (reverse) heading = heading * -1.0f;
  const float angle = engine::Vector3::SignedAngle(engine::Vector3(heading.x, 0, heading.z),
                                                   engine::Vector3(goal.x - position.x, 0, goal.z - position.z),
                                                   engine::Vector3::up);
  const float steer = reverse ? -angle : angle;  // positive: the wheel goes right
  const bool left = engine::Widgets::IsPressed(kLeft), right = engine::Widgets::IsPressed(kRight);
  if (steer > kSteerOn) {
    if (left) return Act(WidgetAction::Kind::Release, kLeft);
    if (!right) return Act(WidgetAction::Kind::Press, kRight);
  } else if (steer < -kSteerOn) {
    if (right) return Act(WidgetAction::Kind::Release, kRight);
    if (!left) return Act(WidgetAction::Kind::Press, kLeft);
  } else if (std::fabs(steer) < kSteerOff) {
    if (left) return Act(WidgetAction::Kind::Release, kLeft);
    if (right) return Act(WidgetAction::Kind::Release, kRight);
  }
  return Say(Answer::Wait);
}

}  // namespace drivo
