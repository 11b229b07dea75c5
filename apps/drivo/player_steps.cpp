#include "apps/drivo/player_steps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "driving/button_thumb.h"
#include "driving/fps_controller.h"
#include "driving/fps_input_controller.h"
#include "driving/interactive_thumb_button.h"
#include "driving/interactive_thumb_toggle.h"
#include "driving/interactive_toggle_thumb.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/format.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/layer_mask.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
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
// Driving onto an object: the deceleration the approach plans with and the one of the brakes
// (m/s²), how late the pedals answer (s), the slowest approach
// (km/h), the speed that counts as standing, the look-ahead along the object's axis and the last
// stretch driven straight (m).
constexpr float kEasyBraking = 0.6f;
constexpr float kFullBraking = 2;
constexpr float kPedalLag = 0.4f;
constexpr float kCreepSpeed = 3.5f;
constexpr float kStillSpeed = 0.3f;
constexpr float kLookAhead = 5;
constexpr float kStraightFor = 1;
// Seconds a drive onto an object stands braked before it lets go.
constexpr double kSettleFor = 0.5;
// A drive gives way to a traffic car or a walker in its path (queueing behind a waiting car too)
// for at most this long a step, then goes on: so the city's traffic delays the scripted drive
// instead of stopping it. Other things (a wall, a parked car) end the step as they always did.
constexpr double kGiveWayFor = 12;
constexpr float kGiveWayRadius = 1.0f, kGiveWayAhead = 3.0f, kGiveWayLookAhead = 1.2f;
// A drive waits this long for the player to be in a car (getting in takes under a second), so a
// play that lost its car earlier does not sit out every drive's whole timeout.
constexpr double kNoCarFor = 8;

// A traffic car or a walker in the way ahead of the car.
bool TrafficAhead(const engine::Transform& car, float speedKmh) {
  static const int mask = engine::LayerMask::GetMask({"Traffic", "Pedestrians"});
  engine::Vector3 ahead = car.Forward();
  ahead.y = 0;
  if (ahead.sqrMagnitude() < 1e-6f) return false;
  engine::RaycastHit hit;
  const float reach = kGiveWayAhead + std::max(speedKmh, 0.0f) / 3.6f * kGiveWayLookAhead;
  if (!engine::Physics::SphereCast(car.Position() + engine::Vector3::up * 0.7f, kGiveWayRadius, ahead.normalized(), hit,
                                   reach, mask, engine::QueryTriggerInteraction::Ignore))
    return false;
  return hit.collider != nullptr;
}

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

// The object's path from its root, its own step indexed among active siblings of its name
// when it is not the first of them (screen elements of one template share a name).
std::string PathOf(engine::GameObject& go) {
  std::string path = go.Name();
  if (engine::Transform* parent = go.transform().Parent()) {
    int index = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
      engine::GameObject& sibling = parent->GetChild(i)->gameObject();
      if (&sibling == &go) break;
      if (sibling.Name() == go.Name() && sibling.ActiveInHierarchy()) ++index;
    }
    if (index > 0) path += engine::Format("[{0}]", index);
  }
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
    case PlayScript::Step::Kind::TapThumb: return TapThumb(step, timeUp);
    case PlayScript::Step::Kind::AimAt: return Aim(step, timeUp);
    case PlayScript::Step::Kind::DriveTo:
      return step.target.empty() ? Drive(step, timeUp, elapsed) : DriveToObject(step, timeUp, elapsed);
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
  // An object to walk to, or a ground point.
  const bool toPoint = step.target.empty();
  engine::GameObject* target = toPoint ? nullptr : engine::GameObject::Find(step.target);
  if (!player || (!toPoint && !target)) {
    // A player who sits in a car will not walk before the time is up.
    const bool there = toPoint || target;
    if (!timeUp && !(there && !player && DrivenCar())) return Say(Answer::Wait);
    ending_ = failing_ = true;
    endDetail_ = !there ? "no object at " + step.target : DrivenCar() ? "the player is in a car" : "no player on foot";
    return ReleaseAll(endDetail_);
  }
  const engine::Vector3 goal = toPoint ? engine::Vector3(step.to.x, player->transform().Position().y, step.to.y)
                                       : target->transform().Position();
  const engine::Vector3 delta = goal - player->transform().Position();
  const float distance = engine::Vector2(delta.x, delta.z).magnitude();
  if (distance <= step.within || timeUp) {
    ending_ = true;
    failing_ = distance > step.within;
    const engine::Vector3 at = player->transform().Position();
    endDetail_ = failing_ ? engine::Format("still {0:0.0} m away at ({1:0.0}, {2:0.0})", distance, at.x, at.z) : std::string();
    return ReleaseAll(endDetail_);
  }
  // The joystick pushes along the look's level axes (x to its right, up to its front): the body
  // walks by the yaw of the head the look turns, which an aim leaves apart from the body's own.
  const FPSController* look = player->GetComponent<FPSController>();
  const engine::Transform& head = look && look->FPSmain ? *look->FPSmain : player->transform();
  const engine::Vector3 local =
      engine::Quaternion::Inverse(engine::Quaternion::Euler(0, head.EulerAngles().y, 0)) * engine::Vector3(delta.x, 0, delta.z);
  engine::Vector2 dir(local.x, local.z);
  dir = dir.normalized();
  const engine::Vector2 at(std::round(kFinger.x + dir.x * kPull), std::round(kFinger.y + dir.y * kPull));
  if (!engine::Widgets::IsPressed(kJoystick)) {
    lastPull_ = kFinger;
    return Act(WidgetAction::Kind::Press, kJoystick, kFinger);
  }
  // A new pull only when the stick would move two canvas units or more.
  if ((at - lastPull_).magnitude() >= 2) {
    lastPull_ = at;
    return Act(WidgetAction::Kind::Move, kJoystick, at);
  }
  return Say(Answer::Wait);
}

