/*
 * Once a second this samples one wheel of the player's car, adds dirt while the car is driven fast
 * on dirty ground, and stores the level in GameData under a key made from the car id. The stored
 * level is the source of what is seen: UpdateDirty turns it into the "_Contrast" of the body
 * materials. Parts must be found before the materials are set up, and Start does both in that
 * order. Cleaning works the other way round: it stores zero first and then fades only the picture.
 */
#include "car_model/dirt_controller.h"

#include <cmath>

#include "car_model/renderer_holder.h"
#include "car_model/tuning_controller.h"
#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/string_extensions.h"
#include "driving/odometer.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/vexa_ground_materials.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/log/format.h"
#include "engine/math/mathf.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/runtime/world.h"
#include "ui/dirt_volume_settings.h"

namespace {
std::string DirtKey(const std::string& carId) {
  return StringExtensions::GetStableHashString(engine::Format(DirtController::DIRT_FORMAT, carId));
}
}  // namespace

float DirtController::dirtSpeed() { return DirtVolumeSettings::AppliedDirtSpeed(); }

void DirtController::SetDirtSpeed(float value) { DirtVolumeSettings::SetAppliedDirtSpeed(value); }

void DirtController::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("maxDirt", maxDirt);
}

bool DirtController::IsOnline() { return engine::net::Network::IsConnected(); }

void DirtController::OnEnable() {
  // A car owned by another player drops the component here and returns, so neither the fade reset
  // nor the gather loop below runs for it.
  if (IsOnline()) {
    auto* view = GetComponentInParent<engine::net::NetworkView>();
    if (view && !view->IsMine()) {
      engine::Destroy(this);
      return;
    }
  }
  // A fade cut short by a disable would otherwise stay on the car.
  if (found_) UpdateDirty();
  // The first enable comes before Start, when found_ is still false, so Start launches the loop
  // then. Later enables restart it here, and dirtUpdate keeps a second loop from running beside
  // the first.
  if (found_ && !dirtUpdate) StartRoutine(GatherRoutine());
}

void DirtController::Start() {
  SetDirtSpeed(DirtVolumeSettings::DirtSpeed());
  FindParts();
  InitMaterials();
  if (!dirtUpdate && !IsOnline()) StartRoutine(GatherRoutine());
}

void DirtController::OnDisable() {
  StopAllRoutines();
  // Stopping the routines skips their own ends, so the flag is cleared by hand; left true, it
  // would keep the next OnEnable from restarting the loop.
  dirtUpdate = false;
}

void DirtController::FindParts() {
  found_ = true;
  if (auto* odometer = GetComponentInParent<Odometer>()) carId = odometer->carId;
  if (carId.empty()) {
    if (auto* odometer = GetComponentInChildren<Odometer>(true)) carId = odometer->carId;
  }
  car = GetComponentInParent<Vexa_CarControllerV3>();
  if (!car) car = GetComponentInChildren<Vexa_CarControllerV3>(true);
  enterExitCar = GetComponentInParent<Vexa_EnterExitCar>();
  if (!enterExitCar) enterExitCar = GetComponentInChildren<Vexa_EnterExitCar>(true);
  // Emptied first so that a repeated search does not list a renderer twice.
  renderers.clear();
  for (CarChasisRenderer* holder : GetComponentsInChildren<CarChasisRenderer>(true)) {
    if (engine::Renderer* r = holder->Renderer()) renderers.emplace_back(r);
  }
}

float DirtController::Dirtiness() const { return GameData::GetFloat(DirtKey(carId), 0); }

void DirtController::SetDirtiness(float value) {
  // NaN and infinity are stored as 0 and the rest is clamped, so 3 becomes 1.
  GameData::SetFloat(DirtKey(carId), std::isfinite(value) ? engine::Mathf::Clamp01(value) : 0.f);
}

