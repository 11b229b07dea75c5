/*
 * Moves a pump's pistol between its root and the car's filler, and switches between the whole and
 * the torn hose. Activate poses the parts and routes a pistol press to OnPistolInteract, which
 * decides from isPistolInCar_ and the station's CarInPlace whether the pistol goes in, goes back
 * or drops. The first two pass through SetPistolInCar, which tells the station; a reset or a drop
 * changes the flag silently.
 */
#include "car_model/gas_station_place.h"

#include "car_model/gas_pistol.h"
#include "car_model/gas_station.h"
#include "core/global_audio_system.h"
#include "core/rope.h"
#include "driving/gasoline.h"
#include "driving/interactive_thumb.h"
#include "driving/tank.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflect/fields.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "ui/ui_popup.h"

void GasStationPlace::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("pistol", pistol);
  f("pistolHose", pistolHose);
  f("pistolThumb", pistolThumb);
  f("pistolRoot", pistolRoot);
  f("hose", hose);
  f("station", station);
  f("pistolClip", pistolClip);
}

void GasStationPlace::Start() { SetObjectsActive(false); }

void GasStationPlace::Activate(engine::Transform* pistolRootPosition, engine::Transform* hoseRootPosition) {
  if (pistol) {
    // Activation can repeat, and without this clearing one press would run the handler once per
    // activation.
    pistol->onInteract.RemoveAllListeners();
    pistol->onInteract.AddListener(this, &GasStationPlace::OnPistolInteract);
  }
  if (pistolRoot && pistolRootPosition)
    pistolRoot->SetPositionAndRotation(pistolRootPosition->Position(), pistolRootPosition->Rotation());
  if (hose) {
    HangHose();
    if (hoseRootPosition) hose->transform().SetPositionAndRotation(hoseRootPosition->Position(), hoseRootPosition->Rotation());
  }
}

void GasStationPlace::Refresh() {
  if (pistol) {
    pistol->gameObject().SetActive(true);
    // A dropped pistol was left to physics, which has to stop before the pistol is pinned to its
    // root.
    pistol->SetPhysicsEnabled(false);
    if (pistolRoot) pistol->transform().SetParent(pistolRoot.Get(), false);
    pistol->transform().SetLocalPosition(engine::Vector3::zero);
    pistol->transform().SetLocalRotation(engine::Quaternion::identity);
  }
  if (pistolHose) pistolHose->gameObject().SetActive(false);
}

void GasStationPlace::ResetPistol() {
  Refresh();
  isPistolInCar_ = false;
}

void GasStationPlace::RefreshHose() {
  if (!hose) return;
  hose->gameObject().SetActive(true);
  HangHose();
}

void GasStationPlace::HangHose() {
  // The hose hangs on the pistol's end, also when the place is refreshed before it was activated.
  if (pistol && pistol->ropeEnd) hose->end = pistol->ropeEnd.Get();
  hose->Refresh();
}

void GasStationPlace::DeactivateHose() {
  if (hose) hose->gameObject().SetActive(false);
}

void GasStationPlace::SetObjectsActive(bool) {
  if (pistolHose) pistolHose->gameObject().SetActive(false);
  if (hose) hose->gameObject().SetActive(false);
}

void GasStationPlace::BreakHose() {
  if (hose) hose->gameObject().SetActive(false);
  if (!pistolHose) return;
  pistolHose->gameObject().SetActive(true);
  // Ends up as the last bone that is set: for A, B, null it is B. That bone goes to the start of
  // the pump's own hose, whose position is still read after the hose was hidden.
  engine::Transform* last = nullptr;
  if (pistolHose->meshRenderer)
    for (const auto& bone : pistolHose->meshRenderer->Bones())
      if (bone) last = bone.Get();
  if (last && hose && hose->start) last->SetPosition(hose->start->Position());
}

void GasStationPlace::SetPistolInteractable(bool interactable) {
  if (pistolThumb) pistolThumb->gameObject().SetActive(interactable);
}

engine::AudioSource* GasStationPlace::CreateRefuelAudio() {
  if (!pistolRoot) return nullptr;
  return GlobalAudioSystem::InstantiateSource(pistolRoot->Position(), pistolRoot.Get());
}

void GasStationPlace::OnPistolInteract() {
  GasStation* s = station.Get();
  GasPistol* p = pistol.Get();
  // A press while the pistol glides is ignored; so is a pump without its station or pistol.
  if (!s || !p || p->isMoving) return;
  // The car has left with the pistol: it keeps its world pose, falls and is disabled later. The
  // station gets no state change here.
  if (isPistolInCar_ && !s->CarInPlace) {
    SetPistolInteractable(false);
    p->transform().SetParent(&transform(), true);
    p->SetPhysicsEnabled(true);
    p->DisableDelayed();
    isPistolInCar_ = false;
    return;
  }
  if (isPistolInCar_) {
    SetPistolInteractable(true);
    s->HidePistolTarget();
    if (pistolRoot) p->transform().SetParent(pistolRoot.Get(), true);
    // The new parent kept the world pose, so the glide starts where the pistol is. The flag flips
    // below without waiting for the landing, when the hint appears.
    p->MoveToTargetPosition([this] {
      if (station) station->ShowPutPistolMesaage(&transform());
    });
    SetPistolInCar(false);
    return;
  }
  Tank* tank = s->gasoline ? s->gasoline->GasTank() : nullptr;
  if (!tank || !tank->IsOpened()) {
    UIPopup::ShowPopup(tank ? tank->MessageID() : PopupConfig::Type::OPEN_OIL_TANK, 8, 0.2f);
    return;
  }
  engine::Transform* filler = tank->PistolPosition(&p->transform());
  if (!filler) {
    UIPopup::ShowPopup(tank->MessageID(), 8, 0.2f);
    return;
  }
  // Until the fuel is pumped the thumb stays hidden; with Refueled already true it remains for
  // taking the pistol out.
  SetPistolInteractable(s->Refueled);
  // The price must be ready before SetPistolInCar notifies the station.
  s->CalculateRefuelCost();
  s->HidePistolTarget();
  p->transform().SetParent(filler, true);
  p->MoveToTargetPosition([this] {
    if (station && pistol) station->ShowGetPistolMessage(&pistol->transform());
  });
  SetPistolInCar(true);
}

void GasStationPlace::SetPistolInCar(bool inCar) {
  isPistolInCar_ = inCar;
  if (pistolClip && pistol && station)
    GlobalAudioSystem::PlayClipAtPoint(pistolClip, pistol->transform().Position(), station->volume);
  if (station) station->OnPistolStateChanged(isPistolInCar_);
}

void GasStationPlace::AbortRefuelling() {
  // OnPistolInteract toggles, so without this check a pistol hanging on the pump would be put into
  // the car.
  if (isPistolInCar_) OnPistolInteract();
}