Result PlayerSteps::Aim(const PlayScript::Step& step, bool timeUp) {
  engine::GameObject* player = WalkingPlayer();
  engine::GameObject* target = engine::GameObject::Find(step.target);
  FPSController* look = player ? player->GetComponent<FPSController>() : nullptr;
  engine::Camera* camera = look ? (look->FPSCamera ? look->FPSCamera.Get() : player->GetComponentInChildren<engine::Camera>())
                                : nullptr;
  if (!look || !camera || !target) {
    if (!timeUp) return Say(Answer::Wait);
    return Say(Answer::Fail, !target ? "no object at " + step.target : "no player on foot");
  }
  const engine::Vector3 eye = camera->transform().Position();
  const engine::Vector3 toTarget = target->transform().Position() - eye;
  if (toTarget.sqrMagnitude() < 1e-6f) return Say(Answer::Done);
  const float off = engine::Vector3::Angle(camera->transform().Forward(), toTarget);
  if (off <= step.within) return Say(Answer::Done, engine::Format("{0:0.0} degrees off", off));
  if (timeUp) return Say(Answer::Fail, engine::Format("still {0:0.0} degrees off", off));
  // The look's yaw and pitch that face the object, in the frame the controller turns in.
  const engine::Transform& turned = look->FPSmain ? *look->FPSmain : player->transform();
  const engine::Quaternion frame =
      (turned.Parent() ? turned.Parent()->Rotation() : engine::Quaternion::identity) * look->originalRotation;
  const engine::Vector3 local = engine::Quaternion::Inverse(frame) * toTarget;
  const float yaw = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
  const float pitch = std::atan2(local.y, engine::Vector2(local.x, local.z).magnitude()) * engine::Mathf::Rad2Deg;
  const FPSController::CameraState state = look->GetCameraState();
  const engine::Vector2 wanted(state.mouseDirection.x + engine::Mathf::DeltaAngle(state.mouseDirection.x, yaw),
                               engine::Mathf::Clamp(pitch, -80.0f, 80.0f));
  const engine::Vector2 turn = wanted - state.mouseDirection;
  // The look is on its way: let it settle before judging again.
  if (std::fabs(turn.x) < 0.05f && std::fabs(turn.y) < 0.05f) return Say(Answer::Wait);
  const float scale = FPSInputController::DRAG_SCALE * FPSController::AimSenstivity();
  if (scale <= 0) return Say(Answer::Fail, "the look does not turn");
  Result r = Act(WidgetAction::Kind::Drag, kLookArea, kFinger);
  r.action.to = kFinger + turn / scale;
  r.action.steps = 1;
  return r;
}

