/*
 * Runs one car in either of two roles: the owner's copy is simulated and sends ticks, a puppet is
 * moved by code from the ticks it receives. Awake caches the parts and colliders, and
 * OnNexoInstantiate relies on them when it picks the role. OnNexoSerializeView writes or reads a
 * tick, and FixedUpdate places the puppet from the last accepted tick and its arrival time.
 */
#include "online/play/network_car_controller.h"

#include "car_model/horn.h"
#include "car_model/tuning_controller.h"
#include "car_model/tuning_state.h"
#include "core/distance_lens_flare.h"
#include "crime_missions/police_blinker.h"
#include "driving/car_behaviour.h"
#include "driving/internal_thumbs_manager.h"
#include "driving/speed_interaction_car_part.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/math/mathf.h"
#include "engine/net/room_client.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/bad_words_filter_proxy.h"
#include "online/drivo_network.h"
#include "online/network_utility.h"
#include "online/play/network_condition_manager.h"
#include "online/play/network_horn_audio.h"
#include "online/play/network_object.h"
#include "online/play/network_wheels.h"
#include "online/profile.h"
#include "online/profile_holder.h"

void NetworkCarController::Describe(engine::Fields& f) {
  NetworkComponent::Describe(f);
  f("layersToChange", layersToChange);
  f("targetLayer", targetLayer);
}

void NetworkCarController::Awake() {
  NetworkComponent::Awake();
  self.Reset(&transform());
  if (attachedTo) attachedTo->SetEnabled(Connected());
  carController.Reset(GetComponent<Vexa_CarControllerV3>());
  selfRig.Reset(GetComponent<engine::Rigidbody>());
  internalThumbsManager.Reset(GetComponent<InternalThumbsManager>());
  hasSpeedAutoParts = GetComponentInChildren<SpeedInteractionCarPart>(false) != nullptr;
  carColliders.clear();
  // The layer test happens once, here; OnNexoInstantiate later moves just the colliders in this
  // list.
  for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
    if (layersToChange.Contains(c->gameObject().Layer())) carColliders.emplace_back(c);
}

void NetworkCarController::OnEnable() {
  NetworkComponent::OnEnable();
  if (!Connected()) SetEnabled(false);
}

void NetworkCarController::OnDisable() {
  NetworkComponent::OnDisable();
  StopAllRoutines();
}

void NetworkCarController::OnNexoSerializeView(engine::net::NetworkStream& stream) {
  if (stream.IsWriting()) {
    // The reading branch below takes the values in this same order, so both must change together.
    // A car without a body or controller sends zeros, which keeps the tick at four values.
    stream.SendNext(transform().Position());
    stream.SendNext(transform().Rotation());
    stream.SendNext(selfRig ? selfRig->Velocity() : engine::Vector3::zero);
    stream.SendNext(carController ? carController->RpmDot() : 0.0f);
    return;
  }
  // Read into locals first: the fields change only after all four values have arrived and passed
  // the check, so a rejected tick leaves the previous target in force.
  engine::Vector3 pos, vel;
  engine::Quaternion rot;
  float rpm = 0;
  if (!stream.ReceiveNext(pos) || !stream.ReceiveNext(rot) || !stream.ReceiveNext(vel) || !stream.ReceiveNext(rpm)) return;
  if (!IsSoundTick(stream)) {
    engine::Debug::LogWarning("Dropped a tick of {0}: a value out of range", gameObject().Name());
    return;
  }
  networkPos = pos;
  networkRot = rot;
  rigVelocity = vel;
  rpmDot = rpm;
  // This is the local arrival time, not the sending time; FixedUpdate measures the extrapolation
  // from it.
  updateTime = engine::Time::time();
  // Both sides are squares: 3 metres off gives 9 and the puppet glides, 5 metres off gives 25 and
  // it jumps.
  if ((transform().Position() - networkPos).sqrMagnitude() > SQUARE_DISTANCE_TRESHOLD) transform().SetPosition(networkPos);
  // A faster car closes its gap faster. At 30 m/s the value is capped at 20, and a standing car
  // still gets 6, so it reaches its final place.
  chassisInterpolationSpeed = engine::Mathf::Clamp(rigVelocity.magnitude(), MIN_CHASSIS_INTERPOLATION_SPEED, MAX_CHASSIS_INTERPOLATION_SPEED);
}

