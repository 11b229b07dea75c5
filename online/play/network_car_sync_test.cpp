// The car sync on a real in-process room: this world holds one copy of a car, and scripted
// peers are its owner (sending ticks and condition calls) or a stranger.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "car_model/horn.h"
#include "core/distance_lens_flare.h"
#include "crime_missions/police_blinker.h"
#include "driving/petrol_engine_sound.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "online/play/network_audio_source.h"
#include "online/play/network_car_controller.h"
#include "online/play/network_condition_manager.h"
#include "online/play/network_horn_audio.h"
#include "online/play/network_object.h"
#include "online/play/network_wheels.h"

namespace {

using engine::Vector3;
using engine::net::RpcTarget;
using engine::net::RpcValue;
using V = std::vector<RpcValue>;
// Shared by the view that Car() builds and by every scripted send, so that a peer's calls reach
// this car.
constexpr int kCar = 1001;
const engine::Quaternion kId = engine::Quaternion::identity;

// Car() must run before Tick() or any of the raw pointers are used. They point into objects of
// world_, so they are valid only until TearDown resets it.
class NetworkCarSyncTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    world_ = std::make_unique<engine::World>();
    logToken_ = engine::Debug::AddSink([this](const engine::LogEntry& e) { log_.push_back(e.message); });
    // The scripted owner is in the room before this player connects, so its actor number is
    // already available when a test calls Car().
    owner_ = std::make_unique<engine::net::ScriptedPeer>(room_);
    engine::net::Network::ConnectLoopback(room_);
  }
  void TearDown() override {
    // The sink captures this fixture and writes to log_, so it goes first, before the world is
    // torn down. The world then goes while the room, the peer and the clip that its objects point
    // to still exist.
    engine::Debug::RemoveSink(logToken_);
    world_.reset();
    ResetFixture::TearDown();
  }

  // A copy of a car: its view owned by `owner` (0: this player), the sync parts in stream order.
  engine::GameObject& Car(int owner) {
    engine::GameObject* car = engine::GameObject::Create("Car");
    auto& view = car->AddComponent<engine::net::NetworkView>();
    view.viewID = kCar;
    view.SetOwner(owner ? owner : engine::net::Network::LocalActorNumber());
    // Without gravity, a change of position comes from the sync and not from falling, so the tests
    // can compare positions exactly.
    car->AddComponent<engine::Rigidbody>().useGravity = false;
    controller_ = &car->AddComponent<Vexa_CarControllerV3>();
    controller_->SetEnabled(false);
    // Body, wheels and engine sound are added in this order because each joins the view's observed
    // list as it is created, and that list decides who reads which part of a tick. Reordering
    // these lines without reordering the values in Tick() would hand each part another's block.
    body_ = &car->AddComponent<NetworkCarController>();
    wheels_ = &car->AddComponent<NetworkWheels>();
    engine::GameObject* engineSound = engine::GameObject::Create("Engine");
    // NetworkAudioSource finds its view by searching its parents, so the engine object has to hang
    // under the car before that component is added.
    engineSound->transform().SetParent(&car->transform(), false);
    source_ = &engineSound->AddComponent<engine::AudioSource>();
    clip_ = engine::AudioClip::Create("loop", 44100 * 10, 1, 44100);  // ten seconds
    source_->clip = clip_.get();
    audio_ = &engineSound->AddComponent<NetworkAudioSource>();
    conditions_ = &car->AddComponent<NetworkConditionManager>();
    world_->Step();
    return *car;
  }
  // One tick from the owner: body, wheels, engine sound.
  void Tick(Vector3 position, Vector3 velocity, bool playing = true, float steer = 0, float rpm = 0.5f) {
    // Fourteen values in one flat list, with no marks between the blocks, so types and order must
    // match what the parts read one after another. The last three are the sound's: playing, volume
    // 0.7 and pitch 1.2. The steering is cast, not rounded, so 12.6 would travel as 12.
    V values{position, kId, velocity, rpm, kId, kId, kId, kId, 0.1f, 0.1f, static_cast<std::int32_t>(steer), playing, 0.7f, 1.2f};
    owner_->Send(kCar, engine::net::NetworkView::kSerializeMethod, RpcTarget::Others, values);
    world_->Step();
  }
  // Matches any part of any message logged since SetUp. Nothing clears the log between the steps
  // of a test.
  bool Logged(const std::string& text) const {
    for (const std::string& line : log_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  engine::net::LoopbackRoom room_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::net::ScriptedPeer> owner_;
  // The audio source gets only a raw pointer to this clip, so the fixture keeps it alive. A second
  // Car() in one test would replace it under the first car's source.
  std::unique_ptr<engine::AudioClip> clip_;
  Vexa_CarControllerV3* controller_ = nullptr;
  NetworkCarController* body_ = nullptr;
  NetworkWheels* wheels_ = nullptr;
  engine::AudioSource* source_ = nullptr;
  NetworkAudioSource* audio_ = nullptr;
  NetworkConditionManager* conditions_ = nullptr;
  std::vector<std::string> log_;
  int logToken_ = -1;
};

TEST_F(NetworkCarSyncTest, APuppetJumpsFarTicksGlidesNearOnesAndStopsWithoutTicks) {
  engine::GameObject& car = Car(owner_->ActorNumber());
  struct Case {
    const char* name;
    Vector3 at, velocity;
    bool snaps;
    float smoothing;
  };
  // The cases run in order on the same car. The first tick moves it from the origin to x = 5, so
  // the second, at x = 8, is about 3 m away. The expected smoothing also differs with speed: 6 at
  // 2 m/s and 20 at 30 m/s.
  const Case cases[] = {
      {"5 m away snaps", {5, 0, 0}, {2, 0, 0}, true, 6},
      {"3 m away glides", {8, 0, 0}, {30, 0, 0}, false, 20},
  };
  for (const Case& c : cases) {
    Tick(c.at, c.velocity);
    const float off = (car.transform().Position() - c.at).magnitude();
    // After a single step, a car within half a metre of the target must have jumped. One that
    // glides still has more than that to cover.
    EXPECT_EQ(off < 0.5f, c.snaps) << c.name << " " << off;
    EXPECT_FLOAT_EQ(body_->chassisInterpolationSpeed, c.smoothing) << c.name;
  }
  // Without further ticks it keeps moving for 0.8 s along the velocity, then stands.
  world_->StepSeconds(0.85f);
  const Vector3 stopped = car.transform().Position();
  EXPECT_GT(stopped.x, 8.0f);
  // A further second with an exactly equal position shows that the car stands still and is not
  // merely slowing down.
  world_->StepSeconds(1);
  EXPECT_EQ(car.transform().Position(), stopped);
}

TEST_F(NetworkCarSyncTest, TicksWithNonFiniteOrOutOfWorldValuesAreDroppedWholeAndEveryBlockKeepsItsPlace) {
  engine::GameObject& car = Car(owner_->ActorNumber());
  Tick({1, 0, 1}, {}, true);
  // The loop below takes this position as its baseline, so the test ends here if the good tick was
  // not applied.
  ASSERT_EQ(body_->networkPos, Vector3(1, 0, 1));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Vector3 position, velocity;
  };
  // NaN fails the finiteness check, while 1e30 is finite and fails only the limit of 100000. The
  // third case repeats the baseline position and is bad in its velocity alone, so its position
  // check cannot show a drop and the sound check has to.
  const Case hostile[] = {{"NaN", {nan, 0, 0}, {}}, {"1e30", {1e30f, 0, 0}, {}}, {"fast as light", {1, 0, 1}, {0, 0, 1e30f}}};
  for (const Case& c : hostile) {
    // Each bad tick also says that the sound is not playing. If only the body refused it, the
    // wrongly applied sound block would pause the source.
    Tick(c.position, c.velocity, false);
    EXPECT_EQ(body_->networkPos, Vector3(1, 0, 1)) << c.name;
    EXPECT_TRUE(source_->isPlaying()) << c.name;  // the sound block of that tick is not applied either
    EXPECT_TRUE(std::isfinite(car.transform().Position().x)) << c.name;
  }
  EXPECT_TRUE(Logged("Dropped a tick of Car"));

  // Wheels read their block even before they are ready, so the sound after them lines up.
  wheels_->init = false;
  Tick({1, 0, 1}, {}, false);
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_FLOAT_EQ(audio_->volume, 0.7f);
  EXPECT_FLOAT_EQ(audio_->pitch, 1.2f);
}