std::vector<engine::Material*> DirtController::Materials() {
  // With a tuning component the body materials are the car's own copies, shared between the
  // renderers that show them; without one each renderer keeps copies of its own.
  if (auto* tuning = GetComponentInParent<TuningController>()) {
    // Must come before the list is read: the values have to land on the car's own copies, not on a
    // template that other cars share.
    tuning->OwnChasisMaterials();
    return tuning->ChasisMaterials();
  }
  std::vector<engine::Material*> out;
  for (auto& r : renderers) {
    if (!r) continue;
    for (engine::Material* m : r->materials())
      if (m) out.push_back(m);
  }
  return out;
}

void DirtController::SetContrast(float contrast) {
  // The list is fetched anew on each call because a tuning may have replaced the materials since
  // the last one.
  for (engine::Material* m : Materials()) m->SetFloat("_Contrast", contrast);
}

void DirtController::InitMaterials() {
  if (!found_) FindParts();
  for (engine::Material* m : Materials()) {
    m->SetFloat("_UseDirt", 1);
    m->SetColor("_DirtColor", DIRT_COLOR);
    m->EnableKeyword("_USE_DIRT");
  }
  UpdateDirty();
}

// With maxDirt 20, a stored 0.25 gives a contrast of 5.
void DirtController::UpdateDirty() { SetContrast(engine::Mathf::Lerp(0, maxDirt, Dirtiness())); }

void DirtController::FastCleanCar() {
  SetDirtiness(0);
  UpdateDirty();
}

void DirtController::CleanCar(float time, float wait) { StartRoutine(CleanRoutine(time, wait)); }

engine::Routine DirtController::GatherRoutine() {
  // Set before the first wait, so a check later in the same frame already sees the loop as
  // running.
  dirtUpdate = true;
  co_await engine::Wait::NextFrame();
  while (true) {
    if (IsOnline()) {
      dirtUpdate = false;
      co_return;
    }
    // One wheel stands for the whole car: the first one set in the controller's list, kept for
    // later samples.
    if (!wheel && car) {
      for (auto& w : car->allWheelColliders) {
        if (w) {
          wheel = w.Get();
          break;
        }
      }
    }
    if (!wheel) wheel = GetComponentInChildren<Vexa_WheelCollider>(true);
    const bool playerIn = enterExitCar && enterExitCar->isPlayerIn;
    // The car must exceed a fifth of its top speed: at a top of 170 that is 34, so 54 gathers; at
    // a top of 300 it is 60, so 54 does not.
    if (playerIn && car && wheel && Dirtiness() < 1 && wheel->IsGrounded && car->speed > car->maxspeed / 5) {
      const GroundMaterialFrictions* ground = Vexa_WheelCollider::GetFrictionMaterial(wheel->GroundHit);
      if (ground && ground->dirtiness != 0) {
        // Ground dirtiness 0.5 with factor 1 adds 0.5 a sample, so two samples fill the car;
        // factor 5 would add 2.5, which is clamped to 1.
        SetDirtiness(Dirtiness() + ground->dirtiness * dirtSpeed());
        UpdateDirty();
      }
    }
    co_await engine::Wait::Seconds(1);
  }
}

engine::Routine DirtController::CleanRoutine(float time, float wait) {
  // A zero, negative or broken length would divide by nothing: clean over one second.
  if (!std::isfinite(time) || time <= 0) time = 1;
  // Read before the stored value is zeroed, since the fade starts from it.
  float dirt = Dirtiness();
  const float perSecond = dirt / time;
  SetDirtiness(0);
  // Saved before any wait, so a fade that is cut short still leaves the car clean in the saved
  // game.
  GameSaveManager::Save();
  if (std::isfinite(wait) && wait > 0) co_await engine::Wait::Seconds(wait);
  // Length 4 from dirt 1 shows contrasts 15, 10, 5 and 0. Length 2.5 drops 0.4 a step and takes
  // three steps: 12, 4, then 0.
  while (time > 0) {
    time -= 1;
    dirt -= perSecond;
    // The picture keeps the contrast scale of UpdateDirty and stops at clean (Lerp clamps).
    SetContrast(engine::Mathf::Lerp(0, maxDirt, dirt));
    co_await engine::Wait::Seconds(1);
  }
}
