#pragma once
// Set-up shared by the tests of car parts and interactive objects: the driving test car, the
// audio system that plays interaction sounds, and parts built the way car templates build them
// (object inactive while its components are set, then activated so they wake with their fields).
#include <functional>
#include <vector>

#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "core/register_core_services.h"
#include "driving/car_part.h"
#include "driving/driving_test_support.h"
#include "driving/interactive_car_part.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

class CarPartsTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
  }

  /// An inactive object under parent (none: a root) at a local position; activate it with Wake.
  static engine::GameObject& Sleeping(const char* name, engine::Transform* parent = nullptr,
                                      const engine::Vector3& local = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition(local);
    return *go;
  }
  /// Activates the object, so its components wake with the fields set so far.
  template <class T>
  static T& Wake(T& component) {
    component.gameObject().SetActive(true);
    return component;
  }

  /// A door-like part of type under parent, turning to (0, -70, 0) over time seconds.
  static InteractiveCarPart& Part(CarPartType type, engine::Transform* parent = nullptr, float time = 0.2f) {
    engine::GameObject& go = Sleeping("Part", parent, {0.8f, 0.5f, 0.6f});
    auto& part = go.AddComponent<InteractiveCarPart>();
    part.rotateOnInteract = true;
    part.targetLocalRotation = {0, -70, 0};
    part.time = time;
    go.AddComponent<CarPart>().type = type;
    return Wake(part);
  }

  /// Steps until a frame whose number is a multiple of 20 (the long update interval) has run;
  /// the count moves on at the end of each frame.
  void StepThroughLongFrame() {
    do world.Step();
    while (engine::Time::frameCount() % 20 != 1);
  }

  /// One-shot plays of clip now sounding.
  static int Playing(const engine::AudioClip* clip) {
    int n = 0;
    for (auto* s : engine::FindObjectsOfType<engine::AudioSource>())
      for (const auto& shot : s->OneShots()) n += shot.clip == clip;
    return n;
  }
  static engine::AudioClip* SomeClip() { return GlobalAudioSystem::Config()->checkpointPassedClip; }

  /// Records every start (true) and finish (false) signal of an object.
  struct Signals {
    std::vector<bool> seen;
    void Follow(InteractionStateDelegate& e) {
      e.Subscribe([this](bool started) { seen.push_back(started); });
    }
  };
};