TEST_F(NetworkCarSyncTest, AStoppedOwnerSoundPausesThePuppetWithoutRewinding) {
  Car(owner_->ActorNumber());
  Tick({}, {}, true);
  world_->StepSeconds(1);
  const float at = source_->time();
  EXPECT_GT(at, 0.5f);
  Tick({}, {}, false);
  EXPECT_FALSE(source_->isPlaying());
  // A source that was stopped and rewound would report zero here, so the equal time tells a pause
  // from a stop.
  EXPECT_FLOAT_EQ(source_->time(), at);
}

TEST_F(NetworkCarSyncTest, APuppetsEngineAndTurboSoundFollowTheReceivedRevs) {
  engine::GameObject& car = Car(owner_->ActorNumber());
  auto loop = engine::AudioClip::Create("engine", 44100, 1, 44100);
  auto& sound = car.AddComponent<PetrolEngineSound>();
  sound.engineClipOn = sound.engineClipOff = sound.engineClipIdle = loop.get();
  controller_->engineSound = &sound;
  controller_->useTurbo = true;
  controller_->SoundsInitialize();
  // The controller is off on a puppet: only the received revs can move its engine sound.
  const auto pitchAt = [&](float rpm) {
    for (int i = 0; i < 30; ++i) {
      Tick({}, {}, true, 0, rpm);
      world_->StepSeconds(0.05f);
    }
    EXPECT_NEAR(controller_->RpmDot(), rpm, 0.01f);
    return sound.EngineSoundOn() ? sound.EngineSoundOn()->pitch : 0.0f;
  };
  const float low = pitchAt(0.25f);
  const float high = pitchAt(1);
  // The margin of 0.3 asks for a clear rise in pitch between quarter and full revs, not just a
  // rounding difference.
  EXPECT_GT(high, low + 0.3f);
  EXPECT_NE(sound.turboSound(), nullptr);
}