Result PlayerSteps::TapThumb(const PlayScript::Step& step, bool timeUp) {
  // The car the player drives, else the one nearest to the walking player.
  engine::Transform* car = nullptr;
  if (Vexa_EnterExitCar* driven = DrivenCar()) {
    car = &driven->transform();
  } else if (engine::GameObject* player = WalkingPlayer()) {
    float best = 0;
    for (auto* c : engine::FindObjectsOfType<Vexa_EnterExitCar>()) {
      const float d = Flat(c->transform().Position(), player->transform().Position());
      if (!car || d < best) car = &c->transform(), best = d;
    }
  }
  // A path names one thumb: under the car first ("Chassis/Separated/DoorFL/Thumb"), else in the
  // scene (a pump's pistol); a plain name is the first shown thumb of that name on the car, else
  // in the scene.
  // A button thumb's button, or an on/off thumb's toggle (the radio), while it is shown.
  auto tap = [&](InteractiveThumb* thumb) -> std::optional<Result> {
    engine::GameObject* element = nullptr;
    WidgetAction::Kind how = WidgetAction::Kind::Click;
    if (auto* button = dynamic_cast<ButtonThumb*>(thumb); button && button->button) {
      element = &button->button->gameObject();
    } else if (auto* toggle = dynamic_cast<InteractiveToggleThumb*>(thumb); toggle && toggle->toggle && toggle->toggle->toggle) {
      element = &toggle->toggle->toggle->gameObject();
      how = WidgetAction::Kind::Tap;
    }
    if (!element) return std::nullopt;
    const std::string path = PathOf(*element);
    if (engine::Widgets::Find(path) == element) return Act(how, path);
    return std::nullopt;
  };
  if (step.target.find('/') != std::string::npos) {
    engine::Transform* at = car ? car->Find(step.target) : nullptr;
    if (!at)
      if (engine::GameObject* found = engine::GameObject::Find(step.target)) at = &found->transform();
    if (at)
      if (auto done = tap(at->GetComponent<InteractiveThumb>())) return *done;
  } else {
    if (car)
      for (auto* thumb : car->gameObject().GetComponentsInChildren<InteractiveThumb>()) {
        if (thumb->gameObject().Name() != step.target) continue;
        if (auto done = tap(thumb)) return *done;
      }
    // Not on the car: a thumb that follows a person (a suspect to detain), whose path is a pooled
    // copy's.
    for (auto* thumb : engine::FindObjectsOfType<InteractiveThumb>()) {
      if (thumb->gameObject().Name() != step.target) continue;
      if (auto done = tap(thumb)) return *done;
    }
  }
  if (timeUp) return Say(Answer::Fail, "no thumb " + step.target + " shown");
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
  if (!car) return timeUp || elapsed >= kNoCarFor ? end(true, "the player is in no car") : Say(Answer::Wait);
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
  const double frame = lastElapsed_ < 0 ? 0 : elapsed - lastElapsed_;
  lastElapsed_ = elapsed;
  if (!reverse && gaveWay_ < kGiveWayFor && TrafficAhead(t, speed)) {
    gaveWay_ += frame;
    stoppedSince_ = -1;
    if (timeUp) return end(true, engine::Format("still {0:0.0} m away at ({1:0.0}, {2:0.0})", distance, position.x, position.z));
    if (engine::Widgets::IsPressed(kGas)) return Act(WidgetAction::Kind::Release, kGas);
    if (speed > kStoppedSpeed && !engine::Widgets::IsPressed(kBrake)) return Act(WidgetAction::Kind::Press, kBrake);
    if (speed <= kStoppedSpeed && engine::Widgets::IsPressed(kBrake)) return Act(WidgetAction::Kind::Release, kBrake);
    return Say(Answer::Wait);
  }
  if (peakSpeed_ >= wanted / 2 && std::fabs(along) < kStoppedSpeed) {
    if (stoppedSince_ < 0) stoppedSince_ = elapsed;
    if (elapsed - stoppedSince_ >= kStoppedFor)
      return end(false, engine::Format("stopped against something after {0:0} km/h, {1:0.0} m short at ({2:0.0}, {3:0.0})",
                                       peakSpeed_, distance, position.x, position.z));
  } else {
    stoppedSince_ = -1;
  }
  if (timeUp) return end(true, engine::Format("still {0:0.0} m away at ({1:0.0}, {2:0.0})", distance, position.x, position.z));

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
  if (auto act = Wheel(steer)) return *act;
  return Say(Answer::Wait);
}

std::optional<Result> PlayerSteps::Wheel(float steer) {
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
  return std::nullopt;
}

