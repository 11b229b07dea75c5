#pragma once
// Set-up shared by the car camera tests: the shipped camera rig and hood-camera mount, the saved
// game on the test's store, and a record of the announced views.
#include <vector>

#include "core/game_data.h"
#include "core/register_core.h"
#include "driving/driving_test_support.h"
#include "driving/vexa_camera.h"
#include "engine/log/debug.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "ui/register_ui_audio.h"

class CameraTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());  // the rig's camera culls by layer
    RegisterUiAudioTypes(engine::TypeRegistry::Global());
    GameData::Load();
    Vexa_Camera::onCameraChanged.Subscribe([this](Vexa_Camera*, CameraMode mode) { announced.push_back(mode); });
  }
  void ResetGame() override { GameData::Unload(); }

  /// The rig of data/prefabs/camera/car_camera_rig.json with the camera fields of `fields` set
  /// before it wakes.
  Vexa_Camera& MakeRig(const engine::Json& fields = engine::Json::object()) {
    engine::LogCapture log;
    engine::GameObject* go = engine::Instantiate(Edited("camera/car_camera_rig.json", "Vexa_Camera", fields));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);  // the shipped file loads whole
    return *go->GetComponent<Vexa_Camera>();
  }

  /// The test car with the shipped hood-camera mount under its body at the driver's eyes, nested
  /// in the car's file the way the shipped cars carry it.
  Vexa_CarControllerV3& MakeCarWithHood(const engine::Json& controller = engine::Json::object(), bool gravity = false,
                                        const engine::Vector3& position = {0, 0.45f, 0}) {
    engine::Json json = TestCarJson(controller, gravity);
    for (auto& child : json["children"])
      if (child["name"] == "Body")
        child["children"].push_back({{"prefab", "prefabs/camera/hood_camera_mount"}, {"position", {-0.4f, 0.6f, 0.2f}}});
    return InstantiateCar(json, position);
  }

  /// Every view any camera announced.
  std::vector<CameraMode> announced;

 private:
  const engine::Prefab& Edited(const char* name, const char* type, const engine::Json& fields) {
    const auto file = engine::testing::DataPath() / "prefabs" / name;
    auto base = engine::Prefab::FromFile(file);
    EXPECT_NE(base, nullptr);
    engine::Json json = base->root();
    for (auto& c : json["components"])
      if (c["type"] == type && fields.is_object()) c.update(fields);
    owned_.push_back(engine::Prefab::FromJson(json, file.string()));
    return *owned_.back();
  }
  std::vector<std::unique_ptr<engine::Prefab>> owned_;
};