void NetworkCarController::FixedUpdate() {
  if (!IsPuppet()) return;
  const float elapsed = engine::Time::time() - updateTime;
  // Without this stop the puppet would run on along its last velocity for as long as no tick came.
  if (elapsed >= MAX_NO_UPDATE_TIME) return;
  const float step = engine::Time::fixedDeltaTime();
  engine::Transform& t = transform();
  t.SetRotation(engine::Quaternion::Slerp(t.Rotation(), networkRot, step * INTERPOLATION_SPEED));
  const engine::Vector3 current = t.Position();
  // The target moves on with the velocity: 0.1 s after a tick at 10 m/s it lies 1 metre past
  // networkPos. With a 0.02 s step and speed 10 the puppet covers 0.2 of the gap, and Clamp01
  // keeps a long step from overshooting.
  t.SetPosition(current + (networkPos + rigVelocity * elapsed - current) * engine::Mathf::Clamp01(step * chassisInterpolationSpeed));
  if (carController) {
    // The controller is off on a puppet: its engine and turbo sound follow the value set here.
    carController->SetRpmDot(engine::Mathf::Lerp(carController->RpmDot(), rpmDot, step * INTERPOLATION_SPEED));
    carController->ApplyEngineSound(carController->RpmDot());
    // Only a car fitted with a turbo makes its sounds, as on the owner's copy.
    if (carController->useTurbo) carController->Turbo();
    // Converts metres per second to km/h, so 20 becomes 72.
    if (hasSpeedAutoParts) carController->speed = rigVelocity.magnitude() * 3.6f;
  }
}

void NetworkCarController::OnNexoInstantiate(const engine::net::InstantiationInfo& info) {
  for (NetworkObject* part : GetComponentsInChildren<NetworkObject>(true)) part->OnNexoInstantiate(info);
  const engine::net::NetPlayer* sender = DrivoNetwork::Client().FindPlayer(info.sender);
  std::optional<DrivoNetwork::NetworkPlayer> owner = DrivoNetwork::NetworkPlayer::With(sender);
  // Compares actor numbers, so the role is settled even when the sender is not found and owner is
  // empty.
  const bool mine = info.sender == DrivoNetwork::Client().LocalActorNumber();
  if (auto* behaviour = GetComponent<CarBehaviour>()) {
    behaviour->dynamicChasisType = false;
    behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
  }
  if (!mine) {
    // A negative targetLayer, such as the default -2, leaves the layers as they are.
    for (auto& c : carColliders)
      if (c && targetLayer >= 0) c->gameObject().SetLayer(targetLayer);
    if (auto* tuning = GetComponent<TuningController>()) {
      tuning->Initialize();
      // Another player's record: read through the capped parser, shown clamped; unreadable text
      // shows the car's default tuning. Nothing of it is stored.
      std::optional<TuningState> read = owner ? TuningState::FromJson(owner->TuningState()) : std::nullopt;
      if (!read) {
        engine::Debug::LogWarning("Cannot read the tuning of actor {0}; the default is shown", info.sender);
        read = tuning->config ? tuning->config->DefaultState() : TuningState{};
      }
      tuning->ApplyState(std::move(*read));
    }
    if (auto* profile = GetComponentInChildren<Profile>(true))
      if (ProfileHolder* plate = profile->GetHolder(false, true)) {
        if (plate->nicknameText)
          plate->nicknameText->text = TZ::BadWordsFilter::BadWordsFilterExtensions::ReplaceBadWords(owner ? owner->Nickname() : "");
        if (NetworkUtility* avatars = NetworkUtility::Instance(); avatars && owner)
          avatars->GetAvatar(*owner, [image = plate->avatarImage](engine::Sprite* sprite) {
            if (image) image->sprite = sprite;
          });
      }
    // Brightness is scaled in place, so running this twice on one car would dim 1 to 0.2 and then
    // to 0.04.
    for (PoliceBlinker* blinker : GetComponentsInChildren<PoliceBlinker>(true))
      for (DistanceLensFlare* flare : blinker->GetComponentsInChildren<DistanceLensFlare>(true))
        flare->brightness *= FLASHER_ONLINE_BRIGHTNESS_RATIO;
  }
  // The sync parts go on the owner's car and on puppets alike, and a part already present is not
  // added twice.
  if (!GetComponent<NetworkConditionManager>()) gameObject().AddComponent<NetworkConditionManager>();
  if (!GetComponent<NetworkWheels>()) gameObject().AddComponent<NetworkWheels>();
  if (carController)
    if (Horn* horn = carController->GetComponentInChildren<Horn>(false))
      if (!horn->GetComponent<NetworkHornAudio>()) horn->gameObject().AddComponent<NetworkHornAudio>();
  for (Vexa_WheelCollider* wheel : GetComponentsInChildren<Vexa_WheelCollider>(true)) wheel->SetEnabled(mine);
  if (carController) carController->SetEnabled(mine);
  // A kinematic body is not moved by forces, which leaves the puppet's pose to FixedUpdate.
  if (selfRig) selfRig->isKinematic = !mine;
  // Listeners find the role, tuning and layers already set, but the object still has its old name.
  onCarSpawned.Raise(this, info.sender);
  if (internalThumbsManager) internalThumbsManager->SetIsOnline(mine);
  // A car named "Car" owned by "Max", actor 3, becomes "Car_Max[3]"; with no owner found it is
  // "Car_[3]".
  const std::string name = engine::Format("{0}_{1}[{2}]", gameObject().Name(), owner ? owner->Nickname() : std::string(), info.sender);
  gameObject().SetName(name);
  engine::Debug::Log("Instantiate {0}", name);
}