Result PlayerSteps::DriveToObject(const PlayScript::Step& step, bool timeUp, double elapsed) {
  if (ending_) return ReleaseAll(endDetail_);
  auto end = [&](bool failed, std::string detail) {
    ending_ = true;
    failing_ = failed;
    endDetail_ = std::move(detail);
    return ReleaseAll(endDetail_);
  };
  Vexa_EnterExitCar* car = DrivenCar();
  engine::GameObject* target = engine::GameObject::Find(step.target);
  // A car in a preview or an object not shown yet: the step waits for both.
  if (!car || !target) {
    if (!timeUp) return Say(Answer::Wait);
    return end(true, !target ? "no object at " + step.target : "the player is in no car");
  }
  engine::Transform& t = car->transform();
  const engine::Vector3 position = t.Position();
  const engine::Vector3 goal = target->transform().Position();
  const float distance = Flat(goal, position);
  auto* body = car->GetComponent<engine::Rigidbody>();
  const float along = body ? t.InverseTransformDirection(body->Velocity()).z * 3.6f : 0;
  const bool reverse = step.value < 0;
  const float speed = reverse ? -along : along;  // km/h in the asked direction

  if (timeUp) return end(true, engine::Format("still {0:0.0} m away at ({1:0.0}, {2:0.0})", distance, position.x, position.z));

  // Coming from behind the object and facing its way, the car follows the line through it along
  // its forward axis, aiming a look-ahead in front; else it aims at the object itself. What is
  // left of the way is measured along that line (below 0 once past it).
  engine::Vector3 heading = t.Forward();
  if (reverse) heading = heading * -1.0f;
  heading = engine::Vector3(heading.x, 0, heading.z).normalized();
  engine::Vector3 forward = target->transform().Forward();
  forward = engine::Vector3(forward.x, 0, forward.z).normalized();
  const engine::Vector3 offset(position.x - goal.x, 0, position.z - goal.z);
  const float behind = -engine::Vector3::Dot(offset, forward);
  const bool onLine = engine::Vector3::Dot(heading, forward) > 0.5f && (behind > 0 || distance < 2 * kLookAhead);
  const float left = onLine ? behind : distance;
  engine::Vector3 aim = goal;
  if (onLine && behind > kLookAhead) aim = goal - forward * (behind - kLookAhead);
  // Within reach along the way (creeping on cannot mend a sideways miss) the brake holds the car;
  // standing there a moment, it is done.
  const bool arrived = std::fabs(left) <= step.within;
  if (arrived && std::fabs(along) < kStillSpeed) {
    if (stoppedSince_ < 0) stoppedSince_ = elapsed;
    if (elapsed - stoppedSince_ >= kSettleFor) {
      const float off = engine::Vector3::Angle(heading, forward);
      return end(false, engine::Format("{0:0.00} m from it, {1:0}° off its way", distance, off));
    }
  } else {
    stoppedSince_ = -1;
  }

  // The speed the rest of the way allows braking from gently, never below a creep; the brake
  // goes on once the car would stop short of the object's centre with the car's own brakes.
  const float wanted = std::fabs(step.value);
  const float mps = std::max(0.0f, speed) / 3.6f;
  const float stopping = mps * kPedalLag + mps * mps / (2 * kFullBraking);
  const float room = left - stopping - step.within * 0.3f;
  const float allowed = room <= 0 || arrived ? 0.0f : std::min(wanted, std::max(kCreepSpeed, 3.6f * std::sqrt(2 * kEasyBraking * room)));
  const char* go = reverse ? kBrake : kGas;
  const char* stop = reverse ? kGas : kBrake;
  const bool goHeld = engine::Widgets::IsPressed(go), stopHeld = engine::Widgets::IsPressed(stop);
  if (allowed == 0) {
    if (goHeld) return Act(WidgetAction::Kind::Release, go);
    if (speed > kStillSpeed && !stopHeld) return Act(WidgetAction::Kind::Press, stop);
    if (speed <= kStillSpeed && stopHeld && !arrived) return Act(WidgetAction::Kind::Release, stop);
    if (arrived && !stopHeld) return Act(WidgetAction::Kind::Press, stop);
  } else if (speed < allowed - kSpeedBand) {
    if (stopHeld) return Act(WidgetAction::Kind::Release, stop);
    if (!goHeld) return Act(WidgetAction::Kind::Press, go);
  } else if (speed > allowed - kSpeedBand / 2) {
    // The pedals answer late: the gas goes off before the speed is reached.
    if (goHeld) return Act(WidgetAction::Kind::Release, go);
    if (speed > allowed + kSpeedBand / 2 && !stopHeld) return Act(WidgetAction::Kind::Press, stop);
    if (speed <= allowed && stopHeld) return Act(WidgetAction::Kind::Release, stop);
  } else if (stopHeld) {
    return Act(WidgetAction::Kind::Release, stop);
  }

  // The last metre goes straight: an aim so near swings with every centimetre off the line.
  float steer = 0;
  if (Flat(aim, position) > kStraightFor) {
    const float angle = engine::Vector3::SignedAngle(heading, engine::Vector3(aim.x - position.x, 0, aim.z - position.z),
                                                     engine::Vector3::up);
    steer = reverse ? -angle : angle;
  }
  if (auto act = Wheel(steer)) return *act;
  return Say(Answer::Wait);
}

}  // namespace drivo