TEST(NetworkWheels, SteeringTravelsInWholeDegreesHalvesToEven) {
  struct Case {
    float degrees;
    int sent;
  };
  // The two ties go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Plain rounding
  // away from zero would give 13 for the first. NaN needs a defined answer, 0, because converting
  // it to an integer is undefined in C++.
  const Case cases[] = {{12.6f, 13}, {12.5f, 12}, {13.5f, 14}, {-12.6f, -13}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(NetworkWheels::RoundSteering(c.degrees), c.sent) << c.degrees;
}

TEST(NetworkObjectType, EachKindShowsOnTheCopiesItIsFor) {
  using T = NetworkObject::ObjectType;
  struct Case {
    T type;
    bool offline, own, others;
  };
  // The columns are a game without a room, the player's own copy and another player's copy.
  // NetworkSwap, for instance, shows offline and on others' copies but not on one's own.
  const Case cases[] = {
      {T::LocalOnly, true, false, false},   {T::NetworkOnly, false, true, true}, {T::NetworkLocal, false, true, false},
      {T::NetworkOpponent, false, false, true}, {T::NetworkSwap, true, false, true}, {T::OnlySelf, true, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NetworkObject::ActiveAtCreation(c.type, false, false, false), c.offline) << static_cast<int>(c.type);
    EXPECT_EQ(NetworkObject::ActiveAtCreation(c.type, true, true, true), c.own) << static_cast<int>(c.type);
    EXPECT_EQ(NetworkObject::ActiveAtCreation(c.type, true, true, false), c.others) << static_cast<int>(c.type);
  }
}

TEST_F(NetworkCarSyncTest, APuppetIsMadeKinematicWithDimmedFlashersAndNamedAfterItsOwner) {
  engine::GameObject& car = Car(owner_->ActorNumber());
  engine::GameObject* bar = engine::GameObject::Create("LightBar");
  bar->transform().SetParent(&car.transform(), false);
  bar->AddComponent<PoliceBlinker>();
  // The flare sits two levels below the car, under the light bar, so the dimming has to reach
  // nested children.
  engine::GameObject* flareObject = engine::GameObject::Create("Flare");
  flareObject->transform().SetParent(&bar->transform(), false);
  auto& flare = flareObject->AddComponent<DistanceLensFlare>();
  // The instantiation callback is called by hand with the peer as sender, so the test needs no
  // network spawn. That sender's number is the one expected in the new name.
  engine::net::InstantiationInfo info;
  info.sender = owner_->ActorNumber();
  body_->OnNexoInstantiate(info);
  EXPECT_FLOAT_EQ(flare.brightness, 0.2f);
  EXPECT_TRUE(car.GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_FALSE(controller_->Enabled());
  const std::string name = "Car_Peer[" + std::to_string(owner_->ActorNumber()) + "]";
  EXPECT_EQ(car.Name(), name);
  EXPECT_TRUE(Logged("Instantiate " + name));
}

TEST_F(NetworkCarSyncTest, ConditionCallsFromTheOwnerDriveThePuppetAndOthersAreIgnored) {
  Car(owner_->ActorNumber());
  using I = Vexa_CarControllerV3::IndicatorsOn;
  struct Case {
    const char* method;
    bool on;
    I indicators;
  };
  const Case cases[] = {
      {"LeftBlinker", true, I::Left}, {"RightBlinker", true, I::Right}, {"RightBlinker", false, I::Off},
      {"EmergencyLights", true, I::All}, {"EmergencyLights", false, I::Off},
  };
  for (const Case& c : cases) {
    owner_->Send(kCar, c.method, RpcTarget::Others, {c.on});
    // The received call only sets a field of the condition manager, and its Update passes that on
    // to the controller. Two steps leave room for both, whichever runs first within a frame.
    world_->Step();
    world_->Step();
    EXPECT_EQ(controller_->indicatorsOn(), c.indicators) << c.method << c.on;
  }
  owner_->Send(kCar, "Lights", RpcTarget::Others, {true});
  owner_->Send(kCar, "BackLights", RpcTarget::Others, {true});
  world_->StepFrames(2);
  EXPECT_TRUE(controller_->lowBeamHeadLightsOn);
  EXPECT_EQ(controller_->direction, -1);

  // Both calls of the stranger would be visible if obeyed: the head lights are on by now, and the
  // last EmergencyLights call left the signals at 0.
  engine::net::ScriptedPeer stranger(room_);
  stranger.Send(kCar, "Lights", RpcTarget::Others, {false});
  stranger.Send(kCar, "LeftBlinker", RpcTarget::Others, {true});
  world_->StepFrames(2);
  EXPECT_TRUE(conditions_->HeadLight);
  EXPECT_EQ(conditions_->Indicators, 0);
  EXPECT_TRUE(Logged("sent by actor " + std::to_string(stranger.ActorNumber()) + ", ignored"));
}

TEST_F(NetworkCarSyncTest, TheOwnersCopySendsBrakeAndReverseChangesOnceAndTellsAJoinerTheSiren) {
  // Here the car belongs to this player, and owner_ is just another player in the room who records
  // the calls it receives.
  engine::GameObject& car = Car(0);
  engine::GameObject* bar = engine::GameObject::Create("LightBar");
  bar->transform().SetParent(&car.transform(), false);
  bar->AddComponent<PoliceBlinker>().IsActive = true;
  struct Case {
    float brake;
    int direction;
    std::vector<V> brakeCalls, backCalls;
  };
  // Each row starts from the state the previous one left. 0.05 is under the threshold of 0.1 and
  // sends nothing, 0.3 sends true once, the same 0.3 again sends nothing, and 0 sends false.
  // Changing only the direction to -1 then sends BackLights alone.
  const Case cases[] = {
      {0.05f, 1, {}, {}},
      {0.3f, 1, {V{true}}, {}},
      {0.3f, 1, {}, {}},
      {0, 1, {V{false}}, {}},
      {0, -1, {}, {V{true}}},
  };
  for (const Case& c : cases) {
    owner_->ClearCalls();
    controller_->brakeInput = c.brake;
    controller_->direction = c.direction;
    // Three frames with unchanged input would show a call that is repeated every frame instead of
    // once per change.
    world_->StepFrames(3);
    std::vector<V> brakes, backs;
    for (const auto& call : owner_->CallsOf("Brake")) brakes.push_back(call.args);
    for (const auto& call : owner_->CallsOf("BackLights")) backs.push_back(call.args);
    EXPECT_EQ(brakes, c.brakeCalls) << c.brake;
    EXPECT_EQ(backs, c.backCalls) << c.direction;
  }
  // A new peer entering the room triggers the owner's announcement. The exact count of one below
  // also rules out repeated sends.
  engine::net::ScriptedPeer joiner(room_);
  world_->StepFrames(2);
  const auto siren = joiner.CallsOf("PoliceBlinker");
  ASSERT_EQ(siren.size(), 1u);
  EXPECT_EQ(siren[0].args, V{true});
}

TEST_F(NetworkCarSyncTest, APuppetsHornFollowsItsOwnerWithinFiveFrames) {
  engine::GameObject& car = Car(owner_->ActorNumber());
  engine::GameObject* hornObject = engine::GameObject::Create("Horn");
  hornObject->transform().SetParent(&car.transform(), false);
  auto& hornSource = hornObject->AddComponent<engine::AudioSource>();
  hornSource.clip = clip_.get();
  hornSource.loop = true;
  hornObject->AddComponent<Horn>();
  hornObject->AddComponent<NetworkHornAudio>();
  for (bool on : {true, false}) {
    owner_->Send(kCar, "HornSounds", RpcTarget::Others, {on});
    // The horn compares its state only on every fifth frame, so six frames hold at least one check
    // after the call has arrived.
    world_->StepFrames(6);
    EXPECT_EQ(hornSource.isPlaying(), on);
  }
}

}  // namespace
